/*
 * Holds the match while a screen is up and completes the current state once it is answered.
 * UIGameState walks steps 1 to 5 from its entry, stops at the first one whose conditions hold, and
 * takes up the walk again on each answer; with no step left it completes. The other states show no
 * sequence and complete on the one event they subscribe to. All of them finish through the
 * InGameManager, and without one they do nothing on an answer.
 */
#include "match/states/screen_states.h"

#include "ball/records/ball_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/states/state_events.h"
#include "match/states/state_own_events.h"

namespace GameLogic {

namespace IGE = GameEvents::InGameEvents;
using GameEvents::UI::InGame::UIInGameEvent;

// ---- UIGameState ----

void UIGameState::Configure(const engine::AssetFields& fields) {
    // A field the asset leaves out reads as false: both selection screens are then off and the
    // innings summary is on.
    GameState::Configure(fields);
    canShowBatsmanSelection = fields.GetBool("canShowBatsmanSelection", false);
    canShowBowlingSelection = fields.GetBool("canShowBowlingSelection", false);
    skipSessionEnd = fields.GetBool("skipSessionEnd", false);
}

void UIGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
}

void UIGameState::RegisterScreenEvents() {
    screenSubscription = EventManager::Instance().Subscribe<&UIGameState::OnUIInGame>(this);
}

void UIGameState::UnRegisterScreenEvents() {
    screenSubscription.Reset();
}

// Subscribes before walking, so the first screen's answer is heard, and starts from 0 again
// because a state can be entered many times. If no step holds, the walk completes the state within
// this call.
void UIGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                               int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    RegisterScreenEvents();
    currentSubState = 0;
    ChangeLocalSubState();
}

void UIGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                              int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    // Answers meant for later states must not move this walk.
    UnRegisterScreenEvents();
}

// Reads the manager's flags at the moment a step is tried, so a flag changed while an earlier
// screen was up still counts. Steps 3 and 4 exclude each other, as one needs the user batting and
// the other not. Without a manager no step holds and the walk runs straight to its end.
bool UIGameState::StepHolds(int step) const {
    const InGameManager* m = inGameManager;
    if (m == nullptr) {
        return false;
    }
    switch (step) {
        case 1:
            return m->GetHKMatchComplete();
        case 2:
            return m->GetHKSessionComplete() && !skipSessionEnd;
        case 3:
            return canShowBatsmanSelection && (m->GetHKPlayerOut() || m->GetHKInitialPlayersSelected()) &&
                   m->GetHKIsUserBatting();
        case 4:
            return canShowBowlingSelection && m->GetHKOverComplete() && !m->GetHKIsUserBatting();
        case 5:
            return m->GetHKChallengeInfo();
        default:
            return false;
    }
}

// Advances the counter before testing, so currentSubState names the step on show. Example: an over
// ends with the user bowling and bowler selection on. Steps 1 to 3 fail, step 4 is shown and the
// call returns. The answer tries step 5; if that fails too, the next pass finds 5, leaves the
// counter at 6 and completes.
void UIGameState::ChangeLocalSubState() {
    while (true) {
        const int s = currentSubState;
        currentSubState = s + 1;
        if (s == 5) {
            EndState();
            return;
        }
        // Raised for each step tried, including those passed over, so the letterbox is sent away
        // even when no screen follows.
        Utils::EventAsync(GameEvents::ToggleLetterBoxEvent(false, 1.0f));
        const int step = currentSubState;
        if (!StepHolds(step)) {
            continue;
        }
        ChangeSubState(step);
        if (step == 4) {
            engine::Debug::LogDebug("BOWLER SELECTIOn");
            Utils::EventAsync(IGE::BallIntervalEvent(true));
        }
        return;
    }
}

void UIGameState::EndState() {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void UIGameState::OnUIInGame(UIInGameEvent&) {
    if (currentSubState > 5) {
        return;  // already completed; the graph has not moved on yet
    }
    // Answering the result or the innings summary completes the state at once. The steps after it
    // are not tried, even if their conditions hold.
    if (IgnoreOtherScreens()) {
        EndState();
        return;
    }
    ChangeLocalSubState();
}

// ---- the waiting states ----

void ScreenAnswerGameState::RegisterEvents() {
    subscription = EventManager::Instance().Subscribe<&ScreenAnswerGameState::OnUIInGame>(this);
}

void ScreenAnswerGameState::UnRegisterEvents() {
    subscription.Reset();
}

// The point where a derived state adds to the answer; the event itself is not passed on, because
// its content does not matter.
void ScreenAnswerGameState::OnAnswered() {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void ScreenAnswerGameState::OnUIInGame(UIInGameEvent&) {
    OnAnswered();
}

void ManhattanGraphGameState::OnStateEnter(engine::Animator& animator,
                                           const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    ScreenAnswerGameState::OnStateEnter(animator, stateInfo, layerIndex);
    Utils::EventAsync(IGE::ManhattanTrigger(true));
}

// Completes first and then queues the lowering of the graph.
void ManhattanGraphGameState::OnAnswered() {
    ScreenAnswerGameState::OnAnswered();
    Utils::EventAsync(IGE::ManhattanTrigger(false));
}

void FieldingPresetsState::RegisterEvents() {
    subscription = EventManager::Instance().Subscribe<&FieldingPresetsState::OnConfirmed>(this);
}

void FieldingPresetsState::UnRegisterEvents() {
    subscription.Reset();
}

void FieldingPresetsState::OnStateEnter(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    ChangeSubState(0);
    Utils::EventAsync(GameEvents::FieldPresetStateEvent(GameConsts::FieldPresetEventType::OnSateEnter));
}

void FieldingPresetsState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    // Sent on any exit, not just after a confirmation, so each entry event is matched by an exit
    // event.
    Utils::EventAsync(GameEvents::FieldPresetStateEvent(GameConsts::FieldPresetEventType::OnStateExit));
}

void FieldingPresetsState::OnConfirmed(GameEvents::FieldingPresetConfirmedEvent&) {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void PlayingPlayerListState::RegisterEvents() {
    subscription = EventManager::Instance().Subscribe<&PlayingPlayerListState::OnComplete>(this);
}

void PlayingPlayerListState::UnRegisterEvents() {
    subscription.Reset();
}

void PlayingPlayerListState::OnComplete(GameEvents::CompletePlayerListStateEvent&) {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

}  // namespace GameLogic
