/*
 * Exercises the content code end to end against temporary folders and a local HTTP server:
 * hashing, link rules, the bundle cache, the configuration tables, group downloads, asset lookup,
 * difficulty tables and the clock. MakeBundle writes a bundle whose manifest matches its files,
 * and tests then alter one side to provoke a refusal. Much of the tested state is process-wide, so
 * the fixture resets managers and folders around each test. Downloads move forward only while
 * frames run, which is why waiting is done by running frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/net/http.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/test_http_server.h"
#include "foundation/asset_bundle_config_file_manager.h"
#include "foundation/asset_bundle_manager.h"
#include "foundation/content_bundle.h"
#include "foundation/content_paths.h"
#include "foundation/content_reader.h"
#include "foundation/foundation_test_support.h"
#include "foundation/globals.h"
#include "foundation/save_manager.h"
#include "foundation/settings_events.h"
#include "foundation/sha256.h"
#include "foundation/time_utils.h"
#include "foundation/utils.h"

namespace fs = std::filesystem;

namespace {

// Replaces the whole file and creates its folders, so tests also use it to alter a file after its
// manifest was made.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A bundle folder with its manifest, as the packer leaves it.
void MakeBundle(const fs::path& folder, const std::string& key, int version,
                const std::vector<std::pair<std::string, std::string>>& files) {
    engine::json::Value list = engine::json::Value::MakeArray();
    for (const auto& [path, text] : files) {
        Write(folder / path, text);
        engine::json::Value f = engine::json::Value::MakeObject();
        f.Set("path", path);
        f.Set("size", static_cast<std::int64_t>(text.size()));
        // Size and hash come from the text just written, so the manifest is correct until a test
        // changes something.
        f.Set("sha256", Sha256::HexDigest(text));
        list.Append(std::move(f));
    }
    engine::json::Value m = engine::json::Value::MakeObject();
    m.Set("key", key);
    m.Set("version", version);
    m.Set("files", std::move(list));
    Write(folder / "manifest.json", engine::json::Dump(m));
}

// Gives each test an application, a cache under its own temporary folder and managers without
// leftovers from the test before.
class ContentTest : public FoundationTest {
protected:
    void SetUp() override {
        // The base runs first because `dir`, used for the cache folder below, belongs to it.
        FoundationTest::SetUp();
        app = std::make_unique<engine::Application>();
        ContentPaths::SetCacheRoot(dir / "cache");
        AssetBundleManager::Reset();
        AssetBundleManager::SetBundleLoader(nullptr);
        AssetBundleConfigFileManager::Reset();
    }
    void TearDown() override {
        // The managers are reset while the application still exists, and the base is torn down
        // last, in the reverse order of SetUp.
        AssetBundleManager::Reset();
        AssetBundleManager::SetBundleLoader(nullptr);
        AssetBundleConfigFileManager::Reset();
        ContentPaths::SetCacheRoot({});
        Globals::Reset();
        app.reset();
        FoundationTest::TearDown();
    }
    // Polls a request to its end inside frames (the HTTP client is polled in the frame).
    void Finish(BundleRequest& r) {
        // A fatal assertion here returns from Finish only, not from the test that called it.
        ASSERT_TRUE(engine::testing::PollUntil([&] { return r.IsDone(); },
                                               [&] {
                                                   // The frame comes first, so Poll can see what the
                                                   // HTTP client received in that same frame.
                                                   app->Frame(0.02f);
                                                   r.Poll();
                                               }));
    }
    std::unique_ptr<engine::Application> app;
};

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(Sha256::HexDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::HexDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 1000 bytes are 15 full blocks of 64 and 40 bytes more, so this covers hashing over several
    // blocks, which the two short inputs don't.
    EXPECT_EQ(Sha256::HexDigest(std::string(1000, 'a')),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

TEST(ContentPaths, KeysAndLinksFromOutsideAreChecked) {
    for (const char* key : {"CommonResources", "ui-prefabs_2", "v1.2"}) {
        EXPECT_TRUE(ContentPaths::IsSafeKey(key)) << key;
    }
    // Each of these would be wrong as a single folder name: empty, a step upwards, more than one
    // element, or a character outside the rule.
    for (const char* key : {"", "..", ".", "a/b", "..\\x", "a b", "/etc"}) {
        EXPECT_FALSE(ContentPaths::IsSafeKey(key)) << key;
    }
    std::string error;
    // One link for each accepted kind: https, http to this machine by address and by name, and a
    // relative file link.
    for (const char* link : {"https://cdn.example.com/b", "http://127.0.0.1:8080/b", "http://localhost/b",
                             "file:bundles/CommonResources"}) {
        EXPECT_TRUE(ContentPaths::IsAllowedLink(link, error)) << link << " " << error;
    }
    // Refused in turn for http to an outside host, an unsupported scheme, an absolute path outside
    // the content folder, a step upwards, a host in a file link, and a text that is no web link.
    for (const char* link : {"http://cdn.example.com/b", "ftp://x/y", "file:///etc/passwd", "file:../outside",
                             "file://host/share", "javascript:alert(1)"}) {
        EXPECT_FALSE(ContentPaths::IsAllowedLink(link, error)) << link;
    }
}

TEST_F(ContentTest, DownloadsVerifiesCachesAndRejectsTampering) {
    const fs::path served = dir / "served" / "Data";
    // One file sits in a subfolder, so the test also covers nested paths in the link, in the cache
    // and in lookup by stem.
    MakeBundle(served, "Data", 3, {{"Tuning.json", "{\"a\":1}"}, {"sub/Tips.json", "{\"tips\":[]}"}});
    engine::testing::TestHttpServer server;
    server.ServeFolder("/bundles", (dir / "served").string());
    ASSERT_TRUE(server.Start());
    const std::string link = server.Url("/bundles/Data");

    CachedBundleLoader loader(dir / "cache");
    auto first = loader.LoadFromCacheOrDownload("Data", link, 3);
    Finish(*first);
    ASSERT_EQ(first->Error(), "");
    ASSERT_NE(first->Bundle(), nullptr);
    std::string text;
    // Asked for by stem: "Tuning" finds Tuning.json, and "Tips" below finds sub/Tips.json.
    EXPECT_TRUE(first->Bundle()->ReadAsset("Tuning", text));
    EXPECT_EQ(text, "{\"a\":1}");
    EXPECT_TRUE(first->Bundle()->Contains("Tips"));
    EXPECT_EQ(loader.DownloadCount(), 1);

    // Same link and version: from the cache, nothing fetched.
    const int requests = server.RequestCount("/bundles/Data/manifest.json");
    auto second = loader.LoadFromCacheOrDownload("Data", link, 3);
    // Done without a single Poll, because a cache hit returns a finished request.
    EXPECT_TRUE(second->IsDone());
    EXPECT_NE(second->Bundle(), nullptr);
    EXPECT_EQ(loader.DownloadCount(), 1);
    EXPECT_EQ(server.RequestCount("/bundles/Data/manifest.json"), requests);

    // A served file altered after packing: the new version is refused and nothing is cached.
    MakeBundle(dir / "served" / "Data", "Data", 4, {{"Tuning.json", "{\"a\":2}"}, {"sub/Tips.json", "{}"}});
    // The manifest for version 4 lists 7 bytes for this file and the new text has 9, so the size
    // check refuses it under the "hash mismatch" message.
    Write(served / "Tuning.json", "{\"a\":666}");
    auto tampered = loader.LoadFromCacheOrDownload("Data", link, 4);
    Finish(*tampered);
    EXPECT_NE(tampered->Error().find("hash mismatch"), std::string::npos) << tampered->Error();
    EXPECT_EQ(tampered->Bundle(), nullptr);
    // Files are written only after all of them match, so no folder for version 4 is made.
    EXPECT_FALSE(fs::exists(dir / "cache" / "Data" / "4"));

    // A cached copy altered on disk is not served: it is fetched again.
    Write(dir / "cache" / "Data" / "3" / "Tuning.json", "{\"a\":9}");
    // The served folder still held version 4, so version 3 is packed again for the new download.
    // The altered cache text has the same 7 bytes as the right one, so here only the hash can tell
    // them apart.
    MakeBundle(served, "Data", 3, {{"Tuning.json", "{\"a\":1}"}, {"sub/Tips.json", "{\"tips\":[]}"}});
    auto refetched = loader.LoadFromCacheOrDownload("Data", link, 3);
    Finish(*refetched);
    EXPECT_EQ(refetched->Error(), "");
    // The first load, the altered version 4 and this one; the cache hit in between did not count.
    EXPECT_EQ(loader.DownloadCount(), 3);

    // Keys and links are checked before anything is touched.
    EXPECT_FALSE(loader.LoadFromCacheOrDownload("../x", link, 1)->Error().empty());
    // Refused for plain http to an outside host, before any request is sent.
    EXPECT_FALSE(loader.LoadFromCacheOrDownload("Data", "http://example.com/b", 1)->Error().empty());
    // A manifest naming another bundle, or paths that escape, is refused.
    Write(served / "manifest.json",
          "{\"key\":\"Data\",\"version\":5,\"files\":[{\"path\":\"../../x\",\"size\":1,"
          "\"sha256\":\"" +
              std::string(64, '0') + "\"}]}");
    // Key, version, size and hash form are all acceptable, so the path "../../x" is the one reason
    // for the refusal.
    auto escaping = loader.LoadFromCacheOrDownload("Data", link, 5);
    Finish(*escaping);
    EXPECT_NE(escaping->Error().find("bad manifest"), std::string::npos) << escaping->Error();
}

// Feeds one text with good and bad entries to the configuration manager and checks which of them
// reach its tables.
TEST_F(ContentTest, ConfigFileTablesGroupsAndSecondRead) {
    AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
    // A and B sit in a group and C stands alone; B gives its version as a string. The last two
    // entries are well formed but carry an unsafe key and a disallowed link.
    const std::string text = R"({
        "BeforeMainMenuGroupNode": {"A": {"link": "https://h/a", "version": 3},
                                    "B": {"link": "https://h/b", "version": "7"}},
        "C": {"link": "https://h/c", "version": 7},
        "../evil": {"link": "https://h/e", "version": 1},
        "D": {"link": "http://example.com/d", "version": 1}
    })";
    SaveManager::SetString(config.prefKey, text);
    ASSERT_TRUE(config.ReadConfig(text));
    ASSERT_TRUE(config.GetBundleData("A"));
    EXPECT_EQ(config.GetBundleData("A")->version, 3);
    // The string "7" is read as the number 7, the same as for C, which gives a number.
    EXPECT_EQ(config.GetBundleData("B")->version, 7);
    EXPECT_EQ(config.GetBundleData("C")->version, 7);
    EXPECT_FALSE(config.GetBundleData("../evil")) << "unsafe key kept";
    EXPECT_FALSE(config.GetBundleData("D")) << "plain http link kept";
    // The node is called "BeforeMainMenuGroupNode" in the text, while the group is asked for
    // without the "GroupNode" ending.
    ASSERT_NE(config.GetBundleNamesInGroup("BeforeMainMenu"), nullptr);
    EXPECT_EQ(*config.GetBundleNamesInGroup("BeforeMainMenu"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(config.GetBundleNamesInGroup("Nope"), nullptr);
    // Reading the same text again into the same manager works (the tables are emptied first).
    EXPECT_TRUE(config.ReadConfig(text));
    // A, B and C. Reading twice gives three names and not six, and the two refused entries are
    // absent.
    EXPECT_EQ(config.GetAllBundlesNames().size(), 3u);
    // A malformed version stops the reading.
    EXPECT_FALSE(config.ReadConfig(R"({"X": {"link": "https://h/x", "version": "seven"}})"));
}

// One bundle of the group loads and the other fails; the failure must be reported without stopping
// the good one.
TEST_F(ContentTest, GroupProgressAveragesAndReportsErrorsBelowOne) {
    const fs::path served = dir / "served";
    // Only "Good" gets a folder, so fetching the manifest of "Missing" fails.
    MakeBundle(served / "Good", "Good", 1, {{"G.json", "{}"}});
    engine::testing::TestHttpServer server;
    server.ServeFolder("/b", served.string());
    ASSERT_TRUE(server.Start());
    const std::string text = "{\"BeforeMainMenuGroupNode\": {\"Good\": {\"link\": \"" +
                             server.Url("/b/Good") + "\", \"version\": 1}, \"Missing\": {\"link\": \"" +
                             server.Url("/b/Missing") + "\", \"version\": 1}}}";
    AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
    SaveManager::SetString(config.prefKey, text);
    ASSERT_TRUE(config.ReadConfig(text));
    std::vector<float> progress;
    std::string error;
    float errorProgress = -1;
    AssetBundleManager::DownloadAssetBundleGroup(
        "BeforeMainMenu", [&](const std::string&, float p, const std::string& comments) {
            progress.push_back(p);
            // Errors are recognised by the comment text and not by the progress value, the same
            // way ContentBoot does it.
            if (AssetBundleManager::IsDownloadError(comments)) {
                error = comments;
                errorProgress = p;
            }
        });
    // Waits for both outcomes, since the failure and the finished bundle may come in either order.
    ASSERT_TRUE(engine::testing::PollUntil(
        [&] { return !error.empty() && AssetBundleManager::IsAssetBundleExits("Good"); },
        [&] { app->Frame(0.02f); }));
    // A listener that waited for progress 1 would miss this report. The initial -1 cannot pass
    // unnoticed, because the wait above requires an error and both are set together.
    EXPECT_LT(errorProgress, 1.0f) << "the failure arrives with an averaged progress below 1";
    EXPECT_NE(error.find("WWW download:"), std::string::npos);
    ASSERT_NE(AssetBundleManager::GetAssetBundle("Good"), nullptr);
    // Only the bundles outside the group are left for the background download.
    AssetBundleManager::DownloadPendingBundles();
}

TEST_F(ContentTest, ReaderPrefersBundleThenResourcesAndHdVariants) {
    // "Thing" has no HD file while "OnlyPlain" has one, which separates falling back to the plain
    // item from preferring the HD one.
    MakeBundle(dir / "served" / "CommonResources", "CommonResources", 1,
               {{"Thing.json", "{\"v\":\"bundle\"}"},
                {"OnlyPlain.json", "{\"v\":\"plain\"}"},
                {"OnlyPlainHD.json", "{\"v\":\"hd\"}"}});
    ContentPaths::SetResourcesRoot(dir / "res");
    Write(dir / "res" / "CommonResources" / "Local.json", "{\"v\":\"local\"}");
    const std::string text = "{\"CommonResources\": {\"link\": \"file://" +
                             (dir / "served" / "CommonResources").string() + "\", \"version\": 1}}";
    // Makes `dir` the content folder, so the file link lies inside it. This must precede
    // ReadConfig, which drops entries with a link that is not allowed.
    engine::Application::SetContentPath(dir.string());
    AssetBundleConfigFileManager::Instance().ReadConfig(text);
    AssetBundleManager::DownloadAssetBundle("CommonResources", "k", nullptr);
    // The download ends inside frames, so nothing may be looked up before this has returned true.
    ASSERT_TRUE(
        app->RunUntil([] { return AssetBundleManager::IsAssetBundleExits("CommonResources"); }, 2.0f, 0.02f));

    ContentReader::SetHighDefinitionOverride(0);
    // The bundle lists just "Thing.json", so the folder part "X/" of the asked name must not
    // prevent a match.
    auto a = ContentReader::LoadAssetType<Content::ScriptableObjectAsset>("X/Thing", "CommonResources");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Json()["v"].AsString(), "bundle");
    ContentReader::SetHighDefinitionOverride(1);
    // HD is on but there is no "ThingHD", so the plain item is expected.
    EXPECT_EQ(ContentReader::LoadAssetType<Content::TextAsset>("X/Thing", "CommonResources")
                  ->Json()["v"]
                  .AsString(),
              "bundle");
    // With HD on, "OnlyPlainHD" is preferred although the plain file exists as well.
    EXPECT_EQ(ContentReader::LoadAssetType<Content::TextAsset>("X/OnlyPlain", "CommonResources")
                  ->Json()["v"]
                  .AsString(),
              "hd");
    // Bundle not loaded: the built-in resources, with the plain item when no HD one exists.
    auto local = ContentReader::LoadAssetType<Content::TextAsset>("CommonResources/Local", "NotLoaded");
    ASSERT_NE(local, nullptr);
    // HD is still on here, so this also covers the plain fallback in the built-in resources.
    EXPECT_EQ(local->Json()["v"].AsString(), "local");
    // A name that climbs out of the resources gives null, like an asset that does not exist.
    EXPECT_EQ(ContentReader::LoadAssetType<Content::TextAsset>("../secret", "NotLoaded"), nullptr);
    // These three settings are process-wide and TearDown leaves them alone, so the test puts them
    // back itself.
    ContentReader::SetHighDefinitionOverride(-1);
    ContentPaths::SetResourcesRoot({});
    engine::Application::SetContentPath("");
}

TEST_F(ContentTest, DifficultyTablesFollowTheCurrentSetting) {
    std::string text;
    // The path is relative to the working folder, so the test has to run from the source folder.
    ASSERT_TRUE(ContentPaths::ReadFile("content/bundles/CommonResources/GlobalConfig.json", text));
    Globals g;
    std::string error;
    ASSERT_TRUE(g.ReadAsset(engine::json::Parse(text), error)) << error;
    EXPECT_FLOAT_EQ(g.playerScale, 0.2922f);
    int difficulty = 2;
    // Plays the settings owner: it writes the current difficulty into each asked pair and calls
    // back at once. It captures `difficulty` by reference, so later changes show in the next
    // answer.
    auto answer = [&](GameEvents::GameSettingsEvent& e) {
        if (e.IsGetEvent()) {
            for (auto& pair : e.KeyPairs) {
                pair.val = difficulty;
            }
            e.Callback(e.KeyPairs);
        }
    };
    EventManager::Instance().AddListener(
        EventManager::EventDelegate<GameEvents::GameSettingsEvent>::Callable(this, this, answer));
    // Difficulty 2 picks index 2, from the test match table here and from the default table for
    // quick play below.
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::TestMatch).batHitTiming3,
                    g.testMatchDifficultyValues[2].batHitTiming3);
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::QuickPlay).batHitTiming2,
                    g.defaultDifficultyValues[2].batHitTiming2);
    // A scene change empties the bus; the next listener's answer still counts.
    EventManager::Instance().Release();
    difficulty = 0;
    // Registered again because Release dropped the first listener. With difficulty 0 the expected
    // row moves from index 2 to index 0, so a remembered earlier answer would fail.
    EventManager::Instance().AddListener(
        EventManager::EventDelegate<GameEvents::GameSettingsEvent>::Callable(this, this, answer));
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::QuickPlay).batHitTiming2,
                    g.defaultDifficultyValues[0].batHitTiming2);
    // Out-of-range stored values fall back to Easy.
    difficulty = 7;
    // 7 is past the end of the table, so row 0 is used instead of an index outside it.
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::QuickPlay).batHitTiming2,
                    g.defaultDifficultyValues[0].batHitTiming2);
    // A table with one empty entry is refused with false and not filled up with defaults.
    EXPECT_FALSE(g.ReadAsset(engine::json::Parse(R"({"defaultDifficultyValues": [{}]})"), error));
}

TEST_F(ContentTest, ClockReadsUtcEachTimeSoPausedTimeCounts) {
    // Milliseconds: 1,700,000,000 seconds and a half. The half shows below that seconds are cut
    // off, not rounded up.
    engine::ManualClock clock(1'700'000'000'500, false);
    engine::Time::SetClock(&clock);
    TimeUtils* time = TimeUtils::Instance();
    // No time is known before a frame has run; the single frame below supplies it.
    EXPECT_FALSE(time->isTimeReceived);
    app->RunFrames(1, 0.02f);
    EXPECT_TRUE(time->isTimeReceived);
    EXPECT_EQ(time->CurrentUtcSeconds(), 1'700'000'000);
    // Stops game time, so a clock that summed frame times would stay still while UTC moves on.
    engine::Time::SetTimeScale(0);
    clock.Advance(3600);  // an hour in the background
    app->RunFrames(2, 0.02f);
    // 3600 seconds later than before, though just two short frames ran in between.
    EXPECT_EQ(time->CurrentUtcSeconds(), 1'700'003'600);
    // The time scale is global, so it goes back to normal for later tests.
    engine::Time::SetTimeScale(1);
    // Compared as text, so field order and the empty networkName are part of what is expected.
    EXPECT_EQ(SessionTimeCalculator::TimeStampJson(1, 1501, "dev"),
              "{\"activeTime\":1,\"inactiveTime\":1501,\"networkName\":\"\",\"userDeviceId\":\"dev\"}");
}

// Opens the real bundles in the source folder. Open hashes every listed file again, so editing one
// without updating its manifest fails here.
TEST(ContentFolder, BundleManifestsMatchTheirFiles) {
    const fs::path bundles = "content/bundles";
    // Stops the test here, because the directory iterator below throws when the folder is missing.
    ASSERT_TRUE(fs::exists(bundles)) << "run from the source folder";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(bundles)) {
        // A folder without a manifest is not a loadable bundle yet (its packer has not run).
        if (!entry.is_directory() || !fs::exists(entry.path() / "manifest.json")) {
            continue;
        }
        std::string error;
        EXPECT_NE(FolderBundle::Open(entry.path(), error), nullptr)
            << entry.path() << ": " << error << " (see content/bundles/README.md)";
        ++checked;
    }
    // Without this the test would pass with nothing tested if every folder were skipped.
    EXPECT_GT(checked, 0);
}

}  // namespace
