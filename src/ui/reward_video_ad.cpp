#include "ui/reward_video_ad.h"

void RewardVideoAdController::RegisterEvents() {
    subs_.Reset();
    subs_ += EventManager::Instance()
                 .Subscribe<&RewardVideoAdController::OnIsAvailable, &RewardVideoAdController::OnShow>(this);
}

void RewardVideoAdController::OnIsAvailable(GameEvents::IsRewardVideoAdAvailableEvent& e) {
    if (e.callback) {
        e.callback(layer_ != nullptr && layer_->IsRewardVideoAvailable());
    }
}

void RewardVideoAdController::OnShow(GameEvents::ShowRewardVideoAdsEvent& e) {
    if (layer_ == nullptr) {
        if (e.callback) {
            e.callback(false);
        }
        return;
    }
    layer_->ShowRewardVideo(e.callback);
}
