#include "engine/content/bundle_signature.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/content/bundle_archive.h"

namespace engine::content {
namespace {

// Signed as this text followed by the manifest, so a signature made for anything else under the
// same key never passes as a bundle's.
constexpr std::string_view kContext = "cricket content bundle manifest\n";

std::string Message(std::string_view manifest) {
    std::string message(kContext);
    message.append(manifest);
    return message;
}

struct MdContext {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~MdContext() { EVP_MD_CTX_free(ctx); }
};

int NoPassphrase(char*, int, int, void*) {
    return -1;
}

// The points of order 1, 2, 4 and 8. A signature under any of them is forged without a private
// key (the all-zero key verifies a fixed signature for a good share of manifests).
constexpr std::array<std::array<std::uint8_t, kPublicKeyBytes>, 8> kSmallOrderKeys = {{
    {0x01},
    {0xec, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    {0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80},
    {0xc7, 0x17, 0x6a, 0x70, 0x3d, 0x4d, 0xd8, 0x4f, 0xba, 0x3c, 0x0b, 0x76, 0x0d, 0x10, 0x67, 0x0f,
     0x2a, 0x20, 0x53, 0xfa, 0x2c, 0x39, 0xcc, 0xc6, 0x4e, 0xc7, 0xfd, 0x77, 0x92, 0xac, 0x03, 0x7a},
    {0xc7, 0x17, 0x6a, 0x70, 0x3d, 0x4d, 0xd8, 0x4f, 0xba, 0x3c, 0x0b, 0x76, 0x0d, 0x10, 0x67, 0x0f,
     0x2a, 0x20, 0x53, 0xfa, 0x2c, 0x39, 0xcc, 0xc6, 0x4e, 0xc7, 0xfd, 0x77, 0x92, 0xac, 0x03, 0xfa},
    {0x26, 0xe8, 0x95, 0x8f, 0xc2, 0xb2, 0x27, 0xb0, 0x45, 0xc3, 0xf4, 0x89, 0xf2, 0xef, 0x98, 0xf0,
     0xd5, 0xdf, 0xac, 0x05, 0xd3, 0xc6, 0x33, 0x39, 0xb1, 0x38, 0x02, 0x88, 0x6d, 0x53, 0xfc, 0x05},
    {0x26, 0xe8, 0x95, 0x8f, 0xc2, 0xb2, 0x27, 0xb0, 0x45, 0xc3, 0xf4, 0x89, 0xf2, 0xef, 0x98, 0xf0,
     0xd5, 0xdf, 0xac, 0x05, 0xd3, 0xc6, 0x33, 0x39, 0xb1, 0x38, 0x02, 0x88, 0x6d, 0x53, 0xfc, 0x85},
}};

// A point has one encoding: y below the field prime 2^255 - 19, and no sign bit when x is 0
// (y = 1 or y = -1).
bool IsCanonicalPoint(const std::array<std::uint8_t, kPublicKeyBytes>& b) {
    bool yAtLeastPrime = (b[31] & 0x7f) == 0x7f && b[0] >= 0xed;
    for (std::size_t i = 1; i < 31 && yAtLeastPrime; ++i) {
        yAtLeastPrime = b[i] == 0xff;
    }
    if (yAtLeastPrime) {
        return false;
    }
    if ((b[31] & 0x80) == 0) {
        return true;
    }
    auto yIs = [&b](std::uint8_t first, std::uint8_t middle, std::uint8_t last) {
        if (b[0] != first || (b[31] & 0x7f) != last) {
            return false;
        }
        for (std::size_t i = 1; i < 31; ++i) {
            if (b[i] != middle) {
                return false;
            }
        }
        return true;
    };
    return !yIs(0x01, 0x00, 0x00) && !yIs(0xec, 0xff, 0x7f);
}

}  // namespace

struct BundleSigner::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

std::optional<BundlePublicKey> BundlePublicKey::FromHex(std::string_view hex, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<BundlePublicKey> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };
    if (hex.size() != 2 * kPublicKeyBytes) {
        return fail("a bundle signing key is 64 hex digits");
    }
    BundlePublicKey key;
    for (std::size_t i = 0; i < kPublicKeyBytes; ++i) {
        int value = 0;
        for (char c : hex.substr(2 * i, 2)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                return fail("a bundle signing key is 64 hex digits");
            }
            value = value * 16 + digit;
        }
        key.bytes[i] = static_cast<std::uint8_t>(value);
    }
    if (!IsCanonicalPoint(key.bytes)) {
        return fail("a bundle signing key is not a canonical Ed25519 key");
    }
    for (const auto& weak : kSmallOrderKeys) {
        if (key.bytes == weak) {
            return fail("a bundle signing key of small order lets anyone sign");
        }
    }
    return key;
}

std::string BundlePublicKey::Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0xf];
    }
    return out;
}

bool VerifyManifestSignature(std::string_view manifest, std::string_view signature,
                             const BundlePublicKey& key) {
    if (signature.size() != kSignatureBytes) {
        return false;
    }
    EVP_PKEY* pkey =
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.bytes.data(), key.bytes.size());
    if (pkey == nullptr) {
        return false;
    }
    const std::string message = Message(manifest);
    MdContext md;
    const bool ok =
        md.ctx != nullptr && EVP_DigestVerifyInit(md.ctx, nullptr, nullptr, nullptr, pkey) == 1 &&
        EVP_DigestVerify(md.ctx, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
    EVP_PKEY_free(pkey);
    return ok;
}

std::optional<BundleSigner> BundleSigner::Generate(std::string& error) {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    auto key = std::make_shared<Key>();
    const bool ok = ctx != nullptr && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key->pkey) == 1;
    EVP_PKEY_CTX_free(ctx);
    if (!ok) {
        error = "cannot make an Ed25519 key";
        return std::nullopt;
    }
    return BundleSigner(std::move(key));
}

std::optional<BundleSigner> BundleSigner::ReadPem(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadWholeFile(file, text, 64 * 1024)) {
        error = "cannot read the key file " + file.string();
        return std::nullopt;
    }
    BIO* bio = BIO_new_mem_buf(text.data(), static_cast<int>(text.size()));
    auto key = std::make_shared<Key>();
    key->pkey = bio != nullptr ? PEM_read_bio_PrivateKey(bio, nullptr, &NoPassphrase, nullptr) : nullptr;
    BIO_free(bio);
    if (key->pkey == nullptr) {
        error = file.string() + " is not a PEM private key without a passphrase";
        return std::nullopt;
    }
    if (EVP_PKEY_id(key->pkey) != EVP_PKEY_ED25519) {
        error = file.string() + " is not an Ed25519 key";
        return std::nullopt;
    }
    return BundleSigner(std::move(key));
}

bool BundleSigner::WritePem(const std::filesystem::path& file, std::string& error) const {
    BIO* bio = BIO_new(BIO_s_mem());
    char* data = nullptr;
    long length = 0;
    if (bio == nullptr ||
        PEM_write_bio_PrivateKey(bio, key_->pkey, nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        (length = BIO_get_mem_data(bio, &data)) <= 0) {
        BIO_free(bio);
        error = "cannot encode the key";
        return false;
    }
    const std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(bio);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = ::write(fd, pem.data(), pem.size()) == static_cast<ssize_t>(pem.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::string BundleSigner::Sign(std::string_view manifest) const {
    const std::string message = Message(manifest);
    std::string signature(kSignatureBytes, '\0');
    std::size_t length = signature.size();
    MdContext md;
    if (md.ctx == nullptr || EVP_DigestSignInit(md.ctx, nullptr, nullptr, nullptr, key_->pkey) != 1 ||
        EVP_DigestSign(md.ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1 ||
        length != kSignatureBytes) {
        return {};
    }
    return signature;
}

BundlePublicKey BundleSigner::PublicKey() const {
    BundlePublicKey key;
    std::size_t length = key.bytes.size();
    EVP_PKEY_get_raw_public_key(key_->pkey, key.bytes.data(), &length);
    return key;
}

}  // namespace engine::content
