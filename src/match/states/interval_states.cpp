/*
 * States for the breaks between balls, and the automatic innings. CutsceneGameState gives the
 * common course: play on entry, wait for the end of the same cutscene type, complete the state;
 * derived states change the parameters or what happens at the end. The rain state uses this to
 * chain several cutscenes over several entries, while the automatic innings plays none and waits
 * for balls and a completion event.
 */
#include "match/states/interval_states.h"

#include <string>
#include <utility>

#include "ball/records/ball_events.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/session_events.h"
#include "match/states/state_own_events.h"

namespace GameLogic {

namespace IGE = GameEvents::InGameEvents;

// ---- CutsceneGameState ----

void CutsceneGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    Play(Parameters());
}

// The `queued` flag picks the way of sending: EventSync takes the event over when it is set,
// EventAsync sends it otherwise. Go by the flag, not by the names of the two calls.
void CutsceneGameState::Play(std::vector<std::any> parameters) const {
    GameEvents::PlayCutsceneEvent play(cutsceneType, std::move(parameters));
    if (queued) {
        Utils::EventSync(std::move(play));
    } else {
        Utils::EventAsync(play);
    }
}

void CutsceneGameState::RegisterEvents() {
    cutsceneSubscription = EventManager::Instance().Subscribe<&CutsceneGameState::OnCutsceneEnded>(this);
}

void CutsceneGameState::UnRegisterEvents() {
    cutsceneSubscription.Reset();
}

void CutsceneGameState::EndState() {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

// Ends of other cutscenes are ignored, so a late end from an earlier state does not complete this
// one.
void CutsceneGameState::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    if (e.cutsceneType == cutsceneType) {
        OnOwnCutsceneEnded();
    }
}

// ---- the situation cutscenes ----

void AssistCatchGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    CutsceneGameState::OnStateExit(animator, stateInfo, layerIndex);
    Utils::EventAsync(IGE::FadeEffectEvent(true));
}

void DrinksBreakGameState::Configure(const engine::AssetFields& fields) {
    CutsceneGameState::Configure(fields);
    isBatsmanDrinksBreak = fields.GetBool("isBatsmanDrinksBreak", false);
}

std::vector<std::any> DrinksBreakGameState::Parameters() const {
    return {std::any(std::string(isBatsmanDrinksBreak ? "Batsman" : "Bowler"))};
}

// ---- rain ----

void RainInterruptionGameState::OnStateEnter(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    // Calls GameState directly and not CutsceneGameState, whose entry would play a cutscene of its
    // own in addition to the one chosen by index.
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    engine::Debug::LogDebug("RAUB ");
    Play({std::any(index)});
    if (index == 0 || index == 2) {
        Utils::EventSync(GameEvents::CreateRainEffect(true));
    }
    if (index == 2) {
        Utils::EventSync(GameEvents::CreateLightingEffect());
    }
    // From here on index is one ahead of the cutscene on screen, and the end handler counts on
    // that. It is not reset on entry, so the next rain break carries on from it.
    ++index;
}

// The lambda writes to a local by reference, so the answer must come during TriggerEvent. Without
// an answer the result is false, as in a first innings.
bool RainInterruptionGameState::InTheChase() {
    bool second = false;
    EventManager::Instance().TriggerEvent(
        IGE::IsSecondSessionEvent([&second](bool isSecond) { second = isSecond; }));
    return second;
}

// Starting at index 0, the first entry plays 0 and completes at index 1, and the second plays 1
// and completes at 2. The third plays 2, then 3 and 4 without leaving the state, and at index 5
// either lets the chase go on or stops the match. Both of these set index back to 0, so the round
// can begin again.
void RainInterruptionGameState::OnOwnCutsceneEnded() {
    if (index == 1 || index == 2) {
        if (inGameManager != nullptr) {
            inGameManager->SetHKBallIntervalCutScenesState(99);
        }
        EndState();
    } else if (index == 3 || index == 4) {
        Play({std::any(index)});
        ++index;
    } else if (index == 5 && InTheChase()) {
        // Rain ends a first innings and sets the chase its target; the chase is played out.
        if (inGameManager != nullptr) {
            inGameManager->SetHKBallIntervalCutScenesState(99);
        }
        index = 0;
        EndState();
    } else if (index == 5) {
        engine::Debug::LogDebug("RAINNN INTERRUPTION");
        if (inGameManager != nullptr) {
            inGameManager->SetHKBallIntervalCutScenesState(10);
            inGameManager->SetHKInitialPlayersSelected(true);
        }
        Utils::EventAsync(IGE::RandomCutsceneUIEvent(kMatchStoppedScreen));
        index = 0;
        EndState();
    } else {
        if (index > 5) {
            index = 0;
        }
        EndState();
    }
}

// ---- the automatic innings ----

void AutoSessionState::Configure(const engine::AssetFields& fields) {
    GameState::Configure(fields);
    const float delay = fields.GetFloat("delayPerBall", delayPerBall);
    // A negative delay is logged and the value held before stays in force.
    if (delay >= 0) {
        delayPerBall = delay;
    } else {
        engine::Debug::LogError("AutoSessionState : negative delayPerBall");
    }
}

void AutoSessionState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    sinceLastBall = 0;
    Utils::EventSync(IGE::AutoSession::ProcessAutoSession(delayPerBall));
}

void AutoSessionState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateUpdate(animator, stateInfo, layerIndex);
    // Once the limit is passed the counter stays above it, so the completion below is not sent
    // again in the frames before the graph moves on.
    if (sinceLastBall > kNoBallSeconds) {
        return;  // already ended; the transition is on its way
    }
    sinceLastBall += engine::Time::deltaTime();
    if (sinceLastBall > kNoBallSeconds && inGameManager != nullptr) {
        engine::Debug::LogWarning("AutoSession : no ball in " +
                                  std::to_string(static_cast<int>(kNoBallSeconds)) +
                                  " s of game time; ending the automatic innings");
        inGameManager->CompleteCurrentState();
    }
}

void AutoSessionState::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&AutoSessionState::OnAutoSessionCompleted, &AutoSessionState::OnBallCompleted>(this);
}

void AutoSessionState::UnRegisterEvents() {
    subscriptions.Reset();
}

// Each completed ball restarts the wait, so the limit applies to the gap between two balls and not
// to the length of the innings.
void AutoSessionState::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    sinceLastBall = 0;
}

void AutoSessionState::OnAutoSessionCompleted(IGE::AutoSession::OnAutoSessionCompleted&) {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

}  // namespace GameLogic
