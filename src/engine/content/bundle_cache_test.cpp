/*
 * Exercises the bundle cache end to end against real temporary folders and a local HTTP server.
 * The fixture packs and signs one small bundle, and the tests load it over http or file URLs,
 * polling the client and the cache by hand until the request completes. Damage is then done to the
 * download, the cached files or the settings, and the tests compare the error text, the captured
 * log and the files left on disk. A new cache object over the same folder stands in for a later
 * run of the game.
 */
#include "engine/content/bundle_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/addressables.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/content_poll.h"
#include "engine/content/sha256.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/test_http_server.h"

namespace engine::content {
namespace {
namespace fs = std::filesystem;

// Replaces the whole file, creating its folders first. The temporary stream is closed at the end
// of the statement, so the bytes can be read back as soon as this returns.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

// An archive written by hand, for manifests the packer would never produce. Without a signer it
// is the earlier, unsigned format.
std::string RawArchive(const std::string& manifest, const std::string& payload, const BundleSigner* signer) {
    std::string out(signer != nullptr ? kBundleMagic : kUnsignedBundleMagic);
    auto length = static_cast<std::uint32_t>(manifest.size());
    // The length is stored low byte first whatever the host's byte order: a 300-byte manifest
    // (0x12c) gives 2c 01 00 00.
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((length >> (8 * i)) & 0xff);
    }
    // Without a signer the signature field is absent, not blank, so the manifest follows the
    // length directly.
    return out + (signer != nullptr ? signer->Sign(manifest) : std::string()) + manifest + payload;
}

BundleSigner NewSigner() {
    std::string error;
    std::optional<BundleSigner> signer = BundleSigner::Generate(error);
    // EXPECT_TRUE, because gtest's ASSERT macros return void and cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(signer) << error;
    return *signer;
}

// Each test gets its own folder tree, key pair, server and client. Caches are locals of the test
// bodies, so they are gone before TearDown deletes the folders they work in.
class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates test processes running side by side, and the counter separates
        // tests within one process: the second test of process 4711 uses cricket-bundles-4711-2.
        base = fs::temp_directory_path() /
               ("cricket-bundles-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // A process id can come round again, so a folder left by an earlier, interrupted run is
        // cleared first.
        fs::remove_all(base);
        source = base / "bundles" / "ui";
        Write(source / "data/config.json", R"({"overs":20})");
        Write(source / "menu/title.txt", "Play");
        // 300 KiB is large enough to exceed the 1024-byte limit in the size test and to need many
        // polls when the work per poll is set low.
        Write(source / "menu/big.bytes", std::string(300 * 1024, 'z'));
        // The label entry "menu/" covers both files in that folder, while "data/config.json" names
        // a single file. bundle.json steers the packing and does not become an asset itself, so
        // the bundle holds three.
        Write(source / "bundle.json",
              R"({"version":3,"labels":{"Menu":["menu/"],"Config":["data/config.json"]}})");
        PackOptions options;
        std::string error;
        ASSERT_TRUE(ReadPackOptions(source, options, error)) << error;
        ASSERT_TRUE(PackBundle(source, options, publisher, base / "out/ui.bundle", &manifest, error))
            << error;
        // Kept in memory so that tests can cut, edit or extend a copy while the packed file stays
        // intact.
        archive = Read(base / "out/ui.bundle");
        // Named but not created here; the first test expects ready() to be true straight after the
        // cache is constructed.
        root = base / "cache";
    }
    void TearDown() override {
        server.Stop();
        // Addressables is shared by the whole process, so a bundle registered by one test would
        // otherwise still be there for the next, with its files deleted.
        Addressables::Clear();
        fs::remove_all(base);
    }

    // Returns a fresh copy whose key matches the publisher's signatures; tests change single
    // fields to provoke a refusal.
    BundleCacheSettings Settings() {
        BundleCacheSettings settings;
        settings.root = root;
        settings.signingKey = publisher.PublicKey();
        return settings;
    }

    // Returns the request whether the load succeeded or not, so callers check Result() and Error()
    // themselves. The client is polled before the cache, which lets the cache see a finished
    // response in the same round.
    std::shared_ptr<BundleRequest> LoadAndWait(BundleCache& cache, const std::string& key,
                                               const std::string& url, int version) {
        auto request = cache.Load(key, url, version);
        EXPECT_TRUE(engine::testing::PollUntil([&] { return request->isDone(); },
                                               [&] {
                                                   http.Poll();
                                                   cache.Poll();
                                               }))
            << key;
        return request;
    }

    // Tests with further routes register them before calling this, because it also starts the
    // server. Files packed into the folder later are served too, as ui2.bundle is.
    void Serve() {
        server.ServeFolder("/bundles", (base / "out").string());
        ASSERT_TRUE(server.Start());
    }

    engine::CapturingLogSink logs;
    // A key pair made for the test: the publisher's.
    BundleSigner publisher = NewSigner();
    fs::path base, source, root;
    BundleManifest manifest;
    std::string archive;
    engine::testing::TestHttpServer server;
    // Caches keep a plain pointer to this client, so it has to outlive them; as a fixture member
    // it does.
    net::Http http;
};

TEST_F(BundleCacheTest, DownloadsOnceThenServesFromTheCache) {
    Serve();
    std::string url = server.Url("/bundles/ui.bundle");
    {
        // The scope destroys this cache before the second one is made, so the second can know the
        // bundle only from the files on disk.
        BundleCache cache(Settings(), &http);
        ASSERT_TRUE(cache.ready());
        std::vector<float> progress;
        auto request = cache.Load("ui", url, 3);
        ASSERT_TRUE(engine::testing::PollUntil([&] { return request->isDone(); },
                                               [&] {
                                                   http.Poll();
                                                   cache.Poll();
                                                   progress.push_back(request->progress());
                                               }));
        ASSERT_TRUE(request->Error().empty()) << request->Error();
        // is_sorted accepts equal neighbours: progress may stand still between polls but may not
        // go back.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        auto bundle = request->Result();
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->Key(), "ui");
        EXPECT_EQ(bundle->Version(), 3);
        // An asset is found by its file name without extension as well as by its full path, but a
        // longer name that merely begins the same does not match.
        EXPECT_TRUE(bundle->Contains("config"));
        EXPECT_TRUE(bundle->Contains("data/config.json"));
        EXPECT_FALSE(bundle->Contains("configHD"));
        auto config = bundle->LoadAsset<TextAsset>("config");
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->text(), R"({"overs":20})");
        EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 3u);
        EXPECT_EQ(bundle->AssetsWithLabel("Menu"),
                  (std::vector<std::string>{"menu/big.bytes", "menu/title.txt"}));
        EXPECT_TRUE(cache.IsCached("ui", 3));
    }
    EXPECT_EQ(server.RequestCount("/bundles/ui.bundle"), 1);

    BundleCache nextRun(Settings(), &http);
    auto again = LoadAndWait(nextRun, "ui", url, 3);
    ASSERT_NE(again->Result(), nullptr) << again->Error();
    EXPECT_EQ(again->Result()->LoadAsset<TextAsset>("title")->text(), "Play");
    EXPECT_EQ(server.RequestCount("/bundles/ui.bundle"), 1);  // no second download
    // The working folders may remain, but must be empty: a leftover partial download or
    // half-unpacked bundle fails here.
    EXPECT_FALSE(fs::exists(root / ".staging") && !fs::is_empty(root / ".staging"));
    EXPECT_TRUE(!fs::exists(root / ".downloads") || fs::is_empty(root / ".downloads"));
}

TEST_F(BundleCacheTest, BadDownloadsAreRefusedAndChangeNothingCached) {
    std::string tampered = archive;
    // The archive ends with the four bytes "Play" of menu/title.txt, so the tenth byte from the
    // end lies in menu/big.bytes, the file the expected error names.
    tampered[tampered.size() - 10] ^= 0x01;  // a byte of the last file
    std::string wrongKey;
    {
        PackOptions options;
        // Signed by the right publisher and intact; the key name alone differs, so the signature
        // check cannot be what refuses it.
        options.key = "other";
        options.version = 3;
        std::string error;
        ASSERT_TRUE(PackBundle(source, options, publisher, base / "other.bundle", nullptr, error)) << error;
        wrongKey = Read(base / "other.bundle");
    }
    // The same bundle signed by someone else's key, and unsigned (the earlier format).
    std::string otherSigner;
    {
        PackOptions options;
        std::string error;
        ASSERT_TRUE(ReadPackOptions(source, options, error)) << error;
        ASSERT_TRUE(PackBundle(source, options, NewSigner(), base / "stranger.bundle", nullptr, error))
            << error;
        otherSigner = Read(base / "stranger.bundle");
    }
    // The slices below depend on the manifest lying right behind the header, byte for byte as
    // ToJson() writes it; the assertion stops the test if that no longer holds.
    const std::string manifestText = archive.substr(kBundleHeaderBytes, manifest.ToJson().size());
    ASSERT_EQ(manifestText, manifest.ToJson());
    const std::string payload = archive.substr(kBundleHeaderBytes + manifestText.size());
    const std::string unsigned_ = RawArchive(manifestText, payload, nullptr);
    // A manifest edited after signing: one listed hash changed to that of other bytes, with the
    // file's bytes to match, so only the signature can tell.
    std::string editedManifest = manifestText;
    const std::string titleHash = Sha256::Hex("Play");
    ASSERT_NE(editedManifest.find(titleHash), std::string::npos);
    // Both hashes have the same number of hex digits, so the manifest keeps its size and the
    // length in the header still fits.
    editedManifest.replace(editedManifest.find(titleHash), titleHash.size(), Sha256::Hex("Gone"));
    std::string editedPayload = payload;
    // "Gone" is as long as "Play", and title.txt is the last file, so the edited bytes agree with
    // the edited manifest in both size and hash.
    editedPayload.replace(editedPayload.size() - 4, 4, "Gone");
    std::string editedArchive = archive.substr(0, kBundleHeaderBytes) + editedManifest + editedPayload;
    std::string zeroSignature = archive;
    // The first 12 bytes stay as they were and the rest of the header is zeroed; manifest and
    // payload are untouched, leaving the signature as the sole difference.
    std::fill(zeroSignature.begin() + 12, zeroSignature.begin() + static_cast<long>(kBundleHeaderBytes),
              '\0');
    std::string escapingManifest =
        R"({"key":"ui","version":3,"files":[{"path":"../escape.txt","size":1,"sha256":")" + Sha256::Hex("x") +
        R"("}]})";
    server.ServeText("/tampered", tampered, "application/octet-stream");
    // The transfer itself completes, so the missing 100 bytes have to be noticed when the archive
    // is read. "/dropped" below breaks off in transit instead and counts as a failed download.
    server.ServeText("/cut", archive.substr(0, archive.size() - 100), "application/octet-stream");
    server.ServeTruncated("/dropped", archive);
    server.ServeText("/json", R"({"result":1})");
    server.ServeText("/gone", "", "text/plain", 404);
    server.ServeText("/wrong-key", wrongKey, "application/octet-stream");
    // Signed with the accepted key and given a matching size and hash for "x", so that the path
    // check is what has to refuse it.
    server.ServeText("/escaping", RawArchive(escapingManifest, "x", &publisher), "application/octet-stream");
    server.ServeText("/unsigned", unsigned_, "application/octet-stream");
    server.ServeText("/edited", editedArchive, "application/octet-stream");
    server.ServeText("/stranger", otherSigner, "application/octet-stream");
    server.ServeText("/zero-signature", zeroSignature, "application/octet-stream");
    server.ServeText("/padded", archive + "extra", "application/octet-stream");
    Serve();

    // A good older version is in the cache first.
    BundleCache cache(Settings(), &http);
    {
        PackOptions options;
        options.key = "ui";
        options.version = 2;
        std::string error;
        ASSERT_TRUE(PackBundle(source, options, publisher, base / "out/ui2.bundle", nullptr, error)) << error;
        ASSERT_NE(LoadAndWait(cache, "ui", server.Url("/bundles/ui2.bundle"), 2)->Result(), nullptr);
    }
    std::string cachedBefore = Read(root / "ui/2/files/data/config.json");

    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"/tampered", "Bundle ui v3 rejected: hash of \"menu/big.bytes\" does not match the manifest"},
        {"/cut", "Bundle ui v3 rejected: bundle is truncated"},
        {"/padded", "Bundle ui v3 rejected: bundle has bytes beyond its manifest"},
        {"/json", "Bundle ui v3 rejected: not a bundle archive"},
        {"/gone", "Bundle ui v3 download failed: HTTP 404"},
        {"/wrong-key", "Bundle ui v3 rejected: manifest names other v3, expected ui v3"},
        {"/unsigned", "Bundle ui v3 rejected: the bundle is not signed"},
        {"/edited",
         "Bundle ui v3 rejected: the manifest's signature does not verify with the bundle signing key"},
        {"/stranger",
         "Bundle ui v3 rejected: the manifest's signature does not verify with the bundle signing key"},
        {"/zero-signature",
         "Bundle ui v3 rejected: the manifest's signature does not verify with the bundle signing key"},
        {"/escaping",
         "Bundle ui v3 rejected: bad manifest: manifest path \"../escape.txt\" refused: asset path may not "
         "have "
         "\".\" or \"..\" parts"},
    };
    // Each case asks the same cache for ui v3 again, so a failed load must also leave that key and
    // version free for another attempt from a different URL.
    for (const Case& c : cases) {
        // Several cases expect the same message, such as "/edited" and "/stranger"; without
        // clearing, a line from the previous case would satisfy the log check.
        logs.Clear();
        auto request = LoadAndWait(cache, "ui", server.Url(c.path), 3);
        EXPECT_EQ(request->Result(), nullptr) << c.path;
        EXPECT_EQ(request->Error(), c.error) << c.path;
        EXPECT_TRUE(logs.Contains(LogLevel::Error, c.error)) << c.path;
        EXPECT_FALSE(cache.IsCached("ui", 3)) << c.path;
        EXPECT_FALSE(fs::exists(root / "ui/3")) << c.path;
        EXPECT_EQ(Read(root / "ui/2/files/data/config.json"), cachedBefore) << c.path;
    }
    auto dropped = LoadAndWait(cache, "ui", server.Url("/dropped"), 3);
    // Only the start of the message is compared: rfind with position 0 can match nowhere but at
    // the beginning.
    EXPECT_EQ(dropped->Error().rfind("Bundle ui v3 download failed: ", 0), 0u) << dropped->Error();
    // Where "../escape.txt" would land if unpacked from the cache root, or from a folder directly
    // inside it.
    EXPECT_FALSE(fs::exists(base / "escape.txt"));
    EXPECT_FALSE(fs::exists(root / "escape.txt"));
    EXPECT_TRUE(fs::is_empty(root / ".staging"));
    EXPECT_TRUE(fs::is_empty(root / ".downloads"));
}

TEST_F(BundleCacheTest, PathEscapingKeysAreRefusedBeforeAnyTraffic) {
    Serve();
    BundleCache cache(Settings(), &http);
    for (const char* key : {"../evil", "a/b", "..", "", "/tmp/abs", "a\\b"}) {
        auto request = LoadAndWait(cache, key, server.Url("/bundles/ui.bundle"), 3);
        EXPECT_EQ(request->Result(), nullptr) << key;
        // The refusal arrives through the request like any other failure and quotes the key as
        // given.
        EXPECT_EQ(request->Error().rfind("Bundle key \"" + std::string(key) + "\" refused: ", 0), 0u)
            << request->Error();
    }
    // A zero count shows that the key was checked before anything was asked of the server.
    EXPECT_EQ(server.RequestCount("/bundles/ui.bundle"), 0);
    EXPECT_FALSE(fs::exists(base / "evil"));
}

TEST_F(BundleCacheTest, SizeLimitAndTimeout) {
    server.ServeSilent("/silent");
    Serve();
    BundleCacheSettings small = Settings();
    small.maxBundleBytes = 1024;
    BundleCache limited(small, &http);
    auto big = LoadAndWait(limited, "ui", server.Url("/bundles/ui.bundle"), 3);
    EXPECT_NE(big->Error().find("download failed: Response is larger than the limit"), std::string::npos)
        << big->Error();

    BundleCacheSettings impatient = Settings();
    impatient.timeoutSeconds = 0.3;
    BundleCache cache(impatient, &http);
    int frames = 0;
    auto request = cache.Load("ui", server.Url("/silent"), 3);
    ASSERT_TRUE(engine::testing::PollUntil([&] { return request->isDone(); },
                                           [&] {
                                               http.Poll();
                                               cache.Poll();
                                               ++frames;
                                           }));
    // Polls must return while the server stays silent. A Poll that waited out the 0.3 seconds
    // itself would leave the count near one.
    EXPECT_GT(frames, 10);
    EXPECT_EQ(request->Error(), "Bundle ui v3 download failed: Request timeout");
    EXPECT_FALSE(cache.IsCached("ui", 3));
}

TEST_F(BundleCacheTest, DamagedCacheIsReplacedAndFileUrlsWork) {
    BundleCacheSettings settings = Settings();
    // At 16 KiB a poll, the 300 KiB file alone takes 19 polls, comfortably above the 10 checked
    // below.
    settings.bytesPerPoll = 16 * 1024;  // spreads the work over many polls
    BundleCache cache(settings, &http);
    std::string url = "file://" + (base / "out/ui.bundle").string();
    int polls = 0;
    auto first = cache.Load("ui", url, 3);
    ASSERT_TRUE(engine::testing::PollUntil([&] { return first->isDone(); },
                                           [&] {
                                               // The HTTP client is not polled here: a file URL has
                                               // to complete through the cache alone.
                                               cache.Poll();
                                               ++polls;
                                           }));
    ASSERT_NE(first->Result(), nullptr) << first->Error();
    EXPECT_GT(polls, 10);

    Write(root / "ui/3/files/menu/title.txt", "Hacked");
    auto second = LoadAndWait(cache, "ui", url, 3);
    ASSERT_NE(second->Result(), nullptr) << second->Error();
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Bundle ui v3: the cached copy is damaged"));
    EXPECT_EQ(second->Result()->LoadAsset<TextAsset>("title")->text(), "Play");

    // The cached manifest is checked against its signature too.
    logs.Clear();
    // The second load has just restored a good copy, so the signature is the one thing wrong with
    // it. Its length is kept right, so the contents must be what fails.
    Write(root / "ui/3/manifest.sig", std::string(kSignatureBytes, 'x'));
    auto third = LoadAndWait(cache, "ui", url, 3);
    ASSERT_NE(third->Result(), nullptr) << third->Error();
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "the cached copy is damaged (cached manifest's signature"));
}

// Without the publisher's key nothing packed is trusted, and a copy cached under one key is not
// used under another.
TEST_F(BundleCacheTest, WithoutTheSigningKeyNoBundleIsUsed) {
    const std::string url = "file://" + (base / "out/ui.bundle").string();
    BundleCacheSettings keyless = Settings();
    keyless.signingKey.reset();
    BundleCache untrusting(keyless, &http);
    auto refused = LoadAndWait(untrusting, "ui", url, 3);
    EXPECT_EQ(refused->Result(), nullptr);
    EXPECT_EQ(refused->Error(), "Bundle ui v3 rejected: no bundle signing key is configured to check it");
    EXPECT_FALSE(untrusting.IsCached("ui", 3));

    {
        // Fills the cache with a genuine copy, so that the next cache, with another key, finds one
        // to turn down.
        BundleCache cache(Settings(), &http);
        ASSERT_NE(LoadAndWait(cache, "ui", url, 3)->Result(), nullptr);
    }
    BundleCacheSettings rekeyed = Settings();
    rekeyed.signingKey = NewSigner().PublicKey();
    BundleCache other(rekeyed, &http);
    // The bundle at the URL carries the publisher's signature too, so fetching it again cannot
    // help and the load ends in an error.
    auto stale = LoadAndWait(other, "ui", url, 3);
    EXPECT_EQ(stale->Result(), nullptr);
    EXPECT_EQ(stale->Error(),
              "Bundle ui v3 rejected: the manifest's signature does not verify with the bundle signing key");
}

// A verified copy is read again on every load: a file changed or swapped for a link since then
// is refused, never served.
TEST_F(BundleCacheTest, FilesChangedOrLinkedAfterVerificationAreNotServed) {
    const std::string url = "file://" + (base / "out/ui.bundle").string();
    const fs::path title = root / "ui/3/files/menu/title.txt";
    const fs::path outside = base / "outside";
    // Holds the same bytes as the cached file, so a link to it cannot be caught by size or hash;
    // the link itself must be refused.
    Write(outside / "title.txt", "Play");
    struct Case {
        const char* name;
        void (*change)(const fs::path& title, const fs::path& outside);
    };
    const Case cases[] = {
        {"changed in place", [](const fs::path& t, const fs::path&) { Write(t, "Hack"); }},
        {"file swapped for a link",
         [](const fs::path& t, const fs::path& o) {
             fs::remove(t);
             fs::create_symlink(o / "title.txt", t);
         }},
        {"folder swapped for a link",
         [](const fs::path& t, const fs::path& o) {
             // The copy keeps the folder's contents identical; what changes is that the path to
             // title.txt now passes through a link.
             fs::copy(t.parent_path(), o / "menu", fs::copy_options::recursive);
             fs::remove_all(t.parent_path());
             fs::create_symlink(o / "menu", t.parent_path());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty cache. remove_all deletes a link left by the previous
        // case without following it, and outside/title.txt is kept because the second case links
        // to it.
        fs::remove_all(root);
        fs::remove_all(outside / "menu");
        BundleCache cache(Settings(), &http);
        auto request = LoadAndWait(cache, "ui", url, 3);
        ASSERT_NE(request->Result(), nullptr) << request->Error();
        auto bundle = request->Result();
        // Shows that the asset loads before the change, so the null result afterwards comes from
        // the change. The same bundle object is used for both reads.
        ASSERT_NE(bundle->LoadAsset<TextAsset>("title"), nullptr);
        c.change(title, outside);
        logs.Clear();
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("title"), nullptr);
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "Bundle ui: ")) << "refused without a word";
        EXPECT_NE(bundle->LoadAsset<TextAsset>("config"), nullptr) << "the other files are still sound";
    }
}

// Verification follows no link at any element of a cached path: a cached copy with a linked
// sub-folder or version folder is damaged and fetched again, and the link's target is untouched.
TEST_F(BundleCacheTest, LinkedFoldersInTheCacheFailVerification) {
    const std::string url = "file://" + (base / "out/ui.bundle").string();
    const fs::path outside = base / "outside";
    // One link at each depth: a folder among the files, the folder holding them all, and the
    // version folder itself.
    for (const char* linked : {"ui/3/files/menu", "ui/3/files", "ui/3"}) {
        SCOPED_TRACE(linked);
        fs::remove_all(root);
        fs::remove_all(outside);
        {
            BundleCache cache(Settings(), &http);
            ASSERT_NE(LoadAndWait(cache, "ui", url, 3)->Result(), nullptr);
        }
        // The same bytes, moved out and linked back.
        fs::create_directories(outside);
        // Both places lie under the test's base folder, so a rename can move the folder without
        // copying it.
        fs::rename(root / linked, outside / "moved");
        fs::create_symlink(outside / "moved", root / linked);
        logs.Clear();
        BundleCache cache(Settings(), &http);
        auto again = LoadAndWait(cache, "ui", url, 3);
        ASSERT_NE(again->Result(), nullptr) << again->Error();
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Bundle ui v3: the cached copy is damaged"));
        EXPECT_FALSE(fs::is_symlink(root / linked));
        // Clearing away the damaged copy must delete the link and not reach through it to the
        // folder it points at.
        EXPECT_TRUE(fs::exists(outside / "moved")) << "removed through the link";
        EXPECT_EQ(again->Result()->LoadAsset<TextAsset>("title")->text(), "Play");
    }
}

TEST_F(BundleCacheTest, LabelledAssetsLoadAsynchronously) {
    BundleCache cache(Settings(), &http);
    auto request = LoadAndWait(cache, "ui", "file://" + (base / "out/ui.bundle").string(), 3);
    ASSERT_NE(request->Result(), nullptr);
    Addressables::AddBundle(request->Result());
    auto locations = Addressables::LoadResourceLocationsAsync("Config");
    auto texts = Addressables::LoadAssetsAsync<TextAsset>("Menu");
    // The request stays open until PollContent runs, so a caller can rely on the result not
    // appearing in the middle of its own frame.
    EXPECT_FALSE(locations->isDone());
    PollContent();
    ASSERT_TRUE(locations->isDone());
    ASSERT_EQ(locations->Result().size(), 1u);
    EXPECT_EQ(locations->Result()[0].bundleKey, "ui");
    EXPECT_EQ(locations->Result()[0].primaryKey, "data/config.json");
    ASSERT_TRUE(texts->isDone());
    ASSERT_EQ(texts->Result().size(), 2u);
    // Results follow path order: menu/big.bytes is at index 0 and menu/title.txt at index 1.
    EXPECT_EQ(texts->Result()[1]->text(), "Play");
    // A location found through a label can be passed back to load that one asset, again completing
    // in PollContent.
    auto one = Addressables::LoadAssetAsync<TextAsset>(locations->Result()[0]);
    PollContent();
    ASSERT_NE(one->Result(), nullptr);
    EXPECT_EQ(one->Result()->text(), R"({"overs":20})");
}

}  // namespace
}  // namespace engine::content
