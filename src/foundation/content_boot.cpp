/*
 * Runs the content start-up in two chained steps: fetch the bundle configuration, then download
 * the group named in the game constants. Start hands its callback to DownloadGroup whether or not
 * the fetch succeeded, so the final answer comes from the group step alone. The callback sits in a
 * shared slot that is emptied before it is called, so it is called at most once.
 */
#include "foundation/content_boot.h"

#include <memory>

#include "engine/log/debug.h"
#include "engine/net/url.h"
#include "foundation/asset_bundle_config_file_manager.h"
#include "foundation/asset_bundle_manager.h"
#include "foundation/game_consts_config.h"

namespace ContentBoot {
namespace {

void DownloadGroup(std::function<void(bool)> onDone) {
    const std::string group = GameConstsConfig::Get().configFileKeys.BeforeMainMenu;
    // Without a list of names for the group there is nothing to wait for, so the answer is false
    // at once.
    if (AssetBundleConfigFileManager::Instance().GetBundleNamesInGroup(group) == nullptr) {
        onDone(false);
        return;
    }
    // std::function may copy its callable, so the slot and the last step sit behind shared
    // pointers that every copy of the lambda uses.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    auto lastStep = std::make_shared<int>(-1);
    AssetBundleManager::DownloadAssetBundleGroup(
        group, [done, lastStep](const std::string& name, float progress, const std::string& comments) {
            if (!*done) {
                return;
            }
            if (AssetBundleManager::IsDownloadError(comments)) {
                engine::Debug::LogError("Content : group " + name + " failed : " + comments);
                // A moved-from function has no defined content, so the slot is nulled by hand, and
                // before the call, so later reports find it empty.
                auto cb = std::move(*done);
                *done = nullptr;
                cb(false);
                return;
            }
            // Logs once per tenth: 0.25 and 0.28 both give step 2, so only the first is logged, as
            // 25 %.
            const int step = static_cast<int>(progress * 10);
            if (step != *lastStep) {
                *lastStep = step;
                engine::Debug::Log("Content : " + name + " " +
                                   std::to_string(static_cast<int>(progress * 100)) + " %");
            }
            if (progress >= 1.0f) {
                auto cb = std::move(*done);
                *done = nullptr;
                cb(true);
            }
        });
}

}  // namespace

void Start(const std::string& configUrl, float timeOutSeconds, std::function<void(bool)> onDone) {
    engine::Debug::Log("Content : configuration from " +
                       (configUrl.starts_with("file:") ? configUrl : engine::net::RedactUrl(configUrl)));
    AssetBundleConfigFileManager::Instance().DownloadConfigFile(
        configUrl, timeOutSeconds,
        [onDone = std::move(onDone)](bool success, const std::vector<std::string>& comments) mutable {
            engine::Debug::Log("Content : " + (comments.empty() ? std::string() : comments.front()));
            if (!success) {
                AssetBundleConfigFileManager::Instance().LoadOfflineConfigData(
                    [](bool offline, const std::vector<std::string>& why) {
                        engine::Debug::Log(offline
                                               ? "Content : using the saved configuration"
                                               : "Content : " + (why.empty() ? std::string() : why.front()));
                    });
            }
            DownloadGroup(std::move(onDone));
        });
}

}  // namespace ContentBoot
