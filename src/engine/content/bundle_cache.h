#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/async_operation.h"
#include "engine/content/bundle_signature.h"
#include "engine/content/content_bundle.h"

namespace engine::net {
class Http;
}

namespace engine::content {

struct BundleCacheSettings {
    std::filesystem::path root;  // the cache folder; bundles live in <root>/<key>/<version>/
    std::uint64_t maxBundleBytes = 256ull * 1024 * 1024;  // the whole packed bundle
    double timeoutSeconds = 120.0;
    // Hashing and unpacking work per poll, so a large bundle never stalls a frame.
    std::uint64_t bytesPerPoll = 4ull * 1024 * 1024;
    // The publisher's key every bundle's manifest must be signed with; none: every bundle is refused.
    std::optional<BundlePublicKey> signingKey;
};

using BundleRequest = AsyncOperation<std::shared_ptr<ContentBundle>>;

// Downloads bundles by URL (http, https or file) into a cache keyed by bundle key and version,
// and serves the cached copy of the same key and version without a download. The manifest's
// signature by the settings' key, and every file's size and SHA-256, are checked before a bundle
// enters the cache (and again when a cached copy is used); a bundle that fails is refused with a
// clear error and nothing cached is changed.
class BundleCache {
public:
    explicit BundleCache(BundleCacheSettings settings, net::Http* http = nullptr);
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // The cache the game uses; its root is set once at start-up.
    static BundleCache& Shared();
    static void ConfigureShared(BundleCacheSettings settings);
    // ConfigureShared (or Shared) has made the shared cache.
    static bool HasShared();

    // The cache folder exists and can be written.
    bool ready() const { return ready_; }
    const BundleCacheSettings& Settings() const { return settings_; }

    // Starts (or joins) the load of one bundle; it completes inside a later Poll.
    std::shared_ptr<BundleRequest> Load(const std::string& key, const std::string& url, int version);
    // A copy of that key and version is in the cache (not yet verified).
    bool IsCached(const std::string& key, int version) const;
    void Poll();
    size_t ActiveCount() const { return jobs_.size(); }

private:
    struct Job;
    bool Step(Job& job);
    const BundlePublicKey* Trusted() const { return settings_.signingKey ? &*settings_.signingKey : nullptr; }

    BundleCacheSettings settings_;
    net::Http* http_;
    bool ready_ = false;
    std::uint64_t counter_ = 0;
    std::map<std::string, std::unique_ptr<Job>> jobs_;
};

}  // namespace engine::content
