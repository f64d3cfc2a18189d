#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "cricketers/bowler.h"
#include "cricketers/fielder.h"
#include "cricketers/fielding/catch_grid.h"
#include "cricketers/fielding/catch_take.h"
#include "cricketers/fielding/keeper_take.h"
#include "data/records/player_enums.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/cricketer_types.h"
#include "match/core/delivery_events.h"
#include "match/core/match_state_types.h"
#include "match/core/play_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class BatHitEvent;
class InGameStateEvent;
class PlayCutsceneEvent;
class MarkerPlacementEvent;
class StumpingParametersEvent;
class EdgeCatchEvent;
class isLoftShotEvent;
class BowlerRunStartedEvent;
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class BallCrossedBoundary;
class OnTeamSessionStartedEvent;
class LbwEvent;
class NotOutEvent;
class WicketFallEvent;
class FielderMissedCatchEvent;
class AiNoBallExEvent;
class BattingStyleParameters;
class MiniCatchTutorialEvent;
class BatsmanStartRunEvent;
namespace MiniCatch {
class MiniCatchGameCompletedEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents

// The speed of a throw (units a second) by a fielder who runs at `runningSpeed`: his running
// speed times the fielders' throwing factor; and the seconds a throw of `length` units flies.
float ThrowSpeed(float runningSpeed);
float ThrowSeconds(float length, float runningSpeed);

// The fielding half of a player of the fielding side, over the actor base: the run to a target,
// the queue of actions (wait, catch, throw, celebrate, appeal, disappointment), the countdown to
// the grab, the throws and relays, slow motion for close catches, the stumping hooks and the two
// watchdogs that end a hung ball. Base is the actors' Fielder, Bowler or Keeper.
template <class Base>
class FieldingActions : public Base {
public:
    using ActionType = GameConsts::FielderActionType;

    static constexpr float frameTimeToGrab = 0.3f;
    // The rig's arm from shoulder to fingertips, in metres (the shoulder's pivot 0.55 above the
    // wrist, the hand 0.1 beyond it): the clip's pose is a nominal one, and his hands reach the
    // ball anywhere within an arm's length of where it carries them.
    static constexpr float kArmLength = 0.65f;
    // The hands of a rig at rest, without a clip: beside the hips, a little ahead (metres).
    static constexpr float kRestHandHeight = 0.84f;
    static constexpr float kRestHandAhead = 0.3f;
    // How long past the clip's grab frame he still waits for a ball coming to his hands.
    static constexpr float kGrabWait = 0.3f;

    // What the clips' offsets (the rig's, in metres) are multiplied by in the world: his own
    // scale, or the players' size while his rig is not yet scaled to it.
    engine::Vector3 ClipScale() const;
    // Where the clip carries his hands at the grab, standing where he stands.
    engine::Vector3 HandsAtGrab() const;
    float HandReach() const;
    // The ball's distance from his hands at the grab; none without the ball.
    std::optional<float> BallGapToHands() const;
    // The ball's distance from the hand that takes it, and the farthest from it the ball is
    // taken (the hand reaches out to it): the ball's own reach.
    std::optional<float> BallGapToWrist(bool left) const;
    static float TakeReach();
    // The ball, `gap` from the clip's hands (BallGapToHands), is within both reaches: his arms'
    // from those hands and his taking hand's, in the air as along the ground.
    bool BallWithinHands(float gap) const;

    void Initialize() override;
    void ApplyProperties(const Cricket::DataLayer::PlayerData* data) override;
    void OnStateChanged() override;
    void OnActionDone() override;
    void RunToTarget(const engine::Vector3& target, typename Base::RunCallback callback) override;
    float GetRunningSpeed() override;
    void OnTimerDone() override;

    // ---- for the player manager ----
    void PerformFieldingSequence(bool autoCatch, bool isLeftHanded, const engine::Vector3& runTarget,
                                 float variation, float duration, bool isSelected, bool isSpecialCatch,
                                 bool willCatch, bool ignoreDuration, bool isAssistCatch,
                                 const std::vector<ActionType>& actions);
    void StopFieldingAction();
    void ResetFieldingParameters();
    void IgnoreFielding() { ignoreFielding = true; }
    void SetIsGettingAssistCatch() { isGettingAssistCatch = true; }
    void SetIsStumpingPlayer() { isStumpingPlayer = true; }
    void StartStumpingWaitTimer(const std::optional<CricketBall::PredictionPoint>& point,
                                float timeElapsedSinceBallThrow);
    void SetStumpingCatchVariation_FielderThrow(float variation);
    void AddSpecificActionInSequence(ActionType action) { nextActions.push_back(action); }
    void RemoveSpecificActionInSequence(ActionType action);
    void PerformAppealAnimation(bool appealFacingFielder, engine::GameObject* facing);
    void IsBatsmanRunning(bool running) { isBatsmanRunning = running; }
    void SetFactor(int factor) { celebrationFactor = ((factor % 10) + 10) % 10; }
    void FakeAttempt(const engine::Vector3& targetPoint, float timeLeft, float variation);
    void WalkInDirection(const engine::Vector3& target);
    // Off-side fielders close behind the striker (mirrored for a left-hander); never the keeper.
    bool IsSlipFielder() const;
    // The state the fielder's own rules apply (the stumping and bowler hooks), then the actor's.
    virtual void SetFielderState(ActionType action);
    ActionType State() const { return static_cast<ActionType>(this->currentPlayerAction); }

    // ---- clip events ----
    void FielderThrow() override;
    void CelebrationThrow(std::string_view parameters);
    void AssistThrow(std::string_view parameters);
    void CatchEnded() override;
    void StartSlowMotion() override;
    void StopSlowMotion() override;
    void StartRotation(int angle);
    void EndStateF();
    // Reports the grab of the ball to its owner (queued).
    void RaiseAttachBallEvent(bool isCatch, bool isLeftHand, bool shouldGiveOut);

    // ---- read and written by the player manager ----
    float sortingFactor = 0;
    std::optional<CricketBall::PredictionPoint> predictedPoint;
    std::optional<CricketBall::PredictionPoint> closestPoint;
    std::optional<CatchGrid::CatchInfo> catchInfo;
    // The rope, while he goes for a catch near it: neither his run nor a clip's step takes his
    // feet over it (radius 0: no rope to mind).
    engine::Vector3 ropeCentre;
    float ropeRadius = 0;
    void KeepInsideRope();
    // How hard each catch is and how often one goes down (content, loaded at his start), and
    // where he stood when his chase began.
    Fielding::CatchTake catchTable;
    engine::Vector3 sequenceStart;
    std::vector<CricketBall::PredictionPoint> pointsList;
    bool isTargetInsideInnerCircle = false;
    bool CanFieldInTime = false;
    engine::Vector3 LookAtTargetPos;

    // ---- state, public for the scenario tests and the player manager's reads ----
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;
    float calcFrameTime = 0;
    bool isSelectedPlayer = false;
    float currentVariation = 0;
    int celebrationFactor = 0;
    bool BathitTrig = false;
    bool BatsmanStartRunning = false;
    bool BallThrown = false;
    // He missed the ball and it is still to be fielded: the chase goes on with whoever the ball's
    // new path sends, so his own end of fielding does not end it.
    bool handingOn = false;
    bool willReachBall = false;
    bool isLeftHandedCatch = false;
    bool isGameStuck = false;
    bool IsLbw = false;
    // The umpire gave the striker out lbw on this ball. An appeal he turns down (or that has no lbw
    // in it) leaves the ball in play.
    bool lbwGiven = false;
    bool BallThrownStuck = false;
    // From the release of a delivery to its completion.
    bool deliveryInPlay = false;
    GameConsts::InGameStateType InGameState = GameConsts::InGameStateType::None;
    std::deque<ActionType> nextActions;
    bool isAboutToCatchEventRaised = false;
    ActionType lastActionType = ActionType::Idle;
    bool isBatsmanRunning = false;
    bool endTrigger = false;
    bool allowCatch = true;
    engine::Vector3 fieldingAimPosition = engine::Vector3::positiveInfinity;
    float waitingTime = 0;
    GameConsts::BattingStyle style = GameConsts::BattingStyle::None;
    bool CouroutineTriggered = false;
    bool isLoftShot = false;
    bool ignoreFielding = false;
    bool isSpecialCatch = false;
    bool isAssistCatch = false;
    bool isGettingAssistCatch = false;
    bool isStumpingPlayer = false;
    bool IsInReplay = false;
    bool isGoingToStump = false;
    bool IsUserBatting = false;
    bool CantThrow = false;
    bool IsUpdatedCatch = false;
    bool CelebThrow = false;
    bool CatchCaught = false;
    bool didPlayStumpingAnimation = false;
    bool isRightHandedBowler = true;
    bool CatchTutorialActive = false;
    engine::Vector3 MarkerPos;
    float SwingAmount = 0;
    bool MissField = false;
    bool BatsmanHit = false;
    bool waitingForCelebToEnd = false;
    engine::Vector3 rotationTarget;
    bool startRotation = false;
    float rotationUnits = 0;
    float rotSpeed = 0.4f;

protected:
    void OnFixedStep(float deltaTime) override;
    void AddClipEventReceivers() override;
    void UpdateCatch(float deltaTime);
    void UpdateLookAim(float deltaTime);
    void EnterAction(ActionType action);
    void DequeueThrow(ActionType action);
    void ChooseAppealVariaton();
    void StartMiniGame(bool isFlight, bool isStumpingMiniGame);
    // At the ball's meeting his hands in the air: whether he puts the catch down, by how hard it
    // is, and if he does, the ball's velocity off his hands.
    std::optional<engine::Vector3> DropsCatch();
    // The ball's velocity as it comes off his hands, checked and turned by them; none without
    // the ball.
    std::optional<engine::Vector3> OffTheHands() const;
    void OnCatchResult(bool isSuccess);
    bool IsBowler() const { return this->_playerType == GameConsts::CricketerType::Bowler; }
    bool IsKeeper() const { return this->_playerType == GameConsts::CricketerType::Keeper; }
    std::optional<float> BallHeight() const;

    // Delayed operations, by name, in scaled game time.
    void Schedule(const char* name, void (FieldingActions::*operation)(), float delay);
    void EndFielding();
    void ForceEventDone();
    void KeeperEventForce();
    // A watchdog's end of a hung play state: a delivery still in play is called dead, and its
    // completion ends the state as any ball's does; with none in play the state is completed.
    void EndHungState(const char* found);
    // A throw nobody has taken: as a hung state, its live ball is called dead (scored as it
    // stands), not its play state completed behind it.
    void ThrownBallForce();
    void SetStumpsCollider();
    void MissFieldDelay();
    void AISlowMotion();
    void StopSlowMotionForSpecialCatch();
    void SetFielderToDisappointment();
    void StartRunTutorial();
    void EndStateTrig();
    void SetIdleDelay();
    void SetCatchDelay();
    engine::Routine GameStuckReload();
    engine::Routine BallThrownFreeze();
    void StartWatchdog(const char* name, engine::Routine (FieldingActions::*routine)());

    void OnBallCompleted(GameEvents::Ball::BallCompleted&);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent&);
    void OnBatHit(GameEvents::BatHitEvent&);
    void OnBallTaken(GameEvents::PlayerGrabBallEvent& e);
    void OnBehaviour(GameEvents::FielderBehaviourEvent& e);
    void OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary&);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnCutscene(GameEvents::PlayCutsceneEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent&);
    void OnLbw(GameEvents::InGameEvents::LbwEvent&);
    void OnNotOut(GameEvents::InGameEvents::NotOutEvent&);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent&);
    void OnEdgeCatch(GameEvents::EdgeCatchEvent& e);
    void OnMiniCatchCompleted(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnMissedCatch(GameEvents::InGameEvents::FielderMissedCatchEvent&);
    void OnStumpingParameters(GameEvents::StumpingParametersEvent& e);
    void OnBattingStyle(GameEvents::InGameEvents::BattingStyleParameters& e);
    void OnLoftShot(GameEvents::isLoftShotEvent& e);
    void OnAiNoBall(GameEvents::InGameEvents::AiNoBallExEvent&);
    void OnCatchTutorial(GameEvents::InGameEvents::MiniCatchTutorialEvent& e);
    void OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent&);
    void OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent&);

    GameEvents::FieldingThrowEvent throwEvent;
    GameEvents::FielderAboutToCatch aboutToCatchEvent;
    std::optional<GameEvents::PlayerGrabBallEvent> ballGrabEvent;
    bool isRunTutorial = false;
    bool catchCountdownDone = false;
    // The nearest the ball has come to his hands since the grab fell due.
    float grabGap = 0;
    // And to his taking hand.
    float wristGap = 0;
    // The time scale a slow motion found, restored when it ends.
    std::optional<float> timeScaleBeforeSlow;
    float speedBeforeSlow = 1;
    EventManager::Subscriptions fieldingSubscriptions;
};

// The wicket-keeper: the take prepared from the predicted path, the side step to the line, the
// grab timed to the ball, the hands guided to it, and a stumping when the batsman is out of his
// ground.
class FieldingKeeper : public FieldingActions<Keeper> {
public:
    // His side step, units a second (about 7 m/s).
    static constexpr float kMoveSpeed = 2;
    // Where he stands to break the wicket at a stumping.
    static constexpr engine::Vector3 kStumpingStand{-0.11f, 0, 3.1f};

    void Initialize() override;
    void SetPlayerType(GameConsts::CricketerType type) override;
    void OnTimerDone() override;
    float GetRunningSpeed() override;
    void SetFielderState(ActionType action) override;
    void StartSideStep() override;

    void SetKeepingParameters(float timeElapsedSinceBowling, const engine::Vector3& playerPos,
                              float timeToReachKeeper, const engine::Vector3& keeperHit, int variation,
                              float duration, bool isUserBatting);
    void EnableStumpingChance() { stumpingChance = true; }
    void IgnoreKeeperCatch() {
        ignoreCatch = true;
        stumpingChance = false;
    }
    void CancelCatchAction();
    engine::Vector3 GetKeeperCatchPosition() const { return keeperCatchPos; }
    // Hand goals at the take: weight and position for each hand (right, left), from the take
    // state's normalized time and clip length.
    struct HandGoal {
        float weight = 0;
        engine::Vector3 position;
    };
    std::pair<HandGoal, HandGoal> HandGoalsAt(float normalizedTime, float clipLength) const;

    // How hard each take is and how often he puts one down (content, loaded at his start).
    Fielding::KeeperTake takeTable;

    bool ignoreCatch = false;
    engine::Vector3 keeperCatchPos;
    bool stumpingChance = false;
    bool canDoMiniGame = false;
    float moveTimer = 0;
    float moveSpeed = kMoveSpeed;
    engine::Vector3 targetPos;
    bool sidestepStarted = false;
    float sideStepTimer = 0;

protected:
    void OnFixedStep(float deltaTime) override;

private:
    void StopSidestep() { sidestepStarted = false; }
    // The take, once due, waits at each step for the ball to reach his hand.
    void TryTake(float deltaTime);
    // At the ball's meeting his gloves: whether he puts it down, by how hard the take is; a ball
    // put down comes off the gloves to be chased.
    bool Fumbles();
    void Take();
    engine::Vector3 stanceAtRelease;
    bool takeDue = false;
    float takeWaited = 0;
    float takeGap = 0;
    void StartStumpingChance();
    void CompleteAction();
    void CompleteKeeperSequence();

    GameEvents::InGameEvents::KeeperActionsDone allActionsDone;
};

// The fielders' state behaviour with the keeper's hands guided to the ball during the take.
class FieldingBehaviour : public FielderBehaviour {
public:
    void OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};

using FieldingFielder = FieldingActions<Fielder>;
// The bowler fields in his follow-through: a ball played back down the pitch is his.
using FieldingBowler = FieldingActions<Bowler>;

extern template class FieldingActions<Fielder>;
extern template class FieldingActions<Bowler>;
extern template class FieldingActions<Keeper>;
