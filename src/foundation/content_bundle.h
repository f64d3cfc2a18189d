#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {
class HttpRequest;
}

// A loaded content bundle: its assets by name (the file name without its extension).
class IContentBundle {
public:
    virtual ~IContentBundle() = default;
    virtual const std::string& Key() const = 0;
    virtual int Version() const = 0;
    virtual bool Contains(std::string_view assetName) const = 0;
    // The asset's bytes; false when the bundle has no such asset.
    virtual bool ReadAsset(std::string_view assetName, std::string& out) const = 0;
    virtual std::vector<std::string> AssetNames() const = 0;
};

// A bundle's manifest: "manifest.json" beside its files, {"key", "version", "files": [{"path",
// "size", "sha256"}]}.
struct BundleManifest {
    struct File {
        std::string path;
        std::int64_t size = 0;
        std::string sha256;
    };
    std::string key;
    int version = 0;
    std::vector<File> files;

    // Checked: every path must be a safe relative path and every hash 64 hex digits.
    static bool Parse(std::string_view text, BundleManifest& out, std::string& error);
};

// A bundle unpacked and verified in the cache folder.
class FolderBundle : public IContentBundle {
public:
    FolderBundle(std::filesystem::path folder, BundleManifest manifest);
    const std::string& Key() const override { return manifest_.key; }
    int Version() const override { return manifest_.version; }
    bool Contains(std::string_view assetName) const override;
    bool ReadAsset(std::string_view assetName, std::string& out) const override;
    std::vector<std::string> AssetNames() const override;

    // Opens a cached bundle, checking every file against the manifest; none when anything is
    // missing or altered.
    static std::shared_ptr<FolderBundle> Open(const std::filesystem::path& folder, std::string& error);

private:
    const BundleManifest::File* Find(std::string_view assetName) const;
    std::filesystem::path folder_;
    BundleManifest manifest_;
};

// One bundle load, advanced by Poll once a frame.
class BundleRequest {
public:
    virtual ~BundleRequest() = default;
    virtual void Poll() = 0;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;
    // Empty unless the load failed.
    virtual const std::string& Error() const = 0;
    virtual std::shared_ptr<IContentBundle> Bundle() const = 0;
};

// Loads bundles by (link, version) from the cache or by download into it.
class IBundleLoader {
public:
    virtual ~IBundleLoader() = default;
    virtual bool IsReady() const = 0;
    virtual std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& key,
                                                                   const std::string& url, int version) = 0;
};

// The loader the game uses: a bundle lives in "<cache>/<key>/<version>/" with its manifest; a
// cached copy of the same link and version is used without a download; a downloaded file whose
// size or SHA-256 differs from the manifest rejects the whole bundle and nothing is cached.
class CachedBundleLoader : public IBundleLoader {
public:
    explicit CachedBundleLoader(std::filesystem::path cacheRoot);
    bool IsReady() const override { return true; }
    std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& key, const std::string& url,
                                                           int version) override;
    // Downloads started so far (cache hits are not downloads).
    int DownloadCount() const { return downloads_; }

    // Largest file a bundle may hold.
    static constexpr std::int64_t kMaxFileBytes = 32ll << 20;

private:
    std::filesystem::path cacheRoot_;
    int downloads_ = 0;
};
