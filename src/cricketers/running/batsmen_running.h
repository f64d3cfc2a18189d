#pragma once

#include <optional>

#include "ball/records/ball_types.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/delivery_events.h"

class Runner;
class Bowler;
class DefaultUtils;

namespace GameEvents {
class BallCollisionEvent;
class BallPredictionDoneEvent;
class PlayerGrabBallEvent;
class ShyAtStumpsEvent;
class StumperStartedStumpingEvent;
class ThrowHitStumpsEvent;
}  // namespace GameEvents
namespace GameEvents::Ball {
class BallCompleted;
}  // namespace GameEvents::Ball

namespace Running {

// The running half of the player manager: the batsmen sent between the creases when a run is
// started or turned back, the report when both have arrived, the bowler and the keeper sent to
// stand behind their stumps for the fielder's throw, the throw taken there and the wicket broken
// with it, and a broken wicket turned into a run-out or stumping question for the rules, which
// decide it.
class BatsmenRunning {
public:
    // Seconds after the choice before the keeper runs to his stand.
    static constexpr float kKeeperRunDelay = 0.7f;
    // A thrown ball the keeper or bowler takes: within a stretch of him across the ground (about
    // 1.4 m, a step and the arms) and no higher than his hands reach standing (about 2.2 m).
    static constexpr float kGatherReach = 0.4f;
    static constexpr float kGatherHeight = 0.65f;
    // A throw this far beyond its stumps, and going away, has passed whoever stood behind them.
    static constexpr float kPastTheStumps = 1.0f;
    // The ball in hand this close to a set of stumps (across the ground, about 1.2 m: a reach
    // and a sweep of the arm) breaks that wicket.
    static constexpr float kBreakReach = 0.35f;
    // How far the bowler's stand for the throw lies from his stand towards the ball.
    static constexpr float kReachableOffset = 0.15f;
    // A shy aims at the stumps' middle, about 34 cm up (they stand 71 cm).
    static constexpr float kStumpsMiddle = 0.1f;
    // A thrown ball slower than this (about 17 cm/s) has come to rest.
    static constexpr float kThrowAtRestSpeed = 0.05f;

    void Subscribe();
    void Unsubscribe() { subscriptions.Reset(); }
    // One fixed step: the keeper's run to his stand, the throw taken at the stumps and the
    // wicket broken with the ball in hand.
    void Step(float deltaTime);
    // A new ball is being aimed.
    void ResetBall();
    // The popping creases along the pitch, from the ground.
    void SetCreases(float keeperEnd, float bowlerEnd) {
        keeperCrease = keeperEnd;
        bowlerCrease = bowlerEnd;
    }

    void StartBatsmenRunning();
    // Sends the bowler, and the keeper after his delay, to stand behind their stumps away from
    // `ballTargetPosition`; the chosen fielder will throw to whichever of the two is nearer where
    // he takes the ball (his predicted point; where he stands when he has none).
    // Returns that stand.
    engine::Vector3 RunTowardsWickets(const engine::Vector3& ballTargetPosition, bool isCatch);
    engine::Vector3 GetStandingPositionNearWicket(const engine::Vector3& targetPos,
                                                  GameConsts::WicketSide side, float units) const;
    void CheckForRunout(GameConsts::WicketSide stumpingSide);
    static bool IsRunOutPossible(int runningDirection, GameConsts::WicketSide stumpingSide);
    void CheckIfKeeperCanStump();
    // Neither batsman is running.
    bool BatsmenStopped() const;
    // A thrown ball nobody has taken yet is still moving: the ball is not dead.
    bool ThrowStillMoving() const;
    // A ball a fielder or the keeper let past (an overthrow too) still runs on: it is still to be
    // chased, whoever was last sent after it.
    bool LooseBallMoving() const;

    // The fielder the choice sent (set by the choice).
    std::optional<ChoiceActor> selectedPlayer;
    // The keeper waiting at his stumps for the throw, and the bowler who waits at his.
    std::optional<ChoiceActor> stumpingPlayer;
    Bowler* stumpingBowler = nullptr;
    // The end the chosen fielder throws to.
    GameConsts::WicketSide throwEnd = GameConsts::WicketSide::KeeperEnd;
    bool runInitiated = false;
    bool isCancelRunning = false;
    bool isBatsmanRunComplete = false;
    bool isRunnerRunComplete = false;
    engine::Vector3 StumpPos{0, 0, 0};
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;

private:
    Runner* Actor(GameConsts::CricketerType type) const;
    // The batsman a broken wicket at `end` would run out: the one running towards it (of those
    // under way only, with `underWay`).
    Runner* AtRiskAt(GameConsts::WicketSide end, bool underWay = false) const;
    FieldingKeeper* Keeper() const;
    const DefaultUtils* PlayerUtils() const;
    engine::Vector3 StumpsAt(GameConsts::WicketSide side) const;
    void OnBatsmanRunningComplete();
    void OnRunnerRunningComplete();
    void OnBothRunnersCompleteRunAnimation();
    void TellRunning(bool running);

    void OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    void OnCollision(GameEvents::BallCollisionEvent& e);
    void OnThrowHitStumps(GameEvents::ThrowHitStumpsEvent& e);
    void OnShyAtStumps(GameEvents::ShyAtStumpsEvent& e);
    void OnGrab(GameEvents::PlayerGrabBallEvent& e);
    void OnStumping(GameEvents::StumperStartedStumpingEvent& e);
    void OnMissedShot(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);

    CricketBall* Ball() const;
    void KeeperRunStump();
    // The keeper or the bowler takes a thrown ball that comes within his reach.
    void GatherThrow(CricketBall& ball);
    // The hand of his nearer the ball; none for a rig without hands.
    static engine::Transform* NearerHand(Fielder& f, const engine::Vector3& ball);
    bool ThrowWentPastTheStumps(const CricketBall& ball) const;
    // The ball in a hand within reach of a set of stumps breaks that wicket while a batsman is
    // out of his ground running.
    void BreakWicketWithBall(CricketBall& ball);
    bool AnyBatsmanRunning() const;

    // The keeper's run to his stand: seconds until he sets off, towards what and for a catch.
    std::optional<float> keeperRunIn;
    // An edge to the first slip: the keeper holds until the slip's chance is over.
    bool keeperHoldsForSlip = false;
    engine::Vector3 keeperRunFrom;
    bool keeperRunForCatch = false;
    // Who holds the ball this ball, whether a throw was taken at the stumps and whether a
    // wicket has been broken.
    engine::Transform* holder = nullptr;
    // Seconds the holder has had the ball: taking it and putting it onto the stumps takes a moment.
    float heldFor = 0;
    static constexpr float kBreakSeconds = 0.3f;
    // The player id of the last fielder to hold the ball this delivery, -1 before any did.
    int holderID = -1;
    bool throwTaken = false;
    bool wicketBroken = false;
    // The throw is a shy at the stumps: the man behind them lets it reach them.
    bool shyAtStumps = false;
    bool shyPassed = false;
    // The ball is dead (recorded): a run the batsmen finish now is no run, and the striker's
    // place may already be his successor's.
    bool ballDead = false;
    float keeperCrease = 2.51f;
    float bowlerCrease = -2.51f;
    GameEvents::InGameEvents::CancelRunEvent cancelRunEvent;
    GameEvents::InGameEvents::CheckForRunOutEvent checkRunOutEvent;
    GameEvents::InGameEvents::CheckForStumpingEvent checkForStumpingEvent;
    GameEvents::InGameEvents::BatsmanRunCompleteEvent batsmanRunCompleteEvent;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Running
