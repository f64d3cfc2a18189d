/*
 * Passes a completed ball on to the scoring and, when a revive is accepted, sends the corrected
 * ball after it. OnBallCompleted stores the ball and rearms processRequested; OnStateEnter spends
 * that flag, and the updates count frames until the state may end. The ball listener lives for the
 * match because the ball is completed before this state is entered, while the screen and state
 * listeners exist between RegisterEvents and UnRegisterEvents.
 */
#include "match/states/ball_data_game_state.h"

#include <any>

#include "ball/records/ball_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/session_events.h"

namespace GameLogic {

void BallDataGameState::Configure(const engine::AssetFields& fields) {
    GameState::Configure(fields);
    canShowRevive = fields.GetBool("canShowRevive", true);
}

void BallDataGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    isReviveScreenRequired = false;
    // A second Initalize must not subscribe twice.
    if (!matchSubscription.Active()) {
        matchSubscription = EventManager::Instance().Subscribe<&BallDataGameState::OnBallCompleted>(this);
    }
}

void BallDataGameState::RegisterEvents() {
    stateSubscriptions =
        EventManager::Instance().Subscribe<&BallDataGameState::OnUIInGame, &BallDataGameState::OnInGameState>(
            this);
}

void BallDataGameState::UnRegisterEvents() {
    stateSubscriptions.Reset();
}

void BallDataGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    frameCounter = 0;
    const bool tutorial = inGameManager != nullptr && inGameManager->GetHKIsInTutorial();
    if (!tutorial && !processRequested) {
        // Set before the event goes out, so entering again for the same ball, even during the
        // dispatch, cannot request scoring twice. In the tutorial the flag stays unset and nothing
        // is sent.
        processRequested = true;
        Utils::EventAsync(GameEvents::InGameEvents::ScoreHeldDeliveryEvent());
    }
}

void BallDataGameState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    ++frameCounter;
    // The fourth update is the earliest exit. While the last entered state is GamePlay the
    // condition stays false, and it is tested again on the next update.
    if (frameCounter >= 4 && CurrentState != GameConsts::InGameStateType::GamePlay &&
        inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void BallDataGameState::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    isReviveScreenRequired = false;
    // A new delivery: it is still to be handed over.
    processRequested = false;
    if (canShowRevive) {
        ballData = e.Balldata();
    } else {
        // Drops the previous ball as well, so a revive then finds nothing to change.
        ballData.reset();
    }
}

void BallDataGameState::OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e) {
    isReviveScreenRequired = false;
    if (!e.IsKeyExits("Revive")) {
        return;  // nothing to score again
    }
    // The pointer form of any_cast gives null for a value that is not a bool, where the other form
    // would throw.
    const bool* revive = std::any_cast<bool>(&e.parmaters().at("Revive"));
    if (revive == nullptr || !*revive || !ballData) {
        return;
    }
    if (ballData->wicketInfo->wicketType == GameConsts::WicketType::None) {
        return;  // nothing to revive
    }
    // With the wicket cleared in the held ball, a second revive for it stops at the check above.
    ballData->wicketInfo->wicketType = GameConsts::WicketType::None;
    ballData->ballType = GameConsts::BallType::Valid;
    // Whether the scoring has scored it yet is the scoring's to say.
    const bool scored = GameEvents::InGameEvents::IsHeldDeliveryScoredEvent::AskNow();
    Utils::EventAsync(GameEvents::Ball::ReviveBallDataEvent(*ballData, scored));
}

void BallDataGameState::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.operation == GameConsts::StateOperation::Enter) {
        CurrentState = e.stateType;
    }
}

}  // namespace GameLogic
