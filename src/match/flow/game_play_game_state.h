#pragma once

#include <memory>

#include "ball/records/play_control_types.h"
#include "foundation/bus/settings_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class BowlerRunCompletedEvent;
class BatHitEvent;
class PlayerGrabBallEvent;
class MarkerPlacementEvent;
class FielderAboutToCatch;
class FieldingPresetUIEvent;
namespace Ball {
class BallCompleted;
class BallReleaseEvent;
}  // namespace Ball
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class OnTeamSessionComplete;
class CanEndStateTrigger;
class BallCrossedBoundary;
class KeeperMissEvent;
class TriggerReviewEvent;
class ForceEndBallWithDelayEvent;
namespace AutoSession {
class StartAutoSessionEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

class SwitchingController;

// The match state GamePlay: one delivery from marker placement to the end of fielding. It walks
// the ball sub-states, tells the per-ball switch of every change, and completes itself when the
// ball is done unless the fielding side will end it.
class GamePlayGameState : public GameState, public IGamePlayState {
public:
    GamePlayGameState();
    ~GamePlayGameState() override;
    GamePlayGameState(const GamePlayGameState&) = delete;
    GamePlayGameState& operator=(const GamePlayGameState&) = delete;

    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void ChangeSubState(int subState) override;
    void ChangeSubStateToBatting() override;
    void ChangeSubStateToBowlerRun();
    void SetStartState();
    void EndState();

    GameConsts::GamePlayStateType CurrentSubState() const override { return currentState; }
    SwitchingController* switching() const { return switchingController.get(); }

    bool enableMiniCatch = true;
    GameConsts::GamePlayStateType currentState = GameConsts::GamePlayStateType::None;
    GameConsts::InputControlsType battingType = GameConsts::InputControlsType::Swipe;
    GameConsts::InputControlsType bowlingType = GameConsts::InputControlsType::Swipe;
    float timer = 0;
    bool tapMultiplayerTimer = false;
    bool isMultiplayer = false;
    bool bathitball = false;
    // This play state's ball has been completed (its data raised), called dead by a forced end,
    // and the state asked to end: a ball completed while its stroke still holds the state ends
    // it once the hold is over, and a forced end ends it whatever holds it.
    bool ballCompleted = false;
    bool ballCalledDead = false;
    bool stateEnded = false;
    float multiplayerBowlerDelay = 2;
    bool isOpponentReady = false;
    bool sessionJustStarted = false;
    // The innings' first ball was bowled while a cricketer still walked to the field set as it
    // began: the bowler runs in once all are there. Between balls a walk not done as he runs in
    // is finished where it aims (the players' manager).
    bool inningsFirstBall = false;
    bool bowlerRunWaits = false;

private:
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnStartAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent& e);
    void OnGameSettings(GameEvents::GameSettingsEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnCanEndState(GameEvents::InGameEvents::CanEndStateTrigger& e);
    void OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnForceEndBall(GameEvents::InGameEvents::ForceEndBallWithDelayEvent& e);
    // The stroke no longer holds the state: a ball already completed ends it now.
    void HoldOver();
    void OnFielderAboutToCatch(GameEvents::FielderAboutToCatch& e);
    void OnKeeperMiss(GameEvents::InGameEvents::KeeperMissEvent& e);
    void OnFieldingPresetUI(GameEvents::FieldingPresetUIEvent& e);
    void OnTriggerReview(GameEvents::InGameEvents::TriggerReviewEvent& e);

    bool InGamePlay() const;
    static bool FieldSettled();

    std::shared_ptr<GameEvents::GameSettingsEvent> settingsEvent;
    std::unique_ptr<SwitchingController> switchingController;
    EventManager::Subscription sessionSubscription;
    EventManager::Subscriptions stateSubscriptions;
};

}  // namespace GameLogic
