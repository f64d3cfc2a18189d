/*
 * Exercises Resources, source-folder bundles and the packer against real files in a temporary
 * folder. The fixture builds a small content tree with a good and a broken data file, texts, a
 * sprite sheet and a link leading out, then makes it the application's content root. Tests add
 * what else they need under the same base folder, which TearDown deletes. The root is global
 * state, so TearDown also sets it back.
 */
#include "engine/content/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/bundle_archive.h"
#include "engine/content/content_poll.h"
#include "engine/content/sha256.h"
#include "engine/core/application.h"

namespace engine::content {
namespace {
namespace fs = std::filesystem;

// A minimal data asset: Fields names the JSON keys, which is what lets Load fill the struct.
struct Tuning {
    int overs = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("overs", overs);
        v("name", name);
    }
};

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Encodes a real picture, so the texture loads run the actual decoder.
std::string Png(int width, int height) {
    image::Texture2D texture(width, height);
    auto bytes = texture.EncodeToPNG();
    return {bytes.begin(), bytes.end()};
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates test runs going on at once, and the counter separates the tests
        // within one process.
        base = fs::temp_directory_path() /
               ("cricket-resources-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(base);
        root = base / "content";
        Write(root / "Data/Tuning.json", R"({"overs":20,"name":"T20"})");
        // Valid JSON with text where Tuning has an int, so it is found and read but fails to
        // decode.
        Write(root / "Data/Broken.json", R"({"overs":"many"})");
        Write(root / "Text/b.txt", "second");
        Write(root / "Text/a.txt", "first");
        Write(root / "Sprites/icons.png", Png(64, 32));
        Write(
            root / "Sprites/icons.png.sheet.json",
            R"({"sprites":[{"name":"bat","x":0,"y":0,"width":32,"height":32},{"name":"ball","x":32,"y":0,"width":32,"height":32,"pivotX":0,"pivotY":0}]})");
        Write(base / "secret.txt", "outside");
        // The link sits inside the root while its target is outside, a case that checking the
        // path's text cannot catch.
        fs::create_symlink(base / "secret.txt", root / "Text/link.txt");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot("content");
        fs::remove_all(base);
    }

    engine::CapturingLogSink logs;
    fs::path base, root;
};

TEST_F(ResourcesTest, TypedLoadsByPathWithOrWithoutExtension) {
    auto tuning = Resources::Load<Tuning>("Data/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->overs, 20);
    EXPECT_EQ(tuning->name, "T20");
    // The requested type decides the decoding: the file that gave a Tuning above gives its raw
    // text here.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Tuning.json")->text(), R"({"overs":20,"name":"T20"})");
    EXPECT_EQ(Resources::Load<TextAsset>("Text/a")->name, "a");
    auto texture = Resources::Load<image::Texture2D>("Sprites/icons");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(Resources::Load<image::Texture2D>("Text/a"), nullptr);  // not a picture

    EXPECT_EQ(Resources::Load<Tuning>("Data/Broken"), nullptr);
    // A failed decode is logged with the path that was found, extension included, though the load
    // asked for "Data/Broken".
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Content: cannot read \"Data/Broken.json\""));
}

TEST_F(ResourcesTest, LoadAllSheetsAndAsync) {
    auto texts = Resources::LoadAll<TextAsset>("Text");
    ASSERT_EQ(texts.size(), 2u);  // the link out of the folder is not followed
    // Written as b then a in SetUp, so this order comes from the sort in ListFiles.
    EXPECT_EQ(texts[0]->text(), "first");
    EXPECT_EQ(texts[1]->text(), "second");

    auto sprites = Resources::LoadAllSprites("Sprites/icons");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->name, "ball");
    EXPECT_EQ(sprites[1]->rect().x, 32.0f);
    EXPECT_EQ(sprites[1]->pivot().x, 0.0f);
    // The sprites share one texture instead of each holding a copy of the picture.
    EXPECT_EQ(sprites[0]->texture(), sprites[1]->texture());

    auto request = Resources::LoadAsync<Tuning>("Data/Tuning");
    // Even a load that could finish at once stays pending until the poll, which leaves the caller
    // time to attach its callback.
    EXPECT_FALSE(request->isDone());
    bool called = false;
    request->OnCompleted([&](auto& done) { called = done.Result() != nullptr; });
    PollContent();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(called);
}

TEST_F(ResourcesTest, PathsNeverLeaveTheContentFolder) {
    // The first four fail on their text alone. "Text/link.txt" and "Text/link" look harmless and
    // are refused only once the link is resolved, the second after the extension search has found
    // link.txt. The empty path is refused as well.
    for (const char* path : {"../secret.txt", "../secret", "/etc/passwd", "Text/../../secret.txt",
                             "Text/link.txt", "Text/link", ""}) {
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    }
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("..").empty());
}

TEST_F(ResourcesTest, TextReadsShareTheRootAndItsPathRules) {
    EXPECT_EQ(fs::path(Application::contentPath()), root);  // one content folder for every reader
    std::string text;
    std::string error;
    ASSERT_TRUE(Resources::ReadText("Data/Tuning.json", text, error)) << error;
    EXPECT_EQ(text, R"({"overs":20,"name":"T20"})");
    // "Text/./a.txt" would stay inside the folder but is still refused, because the rule is about
    // how a path is written. The outward link fails at a later check whose message contains the
    // same words.
    for (const char* path : {"../secret.txt", "Text/../../secret.txt", "/etc/passwd", "Text/link.txt",
                             "Text/./a.txt", "C:/x", ""}) {
        EXPECT_FALSE(Resources::ReadText(path, text, error)) << path;
        EXPECT_NE(error.find("leaves the content root"), std::string::npos) << path << ": " << error;
    }
    // ReadText does no extension search, so the name that Load accepts finds nothing here.
    EXPECT_FALSE(Resources::ReadText("Data/Tuning", text, error));  // exact paths only
    EXPECT_NE(error.find("resource not found"), std::string::npos) << error;
}

TEST_F(ResourcesTest, BundleFoldersAreReadInPlace) {
    Write(root / "bundles/Common/Rules.json", R"({"overs":50,"name":"ODI"})");
    Write(root / "bundles/Common/menu/Title.txt", "Play");
    // The label lists a path prefix, so it covers whatever lies under menu/.
    Write(root / "bundles/Common/bundle.json", R"({"version":2,"labels":{"Menu":["menu/"]}})");
    std::string error;
    auto bundle = Resources::OpenBundleFolder("bundles/Common", "file:bundles/Common", error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->Key(), "Common");
    EXPECT_EQ(bundle->Version(), 2);
    EXPECT_EQ(bundle->LoadAsset<Tuning>("Rules")->overs, 50);
    // Matches "menu/Title.txt" in the last pass of Find, by stem and ignoring case.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("title")->text(), "Play");
    EXPECT_EQ(bundle->AssetsWithLabel("Menu"), std::vector<std::string>{"menu/Title.txt"});
    // The file describes the bundle and is not one of its assets.
    EXPECT_FALSE(bundle->Contains("bundle.json"));
    EXPECT_EQ(bundle->Manifest().files[0].sha256, Sha256::Hex(R"({"overs":50,"name":"ODI"})"));

    // The second path leads back into the content folder, yet its ".." is enough to refuse it.
    for (const char* folder : {"..", "../content/bundles/Common", "bundles/Missing", "/tmp"}) {
        EXPECT_EQ(Resources::OpenBundleFolder(folder, "", error), nullptr) << folder;
    }
    // One link anywhere among the files makes the whole folder unusable as a bundle, even though
    // it opened a moment ago.
    fs::create_symlink(base / "secret.txt", root / "bundles/Common/link.txt");
    EXPECT_EQ(Resources::OpenBundleFolder("bundles/Common", "", error), nullptr);
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
}

TEST_F(ResourcesTest, FindsTheContentFolder) {
    Write(base / "bin/sub/game", "");
    // The search looks in bin/sub, then bin, then the base folder, where SetUp has created
    // "content".
    EXPECT_EQ(Resources::FindContentRoot((base / "bin/sub/game").string()), base / "content");
    EXPECT_EQ(Resources::FindContentRoot((base / "bin/sub/game").string(), "/opt/x"), fs::path("/opt/x"));
}

TEST_F(ResourcesTest, PackingHonoursAHandKeptManifest) {
    fs::path folder = base / "bundles" / "Common";
    Write(folder / "a.json", "{}");
    BundleManifest listed;
    listed.key = "Common";
    listed.version = 4;
    // The size and hash must describe a.json exactly: 2 is the length of "{}".
    listed.files.push_back({"a.json", 2, Sha256::Hex("{}"), {"Boot"}});
    Write(folder / "manifest.json", listed.ToJson());
    PackOptions options;
    std::string error;
    ASSERT_TRUE(ReadPackOptions(folder, options, error)) << error;
    // The version comes from manifest.json, as this folder has no bundle.json.
    EXPECT_EQ(options.version, 4);
    BundleManifest packed;
    std::optional<BundleSigner> signer = BundleSigner::Generate(error);
    ASSERT_TRUE(signer) << error;
    ASSERT_TRUE(PackBundle(folder, options, *signer, base / "out/Common.bundle", &packed, error)) << error;
    ASSERT_EQ(packed.files.size(), 1u);
    // The label was given only in the hand-kept manifest, so finding it here shows that packing
    // carried it over.
    EXPECT_EQ(packed.files[0].labels, std::vector<std::string>{"Boot"});

    // The file grows from 2 to 13 bytes while the manifest still describes the old contents.
    Write(folder / "a.json", "{\"changed\":1}");
    EXPECT_FALSE(PackBundle(folder, options, *signer, base / "out/Common.bundle", nullptr, error));
    EXPECT_NE(error.find("is stale"), std::string::npos) << error;

    fs::create_symlink(base / "secret.txt", folder / "link.txt");
    EXPECT_FALSE(PackBundle(folder, options, *signer, base / "out/Common.bundle", nullptr, error));
    // The file a.json is still stale at this point, so this message also shows that the link is
    // reported first.
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
}

// The publisher's tool reads its manifest as every player will before it signs: the most files,
// each with a dozen labels, pack and read back; one file more is refused before anything is signed.
TEST_F(ResourcesTest, PackingSignsOnlyManifestsThePlayersAccept) {
    const fs::path folder = base / "bundles" / "Big";
    // The files are empty because only their number and their labels matter here; together they
    // reach the limit exactly.
    for (std::size_t i = 0; i < kMaxBundleFiles; ++i) {
        Write(folder / "f" / (std::to_string(i) + ".txt"), "");
    }
    PackOptions options;
    options.key = "Big";
    for (const char* label : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}) {
        // Each of the twelve labels names the folder prefix, so each file carries all twelve.
        options.labels[label] = {"f/"};
    }
    std::string error;
    std::optional<BundleSigner> signer = BundleSigner::Generate(error);
    ASSERT_TRUE(signer) << error;
    const fs::path archive = base / "out/Big.bundle";
    BundleManifest packed;
    ASSERT_TRUE(PackBundle(folder, options, *signer, archive, &packed, error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(archive, bytes));
    // Guards the fixed offsets used below.
    ASSERT_GT(bytes.size(), kBundleHeaderBytes);
    // Reads the manifest length stored little-endian in bytes 8 to 11: the bytes 16, 2, 0, 0 give
    // 16 + 2 * 256 = 528. The casts to an unsigned byte come first because a plain char may be
    // signed, and a value above 127 would otherwise spread its sign into the higher bytes.
    const std::uint32_t length = static_cast<std::uint8_t>(bytes[8]) |
                                 static_cast<std::uint8_t>(bytes[9]) << 8 |
                                 static_cast<std::uint8_t>(bytes[10]) << 16 |
                                 static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[11])) << 24;
    // The manifest follows directly after the header, and the signature lies inside the header
    // from byte 12 on.
    const std::string manifest = bytes.substr(kBundleHeaderBytes, length);
    EXPECT_TRUE(VerifyManifestSignature(manifest, bytes.substr(12, kSignatureBytes), signer->PublicKey()));
    BundleManifest read;
    ASSERT_TRUE(BundleManifest::Parse(manifest, read, error)) << error;
    ASSERT_EQ(read.files.size(), kMaxBundleFiles);
    // The last entry still has its full set of labels, so nothing was cut off near the end.
    EXPECT_EQ(read.files.back().labels.size(), kManifestLabelsPerFile);

    Write(folder / "one-more.txt", "");
    // The archive from the successful pack must go first, or the check that none exists could not
    // tell the two runs apart.
    fs::remove(archive);
    EXPECT_FALSE(PackBundle(folder, options, *signer, archive, nullptr, error));
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with "manifest ".
    EXPECT_EQ(error.rfind("manifest ", 0), 0u) << error;
    EXPECT_FALSE(fs::exists(archive)) << "nothing is signed that the players refuse";
}

}  // namespace
}  // namespace engine::content
