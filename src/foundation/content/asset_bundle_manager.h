#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_bundle.h"

// The loaded content bundles by key, and their downloads: a whole group with one combined
// progress figure, or the remaining bundles one by one.
class AssetBundleManager {
public:
    // (key, progress 0..1, comments); comments that begin with "ErrorDownloading" carry a failure,
    // whatever the progress at that moment.
    using ProgressCallback =
        std::function<void(const std::string& key, float progress, const std::string& comments)>;

    struct AssetBundleRef {
        std::shared_ptr<engine::content::ContentBundle> assetBundle;
        int version = 0;
        std::string url;
    };

    static void DownloadAssetBundleGroup(const std::string& bundleGroupKey, ProgressCallback progress);
    static void DownloadPendingBundles();
    static bool IsAssetBundleExits(std::string_view assetBundleKey);
    static std::shared_ptr<engine::content::ContentBundle> GetAssetBundle(std::string_view bundleKey);
    static void Reset();

    // True for comments that report a failed download.
    static bool IsDownloadError(std::string_view comments);

    // Bundles are loaded through BundleLoader (the engine's bundle cache, or in place for a
    // built-in bundle folder).
    static void DownloadAssetBundle(const std::string& bundleKey, const std::string& callBackKey,
                                    ProgressCallback progress);

private:
    struct GroupedProgress {
        std::string callBackKey;
        ProgressCallback callBack;
        std::map<std::string, float> individualProgress;
        // A bundle of the group failed: the group's download is over.
        bool failed = false;
    };
    static void OnGroupProgress(const std::string& key, float progress, const std::string& comments);
    struct State;
    static State& S();
};
