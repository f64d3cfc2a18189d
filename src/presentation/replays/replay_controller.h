#pragma once

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/core/match_state_types.h"
#include "match/flow/flow_events.h"
#include "presentation/replays/replay_player.h"

namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine

namespace GameEvents {
class PlayersLoaded;
class GameBallLoaded;
class InGameStateEvent;
class FSMSubStateEvent;
class BowlerRunStartedEvent;
class BowlerRunCompletedEvent;
class BatHitEvent;
class SkipCutsceneEvent;
class FieldingThrowEvent;
namespace Ball {
class BallReleaseEvent;
}
namespace InGameEvents {
class BallCrossedWicket;
class BatsmanMissedShotOnValidTimingEvent;
class WicketFallEvent;
class BallCrossedBoundary;
class LbwEvent;
class InitiateReplayEvent;
class ReplayCameraSequenceEnded;
class ReplayTriggerHitEvent;
class GetReplayStandInsEvent;
class GetReplayTimeScaleBeforeEvent;
}  // namespace InGameEvents
class BallCrossedInnerCircle;
}  // namespace GameEvents

namespace Presentation::Replays {

// Turns the match into replays: has the match's recording keep the cricketers' and the ball's
// poses, starts a timeline on it at each delivery, leaves a marker for each moment a replay may want (the
// run-up, the release, the hit, the boundary, the throw), and, when the match flow asks for a replay, plays
// that replay kind's stretch of the recording with its time scales. The replay camera films it; the objects
// are put in their replayed pose only for the picture (see ReplayPlayer).
class ReplayController : public IController {
public:
    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    ReplayPlayer& player() { return player_; }
    // The match ball, posed after the cricketers (it rides in their hands); `moving` is what
    // moves it in the live match.
    void AddBall(engine::Transform* ball, engine::Behaviour* moving);
    ReplayKind replayType = ReplayKind::DotBall;
    // The delivery hit the pad in line: its replay is an LBW review's.
    bool LbwReplay = false;
    GameConsts::InGameStateType currentState = GameConsts::InGameStateType::None;

private:
    void Hook();
    void Unhook();
    void MoveStandIns();
    // Starts the delivery's recording, once a delivery.
    void RecordDelivery();

    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnBallLoaded(GameEvents::GameBallLoaded& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent& e);
    void OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent& e);
    void OnRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnMiss(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent& e);
    void OnWicket(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnInnerCircle(GameEvents::BallCrossedInnerCircle& e);
    void OnStumpsLine(GameEvents::InGameEvents::BallCrossedWicket& e);
    void OnThrow(GameEvents::FieldingThrowEvent& e);
    void OnLbw(GameEvents::InGameEvents::LbwEvent& e);
    void OnInitiateReplay(GameEvents::InGameEvents::InitiateReplayEvent& e);
    void OnReplayTrigger(GameEvents::InGameEvents::ReplayTriggerHitEvent& e);
    void OnCameraSequenceEnded(GameEvents::InGameEvents::ReplayCameraSequenceEnded& e);
    void OnStandIns(GameEvents::InGameEvents::GetReplayStandInsEvent& e);
    void OnTimeScaleBefore(GameEvents::InGameEvents::GetReplayTimeScaleBeforeEvent& e);
    void OnSkip(GameEvents::SkipCutsceneEvent& e);

    ReplayPlayer player_;
    Recording::PoseTrack* ball_ = nullptr;
    Recording::PoseTrack* bowler_ = nullptr;
    engine::GameObject* ballStandIn_ = nullptr;
    engine::GameObject* bowlerStandIn_ = nullptr;
    int showHook_ = -1, restoreHook_ = -1;
    // The delivery under way has its recording (begun at its run-up).
    bool deliveryRecorded_ = false;
    EventManager::Subscriptions subscriptions_;
};

}  // namespace Presentation::Replays
