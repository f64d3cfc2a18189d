#include "match/flow/cutscene_watch.h"

#include <cmath>
#include <string>

#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/flow/flow_events.h"

namespace GameLogic {

CutsceneWatch::CutsceneWatch() {
    using C = CutsceneWatch;
    subscriptions =
        EventManager::Instance().Subscribe<&C::OnPlay, &C::OnEnded, &C::OnPause, &C::OnResume>(this);
}

void CutsceneWatch::OnPlay(GameEvents::PlayCutsceneEvent& e) {
    float lengthMs = -1;
    Utils::EventAsync(
        GameEvents::GetCutsceneDurationEvent(e.cutsceneType, [&lengthMs](float ms) { lengthMs = ms; }));
    const bool known = std::isfinite(lengthMs) && lengthMs > 0;
    waiting = Wait{e.cutsceneType, known ? lengthMs / 1000.0f + kMarginSeconds : kUnknownLengthSeconds};
}

void CutsceneWatch::OnEnded(GameEvents::CutsceneEndedEvent& e) {
    if (waiting && waiting->type == e.cutsceneType) {
        waiting.reset();
    }
}

void CutsceneWatch::OnPause(GameEvents::PauseCutsceneEvent&) {
    if (waiting) {
        waiting->paused = true;
    }
}

void CutsceneWatch::OnResume(GameEvents::ResumeCutsceneEvent&) {
    if (waiting) {
        waiting->paused = false;
    }
}

void CutsceneWatch::Tick(float deltaSeconds, GameConsts::InGameStateType state) {
    if (!waiting || waiting->paused) {
        return;
    }
    waiting->elapsed += deltaSeconds;
    if (waiting->elapsed <= waiting->limit) {
        return;
    }
    const GameConsts::CutSceneType type = waiting->type;
    engine::Debug::LogWarning(std::string(GameConsts::EnumName(state)) + " : the cutscene " +
                              std::string(GameConsts::EnumName(type)) + " did not end within " +
                              std::to_string(static_cast<int>(std::lround(waiting->limit))) +
                              " s; ending it");
    waiting.reset();
    Utils::EventSync(GameEvents::CutsceneEndedEvent(type, true));
}

}  // namespace GameLogic
