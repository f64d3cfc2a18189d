/*
 * Runs the cover image's alpha as a list of timed fades: event handlers push entries through Fade,
 * and Update counts each one down, repaints the image and later switches it off. Two flags steer
 * the handlers: LbwCutscene keeps the image off until a different cutscene plays, and IsTriggered
 * stops a cutscene start from adding another fade after a missed six. Start has to find the image
 * first; without one, painting and switching do nothing.
 */
#include "presentation/cameras/fade_effect.h"

#include <algorithm>

#include "ball/records/ball_controller_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "match/core/flag_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

namespace Presentation {

namespace {

using GameConsts::CutSceneType;

// For these kinds OnCutsceneEnded returns early, so besides adding no fade it also leaves
// IsTriggered as it was.
bool EndsWithoutFade(CutSceneType t) {
    switch (t) {
        case CutSceneType::BatsmanIntro:
        case CutSceneType::BatsmanGettingReady:
        case CutSceneType::BatsmanExit:
        case CutSceneType::BowlingTeamCelebration:
        case CutSceneType::BowlerPractice:
        case CutSceneType::BatsmanTaunt:
        case CutSceneType::PlayerTaunts:
        case CutSceneType::Cheerleader:
        case CutSceneType::MatchIntro:
            return true;
        default:
            return false;
    }
}

constexpr int kRunoutReplay = 4;
constexpr int kStumpingReplay = 8;

}  // namespace

void FadeEffect::Start() {
    if (engine::GameObject* cover = gameObject()->FindChild("FadeInOut", true)) {
        FadeImage = cover->GetComponent<engine::ui::Image>();
    }
    subscriptions_ =
        EventManager::Instance()
            .Subscribe<&FadeEffect::OnCutsceneEnded, &FadeEffect::OnPlayCutscene, &FadeEffect::OnMissSix>(
                this);
    // hearsReplays is read only here, so it has to be set before Start runs.
    if (hearsReplays) {
        replayStart_ = EventManager::Instance().Subscribe<&FadeEffect::OnReplay>(this);
    }
}

void FadeEffect::SwitchImage(bool on) {
    if (FadeImage != nullptr) {
        FadeImage->gameObject()->SetActive(on);
    }
}

void FadeEffect::Paint(float alpha) {
    if (FadeImage != nullptr) {
        FadeImage->SetColor(engine::Color(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)));
    }
}

void FadeEffect::Fade(float seconds, bool switchOn) {
    if (FadeImage == nullptr) {
        return;
    }
    if (switchOn && !LbwCutscene) {
        SwitchImage(true);
    }
    // The seconds double as the starting alpha, which Paint clamps: a 1.5 second fade stays opaque
    // for 0.5 seconds, then falls from 1 to 0 over the last second.
    fades_.push_back({seconds, -1, false});
    Paint(seconds);
}

void FadeEffect::Update() {
    if (LbwCutscene && FadeImage != nullptr && FadeImage->gameObject()->activeSelf()) {
        SwitchImage(false);
    }
    const float dt = engine::Time::deltaTime();
    // Overlapping fades keep their own clocks; when two paint in one frame, the later entry's
    // alpha is the one left.
    for (Running& f : fades_) {
        if (f.hold < 0) {
            f.left -= dt;
            if (f.left > 0) {
                Paint(f.left);
            } else {
                Paint(0);
                f.hold = kHoldAfterFade;
            }
        } else {
            f.hold -= dt;
            if (f.hold <= 0) {
                SwitchImage(false);
                f.done = true;
            }
        }
    }
    // Finished entries are removed after the loop, since erasing inside it would invalidate its
    // iterators.
    std::erase_if(fades_, [](const Running& f) { return f.done; });
}

void FadeEffect::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    if (EndsWithoutFade(e.cutsceneType)) {
        return;
    }
    Fade(kCutFade, false);
    IsTriggered = false;
}

void FadeEffect::OnPlayCutscene(GameEvents::PlayCutsceneEvent& e) {
    if (e.cutsceneType == CutSceneType::LBWReplayGameState) {
        LbwCutscene = true;
        SwitchImage(false);
        return;
    }
    LbwCutscene = false;
    if (!IsTriggered) {
        Fade(kCutFade, true);
    }
}

void FadeEffect::OnMissSix(GameEvents::MissSixCatchEvent&) {
    IsTriggered = true;
    Fade(kCutFade, false);
}

void FadeEffect::OnReplay(GameEvents::InGameEvents::InitiateReplayEvent& e) {
    if (e.replayType == kRunoutReplay || e.replayType == kStumpingReplay) {
        SwitchImage(false);
    }
}

}  // namespace Presentation
