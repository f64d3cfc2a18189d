#pragma once

#include <string>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "platform_services/ad_events.h"

// The advertisement waterfall: a screen's `ShowRewardedVideo` is remembered (what the reward is
// for) and the video asked of the advertisement layer; the layer's report that it was watched to
// its end (`RewardedVideoAdComplete`) comes back as `RewardedAdShown` for the remembered type, which
// the screen that asked grants. Made by the menu and the match scenes.
class WaterFallAdController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

    GameConsts::RewardedAdtypes rewardtype = GameConsts::RewardedAdtypes::None;
    std::string objectName;

private:
    void OnShowRewardedVideo(GameEvents::ShowRewardedVideo& e);
    void OnRewardedVideoAdComplete(GameEvents::RewardedVideoAdComplete& e);

    EventManager::Subscriptions subs_;
};
