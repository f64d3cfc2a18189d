/*
 * Loads content bundles in routines, keeps the finished ones by key and turns their separate
 * progress into one figure per group. A group request claims its bundle keys and starts a download
 * for each claimed key. Those downloads report to a receiver stored under the group key, which
 * finds the group through the claimed bundle key, averages the parts and calls the group's own
 * callback. Receivers may call back into the manager, even Reset it, so references into the shared
 * tables are not held across those calls, and a generation counter tells older routines to stop.
 */
#include "foundation/content/asset_bundle_manager.h"

#include <utility>

#include "engine/core/routine.h"
#include "engine/log/debug.h"
#include "engine/net/url.h"
#include "foundation/bus/monobehaviour_helper.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/bundle_loader.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/game_consts_config.h"

struct AssetBundleManager::State {
    std::map<std::string, AssetBundleRef, std::less<>> dictAssetBundleRefs;
    // The key is the caller's callback key: bundles of one group share one entry under the group
    // key.
    std::map<std::string, ProgressCallback, std::less<>> assetBundleCallbacks;
    std::optional<std::map<std::string, GroupedProgress, std::less<>>> groupProgress;
    std::optional<std::map<std::string, std::string, std::less<>>> groupedAssetBundleKeyWithGorpedName;
    // Routines of an earlier Reset see a new generation and stop reporting.
    std::shared_ptr<int> generation = std::make_shared<int>(0);
};

AssetBundleManager::State& AssetBundleManager::S() {
    static State state;
    return state;
}

// Failure is carried by the text, not by the figure: progress 0 with no comment is a start, the
// same 0 with this prefix is a failure.
bool AssetBundleManager::IsDownloadError(std::string_view comments) {
    return comments.starts_with(GameConstsConfig::Get().ErrorDownloadingBundle);
}

void AssetBundleManager::Reset() {
    State& s = S();
    s.dictAssetBundleRefs.clear();
    s.assetBundleCallbacks.clear();
    s.groupProgress.reset();
    s.groupedAssetBundleKeyWithGorpedName.reset();
    // Running routines share the old counter, so it goes from 0 to 1 before the pointer is
    // replaced; raising the new one instead would leave them seeing 0 and still reporting.
    ++*s.generation;
    s.generation = std::make_shared<int>(0);
}

bool AssetBundleManager::IsAssetBundleExits(std::string_view key) {
    return S().dictAssetBundleRefs.contains(key);
}

std::shared_ptr<engine::content::ContentBundle> AssetBundleManager::GetAssetBundle(std::string_view key) {
    const auto it = S().dictAssetBundleRefs.find(key);
    return it == S().dictAssetBundleRefs.end() ? nullptr : it->second.assetBundle;
}

void AssetBundleManager::DownloadAssetBundleGroup(const std::string& groupKey, ProgressCallback progress) {
    const std::vector<std::string>* keys =
        AssetBundleConfigFileManager::Instance().GetBundleNamesInGroup(groupKey);
    if (keys == nullptr) {
        return;
    }
    if (keys->empty()) {
        // Nothing would ever report progress: an empty (or wholly refused) group is a failure.
        const std::string message = "the group " + groupKey + " names no usable bundle";
        engine::Debug::LogError("AssetBundleManager - " + message);
        if (progress) {
            progress(groupKey, 0, GameConstsConfig::Get().ErrorDownloadingBundle + message);
        }
        return;
    }
    State& s = S();
    if (!s.groupProgress) {
        s.groupProgress.emplace();
        s.groupedAssetBundleKeyWithGorpedName.emplace();
    }
    if (progress) {
        GroupedProgress group{groupKey, std::move(progress), {}, false};
        for (const std::string& key : *keys) {
            // Starting every bundle at 0 fixes the divisor: with four bundles, the first one
            // finished gives 0.25 and not 1.
            group.individualProgress[key] = 0;
        }
        (*s.groupProgress)[groupKey] = std::move(group);
    }
    // The list lives in the configuration manager, whose tables a receiver could refill during the
    // loop, so the loop runs over a copy.
    const std::vector<std::string> copy = *keys;
    // A bundle may finish (or be refused) inside DownloadAssetBundle, and its receiver may Reset
    // the manager: the loop must not go on over the tables that Reset emptied.
    const std::shared_ptr<int> generation = s.generation;
    for (const std::string& key : copy) {
        if (*generation != 0 || !s.groupedAssetBundleKeyWithGorpedName) {
            return;
        }
        if (s.groupProgress) {
            const auto it = s.groupProgress->find(groupKey);
            if (it != s.groupProgress->end() && it->second.failed) {
                return;
            }
        }
        // The claim must come before the download starts, because a refusal is reported at once
        // and OnGroupProgress finds the group by this entry.
        if (!s.groupedAssetBundleKeyWithGorpedName->try_emplace(key, groupKey).second) {
            engine::Debug::LogError("AssetBundleManager - bundle already downloading in a group : " + key);
            continue;
        }
        DownloadAssetBundle(key, groupKey, &AssetBundleManager::OnGroupProgress);
    }
}

void AssetBundleManager::OnGroupProgress(const std::string& key, float progress,
                                         const std::string& comments) {
    State& s = S();
    if (!s.groupProgress || !s.groupedAssetBundleKeyWithGorpedName) {
        return;
    }
    const auto g = s.groupedAssetBundleKeyWithGorpedName->find(key);
    if (g == s.groupedAssetBundleKeyWithGorpedName->end()) {
        return;
    }
    // A group requested with no callback has no entry here; its bundles still load, and a failure
    // among them does not stop the others.
    const auto it = s.groupProgress->find(g->second);
    if (it == s.groupProgress->end()) {
        return;
    }
    GroupedProgress& group = it->second;
    // The first failure ends the group: nothing after it is reported.
    if (group.failed) {
        return;
    }
    // Set before the callback runs, so DownloadAssetBundleGroup sees the failure when it takes its
    // next key.
    group.failed = IsDownloadError(comments);
    group.individualProgress[key] = progress;
    float sum = 0;
    for (const auto& [_, p] : group.individualProgress) {
        sum += p;
    }
    // Each bundle weighs the same whatever its size: parts 1, 0.5, 0 and 0 give 1.5 / 4 = 0.375.
    const float combined =
        group.individualProgress.empty() ? 1.0f : sum / static_cast<float>(group.individualProgress.size());
    // Copies, because the callback may Reset the manager, which would destroy the function and the
    // key while they are in use.
    ProgressCallback cb = group.callBack;
    const std::string callBackKey = group.callBackKey;
    cb(callBackKey, combined, comments);
}

void AssetBundleManager::DownloadPendingBundles() {
    for (const std::string& key : AssetBundleConfigFileManager::Instance().GetAllBundlesNames()) {
        if (!IsAssetBundleExits(key) && !(S().groupedAssetBundleKeyWithGorpedName &&
                                          S().groupedAssetBundleKeyWithGorpedName->contains(key))) {
            DownloadAssetBundle(key, key, nullptr);
        }
    }
}

void AssetBundleManager::DownloadAssetBundle(const std::string& bundleKey, const std::string& callBackKey,
                                             ProgressCallback progress) {
    const std::optional<AssetBundleConfigData> data =
        AssetBundleConfigFileManager::Instance().GetBundleData(bundleKey);
    // A bundle that cannot start is reported to its receiver, or a group would wait for it for ever.
    auto fail = [&](const std::string& why) {
        engine::Debug::LogDebug("AssetBundleManager - " + why + ", " + bundleKey);
        if (progress) {
            progress(bundleKey, 0, GameConstsConfig::Get().ErrorDownloadingBundle + why);
        }
    };
    if (!data) {
        fail("Bundle data is not found form config file data for");
        return;
    }
    MonobehaviourHelper* host = MonobehaviourHelper::Instance();
    if (host == nullptr) {
        fail("no routine host to download");
        return;
    }
    // The lambda captures nothing and takes its data as parameters: those are kept in the
    // coroutine's frame, while captures would be lost with this temporary lambda while the routine
    // is still waiting.
    host->StartCoroutine([](AssetBundleConfigData entry, std::string cbKey, ProgressCallback cb,
                            std::shared_ptr<int> generation) -> engine::Routine {
        State& s = S();
        if (cb && !s.assetBundleCallbacks.contains(cbKey)) {
            s.assetBundleCallbacks[cbKey] = std::move(cb);
        }
        auto report = [&](float p, const std::string& comments) {
            if (*generation != 0) {
                return;
            }
            const auto it = S().assetBundleCallbacks.find(cbKey);
            if (it != S().assetBundleCallbacks.end() && it->second) {
                ProgressCallback receiver = it->second;
                receiver(entry.bundleKey, p, comments);
            }
        };
        if (IsAssetBundleExits(entry.bundleKey)) {
            co_await engine::NextFrame();
            co_return;
        }
        std::shared_ptr<engine::content::BundleRequest> request =
            BundleLoader::LoadFromCacheOrDownload(entry.bundleKey, entry.url, entry.version);
        // The progress last seen while loading: a failure is reported at that figure.
        float lastProgress = 0;
        while (!request->isDone()) {
            // A figure of 1 is held back while the request is unfinished: 0.4, 0.9, 1 is reported
            // as 0.4, 0.9, 0.9, so 1 can mean that the bundle is stored.
            lastProgress = request->progress() < 1.0f ? request->progress() : lastProgress;
            report(lastProgress, std::string());
            co_await engine::NextFrame();
            if (*generation != 0) {
                co_return;
            }
        }
        if (!request->Error().empty() || request->Result() == nullptr) {
            const std::string error = request->Error().empty() ? "no bundle" : request->Error();
            const std::string message =
                "WWW download:" + error + " URL: " + ContentPaths::LinkForLog(entry.url);
            engine::Debug::LogError("AssetBundleManager - " + entry.bundleKey + " : " + message);
            report(lastProgress, GameConstsConfig::Get().ErrorDownloadingBundle + message);
            co_return;
        }
        // A request that finished at once never entered the loop, so the generation is checked
        // again before anything is stored.
        if (*generation != 0) {
            co_return;
        }
        // Stored before the report of 1, so that a receiver can call GetAssetBundle right away.
        S().dictAssetBundleRefs[entry.bundleKey] =
            AssetBundleRef{request->Result(), entry.version, entry.url};
        report(1.0f, std::string());
    }(*data, callBackKey, std::move(progress), S().generation));
}
