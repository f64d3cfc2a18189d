/*
 * Packs two content bundles with a signature, serves them from a local HTTP server and runs a
 * headless autoplay Test match to see whether its animators use the downloaded graphs. The test
 * works on a private copy of the content folder, where it installs its own public key and points
 * the bundle configuration at the server. That preparation has to be finished before the
 * application starts, because the content path handed to the engine is the copy. During the run a
 * per-frame callback inspects the live animators and stores what it sees in locals, which are
 * checked after the application is gone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_signature.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/test_http_server.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error, so a wrong path shows up
// later, for instance as a replacement count of 0 in Edit.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An output stream does not create folders, hence the explicit step before it. The stream is a
// temporary, closed at the end of the statement, so the file is complete when this returns.
void WriteAll(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

int VersionOf(const fs::path& bundle) {
    return engine::json::Parse(ReadAll(bundle / "bundle.json"))["version"].AsInt(-1);
}

// The text with each `from` made `to`; the count of replacements.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    int count = 0;
    // The search resumes after the inserted text, so a `to` that contains `from` is not matched
    // again: "a" to "aa" in "aba" gives "aabaa" and a count of 2.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

// The expected count ties the edit to the asset's present text: if the asset changes, the mismatch
// is reported and the file is left unwritten. A failed ASSERT leaves only this helper, so the
// caller carries on with the failure recorded.
void Edit(const fs::path& file, const std::string& from, const std::string& to, int expected) {
    std::string text = ReadAll(file);
    ASSERT_EQ(ReplaceAll(text, from, to), expected) << file << ": " << from;
    WriteAll(file, text);
}

// Packs and signs a bundle source folder as the publisher would serve it, one version up.
void PackServed(const fs::path& source, int version, const engine::content::BundleSigner& signer,
                const fs::path& archive) {
    // Written first, because ReadPackOptions is then given this same folder.
    WriteAll(source / "bundle.json", "{\"version\": " + std::to_string(version) + "}");
    engine::content::PackOptions options;
    std::string error;
    ASSERT_TRUE(engine::content::ReadPackOptions(source, options, error)) << error;
    ASSERT_TRUE(engine::content::PackBundle(source, options, signer, archive, nullptr, error)) << error;
}

}  // namespace

// The match-flow graphs and the actors' graphs of a served, signed bundle are the ones the match
// plays: an update of them reaches the game like any other asset's.
TEST(ServedGraphs, ASignedServedBundleOfTheGraphsIsTheOneTheMatchPlays) {
    // The process id keeps simultaneous runs apart, and the removal clears leftovers of an earlier
    // run that had the same id.
    const fs::path dir = fs::temp_directory_path() / ("cricket-served-graphs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "src");
    const fs::path content = dir / "content";
    // The path is relative, so the test has to run from the folder that holds content. Later edits
    // touch only the copy.
    fs::copy("content", content, fs::copy_options::recursive);

    std::string error;
    const std::optional<engine::content::BundleSigner> signer =
        engine::content::BundleSigner::Generate(error);
    ASSERT_TRUE(signer) << error;
    // The signer is new in each run, so the game's configured key has to be replaced by its public
    // half to match the signatures made below.
    WriteAll(content / "settings" / "content.json",
             "{\"bundleSigningKey\": \"" + signer->PublicKey().Hex() + "\", \"httpsHosts\": []}");

    // The served Test graph starts in a state of its own (the same behaviour, so the match plays on
    // out of it); the served player graph has its own name.
    const fs::path flow = dir / "src" / "GameModeStateControllers";
    const fs::path common = dir / "src" / "CommonResources";
    fs::copy(content / "bundles" / "GameModeStateControllers", flow, fs::copy_options::recursive);
    fs::copy(content / "bundles" / "CommonResources", common, fs::copy_options::recursive);
    // The quotes are part of the search text, so only the complete string "Initial" matches, not a
    // longer name containing it.
    Edit(flow / "States" / "TestMatchModeController.json", "\"Initial\"", "\"ServedInitial\"", 2);
    Edit(common / "Animators" / "PlayerAnimator.json", "\"name\": \"PlayerAnimator\"",
         "\"name\": \"ServedPlayerAnimator\"", 1);
    // If the local copy has version 4, the served bundle gets 5. The same number goes into the
    // packed bundle.json and into the configuration, so the two agree.
    const int flowVersion = VersionOf(content / "bundles" / "GameModeStateControllers") + 1;
    const int commonVersion = VersionOf(content / "bundles" / "CommonResources") + 1;
    PackServed(flow, flowVersion, *signer, dir / "served" / "GameModeStateControllers.bundle");
    PackServed(common, commonVersion, *signer, dir / "served" / "CommonResources.bundle");
    engine::testing::TestHttpServer server;
    server.ServeFolder("/bundles", (dir / "served").string());
    ASSERT_TRUE(server.Start());
    // Written once the server is running, as the links are built by its Url().
    WriteAll(content / "config" / "bundle_config.json",
             "{\"BeforeMainMenuGroupNode\": {"
             "\"CommonResources\": {\"link\": \"" +
                 server.Url("/bundles/CommonResources.bundle") +
                 "\", \"version\": " + std::to_string(commonVersion) +
                 "}, "
                 "\"GameModeStateControllers\": {\"link\": \"" +
                 server.Url("/bundles/GameModeStateControllers.bundle") +
                 "\", \"version\": " + std::to_string(flowVersion) + "}}}");

    // The served flow graph's first state is left in the frame it is entered: the graph in use is
    // looked at, and the states the match went through after it.
    bool servedFlowGraph = false;
    bool playedOnPastIt = false;
    std::string playerGraph;
    // The event manager is a singleton that outlives a test, so it is released before the
    // application exists and again after it is destroyed.
    EventManager::Instance().Release();
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath((dir / "data").string());
        engine::Application::SetContentPath(content.string());
        engine::Random::InitState(3);
        engine::Prefs::ConfigureDefault(dir / "data");
        GameManager::Instance();
        // Objects and graphs are looked up anew each frame, and a frame in which one is missing
        // records nothing.
        const int watch = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [&] {
            if (engine::GameObject* holder = engine::GameObject::Find("GameStatesController")) {
                const auto* flowAnimator = holder->GetComponent<engine::Animator>();
                if (flowAnimator != nullptr && flowAnimator->runtimeAnimatorController() != nullptr) {
                    const engine::AnimatorController& graph = *flowAnimator->runtimeAnimatorController();
                    // The or-assignment keeps a sighting from an earlier frame, so a later frame
                    // without the state cannot undo it.
                    servedFlowGraph |= graph.layers[0].FindState(engine::StringToHash("ServedInitial")) >= 0;
                    // Evaluated after the line above: reaching StadiumIntro counts only once the
                    // served graph has been seen, so the built-in graph getting there proves
                    // nothing.
                    playedOnPastIt |= servedFlowGraph && flowAnimator->CurrentStateName(0) == "StadiumIntro";
                }
            }
            if (engine::GameObject* striker = engine::GameObject::Find("Batsman")) {
                if (auto* animator = striker->GetComponent<engine::Animator>();
                    animator != nullptr && animator->runtimeAnimatorController() != nullptr) {
                    playerGraph = animator->runtimeAnimatorController()->name;
                }
            }
            // Ends the run as soon as both facts are known; otherwise it goes on to the frame
            // limit given to Run, and the checks below report what is missing.
            if (playedOnPastIt && !playerGraph.empty()) {
                engine::Application::Quit();
            }
        });
        cricket::Options options;
        options.headless = true;
        options.autoplay = true;
        options.mode = cricket::Options::Mode::Test;
        options.seed = 3;
        ASSERT_TRUE(cricket::StartGame(options));
        app.Run(60000, false, cricket::HeadlessFrameLengths(options));
        engine::Application::RemoveFrameCallback(watch);
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    // Shows that the bundle was really requested from the server and not just taken from the local
    // copy.
    EXPECT_GE(server.RequestCount("/bundles/GameModeStateControllers.bundle"), 1);
    EXPECT_TRUE(servedFlowGraph) << "the Test match did not play the served flow graph";
    EXPECT_TRUE(playedOnPastIt) << "the match did not move on from the served graph's first state";
    EXPECT_EQ(playerGraph, "ServedPlayerAnimator") << "the actors did not play the served graph";
    fs::remove_all(dir);
}
