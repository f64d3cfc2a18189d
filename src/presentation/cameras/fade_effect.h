#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/bus/event_manager.h"
#include "match/flow/flow_events.h"

namespace engine::ui {
class Image;
}

namespace GameEvents {
class CutsceneEndedEvent;
class PlayCutsceneEvent;
class MissSixCatchEvent;
namespace InGameEvents {
class InitiateReplayEvent;
}
}  // namespace GameEvents

namespace Presentation {

// A white flash that fades off the match view at the presentation's cuts: a cutscene's start
// and end, a missed catch that went for six, a state that asks for it. It stays off through the
// LBW review and the run-out and stumping replays. The cover is the image of the descendant
// "FadeInOut".
class FadeEffect : public engine::Behaviour {
public:
    static constexpr float kCutFade = 1.0f;
    static constexpr float kLongFade = 1.5f;
    static constexpr float kHoldAfterFade = 1.0f;

    void Start() override;
    void Update() override;

    // A fade of `seconds`: full cover at once, clear after `seconds` of game time, the cover
    // switched off a second later. `switchOn` false only recolours a cover still on.
    void Fade(float seconds, bool switchOn);
    // Asked by a state (the assisted catch's and the umpire's ends).
    void OnFadeRequested() { Fade(kLongFade, true); }

    // Heard once a replay player plays the replays (a replay's start the fade hears would keep
    // the replay state waiting for one).
    bool hearsReplays = false;
    engine::ui::Image* FadeImage = nullptr;
    bool IsTriggered = false;
    bool LbwCutscene = false;

private:
    struct Running {
        float left = 0;   // alpha still to fall, = seconds of fade left
        float hold = -1;  // seconds until the cover goes off; -1 while fading
        bool done = false;
    };
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    void OnPlayCutscene(GameEvents::PlayCutsceneEvent& e);
    void OnMissSix(GameEvents::MissSixCatchEvent& e);
    void OnReplay(GameEvents::InGameEvents::InitiateReplayEvent& e);
    void SwitchImage(bool on);
    void Paint(float alpha);

    std::vector<Running> fades_;
    EventManager::Subscriptions subscriptions_;
    EventManager::Subscription replayStart_;
};

}  // namespace Presentation
