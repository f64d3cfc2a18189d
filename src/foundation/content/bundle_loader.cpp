/*
 * Turns a bundle key, link and version into a request, choosing between a folder read in place and
 * the shared cache. The checks run first, in the order key, link, version; then a link to a local
 * directory is opened directly, and whatever is left goes to the cache. Refusals come back as
 * completed requests with an error text, so callers poll one kind of object and need no second
 * error path.
 */
#include "foundation/content/bundle_loader.h"

#include <filesystem>
#include <system_error>

#include "engine/content/resources.h"
#include "foundation/content/content_paths.h"

namespace fs = std::filesystem;
using engine::content::BundleRequest;

namespace BundleLoader {
namespace {

std::shared_ptr<BundleRequest> Finished(std::shared_ptr<engine::content::ContentBundle> bundle,
                                        std::string error) {
    auto request = std::make_shared<BundleRequest>();
    request->Complete(std::move(bundle), std::move(error));
    return request;
}

// The shared cache follows the game's cache folder and signing key (they change when tests or
// tools move them).
engine::content::BundleCache& Cache() {
    const fs::path root = ContentPaths::CacheRoot();
    const std::optional<engine::content::BundlePublicKey>& key = ContentPaths::Trust().bundleSigningKey;
    // HasShared is tested first because the later tests read the shared cache. While root and key
    // are unchanged, the same cache is used again.
    if (!engine::content::BundleCache::HasShared() ||
        engine::content::BundleCache::Shared().Settings().root != root ||
        engine::content::BundleCache::Shared().Settings().signingKey != key) {
        engine::content::BundleCacheSettings settings;
        settings.root = root;
        settings.signingKey = key;
        engine::content::BundleCache::ConfigureShared(std::move(settings));
    }
    return engine::content::BundleCache::Shared();
}

std::shared_ptr<BundleRequest> OpenFolder(const std::string& key, const std::string& url, int version,
                                          const fs::path& folder) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(ContentPaths::ContentRoot(), ec);
    const fs::path real = ec ? fs::path() : fs::weakly_canonical(folder, ec);
    // lexically_relative compares text only, so both paths are resolved beforehand: /a/content and
    // /a/content/x/../bundles/B give bundles/B. An error in either step leaves an empty path.
    const std::string relative = ec ? std::string() : real.lexically_relative(root).generic_string();
    std::string error;
    auto bundle = engine::content::Resources::OpenBundleFolder(relative, url, error);
    if (bundle == nullptr) {
        return Finished(nullptr, error);
    }
    // The folder states its own key and version; one holding version 2 when the configuration asks
    // for 3 is a failure, not a silent substitute.
    if (bundle->Key() != key || bundle->Version() != version) {
        return Finished(nullptr, "the folder holds " + bundle->Key() + " version " +
                                     std::to_string(bundle->Version()) + ", not " + key + " version " +
                                     std::to_string(version));
    }
    return Finished(std::move(bundle), {});
}

}  // namespace

std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& key, const std::string& url,
                                                       int version) {
    if (!ContentPaths::IsSafeKey(key)) {
        return Finished(nullptr, "refused bundle key");
    }
    std::string error;
    if (!ContentPaths::IsAllowedContentLink(url, error)) {
        return Finished(nullptr, "refused link: " + error);
    }
    if (version < 0) {
        return Finished(nullptr, "invalid version");
    }
    if (std::optional<fs::path> local = ContentPaths::LocalPathOf(url)) {
        std::error_code ec;
        // With ec, a path that cannot be examined counts as no directory and goes on to the cache,
        // instead of throwing.
        if (fs::is_directory(*local, ec)) {
            return OpenFolder(key, url, version, *local);
        }
        // A packed bundle inside the content folder goes through the cache like a download.
        std::string fileUrl = "file://";
        for (char c : fs::absolute(*local, ec).generic_string()) {
            fileUrl += c == '%'   ? std::string("%25")
                       : c == '?' ? std::string("%3F")
                       : c == '#' ? std::string("%23")
                                  : std::string(1, c);
        }
        return Cache().Load(key, fileUrl, version);
    }
    return Cache().Load(key, url, version);
}

}  // namespace BundleLoader
