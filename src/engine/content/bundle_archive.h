#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/content/bundle_manifest.h"
#include "engine/content/bundle_signature.h"
#include "engine/content/sha256.h"

namespace engine::content {

// A packed bundle is one file: the 8 bytes "CRBUNDL2", the manifest's length as 4 bytes
// little-endian, the publisher's 64-byte Ed25519 signature of the manifest (bundle_signature.h),
// the manifest JSON, then every file's bytes in manifest order. Nothing else; its exact length
// follows from the manifest, so a truncated or padded archive is refused. The earlier format
// ("CRBUNDL1", no signature) is refused as unsigned.
inline constexpr std::string_view kBundleMagic = "CRBUNDL2";
inline constexpr std::string_view kUnsignedBundleMagic = "CRBUNDL1";
inline constexpr std::size_t kBundleHeaderBytes = 12 + kSignatureBytes;
// Beside the cached manifest.json: its signature, checked again whenever the copy is used.
inline constexpr const char* kSignatureFileName = "manifest.sig";

// Packing settings, read from "bundle.json" in a bundle's source folder:
//   {"version": 3, "labels": {"Menu": ["menu/", "sprites/logo.png"]}}
// A label entry ending in "/" labels everything under that folder.
// A source folder may instead keep a hand-maintained manifest.json; its version and labels are
// used, and the packed files must match what it lists (a stale manifest is an error).
struct PackOptions {
    std::string key;
    int version = 1;
    std::map<std::string, std::vector<std::string>> labels;
    bool hasSourceManifest = false;
    BundleManifest sourceManifest;
};
inline constexpr const char* kPackConfigFileName = "bundle.json";

// The key is the folder's name; options come from its bundle.json or manifest.json when present.
bool ReadPackOptions(const std::filesystem::path& folder, PackOptions& options, std::string& error);
// The manifest of a source folder: every regular file under it (sorted by path, bundle.json and
// manifest.json left out) with its size, SHA-256 and labels. Fails on a link, an unsafe name or a
// hand-kept manifest that no longer matches the files.
bool BuildManifest(const std::filesystem::path& folder, const PackOptions& options, BundleManifest& manifest,
                   std::string& error);
// Packs what BuildManifest lists into outFile, its manifest signed by `signer`.
bool PackBundle(const std::filesystem::path& folder, const PackOptions& options, const BundleSigner& signer,
                const std::filesystem::path& outFile, BundleManifest* manifest, std::string& error);

enum class StepResult { Working, Done, Failed };

// Unpacks an archive into a staging folder (files/<path>, manifest.json and manifest.sig) a
// budget of bytes at a time, checking each file's size and SHA-256 as it goes. The manifest is
// used only once its signature verifies with `trusted` (none: every archive is refused). Nothing
// outside the staging folder is written; the caller moves the folder into place only once the
// result is Done.
class BundleUnpacker {
public:
    bool Open(const std::filesystem::path& archive, const std::string& expectedKey, int expectedVersion,
              std::uint64_t maxBytes, const std::filesystem::path& staging, const BundlePublicKey* trusted);
    StepResult Advance(std::uint64_t budgetBytes);
    float Progress() const;
    const std::string& Error() const { return error_; }
    const BundleManifest& Manifest() const { return manifest_; }

private:
    StepResult Fail(std::string error);

    std::ifstream in_;
    std::ofstream out_;
    std::filesystem::path staging_;
    BundleManifest manifest_;
    Sha256 hash_;
    size_t fileIndex_ = 0;
    std::uint64_t fileDone_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t done_ = 0;
    std::string error_;
};

// Checks cached files against their manifest a budget of bytes at a time, and the manifest
// against its signature by `trusted` (none: every copy is refused). The bundle's folder is given
// below a trusted root ("ui/3" below the cache folder): no element of any path below the root may
// be a symbolic link.
class BundleVerifier {
public:
    BundleVerifier() = default;
    ~BundleVerifier();
    BundleVerifier(const BundleVerifier&) = delete;
    BundleVerifier& operator=(const BundleVerifier&) = delete;

    bool Open(const std::filesystem::path& root, std::string_view folder, const std::string& expectedKey,
              int expectedVersion, const BundlePublicKey* trusted);
    StepResult Advance(std::uint64_t budgetBytes);
    float Progress() const;
    const std::string& Error() const { return error_; }
    const BundleManifest& Manifest() const { return manifest_; }

private:
    StepResult Fail(std::string error);

    void CloseFile();

    std::filesystem::path root_;
    std::string folder_;
    BundleManifest manifest_;
    int fd_ = -1;
    Sha256 hash_;
    size_t fileIndex_ = 0;
    std::uint64_t fileDone_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t done_ = 0;
    std::string error_;
};

// Reads a whole file (at most maxBytes).
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                   std::uint64_t maxBytes = 1ull << 30);

}  // namespace engine::content
