#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ball/records/ball_types.h"
#include "cricketers/ai_controller.h"
#include "cricketers/fielder.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/math/vector3.h"
#include "match/core/delivery_events.h"
#include "match/core/match_state_types.h"

namespace engine::json {
class Value;
}
namespace GameEvents {
class BattingTutorialStateEvent;
class BallCollisionEvent;
class MarkerPlacementEvent;
namespace InGameEvents {
class BatsmanMissedShotEvent;
class LbwEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

// Where each bowling style lets go of the ball, over and around the wicket, indexed by the
// style's number: the data asset "CommonResources/BowlerReleaseInfo".
struct BowlerReleaseInfo {
    static constexpr const char* kAssetPath = "CommonResources/BowlerReleaseInfo";

    std::vector<engine::Vector3> overTheWicket;
    std::vector<engine::Vector3> aroundTheWicket;

    // A member of the wrong kind fails the whole read (nothing set) with the reason.
    bool Read(const engine::json::Value& asset, std::string& error);
    // The release point of a style from a side; none when the style is beyond the list.
    std::optional<engine::Vector3> ReleasePoint(GameConsts::BowlingStyle style,
                                                GameConsts::PlayerSide side) const;
};

// The fielder who delivers the ball. His run-up clip (one per style) marks the swipe window,
// the run-up's end and the release; at release he reports his hand and his style's fixed
// release point. The run-up and the no-ball drift advance at the fixed step.
class Bowler : public Fielder {
public:
    // The no-ball drift: the per-frame step is taken as one at 60 frames a second.
    static constexpr float kDriftFrameRate = 60.0f;

    void Initialize() override;
    void SetPlayerType(GameConsts::CricketerType type) override;
    void ApplyProperties(const Cricket::DataLayer::PlayerData* data) override;
    void OnStateChanged() override;
    float GetRunningSpeed() override { return Fielder::GetRunningSpeed() * 1.1f; }

    void SetSide(GameConsts::PlayerSide side);
    void SetOffsetForNoBall(const engine::Vector3& offset) { deltaZ = offset.z / 75.0f; }
    GameConsts::BowlingStyle Style() const { return style; }
    void SetStyle(GameConsts::BowlingStyle s) { style = s; }

    // Clip events of the run-up.
    void RunCompleted();
    void EnableSwipeWindow() { RaiseSwipeWindow(true); }
    void DisableSwipeWindow() { RaiseSwipeWindow(false); }
    void ReleaseBall();
    void FreezeBowlerForBatsmanPositionTutorial();
    void FreezeBowlerForBatsmanLoftTutorial();

    float BowlingRating() const;
    GameConsts::BallType GetBowlingAIBallType() const { return GameConsts::BallType::Valid; }

    void SetReleasePoints(std::shared_ptr<const BowlerReleaseInfo> info) { releasePoints = std::move(info); }
    const GameEvents::Ball::BallReleaseEvent& LastRelease() const { return ballReleaseEvent; }
    float DeltaZ() const { return deltaZ; }

    GameConsts::PlayerSide playerSide = GameConsts::PlayerSide::Left;
    bool isBatHit = false;

protected:
    void OnFixedStep(float deltaTime) override;
    void AddClipEventReceivers() override;

private:
    void RaiseSwipeWindow(bool value);
    void OnTutorialState(GameEvents::BattingTutorialStateEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnMissedShot(GameEvents::InGameEvents::BatsmanMissedShotEvent& e);
    void OnMissedOnTiming(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent& e);
    void OnLbw(GameEvents::InGameEvents::LbwEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void Dissapoint();

    GameConsts::BowlingStyle style = GameConsts::BowlingStyle::RightArmOffSpin;
    GameEvents::Ball::BallReleaseEvent ballReleaseEvent;
    std::shared_ptr<const BowlerReleaseInfo> releasePoints;
    std::unique_ptr<AIController> _aiController;
    GameConsts::BattingTutorialState battingTutorialState = GameConsts::BattingTutorialState::START;
    float deltaZ = 0;
    EventManager::Subscriptions bowlerSubscriptions;
};

// On the bowler's delivery states: leaving one puts the bowler in Idle.
class BowlerStateEndBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
};
