#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/content_bundle.h"

// The loaded content bundles by key, and their downloads: a whole group with one combined
// progress figure, or the remaining bundles one by one.
class AssetBundleManager {
public:
    // (key, progress 0..1, comments); comments that begin with "ErrorDownloading" carry a failure,
    // whatever the progress at that moment.
    using ProgressCallback =
        std::function<void(const std::string& key, float progress, const std::string& comments)>;

    struct AssetBundleRef {
        std::shared_ptr<IContentBundle> assetBundle;
        int version = 0;
        std::string url;
    };

    static void DownloadAssetBundleGroup(const std::string& bundleGroupKey, ProgressCallback progress);
    static void DownloadPendingBundles();
    static bool IsAssetBundleExits(std::string_view assetBundleKey);
    static std::shared_ptr<IContentBundle> GetAssetBundle(std::string_view bundleKey);
    static void Reset();

    // True for comments that report a failed download.
    static bool IsDownloadError(std::string_view comments);

    // The loader downloads go through; by default the cached loader over the cache folder.
    static void SetBundleLoader(std::shared_ptr<IBundleLoader> loader);
    static IBundleLoader& Loader();

    static void DownloadAssetBundle(const std::string& bundleKey, const std::string& callBackKey,
                                    ProgressCallback progress);

private:
    struct GroupedProgress {
        std::string callBackKey;
        ProgressCallback callBack;
        std::map<std::string, float> individualProgress;
    };
    static void OnGroupProgress(const std::string& key, float progress, const std::string& comments);
    struct State;
    static State& S();
};
