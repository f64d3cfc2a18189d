#pragma once

#include <memory>

#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "data/records/player_enums.h"
#include "engine/core/callback_scope.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/i_controller.h"
#include "match/core/match_state_types.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "play/ball/edge_table.h"

namespace engine {
class GameObject;
}
namespace GameEvents {
class GameBallLoaded;
class GroundDataEvent;
class StumpIntializedEvent;
class MarkerPlacementEvent;
class InGameSettingsEvent;
class SpeedMultiplierEvent;
class ShotTimingTrigger;
class BowlerRunStartedEvent;
class BatHitEvent;
class BallStateEvent;
class GetBallTransformEvent;
class PlayerGrabBallEvent;
class FieldingThrowEvent;
class CelebrationThrowEvent;
class AssistThrowEvent;
class BallCollisionEvent;
class InGameStateEvent;
class PlayCutsceneEvent;
class SkipCutsceneEvent;
class TweakableCustomParamater;
class FreeCameraFollowObjectEvent;
class CachCallEvent;
namespace Ball {
class BallReleaseEvent;
}
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class MatchDataAfterBallCompleteEvent;
class SkillUpdateEvent;
class MiniCatchTutorialEvent;
class KeeperMissEvent;
class FielderMissedCatchEvent;
class BallCrossedBoundary;
class OnTeamSessionComplete;
class ReplayCameraSequenceEnded;
namespace MiniCatch {
class MiniCatchGameCompletedEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents
namespace GameLogic {
class MatchData;
}

namespace ControlLayer {

// The match ball's owner. The staged loading adds it before the ball is built; from the ball's
// announcement on it gives the ball the ground, turns the bowling settings into swing, launches
// each delivery at the bowler's release with its flight time, puts the ball into hands and takes
// it out again (catches, takes, drops, throws, misses), launches a bat hit by direction, timing
// and stroke power (edges to the slips), and asks the camera to follow. Nothing else moves the
// ball: the rest of the match raises events.
class BallController : public IController {
public:
    BallController();
    ~BallController() override;

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void AttachToPlayer(engine::Transform* player);
    CricketBall* Ball() const { return actualBall.Get(); }

    // The equipped ball's texture: "Inventory/Ball/Ball_" and its id in bundle "InventoryData";
    // an id the catalogue has no texture for falls back to the default ball's.
    static constexpr int kDefaultBallId = 0;
    static constexpr const char* kBallTextureBundle = "InventoryData";
    static constexpr const char* kBallTexturePath = "Inventory/Ball/Ball_";

    // ---- delivery ----
    bool CatchTutorial = false;
    // A marker was placed since the last bat hit; a release without it is ignored.
    bool MarkerPlaced = false;
    engine::Vector3 markerPosition;
    bool isBowlerSpinType = false;
    float SpeedMultiplier = 0;
    // The side bowling at the user is of the first rank (its deliveries come faster).
    bool strongOpponent = false;
    float SwingAmount = 0;
    float skill = 75;
    float batsmanSkill = 75;
    bool IsUserBatting = false;
    // The texture id applied to the ball at the innings start; -1 before any.
    int appliedBallId = -1;
    GameConsts::InGameStateType currentState = GameConsts::InGameStateType::None;
    engine::Ref<engine::Transform> WristTransform;
    engine::Ref<engine::Transform> bowlerTransform;

    // ---- ground ----
    float singleRadius = 12;
    float doubleRadius = 20;
    float trippleRadius = 26;
    float fourRadius = 38;
    engine::Vector3 groundCenter;
    engine::Vector3 stumpsCenter{0, 0.2f, 4.36f};

    // ---- the hit ----
    float ShotTimingTrigger = 0;
    float HighestDistance = 0;
    bool BatHitBatsman = false;
    bool ballCrossedInnerCircle = false;
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;
    GameConsts::SwipeDirection swipeDirection = GameConsts::SwipeDirection::None;
    int EdgeResetCounter = 0;
    bool EdgeCatchChance = false;
    bool EdgeChanceTriggered = false;
    EdgeTable edges;

    // The launch of a stroke, worked out from the hit (the direction turned by the swipe, the
    // distance and time by power, timing and the field): where it first comes down and when.
    struct ShotLaunch {
        engine::Vector3 target;
        float time = 0;
        engine::Vector3 direction;
    };

private:
    void OnGameBallLoaded(GameEvents::GameBallLoaded& e);
    void OnGroundData(GameEvents::GroundDataEvent& e);
    void OnStumpInitialized(GameEvents::StumpIntializedEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnTeamSessionStartedSecond(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchDataAfterBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnSpeedMultiplier(GameEvents::SpeedMultiplierEvent& e);
    void OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void OnShotTimingTrigger(GameEvents::ShotTimingTrigger& e);
    void OnMiniCatchTutorial(GameEvents::InGameEvents::MiniCatchTutorialEvent& e);
    void OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnBallState(GameEvents::BallStateEvent& e);
    void OnGetBallTransform(GameEvents::GetBallTransformEvent& e);
    void OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent& e);
    void OnFieldingThrow(GameEvents::FieldingThrowEvent& e);
    void OnCelebrationThrow(GameEvents::CelebrationThrowEvent& e);
    void OnAssistThrow(GameEvents::AssistThrowEvent& e);
    void OnKeeperMiss(GameEvents::InGameEvents::KeeperMissEvent& e);
    void OnFielderMissedCatch(GameEvents::InGameEvents::FielderMissedCatchEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnMiniCatchGameCompleted(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnPlayCutscene(GameEvents::PlayCutsceneEvent& e);
    void OnSkipCutscene(GameEvents::SkipCutsceneEvent& e);
    void OnReplayCameraSequenceEnded(GameEvents::InGameEvents::ReplayCameraSequenceEnded& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
#ifdef CRICKET_DEVELOPER_TOOLS
    void OnTweak(GameEvents::TweakableCustomParamater& e);
#endif

    void ReadMatchData(const GameLogic::MatchData* data);
    void ApplyBallTexture();
    void SetBowlingSideStumps(const engine::Vector3& center, const engine::Vector3& size);
    // Queues the camera's follow of the ball (or `follow`).
    void FollowBall(engine::Transform* follow, const engine::Vector3* direction, float reactionTime,
                    bool isPowerShot, bool setRadius);

    engine::Ref<CricketBall> actualBall;
    std::unique_ptr<GameEvents::FreeCameraFollowObjectEvent> cameraFollowEvent;
    std::unique_ptr<GameEvents::CachCallEvent> cachCallEvent;
    engine::Ref<engine::GameObject> followTransformAfterCatch;
    engine::Ref<engine::GameObject> shadowObject;
    bool bowlerIsRightHanded = true;
    // The bowler's stumps' own box, before the delivery and the throws resize it.
    engine::Vector3 bowlingStumpsSize;
    // Answers that arrive after the controller is gone do nothing.
    engine::CallbackScope callbacks;
    EventManager::Subscriptions subscriptions;
};

// The shot launch of one stroke, as the controller makes it (exposed for its tests): the edge
// bookkeeping is read and written on `controller`.
BallController::ShotLaunch WorkOutShotLaunch(BallController& controller, const GameEvents::BatHitEvent& hit,
                                             const engine::Vector3& contactPoint);

// The developer's rewrites of the ball's tuning (key 1 time scale, 2 and 3 top and bottom speed,
// 4 swing): the get form answers (key, value, min, max), the set form writes. Listened to only in
// builds with the developer tools.
void DeveloperBallTweak(CricketBall& ball, GameEvents::TweakableCustomParamater& e);

}  // namespace ControlLayer
