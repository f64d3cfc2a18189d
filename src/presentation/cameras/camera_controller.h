#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_types.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "presentation/cameras/camera_manager.h"
#include "presentation/replay_events.h"

namespace engine::json {
class Value;
}

namespace GameEvents {
class GetCurrentCameraEvent;
class GameCamerasLoaded;
class InGameStateEvent;
class FSMSubStateEvent;
class AISpecialCatch;
class CatchCompleteEvent;
class EdgeCatchEvent;
class MarkerPlacementEvent;
class PlayCutsceneEvent;
namespace InGameEvents {
class BatsmanStartRunEvent;
class InitiateReplayEvent;
class ReplayTriggerHitEvent;
class ReplayButtonEvent;
class MatchDataAfterBallCompleteEvent;
class BallCrossedAdBanner;
class AssistCatchEvent;
class BattingStyleParameters;
namespace MiniCatch {
class MiniCatchGameCompletedEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Presentation {

class FreeCamera;
class ThirdPersonCamera;

// The replay camera's shots for each replay kind (content, "CommonResources/ReplayCameraSequences").
struct ReplayCameraSequences {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/ReplayCameraSequences";
    std::vector<std::vector<GameConsts::ReplayCameraState>> sequences;
    bool Read(const engine::json::Value& asset, std::string& error);
};

// Decides which camera films each moment of the match: the broadcast camera's shots through the
// match flow, the ball-following camera once a stroke's follow delay has passed on the wall clock,
// the replay camera for replays, and the orthographic view while the batsmen run.
class CameraController : public IController {
public:
    // Replays are filmed where a replay player steps the replay camera through them (the match's
    // loading has one); without it the controller does not hear a replay's start, and the replay
    // state goes on without one.
    explicit CameraController(bool filmsReplays = false) : filmsReplays_(filmsReplays) {}

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    CameraManager* cameraManager() { return cameraManager_.get(); }

    bool isWrongCatch = false;
    bool enableFollowObject = true;
    bool AssistCatchOngoing = false;
    GameConsts::EdgeType edge = GameConsts::EdgeType::None;
    GameConsts::InGameStateType currentState = GameConsts::InGameStateType::None;
    std::optional<GameEvents::FreeCameraFollowObjectEvent> followObjectEvent;
    float delayTime = 0.5f;
    std::int64_t delayTimer = 0;
    bool followEnabled = false;
    // From the ball's completion to the next run-up: no follow request takes the picture.
    bool deadBall = false;
    ReplayCameraSequences replaySequences;

private:
    FreeCamera* Free() const;
    ThirdPersonCamera* Replay() const;
    void SetCamera(GameConsts::CameraStates kind, int state, int sub, float variation);
    void ChaseFollowObject(const GameEvents::FreeCameraFollowObjectEvent& e);
    void AskForJoysticks();

    void OnGetCurrentCamera(GameEvents::GetCurrentCameraEvent& e);
    void OnCamerasLoaded(GameEvents::GameCamerasLoaded& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnFollow(GameEvents::FreeCameraFollowObjectEvent& e);
    void OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    void OnInitiateReplay(GameEvents::InGameEvents::InitiateReplayEvent& e);
    void OnReplayTrigger(GameEvents::InGameEvents::ReplayTriggerHitEvent& e);
    void OnReplayButton(GameEvents::InGameEvents::ReplayButtonEvent& e);
    void OnBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnCatchResult(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnPlayCutscene(GameEvents::PlayCutsceneEvent& e);
    void OnAdBanner(GameEvents::InGameEvents::BallCrossedAdBanner& e);
    void OnAISpecialCatch(GameEvents::AISpecialCatch& e);
    void OnCatchComplete(GameEvents::CatchCompleteEvent& e);
    void OnEdgeCatch(GameEvents::EdgeCatchEvent& e);
    void OnAssistCatch(GameEvents::InGameEvents::AssistCatchEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnBattingStyle(GameEvents::InGameEvents::BattingStyleParameters& e);

    bool filmsReplays_ = false;
    std::unique_ptr<CameraManager> cameraManager_;
    EventManager::Subscriptions subscriptions_;
    EventManager::Subscription replayStart_;
};

// Answers the replay screen's joystick request with none until that screen exists, so a replay
// camera never waits on an unanswered request.
class ReplayJoysticksStandIn : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subscriptions_.Reset(); }

private:
    EventManager::Subscription subscriptions_;
};

}  // namespace Presentation
