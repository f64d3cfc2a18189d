#pragma once

#include <optional>

#include "ball/records/ball_data.h"
#include "match/core/match_state_types.h"
#include "match/flow/game_state.h"
#include "match/scoring/session_events.h"

namespace GameEvents::Ball {
class BallCompleted;
}  // namespace GameEvents::Ball
namespace GameEvents::UI::InGame {
class UIInGameEvent;
}
namespace GameEvents {
class InGameStateEvent;
}

namespace GameLogic {

// Follows the play of a ball: has the scoring score the completed delivery it holds since
// BallCompleted (a call, not an event: only the moment is news to the scoring), then leaves a few
// frames later. A delivery is processed exactly once: other screen events during the state
// change nothing, and a revive replaces the delivery (ReviveBallDataEvent) instead of scoring
// it a second time.
//
// Content field: "canShowRevive" (default true), whether the completed ball is held for a revive.
class BallDataGameState : public GameState {
public:
    void Configure(const engine::AssetFields& fields) override;
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    bool canShowRevive = true;
    bool isReviveScreenRequired = false;
    int frameCounter = 0;
    GameConsts::InGameStateType CurrentState = GameConsts::InGameStateType::None;
    std::optional<BallData> ballData;

private:
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);

    // The held delivery has been handed to the scoring.
    bool processRequested = false;
    // For the whole match (from Initalize) and while the state is active.
    EventManager::Subscription matchSubscription;
    EventManager::Subscriptions stateSubscriptions;
};

}  // namespace GameLogic
