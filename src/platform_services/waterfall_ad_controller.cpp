#include "platform_services/waterfall_ad_controller.h"

#include "foundation/bus/utils.h"
#include "platform_services/reward_video_ad.h"

void WaterFallAdController::RegisterEvents() {
    subs_.Reset();
    subs_ += EventManager::Instance()
                 .Subscribe<&WaterFallAdController::OnShowRewardedVideo,
                            &WaterFallAdController::OnRewardedVideoAdComplete>(this);
}

void WaterFallAdController::OnShowRewardedVideo(GameEvents::ShowRewardedVideo& e) {
    rewardtype = e.rewardtype;
    objectName = e.ObjectName;
    // The layer may answer after this controller is gone: the answer travels on the bus, so
    // nothing here is reached late.
    Utils::EventAsync(GameEvents::ShowRewardVideoAdsEvent([](bool watched) {
        if (watched) {
            Utils::EventAsync(GameEvents::RewardedVideoAdComplete());
        }
    }));
}

void WaterFallAdController::OnRewardedVideoAdComplete(GameEvents::RewardedVideoAdComplete&) {
    Utils::EventAsync(GameEvents::RewardedAdShown(true, rewardtype));
}
