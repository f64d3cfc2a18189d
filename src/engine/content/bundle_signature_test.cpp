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

// A key of small order verifies forged signatures, and a second spelling of a key is not the
// key the publisher gave: both are refused when the settings are read.
TEST(BundleSignature, KeysOfSmallOrderOrNonCanonicalAreRefused) {
    struct Case {
        const char* hex;
        const char* error;  // empty: accepted
    };
    constexpr const char* kSmall = "a bundle signing key of small order lets anyone sign";
    constexpr const char* kNonCanonical = "a bundle signing key is not a canonical Ed25519 key";
    const Case cases[] = {
        {"0100000000000000000000000000000000000000000000000000000000000000", kSmall},
        {"ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", kSmall},
        {"0000000000000000000000000000000000000000000000000000000000000000", kSmall},
        {"0000000000000000000000000000000000000000000000000000000000000080", kSmall},
        {"c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a", kSmall},
        {"c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac03fa", kSmall},
        {"26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05", kSmall},
        {"26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc85", kSmall},
        // y = 1 and y = -1 with the sign bit of x = 0; y = p and y = p + 1, the primes' aliases.
        {"0100000000000000000000000000000000000000000000000000000000000080", kNonCanonical},
        {"ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", kNonCanonical},
        {"edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", kNonCanonical},
        {"eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", kNonCanonical},
        {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", kNonCanonical},
        // A publisher's real key.
        {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<BundlePublicKey> key = BundlePublicKey::FromHex(c.hex, &error);
        EXPECT_EQ(key.has_value(), *c.error == 0) << c.hex;
        EXPECT_EQ(error, c.error) << c.hex;
    }
    std::string error;
    std::optional<BundleSigner> signer = BundleSigner::Generate(error);
    ASSERT_TRUE(signer) << error;
    EXPECT_TRUE(BundlePublicKey::FromHex(signer->PublicKey().Hex())) << "a fresh key is always taken";
}

}  // namespace
}  // namespace engine::content
