/*
 * Tests the path of bundle content from link to loaded item: key and link checks, trust settings,
 * signed archives fetched through the cache, the bundle configuration, group downloads and the
 * reader on top. Most tests write source folders under the fixture's `dir`, pack or serve them
 * there, and then run engine frames, because downloads advance as frames run. The managers,
 * content path, cache root and trust settings are process-wide, so the fixture sets them before a
 * test and clears them after it. Tests without the fixture restore what they change themselves.
 * Two tests also read the real `content` folder by relative path, as does the difficulty test, so
 * the working directory matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/net/http.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/test_http_server.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/content/bundle_loader.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/content_reader.h"
#include "foundation/content/globals.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/save/save_manager.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, since an output stream does not make them. Binary mode keeps
// the bytes as given, which matters because archives as well as JSON text are written through
// here.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A bundle's source folder, as content/bundles/<key>/ holds it.
void MakeBundle(const fs::path& folder, int version,
                const std::vector<std::pair<std::string, std::string>>& files) {
    // Files are added to the folder and none are removed, so a second call for the same folder
    // keeps earlier items. In the cache test, version 4 of `Data` replaces Tuning.json but still
    // holds sub/Tips.json from version 3.
    for (const auto& [path, text] : files) {
        Write(folder / path, text);
    }
    Write(folder / "bundle.json", "{\"version\": " + std::to_string(version) + "}");
}

// A key pair made for the tests: the publisher's, whose public half the content settings pin.
const engine::content::BundleSigner& Publisher() {
    // Made on first use and then shared for the whole run. Pack signs with this pair and TestTrust
    // pins its public half, so a new pair on each call would make every normally packed archive
    // fail its signature check.
    static const engine::content::BundleSigner signer = [] {
        std::string error;
        return *engine::content::BundleSigner::Generate(error);
    }();
    return signer;
}

// The packed form of a source folder (what tools/pack-bundles writes and a server hands out).
void Pack(const fs::path& folder, const fs::path& archive,
          const engine::content::BundleSigner& signer = Publisher()) {
    engine::content::PackOptions options;
    std::string error;
    // A failed ASSERT returns from this helper alone; the test that called it goes on and meets
    // the absent or older archive later. The options are read from the folder first because
    // packing takes them as input.
    ASSERT_TRUE(engine::content::ReadPackOptions(folder, options, error)) << error;
    ASSERT_TRUE(engine::content::PackBundle(folder, options, signer, archive, nullptr, error)) << error;
}

// The trust settings of the tests: the publisher's key, and https content only from "h".
ContentPaths::ContentTrust TestTrust() {
    return {Publisher().PublicKey(), {"h"}};
}

// Gives each test an engine application, an own cache folder, the test trust settings and two
// empty managers. A test that changes other global state, such as the resources root or the HD
// override, has to put it back itself.
class ContentTest : public FoundationTest {
protected:
    // The base runs first because `dir`, which comes from it, is used for the cache root below.
    // The managers are reset here as well as in TearDown, so entries left by a test outside this
    // fixture do not leak in.
    void SetUp() override {
        FoundationTest::SetUp();
        app = std::make_unique<engine::Application>();
        ContentPaths::SetCacheRoot(dir / "cache");
        ContentPaths::SetTrust(TestTrust());
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
    }
    // Clears the managers while the application still exists, then the paths and trust settings,
    // then the application, and leaves the base for last. A new global setting made in SetUp needs
    // its counterpart here.
    void TearDown() override {
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
        engine::Application::SetContentPath("");
        ContentPaths::SetCacheRoot({});
        ContentPaths::ResetTrust();
        Globals::Reset();
        app.reset();
        FoundationTest::TearDown();
    }
    // Runs frames until a load ends (the engine polls the network and the cache in the frame).
    std::shared_ptr<engine::content::BundleRequest> Finish(
        std::shared_ptr<engine::content::BundleRequest> r) {
        // A load that does not end is reported by a non-fatal EXPECT, since ASSERT cannot be used
        // in a function that returns a value. The request is returned either way, so callers still
        // check its result or error.
        EXPECT_TRUE(engine::testing::PollUntil([&] { return r->isDone(); }, [&] { app->Frame(0.02f); }));
        return r;
    }
    // Held by pointer so that its lifetime can be set by hand: created after the base's SetUp and
    // destroyed before the base's TearDown.
    std::unique_ptr<engine::Application> app;
};

TEST(ContentPaths, KeysAndLinksFromOutsideAreChecked) {
    for (const char* key : {"CommonResources", "ui-prefabs_2", "v1.2"}) {
        EXPECT_TRUE(ContentPaths::IsSafeKey(key)) << key;
    }
    // A key becomes a folder name in the cache, as in cache/Data/3, so separators and the names
    // "." and ".." are refused. A dot inside a name is fine, as "v1.2" above shows.
    for (const char* key : {"", "..", ".", "a/b", "..\\x", "a b", "/etc"}) {
        EXPECT_FALSE(ContentPaths::IsSafeKey(key)) << key;
    }
    std::string error;
    for (const char* link : {"https://cdn.example.com/b", "http://127.0.0.1:8080/b", "http://localhost/b",
                             "file:bundles/CommonResources"}) {
        EXPECT_TRUE(ContentPaths::IsAllowedLink(link, error)) << link << " " << error;
    }
    for (const char* link : {"http://cdn.example.com/b", "ftp://x/y", "file:///etc/passwd", "file:../outside",
                             "file://host/share", "javascript:alert(1)"}) {
        EXPECT_FALSE(ContentPaths::IsAllowedLink(link, error)) << link;
    }

    // Content comes over https only from the hosts the settings list.
    ContentPaths::SetTrust({std::nullopt, {"cdn.example.com"}});
    // The host is compared without regard to case or port: "CDN.Example.com:8443" matches the
    // entry "cdn.example.com". Local addresses and files in the content folder pass without being
    // listed.
    for (const char* link :
         {"https://cdn.example.com/b", "https://CDN.Example.com:8443/b", "http://127.0.0.1:8080/b",
          "https://localhost:9/b", "file:bundles/CommonResources"}) {
        EXPECT_TRUE(ContentPaths::IsAllowedContentLink(link, error)) << link << " " << error;
    }
    // The second link begins with the listed name but belongs to another domain, so a mere prefix
    // comparison would let it through. The third has a listed host but still fails for using plain
    // http.
    for (const char* link : {"https://evil.example.com/b", "https://cdn.example.com.evil.net/b",
                             "http://cdn.example.com/b", "file:///etc/passwd"}) {
        EXPECT_FALSE(ContentPaths::IsAllowedContentLink(link, error)) << link;
    }
    // The call stands on the left of && so that it fills `error` before the right side reads it.
    // The message must name the host alone, without scheme or path.
    EXPECT_TRUE(ContentPaths::IsAllowedContentLink("https://evil.example.com/b", error) == false &&
                error == "the host evil.example.com is not on the content hosts list (settings/content.json)")
        << error;
    // An empty list allows no https host at all; it does not mean that there is no restriction.
    ContentPaths::SetTrust({});
    EXPECT_FALSE(ContentPaths::IsAllowedContentLink("https://cdn.example.com/b", error)) << "an empty list";
    // This test has no fixture to undo its SetTrust calls, so later tests would otherwise run with
    // the empty list.
    ContentPaths::ResetTrust();
}

// A log line names a file link by its place in the content folder, however it was written, and
// never shows a query.
TEST(ContentPaths, LinksAreLoggedByTheirContentPathOrRedacted) {
    // Builds the absolute links below from the resolved root with forward slashes, so a content
    // folder reached through a symbolic link or a relative path still gives the same logged name.
    const std::string root = fs::weakly_canonical(ContentPaths::ContentRoot()).generic_string();
    // The two kinds of link treat a query differently: a file link loses it entirely, while a web
    // link keeps the "?" followed by a marker. A file outside the content folder is logged without
    // its path.
    const std::pair<std::string, std::string> cases[] = {
        {"file:bundles/CommonResources", "file:bundles/CommonResources"},
        {"file:bundles/CommonResources?token=abc", "file:bundles/CommonResources"},
        {"file://" + root + "/bundles/CommonResources", "file:bundles/CommonResources"},
        {"file:" + root + "/config/bundle_config.json", "file:config/bundle_config.json"},
        {"file:../outside", "file:<outside the content folder>"},
        {"file:///etc/passwd", "file:<outside the content folder>"},
        {"https://cdn.example.com/b.bundle?token=abc", "https://cdn.example.com/b.bundle?<redacted>"},
    };
    for (const auto& [link, logged] : cases) {
        EXPECT_EQ(ContentPaths::LinkForLog(link), logged) << link;
    }
}

// The shipped settings pin a publisher key and read cleanly; malformed settings trust nothing.
TEST(ContentPaths, TrustSettings) {
    std::string text;
    ASSERT_TRUE(ContentPaths::ReadFile("content/settings/content.json", text));
    ContentPaths::ContentTrust trust;
    std::string error;
    ASSERT_TRUE(ContentPaths::ParseTrust(text, trust, error)) << error;
    EXPECT_TRUE(trust.bundleSigningKey.has_value());
    // `trust` still holds the key from the successful parse above, so the checks in the loop show
    // that a failed parse also clears earlier values. The cases are a malformed key, a key of the
    // wrong type, hosts that are not a list, an empty host name and a root that is not an object.
    for (const char* bad : {R"({"bundleSigningKey": "abc"})", R"({"bundleSigningKey": 5})",
                            R"({"httpsHosts": "cdn.example.com"})", R"({"httpsHosts": [""]})", "[]"}) {
        EXPECT_FALSE(ContentPaths::ParseTrust(bad, trust, error)) << bad;
        EXPECT_FALSE(trust.bundleSigningKey.has_value()) << bad;
        EXPECT_TRUE(trust.httpsHosts.empty()) << bad;
    }
}

// The steps build on each other. Version 3 is fetched and cached first, then the source folder
// becomes version 4. Version 4 must stay out of the cache through all the refusals, and enters it
// only at the packed file link near the end.
TEST_F(ContentTest, BundlesLoadThroughTheEngineCacheOrInPlace) {
    MakeBundle(dir / "src" / "Data", 3, {{"Tuning.json", "{\"a\":1}"}, {"sub/Tips.json", "{\"tips\":[]}"}});
    Pack(dir / "src" / "Data", dir / "served" / "Data.bundle");
    engine::testing::TestHttpServer server;
    server.ServeFolder("/bundles", (dir / "served").string());
    ASSERT_TRUE(server.Start());
    const std::string link = server.Url("/bundles/Data.bundle");

    auto first = Finish(BundleLoader::LoadFromCacheOrDownload("Data", link, 3));
    ASSERT_EQ(first->Error(), "");
    ASSERT_NE(first->Result(), nullptr);
    // Items are asked for by bare name, without extension or folder: "Tuning" finds Tuning.json,
    // and "Tips" below finds sub/Tips.json.
    EXPECT_EQ(first->Result()->LoadAsset<engine::content::TextAsset>("Tuning")->text(), "{\"a\":1}");
    EXPECT_TRUE(first->Result()->Contains("Tips"));
    EXPECT_TRUE(fs::exists(dir / "cache" / "Data" / "3" / "manifest.json"))
        << "cached under the game's folder";

    // Same key and version: from the cache, nothing fetched.
    const int requests = server.RequestCount("/bundles/Data.bundle");
    auto second = Finish(BundleLoader::LoadFromCacheOrDownload("Data", link, 3));
    EXPECT_NE(second->Result(), nullptr);
    EXPECT_EQ(server.RequestCount("/bundles/Data.bundle"), requests);

    // A served archive altered after packing is refused and nothing is cached.
    MakeBundle(dir / "src" / "Data", 4, {{"Tuning.json", "{\"a\":2}"}});
    Pack(dir / "src" / "Data", dir / "served" / "Data.bundle");
    {
        // Overwrites the second-last byte in place, so the archive keeps its length and a size
        // check alone would not notice. The block closes the stream, which flushes the change
        // before the server hands the file out.
        std::fstream f(dir / "served" / "Data.bundle", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-2, std::ios::end);
        f.put('9');
    }
    auto tampered = Finish(BundleLoader::LoadFromCacheOrDownload("Data", link, 4));
    EXPECT_EQ(tampered->Result(), nullptr);
    EXPECT_NE(tampered->Error().find("rejected"), std::string::npos) << tampered->Error();
    EXPECT_FALSE(fs::exists(dir / "cache" / "Data" / "4"));

    // A bundle is used only as its publisher signed it: an edited manifest, another key's
    // signature and no signature at all are refused.
    std::string good;
    // Packs again because the archive on disk was altered above; the variants below must each
    // differ from a valid archive in just one respect.
    Pack(dir / "src" / "Data", dir / "served" / "Data.bundle");
    ASSERT_TRUE(ContentPaths::ReadFile(dir / "served" / "Data.bundle", good));
    std::string edited = good;
    const std::size_t version = edited.find("\"version\": 4");
    ASSERT_NE(version, std::string::npos);
    // The text `"version": ` is 11 characters long, so this offset lands on the digit 4. Swapping
    // one digit for another keeps the manifest's length, and the rest of the archive still lines
    // up.
    edited[version + 11] = '5';  // the manifest now claims version 5
    // Puts the unsigned magic in front, keeps the four header bytes at offset 8, drops the rest of
    // the signed header and appends everything after it unchanged.
    std::string unsignedArchive = std::string(engine::content::kUnsignedBundleMagic) + good.substr(8, 4) +
                                  good.substr(engine::content::kBundleHeaderBytes);
    std::string error;
    // This archive is intact and properly signed, but with a key that is not pinned. It shows that
    // a valid signature is not enough by itself.
    const std::optional<engine::content::BundleSigner> stranger =
        engine::content::BundleSigner::Generate(error);
    ASSERT_TRUE(stranger) << error;
    Pack(dir / "src" / "Data", dir / "served" / "Stranger.bundle", *stranger);
    Write(dir / "served" / "Edited.bundle", edited);
    Write(dir / "served" / "Unsigned.bundle", unsignedArchive);
    // Edited.bundle is requested as version 5, the number its manifest now claims, so the refusal
    // has to come from the signature and not from a version mismatch. The exact messages are
    // compared, so a change of wording in the loader breaks this test.
    for (const auto& [file, version, why] : std::vector<std::tuple<std::string, int, std::string>>{
             {"Edited.bundle", 5, "the manifest's signature does not verify with the bundle signing key"},
             {"Stranger.bundle", 4, "the manifest's signature does not verify with the bundle signing key"},
             {"Unsigned.bundle", 4, "the bundle is not signed"}}) {
        auto refused =
            Finish(BundleLoader::LoadFromCacheOrDownload("Data", server.Url("/bundles/" + file), version));
        EXPECT_EQ(refused->Result(), nullptr) << file;
        EXPECT_EQ(refused->Error(), "Bundle Data v" + std::to_string(version) + " rejected: " + why) << file;
        EXPECT_FALSE(fs::exists(dir / "cache" / "Data" / std::to_string(version))) << file;
    }

    // Keys and links are checked before anything is touched.
    for (const auto& [key, url] :
         std::vector<std::pair<std::string, std::string>>{{"../x", link},
                                                          {"Data", "http://example.com/b"},
                                                          {"Data", "file:///etc/passwd"},
                                                          {"Data", "ftp://x/y"}}) {
        // Finish is not used here: the request must already be done when the call returns, with no
        // frame run and so no download waited for.
        auto refused = BundleLoader::LoadFromCacheOrDownload(key, url, 1);
        EXPECT_TRUE(refused->isDone()) << url;
        EXPECT_FALSE(refused->Error().empty()) << url;
    }

    // Inside the content folder: a packed bundle goes through the cache, a source folder is read
    // in place, and either must be the key and version asked for.
    engine::Application::SetContentPath(dir.string());
    Pack(dir / "src" / "Data", dir / "packed" / "Data.bundle");
    auto packed = Finish(BundleLoader::LoadFromCacheOrDownload("Data", "file:packed/Data.bundle", 4));
    ASSERT_NE(packed->Result(), nullptr) << packed->Error();
    EXPECT_EQ(packed->Result()->LoadAsset<engine::content::TextAsset>("Tuning")->text(), "{\"a\":2}");
    // No frames are run for this load: a source folder read in place is complete when the call
    // returns, unlike the packed file just above.
    auto inPlace = BundleLoader::LoadFromCacheOrDownload("Data", "file:src/Data", 4);
    ASSERT_TRUE(inPlace->isDone());
    ASSERT_NE(inPlace->Result(), nullptr) << inPlace->Error();
    EXPECT_EQ(inPlace->Result()->LoadAsset<engine::content::TextAsset>("Tuning")->text(), "{\"a\":2}");
    // The folder's own bundle.json says version 4 while 9 is asked for, and the error must name
    // the version that was found. The last check asks for the same folder under a different key.
    EXPECT_NE(BundleLoader::LoadFromCacheOrDownload("Data", "file:src/Data", 9)->Error().find("version 4"),
              std::string::npos);
    EXPECT_EQ(BundleLoader::LoadFromCacheOrDownload("Other", "file:src/Data", 4)->Result(), nullptr);
}

TEST_F(ContentTest, ConfigFileTablesGroupsAndSecondRead) {
    AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
    const std::string text = R"({
        "BeforeMainMenuGroupNode": {"A": {"link": "https://h/a", "version": 3},
                                    "B": {"link": "https://h/b", "version": "7"}},
        "C": {"link": "https://h/c", "version": 7},
        "../evil": {"link": "https://h/e", "version": 1},
        "D": {"link": "http://example.com/d", "version": 1},
        "E": {"link": "https://elsewhere/e", "version": 1}
    })";
    SaveManager::SetString(config.prefKey, text);
    // Reading succeeds although three entries are refused: an unsafe key or a link that is not
    // allowed costs just that entry. A version that cannot be read is treated differently, as the
    // last check of this test shows.
    ASSERT_TRUE(config.ReadConfig(text));
    ASSERT_TRUE(config.GetBundleData("A"));
    EXPECT_EQ(config.GetBundleData("A")->version, 3);
    // The version of B is written as the string "7" and must come out as the number 7.
    EXPECT_EQ(config.GetBundleData("B")->version, 7);
    EXPECT_EQ(config.GetBundleData("C")->version, 7);
    EXPECT_FALSE(config.GetBundleData("../evil")) << "unsafe key kept";
    EXPECT_FALSE(config.GetBundleData("D")) << "plain http link kept";
    EXPECT_FALSE(config.GetBundleData("E")) << "a host off the content hosts list kept";
    ASSERT_NE(config.GetBundleNamesInGroup("BeforeMainMenu"), nullptr);
    // The group's name is the node's name without its "GroupNode" ending, and its keys keep the
    // order of the text. Entries outside a group node, such as C, are plain bundles.
    EXPECT_EQ(*config.GetBundleNamesInGroup("BeforeMainMenu"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(config.GetBundleNamesInGroup("Nope"), nullptr);
    // Reading the same text again into the same manager works (the tables are emptied first).
    EXPECT_TRUE(config.ReadConfig(text));
    // Six entries are given and three are dropped, which leaves A, B and C. A second read that
    // added to the old tables could give more than three.
    EXPECT_EQ(config.GetAllBundlesNames().size(), 3u);
    // A malformed version stops the reading.
    EXPECT_FALSE(config.ReadConfig(R"({"X": {"link": "https://h/x", "version": "seven"}})"));
}

TEST_F(ContentTest, GroupProgressAveragesAndReportsErrorsBelowOne) {
    const fs::path served = dir / "served";
    MakeBundle(dir / "src" / "Good", 1, {{"G.json", "{}"}});
    Pack(dir / "src" / "Good", served / "Good.bundle");
    engine::testing::TestHttpServer server;
    server.ServeFolder("/b", served.string());
    ASSERT_TRUE(server.Start());
    // Missing.bundle is named in the configuration but was not written to the served folder, so
    // one bundle of the group succeeds and the other fails.
    const std::string text = "{\"BeforeMainMenuGroupNode\": {\"Good\": {\"link\": \"" +
                             server.Url("/b/Good.bundle") +
                             "\", \"version\": 1}, \"Missing\": {\"link\": \"" +
                             server.Url("/b/Missing.bundle") + "\", \"version\": 1}}}";
    AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
    SaveManager::SetString(config.prefKey, text);
    ASSERT_TRUE(config.ReadConfig(text));
    std::vector<float> progress;
    std::string error;
    float errorProgress = -1;
    AssetBundleManager::DownloadAssetBundleGroup(
        "BeforeMainMenu", [&](const std::string&, float p, const std::string& comments) {
            progress.push_back(p);
            if (AssetBundleManager::IsDownloadError(comments)) {
                error = comments;
                errorProgress = p;
            }
        });
    // Waits for both outcomes, since the failure and the finished bundle may arrive in either
    // order. Stopping at the first would make the checks below depend on timing.
    ASSERT_TRUE(engine::testing::PollUntil(
        [&] { return !error.empty() && AssetBundleManager::IsAssetBundleExits("Good"); },
        [&] { app->Frame(0.02f); }));
    // `errorProgress` starts at -1, which is also below 1, so this check has meaning only because
    // the wait above has made sure that an error was heard.
    EXPECT_LT(errorProgress, 1.0f) << "the failure arrives with an averaged progress below 1";
    EXPECT_NE(error.find("WWW download:"), std::string::npos);
    ASSERT_NE(AssetBundleManager::GetAssetBundle("Good"), nullptr);
    // Only the bundles outside the group are left for the background download: here none, so the
    // failed one is not fetched again behind the group's back.
    const int missingAsked = server.RequestCount("/b/Missing.bundle");
    const int goodAsked = server.RequestCount("/b/Good.bundle");
    EXPECT_EQ(missingAsked, 1);
    AssetBundleManager::DownloadPendingBundles();
    // Twenty frames give 0.4 seconds of game time in which an unwanted new request could start.
    // The counts taken before the call must not have moved.
    app->RunFrames(20, 0.02f);
    EXPECT_EQ(server.RequestCount("/b/Missing.bundle"), missingAsked);
    EXPECT_EQ(server.RequestCount("/b/Good.bundle"), goodAsked);
}

// The splash empties both managers when a bundle of its start-up group fails. A built-in bundle
// is refused at once, inside the group's own loop: the group ends there with that error, whatever
// the bundle's place, and nothing after it is started.
TEST_F(ContentTest, RefusedBuiltInBundleEndsItsGroupWhereverItStands) {
    engine::Application::SetContentPath(dir.string());
    const std::vector<std::string> keys = {"A", "B", "C"};
    for (const std::string& key : keys) {
        MakeBundle(dir / "bundles" / key, 1, {{key + ".json", "{}"}});
    }
    // The middle one is refused for a link it holds; the others ask for a version their folder
    // does not hold.
    const fs::path link = dir / "bundles" / "B" / "link.json";
    // Each round makes a different place fail: first A asks for version 2 of a version 1 folder,
    // then B holds a symbolic link, then C asks for version 2.
    for (size_t refused = 0; refused < keys.size(); ++refused) {
        SCOPED_TRACE("refused bundle " + keys[refused]);
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
        // Removes the link left by the middle round; otherwise B would fail in the last round too,
        // and the error would not be the one expected for C.
        fs::remove(link);
        if (refused == 1) {
            // The link points at a real file inside the same content folder, so it is refused for
            // being a link and not for leading outside or to nothing.
            fs::create_symlink(dir / "bundles" / "A" / "A.json", link);
        }
        std::string text = "{\"BeforeMainMenuGroupNode\": {";
        for (size_t i = 0; i < keys.size(); ++i) {
            // In the last round this gives A and B version 1 and C version 2. In the middle round
            // every version is 1, because there the link does the refusing.
            const bool newer = i == refused && refused != 1;
            text += (i ? ", \"" : "\"") + keys[i] + "\": {\"link\": \"file:bundles/" + keys[i] +
                    "\", \"version\": " + (newer ? "2" : "1") + "}";
        }
        text += "}}";
        AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
        SaveManager::SetString(config.prefKey, text);
        ASSERT_TRUE(config.ReadConfig(text));
        int errors = 0;
        std::string error;
        AssetBundleManager::DownloadAssetBundleGroup(
            "BeforeMainMenu", [&](const std::string&, float, const std::string& comments) {
                if (AssetBundleManager::IsDownloadError(comments)) {
                    ++errors;
                    error = comments;
                    // Empties both managers from inside the group's own callback, while the group
                    // may still be looping over its bundles. The loop must stand this and must not
                    // go on to the next key.
                    AssetBundleManager::Reset();
                    AssetBundleConfigFileManager::Reset();
                }
            });
        // A few extra frames let a second error or a late load show itself before the counts are
        // checked.
        app->RunFrames(5, 0.02f);
        EXPECT_EQ(errors, 1);
        EXPECT_NE(error.find(refused == 1 ? "symbolic link" : "not " + keys[refused] + " version 2"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(" URL: file:bundles/" + keys[refused]), std::string::npos) << error;
        for (const std::string& key : keys) {
            EXPECT_FALSE(AssetBundleManager::IsAssetBundleExits(key)) << key << " loaded after the failure";
        }
    }
}

// Every way the fetch of the configuration fails is heard once, as a failure, and leaves nothing
// saved; a fetch that timed out or was replaced never answers the next one's caller.
TEST_F(ContentTest, ConfigFetchFailuresAreHeardOnceAndKeepNothing) {
    engine::testing::TestHttpServer server;
    server.ServeSilent("/silent.json");
    server.Route("GET", "/broken.json", [](const engine::testing::TestHttpRequest&) {
        engine::testing::TestHttpResponse r;
        r.status = 500;
        return r;
    });
    ASSERT_TRUE(server.Start());
    // Starting a server and letting it go out of scope yields a port number on which nothing
    // listens any more, so the last case meets a failed connection.
    std::uint16_t closedPort = 0;
    {
        engine::testing::TestHttpServer gone;
        ASSERT_TRUE(gone.Start());
        closedPort = gone.Port();
    }
    struct Case {
        std::string url;
        float timeOut;      // seconds of game time
        std::string heard;  // the start of the one comment
    };
    // Game time runs far faster than the wall's here: a fetch that is answered must not be
    // timed out by a busy machine's slow reply.
    constexpr float kNever = 1e6f;
    // The cases are an empty address, a server that does not answer, an error status and a closed
    // port. For the last one just the fixed start of the message is given, since the rest depends
    // on the network error.
    const Case cases[] = {
        {"", kNever, "ConfigFileManager : File URL is empty !!"},
        {server.Url("/silent.json"), 0.5f, "ConfigFileManager : FectingFile Timeout!"},
        {server.Url("/broken.json"), kNever,
         "ConfigFileManager : Failed to get file. Error, HTTP status 500"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/config.json", kNever,
         "ConfigFileManager : Failed to get file. Error, "},
    };
    AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::pair<bool, std::string>> heard;
        config.DownloadConfigFile(c.url, c.timeOut, [&](bool ok, const std::vector<std::string>& comments) {
            heard.emplace_back(ok, comments.empty() ? std::string() : comments.front());
        });
        ASSERT_TRUE(engine::testing::PollUntil([&] { return !heard.empty(); }, [&] { app->Frame(0.02f); }));
        // Runs one more second of game time, twice the 0.5 second limit of the silent case, so a
        // second answer to the same fetch would raise the count above one.
        app->RunFrames(50, 0.02f);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].first);
        // `rfind` with position 0 can match only at the start, so a result of 0 means that the
        // comment begins with the expected text.
        EXPECT_EQ(heard[0].second.rfind(c.heard, 0), 0u) << heard[0].second;
        EXPECT_FALSE(config.IsConfigFileLoaded());
    }

    // The timed-out fetch ends (its server stops) while a second one waits: the second's caller
    // hears nothing until its own fetch ends, and the late reply is not taken.
    engine::testing::TestHttpServer second;
    second.ServeSilent("/config.json");
    ASSERT_TRUE(second.Start());
    std::vector<std::string> heard;
    config.DownloadConfigFile(second.Url("/config.json"), kNever,
                              [&](bool, const std::vector<std::string>& comments) {
                                  heard.push_back(comments.empty() ? std::string() : comments.front());
                              });
    // Waits until the second server has received the request, so the new fetch is truly under way
    // when the old one ends. The short 0.001 second frames use up little game time meanwhile.
    ASSERT_TRUE(engine::testing::PollUntil([&] { return second.RequestCount("/config.json") == 1; },
                                           [&] { app->Frame(0.001f); }));
    // Ends the connection still held open by the silent case above. That late ending belongs to a
    // fetch already reported as timed out, so the new caller must not hear it.
    server.Stop();
    app->RunFrames(50, 0.001f);
    EXPECT_TRUE(heard.empty()) << heard.front();
    // Now the second fetch's own server goes away, and the one failure its caller hears must come
    // from this.
    second.Stop();
    ASSERT_TRUE(engine::testing::PollUntil([&] { return !heard.empty(); }, [&] { app->Frame(0.001f); }));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("ConfigFileManager : Failed to get file. Error, ", 0), 0u) << heard[0];
}

// A group that would never report progress is an error at once: no keys, or every entry refused.
TEST_F(ContentTest, EmptyOrWhollyRefusedGroupIsAnErrorAndAnUnreadableOfflineCopyAFailure) {
    const std::vector<std::pair<const char*, std::string>> groups = {
        {"no keys", R"({"BeforeMainMenuGroupNode": {}})"},
        {"refused key and link",
         R"({"BeforeMainMenuGroupNode": {"../x": {"link": "https://h/x", "version": 1},
                                      "D": {"link": "http://example.com/d", "version": 1}}})"},
        {"unreadable version",
         R"({"BeforeMainMenuGroupNode": {"X": {"link": "https://h/x", "version": "7a"}}})"},
    };
    for (const auto& [name, text] : groups) {
        SCOPED_TRACE(name);
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
        AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
        SaveManager::SetString(config.prefKey, text);
        // The result is not checked because the three texts differ in it: an unreadable version
        // makes the reading fail. The group must be known even then, as the next line asserts, or
        // the download could not report it as unusable.
        config.ReadConfig(text);
        ASSERT_NE(config.GetBundleNamesInGroup("BeforeMainMenu"), nullptr);
        std::string error;
        AssetBundleManager::DownloadAssetBundleGroup(
            "BeforeMainMenu", [&](const std::string&, float, const std::string& comments) {
                if (AssetBundleManager::IsDownloadError(comments)) {
                    error = comments;
                }
            });
        app->RunFrames(3, 0.02f);
        EXPECT_NE(error.find("names no usable bundle"), std::string::npos) << error;
    }

    // The saved copy: one that reads is a success, one that does not (or none) a failure.
    struct Offline {
        const char* text;
        bool success;
    };
    // The failing texts are cut-off JSON, a root that is an array, an entry without a version and
    // an empty string, which stands for no saved copy.
    for (const Offline& c : {Offline{R"({"A": {"link": "https://h/a", "version": 1}})", true},
                             Offline{"{\"A\": ", false}, Offline{"[1, 2]", false},
                             Offline{R"({"A": {"link": "https://h/a"}})", false}, Offline{"", false}}) {
        SCOPED_TRACE(c.text);
        AssetBundleConfigFileManager::Reset();
        SaveManager::SetString(AssetBundleConfigFileManager::Instance().prefKey, c.text);
        // Left empty until the callback runs, so "not called" can be told from "called with
        // failure". No frames are run, so the answer must come during the call itself.
        std::optional<bool> success;
        AssetBundleConfigFileManager::Instance().LoadOfflineConfigData(
            [&](bool ok, const std::vector<std::string>&) { success = ok; });
        ASSERT_TRUE(success.has_value());
        EXPECT_EQ(*success, c.success);
    }
}

TEST_F(ContentTest, ReaderPrefersBundleThenResourcesAndHdVariants) {
    MakeBundle(dir / "served" / "CommonResources", 1,
               {{"Thing.json", "{\"v\":\"bundle\"}"},
                {"OnlyPlain.json", "{\"v\":\"plain\"}"},
                {"OnlyPlainHD.json", "{\"v\":\"hd\"}"}});
    ContentPaths::SetResourcesRoot(dir / "res");
    Write(dir / "res" / "CommonResources" / "Local.json", "{\"v\":\"local\"}");
    // The link is absolute, so the content path has to be set to `dir` before the configuration is
    // read; a file link outside the content folder would be dropped.
    const std::string text = "{\"CommonResources\": {\"link\": \"file://" +
                             (dir / "served" / "CommonResources").string() + "\", \"version\": 1}}";
    engine::Application::SetContentPath(dir.string());
    AssetBundleConfigFileManager::Instance().ReadConfig(text);
    AssetBundleManager::DownloadAssetBundle("CommonResources", "k", nullptr);
    ASSERT_TRUE(
        app->RunUntil([] { return AssetBundleManager::IsAssetBundleExits("CommonResources"); }, 2.0f, 0.02f));

    ContentReader::SetHighDefinitionOverride(0);
    // The bundle holds no folder X: inside a bundle the last part of the path names the item, so
    // "X/Thing" finds Thing.json.
    auto a = ContentReader::LoadAssetType<Content::ScriptableObjectAsset>("X/Thing", "CommonResources");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Json()["v"].AsString(), "bundle");
    ContentReader::SetHighDefinitionOverride(1);
    // The bundle has no "ThingHD", so the HD tier falls back to the plain item. "OnlyPlain" below
    // does have an HD twin in the bundle, despite its name, and the twin wins.
    EXPECT_EQ(ContentReader::LoadAssetType<Content::TextAsset>("X/Thing", "CommonResources")
                  ->Json()["v"]
                  .AsString(),
              "bundle");
    EXPECT_EQ(ContentReader::LoadAssetType<Content::TextAsset>("X/OnlyPlain", "CommonResources")
                  ->Json()["v"]
                  .AsString(),
              "hd");
    // Bundle not loaded: the built-in resources, with the plain item when no HD one exists.
    auto local = ContentReader::LoadAssetType<Content::TextAsset>("CommonResources/Local", "NotLoaded");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Json()["v"].AsString(), "local");
    // A path that climbs out of the resources root yields null, not a file from outside.
    EXPECT_EQ(ContentReader::LoadAssetType<Content::TextAsset>("../secret", "NotLoaded"), nullptr);
    // A value of -1 removes the override, so the installed tier counts again. The fixture's
    // TearDown restores neither this nor the resources root, hence both are undone here.
    ContentReader::SetHighDefinitionOverride(-1);
    ContentPaths::SetResourcesRoot({});
    engine::Application::SetContentPath("");
}

TEST_F(ContentTest, DifficultyTablesFollowTheCurrentSetting) {
    std::string text;
    ASSERT_TRUE(ContentPaths::ReadFile("content/bundles/CommonResources/GlobalConfig.json", text));
    Globals g;
    std::string error;
    ASSERT_TRUE(g.ReadAsset(engine::json::Parse(text), error)) << error;
    EXPECT_FLOAT_EQ(g.playerScale, 0.2922f);
    int difficulty = 2;
    // Plays the settings owner: it fills every requested pair and calls back during the event
    // itself. `difficulty` is captured by reference, so a later change takes effect without
    // subscribing again.
    auto answer = [&](GameEvents::GameSettingsEvent& e) {
        if (e.IsGetEvent()) {
            for (auto& pair : e.KeyPairs) {
                pair.val = difficulty;
            }
            e.Callback(e.KeyPairs);
        }
    };
    EventManager::Subscription answering =
        EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(answer);
    // With difficulty 2, test matches read entry 2 of their own table and quick play reads entry 2
    // of the default one.
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::TestMatch).batHitTiming3,
                    g.testMatchDifficultyValues[2].batHitTiming3);
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::QuickPlay).batHitTiming2,
                    g.defaultDifficultyValues[2].batHitTiming2);
    // A scene change empties the bus; the next listener's answer still counts.
    EventManager::Instance().Release();
    // The value changes together with the new subscription: an old answer that had been kept would
    // still select entry 2, while the new listener's answer selects entry 0.
    difficulty = 0;
    answering = EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(answer);
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::QuickPlay).batHitTiming2,
                    g.defaultDifficultyValues[0].batHitTiming2);
    // Out-of-range stored values fall back to Easy.
    difficulty = 7;
    // The stored value 7 lies past the end of the table, so entry 0 is used instead of an index
    // out of range.
    EXPECT_FLOAT_EQ(g.GetGameDifficultyValues(GameConsts::GameMode::QuickPlay).batHitTiming2,
                    g.defaultDifficultyValues[0].batHitTiming2);
    // A table with a single empty entry must make the reading fail.
    EXPECT_FALSE(g.ReadAsset(engine::json::Parse(R"({"defaultDifficultyValues": [{}]})"), error));
}

// Every folder in content/bundles/ must read as a bundle through the engine (a stale hand-kept
// manifest, a link or an unsafe name fails), and the configuration must ask for its version.
TEST(ContentFolder, BundleManifestsMatchTheirFiles) {
    const fs::path bundles = "content/bundles";
    ASSERT_TRUE(fs::exists(bundles)) << "run from the source folder";
    std::string text;
    ASSERT_TRUE(ContentPaths::ReadFile("content/config/bundle_config.json", text));
    // There is no fixture here, so entries from an earlier test have to be cleared by hand, and
    // again at the end for the tests that follow.
    AssetBundleConfigFileManager::Reset();
    ASSERT_TRUE(AssetBundleConfigFileManager::Instance().ReadConfig(text));
    engine::content::Resources::SetRoot("content");
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(bundles)) {
        // Loose files beside the bundle folders, such as the README named in the messages, are
        // skipped.
        if (!entry.is_directory()) {
            continue;
        }
        const std::string key = entry.path().filename().string();
        EXPECT_TRUE(fs::exists(entry.path() / engine::content::kPackConfigFileName))
            << key << ": no bundle.json (see content/bundles/README.md)";
        std::string error;
        auto bundle = engine::content::Resources::OpenBundleFolder("bundles/" + key, "", error);
        ASSERT_NE(bundle, nullptr) << key << ": " << error << " (see content/bundles/README.md)";
        EXPECT_FALSE(bundle->Manifest().files.empty()) << key;
        const std::optional<AssetBundleConfigData> config =
            AssetBundleConfigFileManager::Instance().GetBundleData(key);
        ASSERT_TRUE(config) << key << " is missing from content/config/bundle_config.json";
        // A file link read in place is refused when the versions differ, so raising a bundle's
        // version means changing both files together.
        EXPECT_EQ(config->version, bundle->Version())
            << key << ": bundle.json and bundle_config.json disagree";
        EXPECT_EQ(config->url, "file:bundles/" + key) << key;
        ++checked;
    }
    // Without this count, a bundles folder with no subfolders would pass with nothing checked.
    EXPECT_GT(checked, 0);
    AssetBundleConfigFileManager::Reset();
    engine::Application::SetContentPath("");
}

}  // namespace
