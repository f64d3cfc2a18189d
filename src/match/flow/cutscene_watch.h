#pragma once

#include <optional>

#include "foundation/bus/event_manager.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

namespace GameLogic {

// A state that plays a cutscene waits for its end, which only the cutscene player sends. When
// that end does not come within the cutscene's authored length plus a margin (or a fixed wait
// when nobody tells the length, as while no cutscene player exists), the watch logs the state
// that was waiting and ends the cutscene itself, so the state goes on as after a skip.
// Game time counts (a paused game does not time out), and a paused cutscene does not count.
class CutsceneWatch {
public:
    static constexpr float kMarginSeconds = 2.0f;
    static constexpr float kUnknownLengthSeconds = 10.0f;

    CutsceneWatch();

    // The flow moved to another state: a cutscene the old state waited for is no longer awaited.
    void Forget() { waiting.reset(); }
    // Advances the watch by a frame of game time; `state` is the state that is waiting.
    void Tick(float deltaSeconds, GameConsts::InGameStateType state);

    bool IsWaiting() const { return waiting.has_value(); }
    // Seconds the awaited cutscene may take before the watch ends it.
    float Limit() const { return waiting ? waiting->limit : 0.0f; }

private:
    void OnPlay(GameEvents::PlayCutsceneEvent& e);
    void OnEnded(GameEvents::CutsceneEndedEvent& e);
    void OnPause(GameEvents::PauseCutsceneEvent& e);
    void OnResume(GameEvents::ResumeCutsceneEvent& e);

    struct Wait {
        GameConsts::CutSceneType type;
        float limit = 0;
        float elapsed = 0;
        bool paused = false;
    };
    std::optional<Wait> waiting;
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
