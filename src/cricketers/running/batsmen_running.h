#pragma once

#include <optional>

#include "ball/records/ball_types.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/math/vector3.h"
#include "foundation/event_manager.h"
#include "match/core/delivery_events.h"

class Runner;
class Bowler;
class DefaultUtils;

namespace GameEvents {
class BallCollisionEvent;
class BallPredictionDoneEvent;
class PlayerGrabBallEvent;
class StumperStartedStumpingEvent;
}  // namespace GameEvents

namespace Running {

// The running half of the player manager: the batsmen sent between the creases when a run is
// started or turned back, the report when both have arrived, the keeper sent to stand behind
// the stumps the fielder throws to, and a broken wicket turned into a run-out or stumping
// question for the rules, which decide it.
class BatsmenRunning {
public:
    // The fielder throws to the keeper, who runs to his stand to take it.
    static constexpr bool kThrowToTheStumps = true;
    // Seconds after the choice before the keeper runs to his stand.
    static constexpr float kKeeperRunDelay = 0.7f;
    // A ball taken this close to a set of stumps (squared, ground plane) breaks that wicket.
    static constexpr float kBreakReachSquared = 1.0f;

    void Subscribe();
    void Unsubscribe() { subscriptions.Reset(); }
    // One fixed step of the fielder's return to the stumps.
    void Step(float deltaTime);
    // A new ball is being aimed.
    void ResetBall();

    void StartBatsmenRunning();
    // Where the one waiting at the stumps stands, and the fielder's throw sent there.
    engine::Vector3 RunTowardsWickets(const engine::Vector3& ballTargetPosition, bool isCatch);
    engine::Vector3 GetStandingPositionNearWicket(const engine::Vector3& targetPos,
                                                  GameConsts::WicketSide side, float units) const;
    void CheckForRunout(GameConsts::WicketSide stumpingSide);
    static bool IsRunOutPossible(int runningDirection, GameConsts::WicketSide stumpingSide);
    void CheckIfKeeperCanStump();
    // Neither batsman is running.
    bool BatsmenStopped() const;

    // The fielder the choice sent (set by the choice).
    std::optional<ChoiceActor> selectedPlayer;
    std::optional<ChoiceActor> stumpingPlayer;
    bool runInitiated = false;
    bool isCancelRunning = false;
    bool isBatsmanRunComplete = false;
    bool isRunnerRunComplete = false;
    engine::Vector3 StumpPos{0, 0, 0};
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;

private:
    Runner* Actor(GameConsts::CricketerType type) const;
    FieldingKeeper* Keeper() const;
    const DefaultUtils* PlayerUtils() const;
    void OnBatsmanRunningComplete();
    void OnRunnerRunningComplete();
    void OnBothRunnersCompleteRunAnimation();
    void TellRunning(bool running);

    void OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    void OnCollision(GameEvents::BallCollisionEvent& e);
    void OnGrab(GameEvents::PlayerGrabBallEvent& e);
    void OnStumping(GameEvents::StumperStartedStumpingEvent& e);
    void OnMissedShot(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent& e);

    // The chosen fielder's return: the end it goes to, its stands, and the seconds until it
    // reaches the stumps there.
    GameConsts::WicketSide returnEnd = GameConsts::WicketSide::KeeperEnd;
    engine::Vector3 keeperStand;
    engine::Vector3 bowlerStand;
    std::optional<float> returnIn;
    GameEvents::InGameEvents::CancelRunEvent cancelRunEvent;
    GameEvents::InGameEvents::CheckForRunOutEvent checkRunOutEvent;
    GameEvents::InGameEvents::CheckForStumpingEvent checkForStumpingEvent;
    GameEvents::InGameEvents::BatsmanRunCompleteEvent batsmanRunCompleteEvent;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Running
