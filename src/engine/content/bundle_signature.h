#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::content {

// Downloaded bundles are trusted only when their manifest carries an Ed25519 signature by the
// publisher's key. The manifest lists every file's size and SHA-256, so the signature covers the
// whole bundle.
inline constexpr std::size_t kSignatureBytes = 64;
inline constexpr std::size_t kPublicKeyBytes = 32;

// A publisher's public key: the raw Ed25519 key, written as 64 hex digits in settings.
struct BundlePublicKey {
    std::array<std::uint8_t, kPublicKeyBytes> bytes{};

    static std::optional<BundlePublicKey> FromHex(std::string_view hex, std::string* error = nullptr);
    std::string Hex() const;
    bool operator==(const BundlePublicKey&) const = default;
};

// True when `signature` is the key's signature of exactly these manifest bytes.
bool VerifyManifestSignature(std::string_view manifest, std::string_view signature,
                             const BundlePublicKey& key);

// The publisher's private key (tools/pack-bundles). Kept only in memory and in its PEM file.
class BundleSigner {
public:
    // A fresh key pair.
    static std::optional<BundleSigner> Generate(std::string& error);
    // A PKCS#8 PEM private key, as `openssl genpkey -algorithm ed25519` or WritePem writes it.
    // A key with a passphrase is refused.
    static std::optional<BundleSigner> ReadPem(const std::filesystem::path& file, std::string& error);
    // Writes the private key to a new file readable by its owner only; an existing file is kept.
    bool WritePem(const std::filesystem::path& file, std::string& error) const;

    // The 64-byte signature of the manifest bytes.
    std::string Sign(std::string_view manifest) const;
    BundlePublicKey PublicKey() const;

private:
    struct Key;
    explicit BundleSigner(std::shared_ptr<Key> key) : key_(std::move(key)) {}
    std::shared_ptr<Key> key_;
};

}  // namespace engine::content
