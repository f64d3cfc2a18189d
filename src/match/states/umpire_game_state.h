#pragma once

#include <optional>
#include <vector>

#include "ball/records/ball_data.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"
#include "match/states/state_own_events.h"

namespace GameEvents {
class MarkerPlacementEvent;
namespace Ball {
class BallCompleted;
}
}  // namespace GameEvents
namespace GameEvents::InGameEvents {
class NotOutEvent;
class LbwChanceEvent;
class ForceOutEvent;
class ShouldTauntsBeCalculated;
}  // namespace GameEvents::InGameEvents

namespace GameLogic {

// The umpire signals the ball just completed: the signal comes from the ball's type, byes,
// wicket and runs and is played as the umpire-decision cutscene, whose end completes the state.
// It also decides whether a taunt or a third-umpire referral follows.
//
// Content fields: "isThirdUmpireDecision" (this instance only signals the third umpire),
// "shouldPlayThirdUmpireForOnce", "shouldDoTauntCalculation".
class UmpireGameState : public GameState {
public:
    void Configure(const engine::AssetFields& fields) override;
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void EndState();

    // The signals chosen for a ball, in order (only the first is played).
    std::vector<int> BuildSignals(const BallData& ball);

    bool isThirdUmpireDecision = false;
    bool shouldPlayThirdUmpireForOnce = false;
    bool shouldDoTauntCalculation = false;
    bool canRelayToThirdUmpireScreen = false;

    std::vector<int> listOfDec;
    int umpDecIndex = 0;
    int isLbw = 0;
    bool isLbwhit = true;
    GameConsts::WicketType originalWicketType = GameConsts::WicketType::None;
    int currentAvailableReviews = 0;
    std::vector<IActor*> actors;
    // The record of the ball last completed, until the next delivery is set up.
    std::optional<BallData> completedBall;

private:
    void PlaySignal(GameConsts::UmpireDecision decision);
    void OnNotOut(GameEvents::InGameEvents::NotOutEvent& e);
    void OnLbwChance(GameEvents::InGameEvents::LbwChanceEvent& e);
    void OnForceOut(GameEvents::InGameEvents::ForceOutEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    void OnShouldTauntsBeCalculated(GameEvents::InGameEvents::ShouldTauntsBeCalculated& e);

    // For the whole match (from Initalize) and while the state is active.
    EventManager::Subscriptions matchSubscriptions;
    EventManager::Subscriptions stateSubscriptions;
};

}  // namespace GameLogic
