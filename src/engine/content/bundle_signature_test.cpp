#include "engine/content/bundle_signature.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine::content {
namespace {
namespace fs = std::filesystem;

TEST(BundleSignature, SignsExactlyTheManifestWithTheKeyInItsFile) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-signing-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string error;
    std::optional<BundleSigner> made = BundleSigner::Generate(error);
    ASSERT_TRUE(made) << error;
    const fs::path file = dir / "publisher.pem";
    ASSERT_TRUE(made->WritePem(file, error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a private key is readable by its owner only";
    EXPECT_FALSE(made->WritePem(file, error)) << "an existing key file is never replaced";

    std::optional<BundleSigner> read = BundleSigner::ReadPem(file, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->PublicKey(), made->PublicKey());
    const std::string manifest = R"({"key":"ui","version":3,"files":[]})";
    const std::string signature = read->Sign(manifest);
    ASSERT_EQ(signature.size(), kSignatureBytes);
    EXPECT_TRUE(VerifyManifestSignature(manifest, signature, made->PublicKey()));
    EXPECT_FALSE(VerifyManifestSignature(manifest + " ", signature, made->PublicKey()));
    EXPECT_FALSE(VerifyManifestSignature(manifest, signature.substr(1), made->PublicKey()));
    std::optional<BundleSigner> other = BundleSigner::Generate(error);
    ASSERT_TRUE(other);
    EXPECT_FALSE(VerifyManifestSignature(manifest, signature, other->PublicKey()));

    std::ofstream(dir / "junk.pem") << "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n";
    EXPECT_FALSE(BundleSigner::ReadPem(dir / "junk.pem", error));
    EXPECT_FALSE(BundleSigner::ReadPem(dir / "missing.pem", error));
    fs::remove_all(dir);
}

TEST(BundleSignature, PublicKeysAreSixtyFourHexDigits) {
    const std::string hex = "ACECF2C1D5EE641F011EA96369CC16876C4E8E6A162FA17B268A457294C324C8";
    std::optional<BundlePublicKey> key = BundlePublicKey::FromHex(hex);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->bytes[0], 0xac);
    EXPECT_EQ(key->bytes[31], 0xc8);
    EXPECT_EQ(key->Hex(), "acecf2c1d5ee641f011ea96369cc16876c4e8e6a162fa17b268a457294c324c8");
    for (const std::string& bad : {hex.substr(1), hex + "0", "zz" + hex.substr(2), std::string()}) {
        std::string error;
        EXPECT_FALSE(BundlePublicKey::FromHex(bad, &error)) << bad;
        EXPECT_EQ(error, "a bundle signing key is 64 hex digits");
    }
}

}  // namespace
}  // namespace engine::content
