#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"

// Rewarded videos as the screens ask for them: whether one is ready, and show one. The screens
// speak only these two requests; the advertisement layer behind them is an interface.
namespace GameEvents {

class IsRewardVideoAdAvailableEvent : public EventManager::GameEvent {
    GAME_EVENT(IsRewardVideoAdAvailableEvent)
public:
    using CallbackFn = std::function<void(bool)>;
    explicit IsRewardVideoAdAvailableEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// The callback hears true only when the video was watched to its end.
class ShowRewardVideoAdsEvent : public EventManager::GameEvent {
    GAME_EVENT(ShowRewardVideoAdsEvent)
public:
    using CallbackFn = std::function<void(bool)>;
    explicit ShowRewardVideoAdsEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

}  // namespace GameEvents

// An advertisement network's rewarded videos.
class IRewardVideoAdLayer {
public:
    virtual ~IRewardVideoAdLayer() = default;
    virtual bool IsRewardVideoAvailable() = 0;
    // Plays a video; `completed` is called once, true when it was watched to its end.
    virtual void ShowRewardVideo(std::function<void(bool completed)> completed) = 0;
};

// The build's own stand-in for a network: every video is ready and watched to its end when
// `grants`, none is ready otherwise.
class LocalRewardVideoAdLayer : public IRewardVideoAdLayer {
public:
    explicit LocalRewardVideoAdLayer(bool grants) : grants_(grants) {}
    bool IsRewardVideoAvailable() override { return grants_; }
    void ShowRewardVideo(std::function<void(bool)> completed) override {
        if (completed) {
            completed(grants_);
        }
    }

private:
    bool grants_;
};

// The stand-in's setting, `{"localRewardVideo": "grant"}` or `"refuse"` (content/settings/ads.json):
// whether it grants; none, with `error` set, for any other text.
std::optional<bool> ReadLocalRewardVideoGrants(std::string_view jsonText, std::string& error);

// Answers the screens' two video requests from an advertisement layer.
class RewardVideoAdController : public IController {
public:
    explicit RewardVideoAdController(std::unique_ptr<IRewardVideoAdLayer> layer) : layer_(std::move(layer)) {}
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

private:
    void OnIsAvailable(GameEvents::IsRewardVideoAdAvailableEvent& e);
    void OnShow(GameEvents::ShowRewardVideoAdsEvent& e);

    std::unique_ptr<IRewardVideoAdLayer> layer_;
    EventManager::Subscriptions subs_;
};
