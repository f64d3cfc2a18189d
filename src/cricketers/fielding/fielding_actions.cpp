/*
 * Carries a fielder, a bowler or the keeper through one ball. PerformFieldingSequence fills a
 * queue of actions, and OnActionDone takes the next as each one finishes. The fixed step runs the
 * waits, the turns and the countdown to the grab, which UpdateCatch settles as a grab, a drop or a
 * miss. Bus events set flags such as BallThrown, MissField and CatchCaught that those steps
 * consult, and marker placement clears them. The keeper adds a take of his own on two timers in a
 * row, which can lead into a stumping, and delayed watchdogs end play that hangs.
 */
#include "cricketers/fielding/fielding_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_utils.h"
#include "ball/records/player_action_events.h"
#include "cricketers/fielding/catch_selection.h"
#include "cricketers/fielding/fielding_events.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_table.h"
#include "foundation/content/globals.h"
#include "foundation/save/save_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"

using GameConsts::FielderActionType;
using GameConsts::InGameStateType;
using ActionType = GameConsts::FielderActionType;

namespace {

constexpr float kCrease = 2.51f;
// The square of 11, so that IsSlipFielder can compare squared distances without taking a root.
constexpr float kSlipRadiusSquared = 121.f;
constexpr float kSlipYaw = 166.f;
constexpr float kSlowScale = 0.3f;
constexpr float kSlowSeconds = 0.5f;
constexpr float kGrabLead = 0.04f;
// How long before the ball's predicted arrival the stumping wait gives way to the next action.
constexpr float kStumpingWaitLead = 0.42f;
// A metre in world units, should the players' size be unknown.
constexpr float kMetre = 1 / 3.42f;
// The lowest a throw is aimed: at the grass.
constexpr float kThrowLowest = 0.02f;

// Can be null, so each use below tests it and carries a fallback number. A new use needs the same.
const Globals* G() {
    return Globals::Instance();
}

// "x,y,z,speed" of the celebration and relay clip events.
bool ParseThrow(std::string_view text, engine::Vector3& angle, float& speed) {
    // The results are written only after all four parts have been read, so on failure the caller's
    // angle and speed stay as they were. "0,1.5,0,12" gives the angle (0, 1.5, 0) and the speed
    // 12; "0,1.5,0" runs out of parts and is refused.
    float v[4];
    std::string s(text);
    std::stringstream in(s);
    for (int i = 0; i < 4; ++i) {
        std::string part;
        if (!std::getline(in, part, ',')) {
            return false;
        }
        char* end = nullptr;
        v[i] = std::strtof(part.c_str(), &end);
        // strtof leaves end at the start when it finds no number. It does accept "nan" and "inf",
        // which is why the value is tested as well.
        if (end == part.c_str() || !std::isfinite(v[i])) {
            return false;
        }
    }
    angle = {v[0], v[1], v[2]};
    speed = v[3];
    return true;
}

}  // namespace

// A throw is as quick as its thrower is fast: with the fallback factor of 1.8, a running speed of
// 3.3 gives 5.94 units a second.
float ThrowSpeed(float runningSpeed) {
    const float factor = G() != nullptr ? G()->playerAccesories.throwSpeed : 1.8f;
    return runningSpeed * factor;
}

float ThrowSeconds(float length, float runningSpeed) {
    const float speed = ThrowSpeed(runningSpeed);
    return speed > 0 ? std::max(0.0f, length) / speed : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Set-up

template <class Base>
void FieldingActions<Base>::Initialize() {
    Base::Initialize();
    // The same event object is raised for each mini-game, so its answer is wired up once, here.
    // The callback holds a bare pointer to this fielder and must not be called after he is gone.
    aboutToCatchEvent.OnResult = [this](bool success) { OnCatchResult(success); };
    LoadContentTable("FieldingActions", "catch table", catchTable);
    auto& bus = EventManager::Instance();
    using F = FieldingActions<Base>;
    // A handler is called only if it is named in one of these lists: writing a new On... method is
    // not enough. The subscriptions are kept together in fieldingSubscriptions.
    fieldingSubscriptions +=
        bus.Subscribe<&F::OnBallCompleted, &F::OnBatHit, &F::OnBehaviour, &F::OnBoundary, &F::OnInGameState,
                      &F::OnSessionStarted, &F::OnCutscene, &F::OnMarkerPlacement, &F::OnLbw>(this);
    fieldingSubscriptions += bus.Subscribe<&F::OnNotOut, &F::OnWicketFall>(this);
    fieldingSubscriptions += bus.Subscribe<&F::OnEdgeCatch, &F::OnStumpingParameters>(this);
    fieldingSubscriptions +=
        bus.Subscribe<&F::OnMiniCatchCompleted, &F::OnMissedCatch, &F::OnBattingStyle, &F::OnLoftShot,
                      &F::OnAiNoBall, &F::OnCatchTutorial, &F::OnBowlerRunStarted, &F::OnBatsmanStartRun,
                      &F::OnBallRelease>(this);
    fieldingSubscriptions += bus.Subscribe<&F::OnBallTaken>(this);
}

template <class Base>
void FieldingActions<Base>::AddClipEventReceivers() {
    Base::AddClipEventReceivers();
    auto* animator = this->template GetComponent<engine::Animator>();
    if (animator == nullptr) {
        return;
    }
    // Binds a clip event to a method that takes the event's text. The handles go into
    // clipReceivers along with those of the other clip events.
    auto addText = [this, animator](const char* name, void (FieldingActions::*fn)(std::string_view)) {
        this->clipReceivers.push_back(animator->AddEventHandler(
            name, [this, fn](const engine::AnimationEvent& e) { (this->*fn)(e.stringParameter); }));
    };
    addText("CelebrationThrow", &FieldingActions::CelebrationThrow);
    addText("AssistThrow", &FieldingActions::AssistThrow);
    this->clipReceivers.push_back(animator->AddEventHandler(
        "StartRotation", [this](const engine::AnimationEvent& e) { StartRotation(e.intParameter); }));
    // Three clip events with different names mean the same thing here: each one asks for the
    // current play state to be completed.
    for (const char* name : {"EndStateF", "EndBowlerFielding", "BallThrownReload"}) {
        this->clipReceivers.push_back(
            animator->AddEventHandler(name, [this](const engine::AnimationEvent&) { EndStateF(); }));
    }
}

template <class Base>
void FieldingActions<Base>::ApplyProperties(const Cricket::DataLayer::PlayerData* data) {
    // Without data the former properties stay. Until data has come at least once ballGrabEvent is
    // empty, and RaiseAttachBallEvent then does nothing.
    if (data == nullptr) {
        return;
    }
    Base::ApplyProperties(data);
    isRightHandedBowler = !CricketUtils::IsLeftArmBowler(data->Bowling);
    // Built anew for each player applied. The wrist given here is that of his bowling hand;
    // RaiseAttachBallEvent replaces it with the hand that takes the ball at each grab.
    ballGrabEvent.emplace(this->GetWrist(!isRightHandedBowler), this->_playerType);
    ballGrabEvent->playerId = data->ID;
}

template <class Base>
float FieldingActions<Base>::GetRunningSpeed() {
    const float base = G() != nullptr ? G()->fielderRunSpeed : 2.0f;
    float rating = 1;
    if (const auto* data = this->GetPlayerData()) {
        // The rating can cost a fielder a fifth of his speed at most: 90 gives 0.9, while 60 is
        // raised to 0.8. With the fallback base of 2, a rating of 90 runs at 0.9 * 2 * 1.65 =
        // 2.97.
        rating = std::clamp(data->FieldingRating / 100.f, 0.8f, 1.0f);
    }
    return rating * base * 1.65f;
}

// ---------------------------------------------------------------------------------------------
// The sequence

template <class Base>
void FieldingActions<Base>::PerformFieldingSequence(bool autoCatch, bool isLeftHanded,
                                                    const engine::Vector3& runTarget, float variation,
                                                    float duration, bool isSelected, bool specialCatch,
                                                    bool willCatch, bool ignoreDuration, bool assistCatch,
                                                    const std::vector<ActionType>& actions) {
    // Starts a chase afresh: the state of the last attempt is wiped first, then the run begins,
    // and OnActionDone works through the queued actions from there. While ignoreFielding is set
    // nothing is touched, so whatever he was doing goes on.
    if (ignoreFielding) {
        return;
    }
    isLeftHandedCatch = isLeftHanded;
    isAssistCatch = assistCatch;
    isSpecialCatch = specialCatch;
    willReachBall = willCatch;
    calcFrameTime = duration;
    allowCatch = autoCatch;
    isSelectedPlayer = isSelected;
    currentVariation = variation;
    isAboutToCatchEventRaised = false;
    catchCountdownDone = false;
    // Zero means no rope: KeepInsideRope leaves him alone until a radius is set again.
    ropeRadius = 0;
    // DropsCatch measures his run from here, in a straight line to where he takes the ball.
    sequenceStart = this->transform()->position();
    // Infinite, so that the first gap measured counts as the ball coming nearer. A value left from
    // the last attempt could make a ball still on its way look as if it had gone past.
    grabGap = std::numeric_limits<float>::infinity();
    wristGap = std::numeric_limits<float>::infinity();
    handingOn = false;
    // A miss before this sequence was somebody's earlier attempt: this chase is a new one, and
    // the sigh after that miss must not stop him on his way.
    MissField = false;
    this->CancelInvoke("SetFielderToDisappointment");
    waitingTime = 0;
    nextActions.clear();
    if (actions.empty()) {
        engine::Debug::LogError("Fielding Sequence Missing");
    } else {
        // OnBehaviour ends the fielding when the state of this last action is left. An empty list
        // leaves the former value in place.
        lastActionType = actions.back();
        nextActions.assign(actions.begin(), actions.end());
    }
    this->activateFielding = true;
    // IsLbw is set for the bowler alone, by OnLbw. He appeals instead of chasing, and the ball is
    // ended a second and a half later.
    if (IsLbw) {
        SetFielderState(ActionType::Appealing);
        Utils::EventSync(GameEvents::InGameEvents::ForceEndBallWithDelayEvent(1.5f));
    } else {
        RunToTarget(runTarget, nullptr);
        // He runs no faster than he can: arriving late, he waits for nothing and the grab is
        // made if the ball is still within his reach.
        if (isSelected && CanFieldInTime && !ignoreDuration && predictedPoint) {
            // With the ball due at 3.0 s, a run of 2.1 s and a clip that needs 0.5 s to the grab,
            // he waits 0.4 s. A negative result makes OnActionDone pass over the FielderWait
            // action.
            waitingTime = predictedPoint->time - (this->runDuration + calcFrameTime);
        }
        if (this->runDuration <= 0) {
            this->runDuration = 0;
        }
    }
    if (isSpecialCatch) {
        Utils::EventAsync(GameEvents::SpecialCatchEvent());
    }
}

template <class Base>
void FieldingActions<Base>::RunToTarget(const engine::Vector3& target, typename Base::RunCallback callback) {
    Base::RunToTarget(target, std::move(callback));
}

template <class Base>
void FieldingActions<Base>::EnterAction(ActionType action) {
    // Once a catch has been taken, whatever he was to do next becomes the celebration. A step that
    // must not be turned into one has to call SetFielderState directly, as the walk back in
    // OnActionDone does.
    SetFielderState(CatchCaught ? ActionType::Celebration : action);
}

template <class Base>
void FieldingActions<Base>::OnActionDone() {
    // Moves on to the next queued action. A case with nothing to do calls this method again to try
    // the one after it; the action was popped beforehand, so the calls end at the latest when the
    // queue is empty.
    this->running = false;
    if (nextActions.empty()) {
        SetFielderState(IsKeeper() ? ActionType::KeeperIdle : ActionType::Idle);
        // After a throw or a miss the fielding stays active even though his own queue has run out.
        // EndFielding keeps the same rule.
        if (!BallThrown && !MissField) {
            this->activateFielding = false;
        }
        return;
    }
    const ActionType action = nextActions.front();
    nextActions.pop_front();
    auto* anim = this->Animation();
    switch (action) {
        case ActionType::Run:
            // The huge time step lets the turn finish in one go, so that he sets off already
            // facing his aim.
            UpdateLookAim(1000.f);
            EnterAction(action);
            break;
        case ActionType::Catch:
            if (anim) {
                anim->SetVariation(currentVariation);
            }
            EnterAction(action);
            break;
        case ActionType::Throw:
            DequeueThrow(action);
            break;
        case ActionType::Celebration:
            // The clip was chosen for a ball he does not hold, so there is nothing to celebrate.
            if (catchInfo && !catchInfo->willCatch) {
                SetFielderState(ActionType::FielderWalkBack);
                break;
            }
            if (anim) {
                anim->SetSubState(celebrationFactor);
            }
            if (this->forceStop) {
                this->forceStop(this);
            }
            EnterAction(action);
            break;
        case ActionType::Appealing:
            // An appeal makes sense only after a run or a stumping; otherwise it is passed over.
            if (isBatsmanRunning || didPlayStumpingAnimation) {
                EnterAction(action);
            } else {
                OnActionDone();
            }
            break;
        case ActionType::Stumping:
            // With nobody running there is no one to stump. When it does go ahead the queue is
            // emptied, so the stumping is the last thing he does and its end leads to the idle
            // state.
            if (!isBatsmanRunning) {
                OnActionDone();
                break;
            }
            SetFielderState(ActionType::Idle);
            nextActions.clear();
            EnterAction(action);
            break;
        case ActionType::StumpingWait:
            // Waiting at the stumps is a lead-in to another action. As the last one in the queue
            // it has nothing to wait for, so the fielding ends instead.
            if (nextActions.empty()) {
                this->activateFielding = false;
            } else {
                EnterAction(action);
            }
            break;
        case ActionType::FielderWait:
            // OnFixedStep counts waitingTime down and calls OnActionDone when it runs out; a wait
            // that is already over is skipped here.
            if (waitingTime <= 0) {
                OnActionDone();
            } else {
                EnterAction(action);
            }
            break;
        default:
            EnterAction(action);
            break;
    }
}

template <class Base>
void FieldingActions<Base>::DequeueThrow(ActionType action) {
    // Decides whether the ball is thrown at all. The bowler starts by rubbing the ball, with the
    // end of fielding and a watchdog scheduled behind him, and goes on to the throw below only if
    // the next test lets him.
    if (IsBowler()) {
        SetFielderState(ActionType::RubbingBall);
        Schedule("EndFielding", &FieldingActions::EndFielding, 3);
        Schedule("ForceEventDone", &FieldingActions::ForceEventDone, 2);
    }
    Schedule("EndFielding", &FieldingActions::EndFielding, 3);
    // Nobody is running and the target is inside the inner circle, so the ball is kept in hand,
    // unless the catch clip itself contains a throw.
    if (!isBatsmanRunning && isTargetInsideInnerCircle && !(catchInfo && catchInfo->isThrow)) {
        bool rubbing = false;
        if (IsBowler()) {
            SetFielderState(ActionType::RubbingBall);
            rubbing = true;
        } else if (CatchCaught) {
            SetFielderState(ActionType::Celebration);
        } else if (!MissField) {
            SetFielderState(ActionType::RubbingBall);
            rubbing = true;
        }
        // Leaves the watchdog out for one case: a fielder, neither bowler nor keeper, who was
        // receiving a relay and is now celebrating or has missed. The others who keep the ball get
        // a watchdog that can end the play after two seconds.
        const bool ordinaryRelayReceiver = !IsBowler() && !IsKeeper() && isGettingAssistCatch && !rubbing;
        if (!ordinaryRelayReceiver) {
            Schedule("ForceEventDone", &FieldingActions::ForceEventDone, 2);
        }
        if (this->forceStop) {
            this->forceStop(this);
        }
        return;
    }
    // Puts the ball in his right hand before the throw begins. The last argument keeps this grab
    // from counting as a catch that gives a batsman out.
    RaiseAttachBallEvent(true, false, false);
    EnterAction(action);
}

template <class Base>
void FieldingActions<Base>::RemoveSpecificActionInSequence(ActionType action) {
    // Only the first match goes; a second action of the same kind stays queued, and an action that
    // is not there changes nothing.
    const auto it = std::find(nextActions.begin(), nextActions.end(), action);
    if (it != nextActions.end()) {
        nextActions.erase(it);
    }
}

template <class Base>
void FieldingActions<Base>::StopFieldingAction() {
    pointsList.clear();
    // A man in the middle of bowling keeps his state, though his fielding parameters are reset
    // like anyone's. A runner is slowed through RunToIdle, whose timer counts up from zero, so it
    // is cleared here.
    if (State() != ActionType::Bowling) {
        if (State() == ActionType::Run) {
            this->running = false;
            SetFielderState(ActionType::RunToIdle);
            this->countDownTimer = 0;
        } else {
            SetFielderState(ActionType::Idle);
        }
    }
    ResetFieldingParameters();
}

template <class Base>
void FieldingActions<Base>::ResetFieldingParameters() {
    // Also runs in mid-ball, through StopFieldingAction. Flags that have to last until the next
    // ball, such as BallThrown or MissField, are therefore cleared in OnMarkerPlacement and not
    // here.
    this->running = false;
    waitingTime = 0;
    handingOn = false;
    isBatsmanRunning = false;
    isTargetInsideInnerCircle = false;
    this->activateFielding = false;
    ignoreFielding = false;
    CanFieldInTime = false;
    didPlayStumpingAnimation = false;
    isGettingAssistCatch = false;
    isStumpingPlayer = false;
    isGoingToStump = false;
    waitingForCelebToEnd = false;
    predictedPoint.reset();
    closestPoint.reset();
    nextActions.clear();
    // Infinity stands for having no aim. UpdateLookAim and FielderThrow test for it before they
    // use the position.
    fieldingAimPosition = engine::Vector3::positiveInfinity;
    // RunToIdle uses this timer to count up to 0.7 s, so it must not be disturbed. In other states
    // a thousand seconds keeps a catch countdown from falling due.
    if (State() != ActionType::RunToIdle) {
        this->countDownTimer = 1000;
    }
}

template <class Base>
void FieldingActions<Base>::StartStumpingWaitTimer(const std::optional<CricketBall::PredictionPoint>& point,
                                                   float timeElapsedSinceBallThrow) {
    if (!point) {
        return;
    }
    predictedPoint = point;
    if (nextActions.empty()) {
        SetFielderState(ActionType::StumpingWait);
    }
    // Timer kind 3 is the one OnTimerDone answers during StumpingWait. A ball due at 1.6 s with
    // 0.3 s already gone gives 1.6 - 0.3 - 0.42 = 0.88 s of waiting.
    this->StartTimer(3, point->time - timeElapsedSinceBallThrow - kStumpingWaitLead);
}

template <class Base>
void FieldingActions<Base>::SetStumpingCatchVariation_FielderThrow(float variation) {
    // Marks the coming take as one made for a run-out or stumping: it is exempt from the drop
    // chance, and UpdateCatch does not hold it for a celebration.
    isGoingToStump = true;
    currentVariation = variation;
    if (auto* anim = this->Animation()) {
        anim->SetVariation(variation);
    }
}

template <class Base>
void FieldingActions<Base>::PerformAppealAnimation(bool, engine::GameObject* facing) {
    if (facing != nullptr) {
        fieldingAimPosition = facing->transform()->position();
    }
    SetFielderState(ActionType::Appealing);
}

template <class Base>
void FieldingActions<Base>::FakeAttempt(const engine::Vector3& targetPoint, float timeLeft, float variation) {
    // Plays the turn and the catch clip for a ball he will not take. With isSelectedPlayer off,
    // UpdateCatch starts no mini-game for him and DropsCatch makes no roll.
    const engine::Vector3 p = this->transform()->position();
    rotationTarget = engine::Vector3(targetPoint.x, 0, targetPoint.z) - p;
    startRotation = true;
    rotationUnits = 0;
    currentVariation = variation;
    isSelectedPlayer = false;
    allowCatch = false;
    // The clip starts 0.8 s before the ball arrives: with 2.0 s left it starts after 1.2 s, and
    // with 0.5 s left at once, because Schedule raises a negative delay to zero.
    Schedule("SetCatchDelay", &FieldingActions::SetCatchDelay, timeLeft - 0.8f);
}

template <class Base>
void FieldingActions<Base>::SetCatchDelay() {
    if (auto* anim = this->Animation()) {
        anim->SetVariation(currentVariation);
    }
    SetFielderState(ActionType::Catch);
    Schedule("SetIdleDelay", &FieldingActions::SetIdleDelay, 2);
}

template <class Base>
void FieldingActions<Base>::SetIdleDelay() {
    SetFielderState(ActionType::Idle);
}

template <class Base>
void FieldingActions<Base>::WalkInDirection(const engine::Vector3& target) {
    SetFielderState(ActionType::FielderWalkBack);
    fieldingAimPosition = target;
}

template <class Base>
bool FieldingActions<Base>::IsSlipFielder() const {
    if (IsKeeper()) {
        return false;
    }
    // transform() is not const, hence the cast; the position is only read.
    const engine::Vector3 p = const_cast<FieldingActions*>(this)->transform()->position();
    // The striker's off side: -x for a right-hander, +x for a left-hander (the field is mirrored).
    const float offSide = style == GameConsts::BattingStyle::LeftHand ? p.x : -p.x;
    // For a right-hander a man at x -2, z 6 is a slip: 4 + 36 = 40 is within 121, 6 lies beyond
    // the crease and the off side comes to 2. The same spot against a left-hander gives -2, so he
    // is not.
    return p.x * p.x + p.z * p.z <= kSlipRadiusSquared && p.z > kCrease && offSide > 0;
}

template <class Base>
void FieldingActions<Base>::SetFielderState(ActionType action) {
    // Changes of fielding action go through here, so that the side effects of a state come with
    // it. For a stumping, that is the resizing of the stumps' collider a fifth of a second later.
    if (action == ActionType::Stumping) {
        Schedule("SetStumpsCollider", &FieldingActions::SetStumpsCollider, 0.2f);
    }
    // A bowler does not throw while the batsmen have not set off: he rubs the ball instead, and
    // his fielding ends after half a second. OnBatsmanStartRun sets the flag that lets the throw
    // through.
    if (action == ActionType::Throw && IsBowler() && !BatsmanStartRunning) {
        this->SetStateTo(static_cast<int>(ActionType::RubbingBall));
        Schedule("EndFielding", &FieldingActions::EndFielding, 0.5f);
        return;
    }
    this->SetStateTo(static_cast<int>(action));
}

template <class Base>
void FieldingActions<Base>::OnStateChanged() {
    Base::OnStateChanged();
    // The time to the grab is known only when the clip's Enter event reaches OnBehaviour. Until
    // then the largest float keeps UpdateCatch from treating the countdown as finished.
    if (State() == ActionType::Catch) {
        this->countDownTimer = std::numeric_limits<float>::max();
    }
    // This state counts up: OnFixedStep turns it into Idle once 0.7 s have passed.
    if (State() == ActionType::RunToIdle) {
        this->countDownTimer = 0;
    }
}

template <class Base>
void FieldingActions<Base>::OnTimerDone() {
    // Answers only the stumping wait begun by StartStumpingWaitTimer. Kinds 1 and 2 belong to the
    // keeper, who overrides this method.
    if (this->behaviourType == 3 && State() == ActionType::StumpingWait) {
        OnActionDone();
    }
}

// ---------------------------------------------------------------------------------------------
// Per step

template <class Base>
void FieldingActions<Base>::KeepInsideRope() {
    if (ropeRadius <= 0) {
        return;
    }
    engine::Transform* t = this->transform();
    // The margin kept from the rope is scaled with the player, so it stays in proportion to his
    // size.
    t->SetPosition(Fielding::StandInsideRope(t->position(), ropeCentre, ropeRadius,
                                             Fielding::kFootInsideRope * ClipScale().x));
}

template <class Base>
void FieldingActions<Base>::OnFixedStep(float deltaTime) {
    Base::OnFixedStep(deltaTime);
    // Held inside the rope before the states are handled, so that the aim and the distance from
    // ball to hands are measured from where he may really stand.
    KeepInsideRope();
    switch (State()) {
        case ActionType::RunToIdle:
            this->countDownTimer += deltaTime;
            if (this->countDownTimer >= 0.7f) {
                SetFielderState(ActionType::Idle);
            }
            break;
        case ActionType::Catch:
            UpdateCatch(deltaTime);
            break;
        case ActionType::StumpingWait:
            UpdateLookAim(deltaTime);
            break;
        case ActionType::FielderWait:
            UpdateLookAim(deltaTime);
            waitingTime -= deltaTime;
            if (waitingTime <= 0) {
                OnActionDone();
            }
            break;
        case ActionType::RubbingBall:
            // A run begun while he holds the ball makes him throw after all. For the bowler,
            // SetFielderState allows that only once BatsmanStartRunning is set too.
            if (isBatsmanRunning) {
                SetFielderState(ActionType::Throw);
            }
            break;
        default:
            break;
    }
    if (startRotation) {
        // Runs the turn begun by StartRotation or FakeAttempt. Each step blends from his present
        // heading, not from the one he started with, so he closes on the target faster than
        // rotationUnits alone suggests. At 1 he faces it and the turn is over.
        rotationUnits += deltaTime * rotSpeed;
        if (rotationUnits >= 1) {
            rotationUnits = 1;
            startRotation = false;
        }
        engine::Transform* t = this->transform();
        const engine::Vector3 forward = engine::Vector3::Lerp(t->forward(), rotationTarget, rotationUnits);
        // Two opposite directions can blend to zero, which is no heading; he then keeps the one he
        // has.
        if (forward.sqrMagnitude() > 0) {
            t->SetForward(forward);
        }
    }
    KeepInsideRope();
}

template <class Base>
void FieldingActions<Base>::UpdateLookAim(float deltaTime) {
    if (!std::isfinite(fieldingAimPosition.x)) {
        return;
    }
    engine::Transform* t = this->transform();
    const engine::Vector3 p = t->position();
    // The height difference is dropped so that he turns on the spot without tilting.
    const engine::Vector3 to(fieldingAimPosition.x - p.x, 0, fieldingAimPosition.z - p.z);
    if (to.sqrMagnitude() <= 0) {
        return;
    }
    // The turn allowed in one step grows with his running speed: 0.02 s at a speed of 3.3 gives
    // 0.02 * 3.3 * 5 = 0.33. A quick fielder thus comes round sooner.
    const engine::Vector3 turned =
        engine::Vector3::RotateTowards(t->forward(), to.normalized(), deltaTime * GetRunningSpeed() * 5, 0);
    if (turned.sqrMagnitude() > 0) {
        t->SetForward(turned);
    }
}

template <class Base>
void FieldingActions<Base>::UpdateCatch(float deltaTime) {
    // Counts down to the grab and then settles the attempt exactly once. Until that moment each
    // step may return early to wait. Afterwards the outcome rests on two flags: willReachBall says
    // whether the ball gets to his hands, and allowCatch whether it stays there.
    this->countDownTimer -= deltaTime;
    // While a turn from a clip event is under way the aim must not pull him another way.
    if (!startRotation && !(catchInfo && catchInfo->variation == 25)) {
        UpdateLookAim(deltaTime);
    }
    const bool inFlight = predictedPoint && predictedPoint->isFlight;
    const float gap = G() != nullptr ? G()->MiniCatchAboutToCatchTimeGap : 0.2f;
    // Shortly before the grab it is decided who settles the catch. A ball in the air goes to the
    // mini-game if its clip is marked for it, and one on the ground only if he dives. Otherwise,
    // also without clip information, the catch is simply allowed.
    if (!isAboutToCatchEventRaised && isSelectedPlayer && this->activateFielding && !allowCatch &&
        this->countDownTimer < gap) {
        const bool trigger =
            catchInfo && (inFlight ? catchInfo->shouldBeConsideredForCatchMiniGame : catchInfo->isDiveType);
        if (trigger) {
            // Set before asking: a mini-game that answers at once keeps its answer.
            isAboutToCatchEventRaised = true;
            allowCatch = false;
            StartMiniGame(inFlight, false);
        } else {
            allowCatch = true;
        }
    }
    // In the catch tutorial the catch is allowed whatever was decided above.
    if (CatchTutorialActive) {
        allowCatch = true;
    }
    // A ball along the ground runs into hands already down for it: one that meets them in the
    // clip's last moments is gathered where it comes nearest them, not let through to be missed
    // at the grab's frame.
    bool gatheredEarly = false;
    if (this->countDownTimer > 0 && !inFlight && isSelectedPlayer && willReachBall && allowCatch &&
        !catchCountdownDone) {
        if (const std::optional<float> gap = BallGapToHands()) {
            // Waits while the ball in reach is still coming nearer, and gathers it on the first
            // step on which it is not. With gaps of 0.30, 0.18 and 0.22, all within reach, two
            // steps wait and the third takes the ball.
            if (*gap < grabGap && BallWithinHands(*gap)) {
                grabGap = *gap;
                return;
            }
            // grabGap is still infinite if the ball has never been in his hands' reach, so this
            // stays false and the countdown runs on.
            gatheredEarly = grabGap <= HandReach();
        }
    }
    // The two flags keep a settled attempt from being settled again on the steps that follow while
    // the clip plays out.
    if ((this->countDownTimer > 0 && !gatheredEarly) || waitingForCelebToEnd || catchCountdownDone) {
        return;
    }
    // The mini-game was offered for this ball, so it does reach him; whether he holds it is the
    // answer that OnCatchResult put into allowCatch.
    if (isAboutToCatchEventRaised && inFlight) {
        willReachBall = true;
    }
    // Coming nearer either the clip's hands or his taking hand, the ball is still coming.
    const auto stillComing = [this](float gap) {
        const std::optional<float> toHand = BallGapToWrist(isLeftHandedCatch);
        const bool closing = gap < grabGap || (toHand && *toHand < wristGap);
        // The patience has a limit: kGrabWait seconds past the end of the countdown the ball is
        // given up even if it is still closing. When the answer is yes, the nearest gaps are
        // updated for the next step to compare with, so this must be asked only once a step.
        if (!closing || this->countDownTimer <= -kGrabWait) {
            return false;
        }
        grabGap = std::min(grabGap, gap);
        if (toHand) {
            wristGap = std::min(wristGap, *toHand);
        }
        return true;
    };
    // A catch he does not hold is still gone for: the ball that meets his hands comes off them.
    std::optional<engine::Vector3> offHands;
    if (willReachBall && !gatheredEarly) {
        // The ball is taken when it meets his hands, not drawn into them from afar: while it is
        // still coming he waits for it, and one that has passed him is missed.
        if (const std::optional<float> gap = BallGapToHands()) {
            if (!BallWithinHands(*gap)) {
                if (stillComing(*gap)) {
                    return;
                }
                // The ball went past him, so this becomes a miss. The queue is emptied because the
                // throw that was to follow has no ball.
                willReachBall = false;
                allowCatch = false;
                nextActions.clear();
            }
        }
    } else if (!willReachBall && inFlight && isSelectedPlayer && catchInfo && !IsUpdatedCatch) {
        // IsUpdatedCatch means that a miss was already reported for this ball, so only the first
        // man it beats comes here. If it meets his hands the deflected velocity goes out with the
        // miss event; otherwise the event carries none.
        if (const std::optional<float> gap = BallGapToHands()) {
            if (BallWithinHands(*gap)) {
                offHands = OffTheHands();
            } else if (stillComing(*gap)) {
                return;
            }
        }
    }
    // From here on the attempt is settled. It has to be set before the branches below, since some
    // of them return and this method is called again on the next step.
    catchCountdownDone = true;
    // DropsCatch may draw a random number, so it is asked only about a ball in the air that he
    // would otherwise hold.
    const std::optional<engine::Vector3> dropped =
        willReachBall && allowCatch && inFlight ? DropsCatch() : std::nullopt;
    if (dropped) {
        // Put down: the ball comes off his hands for the next man to fetch, as a catch he could
        // not reach goes on for him.
        allowCatch = false;
        IsUpdatedCatch = true;
        handingOn = true;
        Utils::EventAsync(GameEvents::InGameEvents::FielderMissedCatchEvent(*dropped));
    } else if (willReachBall) {
        // Reaching the ball raises the grab event even when the catch is not allowed; allowCatch
        // tells the listeners which it was. A catch meant to be relayed to another man does not
        // give the batsman out.
        RaiseAttachBallEvent(allowCatch, isLeftHandedCatch, !isAssistCatch);
    } else if (!IsUpdatedCatch) {
        // Guarded by the flag so that one ball reports its miss once, however many men go for it
        // in this state.
        IsUpdatedCatch = true;
        handingOn = true;
        Utils::EventAsync(offHands ? GameEvents::InGameEvents::FielderMissedCatchEvent(*offHands)
                                   : GameEvents::InGameEvents::FielderMissedCatchEvent());
    }
    if (allowCatch) {
        // A celebration of 2.0 s ends the fielding after 1.4 s and the ball after 2.0 s.
        // waitingForCelebToEnd then holds this method off until the parameters are reset.
        if (inFlight && willReachBall && !isGoingToStump && catchInfo && catchInfo->celebrationDuration > 0) {
            const float celebration = catchInfo->celebrationDuration;
            Schedule("EndFielding", &FieldingActions::EndFielding, celebration - 0.6f);
            Utils::EventSync(GameEvents::InGameEvents::ForceEndBallWithDelayEvent(celebration));
            waitingForCelebToEnd = true;
            return;
        }
        // Without clip information a catch in the air leaves him in his state with the queue
        // untouched.
        if (!catchInfo && inFlight) {
            return;
        }
        OnActionDone();
        return;
    }
    if (inFlight) {
        if (auto* anim = this->Animation()) {
            anim->SetMissField();
        }
        // StopFieldingAction clears handingOn through its reset, so the value is carried across
        // the call.
        const bool handing = handingOn;
        StopFieldingAction();
        handingOn = handing;
        if (this->forceStop) {
            this->forceStop(this);
        }
    } else {
        // Beaten on the ground, he shows it a second and a half later, unless a new sequence
        // starts first and cancels the call.
        Schedule("SetFielderToDisappointment", &FieldingActions::SetFielderToDisappointment, 1.5f);
        if (MissField) {
            this->activateFielding = false;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Catches, grabs and throws

template <class Base>
std::optional<engine::Vector3> FieldingActions<Base>::DropsCatch() {
    // The person's own catches are his to make in the mini-game; the keeper has his own table.
    if (!isSelectedPlayer || isAboutToCatchEventRaised || CatchTutorialActive || IsKeeper() ||
        isGoingToStump) {
        return std::nullopt;
    }
    // Only a ball that still counts as hit by the bat can be put down, so a throw or a relay is
    // never dropped by this roll.
    engine::GameObject* go = engine::GameObject::Find("Ball");
    const CricketBall* ball = go != nullptr ? go->GetComponent<CricketBall>() : nullptr;
    if (ball == nullptr || ball->CurrentBallState() != GameConsts::BallState::BatHit) {
        return std::nullopt;
    }
    const engine::Vector3 at = go->transform()->position();
    // The straight line from the start of the sequence, level with the ground: a curved run counts
    // for less than the ground he covered.
    const engine::Vector3 from = this->transform()->position() - sequenceStart;
    Fielding::CatchTake::Catch c;
    c.speed = ball->CurrentVelocity().magnitude();
    c.height = at.y;
    c.run = std::hypot(from.x, from.z);
    c.dive = catchInfo && catchInfo->isDiveType;
    const float chance = catchTable.DropChance(c);
    // The roll is made only when there is something to roll for, so a table without drops leaves
    // the sequence of random numbers as it was. A chance of 0.06 drops the catch when the roll is
    // under 0.06. Written with negations, the test also turns away a chance that is not a number.
    if (!(chance > 0) || !(engine::Random::Range(0.0f, 1.0f) < chance)) {
        return std::nullopt;
    }
    const std::optional<engine::Vector3> off = OffTheHands();
    engine::Debug::LogDebug("The catch is put down (chance " + std::to_string(chance) + ", off at " +
                            std::to_string(off ? off->magnitude() : 0.0f) + ")");
    return off;
}

template <class Base>
std::optional<engine::Vector3> FieldingActions<Base>::OffTheHands() const {
    engine::GameObject* go = engine::GameObject::Find("Ball");
    const CricketBall* ball = go != nullptr ? go->GetComponent<CricketBall>() : nullptr;
    if (ball == nullptr) {
        return std::nullopt;
    }
    return catchTable.offHands.Off(ball->CurrentVelocity());
}

template <class Base>
void FieldingActions<Base>::StartMiniGame(bool isFlight, bool isStumpingMiniGame) {
    // Each field is written anew because the same event object serves every mini-game. The answer
    // comes back through its OnResult callback, set in Initialize.
    aboutToCatchEvent.playerTransform = this->transform();
    aboutToCatchEvent.isFlight = isFlight;
    aboutToCatchEvent.wrist = this->GetWrist(false);
    aboutToCatchEvent.isStumpingMiniGame = isStumpingMiniGame;
    if (!isStumpingMiniGame) {
        EventManager::Instance().TriggerEvent(aboutToCatchEvent);
        return;
    }
    // A stumping chance is offered against any left-hander. Against a right-hander the marker and
    // the swing decide: at x -0.20 always, at -0.10 with a swing of 0.2 but not with one of 0.5,
    // and at 0 never.
    if (style == GameConsts::BattingStyle::LeftHand) {
        EventManager::Instance().TriggerEvent(aboutToCatchEvent);
    } else if (style == GameConsts::BattingStyle::RightHand &&
               (MarkerPos.x < -0.14f ||
                (MarkerPos.x > -0.14f && MarkerPos.x < -0.08f && SwingAmount < 0.35f))) {
        EventManager::Instance().TriggerEvent(aboutToCatchEvent);
        Schedule("ForceEventDone", &FieldingActions::ForceEventDone, 3);
    }
}

template <class Base>
void FieldingActions<Base>::OnCatchResult(bool isSuccess) {
    if (IsInReplay) {
        return;
    }
    // A failed catch in the air leaves willReachBall alone, so UpdateCatch still raises the grab
    // event, with the catch refused. A failed dive on the ground does not reach the ball at all.
    allowCatch = isSuccess;
    const bool onGround = !(predictedPoint && predictedPoint->isFlight);
    if (!isSuccess && catchInfo && catchInfo->isDiveType && onGround) {
        willReachBall = false;
    }
}

template <class Base>
void FieldingActions<Base>::RaiseAttachBallEvent(bool isCatch, bool isLeftHand, bool shouldGiveOut) {
    if (!ballGrabEvent) {
        return;
    }
    const bool inFlight = predictedPoint && predictedPoint->isFlight;
    GameEvents::PlayerGrabBallEvent& e = *ballGrabEvent;
    e.isKeeperGrab = State() == ActionType::KeeperCatch;
    // All three are needed for a catch that can dismiss: he is the man chosen for the ball, the
    // grab is not a relay or a pick-up, and the ball was predicted to arrive in the air.
    e.isCaughtInFlight = isSelectedPlayer && shouldGiveOut && inFlight;
    e.allowCatch = isCatch;
    e.playerWristTransform = this->GetWrist(isLeftHand);
    e.playerTransform = this->transform();
    e.isTargetInsideInnerCircle = isTargetInsideInnerCircle;
    // A copy is sent, so that filling in the member for a later grab cannot change an event
    // somebody still holds.
    Utils::EventSync(std::make_shared<GameEvents::PlayerGrabBallEvent>(e));
    // Cleared only after the event has read it. A second grab by the same man in this sequence can
    // no longer count as a catch.
    isSelectedPlayer = false;
    // An edge taken at first slip while the user bats marks the catch as made right away, and from
    // then on EnterAction turns his next action into the celebration.
    if (IsUserBatting && isCatch && inFlight && edgeType == GameConsts::EdgeType::FirstSlipFielder) {
        CatchCaught = true;
        Utils::EventAsync(GameEvents::InGameEvents::AiCatchTrigger(true));
    }
}

template <class Base>
void FieldingActions<Base>::FielderThrow() {
    // Set even when no ball leaves his hand below, because the watchdog in ForceEventDone and the
    // end of fielding both ask whether his throw is behind him.
    BallThrown = true;
    if (CatchCaught) {
        SetFielderState(ActionType::Celebration);
        return;
    }
    if (willReachBall && !CantThrow && std::isfinite(fieldingAimPosition.x)) {
        const float low = G() != nullptr ? G()->lowHeight : 0.3f;
        const float medium = G() != nullptr ? G()->mediumHeight : 0.6f;
        const float scale = G() != nullptr ? G()->playerScale : 1.f;
        const engine::Vector3 p = this->transform()->position();
        GameEvents::ShyAtStumpsEvent shy;
        shy.from = p;
        shy.throwSpeed = ThrowSpeed(GetRunningSpeed());
        // Listeners may fill in shy.stumps. It is read on the next line, so an answer has to be
        // given before the handler returns.
        EventManager::Instance().TriggerEvent(shy);
        const engine::Vector3 aim = shy.stumps ? *shy.stumps : fieldingAimPosition;
        // A throw to a man is aimed a fifth of the way from the low to the medium height: 0.3 +
        // 0.3 * 0.2 = 0.36 with the fallbacks. A shy at the stumps keeps the height it was given.
        throwEvent.targetPosition = {aim.x, shy.stumps ? aim.y : (low + (medium - low) * 0.2f) * scale,
                                     aim.z};
        const float length = engine::Vector3::Distance(p, aim);
        // Worked out from the true aim, before the spread is added, so a wayward throw takes as
        // long as a straight one.
        throwEvent.duration = ThrowSeconds(length, GetRunningSpeed());
        // No throw is dead true: it arrives somewhere across its line within a spread that grows
        // with its length, wide or high or low of the hands it was aimed at.
        const float spread = (G() != nullptr ? G()->throwSpread : 0.f) * length;
        // With no spread set no random numbers are drawn.
        if (spread > 0) {
            const engine::Vector3 along = engine::Vector3(aim.x - p.x, 0, aim.z - p.z);
            // At right angles to the line of the throw, level with the ground. When the aim lies
            // straight above or below him there is no line, and a fixed direction stands in for
            // it.
            const engine::Vector3 across = along.sqrMagnitude() > 0
                                               ? engine::Vector3(-along.z, 0, along.x).normalized()
                                               : engine::Vector3::right;
            const float angle = engine::Random::Range(0.f, 6.2831853f);
            // The root spreads the arrivals evenly over the whole disc; without it they would
            // bunch in the middle. A throw of 15 units with a throwSpread of 0.02 has a radius of
            // 0.3, and a roll of 0.25 puts it halfway out, at 0.15.
            const float r = spread * std::sqrt(engine::Random::Range(0.f, 1.f));
            throwEvent.targetPosition +=
                across * (r * std::cos(angle)) + engine::Vector3::up * (r * std::sin(angle));
            // A low one arrives on the bounce.
            throwEvent.targetPosition.y = std::max(throwEvent.targetPosition.y, kThrowLowest);
        }
        EventManager::Instance().TriggerEvent(throwEvent);
    }
    OnActionDone();
}

template <class Base>
void FieldingActions<Base>::CelebrationThrow(std::string_view parameters) {
    // Set by a missed catch, among others: there is then no ball in hand to throw up.
    if (CelebThrow) {
        return;
    }
    engine::Vector3 angle;
    float speed = 0;
    if (!ParseThrow(parameters, angle, speed)) {
        engine::Debug::LogError("CelebrationThrow: unreadable parameters " + std::string(parameters));
        return;
    }
    Utils::EventSync(GameEvents::CelebrationThrowEvent(angle, speed));
}

template <class Base>
void FieldingActions<Base>::AssistThrow(std::string_view parameters) {
    if (CantThrow) {
        return;
    }
    // The relay is announced and he returns to idle before the text is read, so unreadable
    // parameters cost only the throw itself.
    Utils::EventAsync(GameEvents::InGameEvents::AssistCatchEvent(true));
    SetFielderState(ActionType::Idle);
    engine::Vector3 angle;
    float speed = 0;
    if (!ParseThrow(parameters, angle, speed)) {
        engine::Debug::LogError("AssistThrow: unreadable parameters " + std::string(parameters));
        return;
    }
    Utils::EventSync(GameEvents::AssistThrowEvent(angle, speed));
}

template <class Base>
void FieldingActions<Base>::CatchEnded() {
    // The chosen man walks back and the receiver of a relay merely ends his catch; for the others
    // the event has no effect.
    if (isSelectedPlayer) {
        SetFielderState(ActionType::FielderWalkBack);
        Base::CatchEnded();
    } else if (isGettingAssistCatch) {
        Base::CatchEnded();
    }
}

template <class Base>
void FieldingActions<Base>::StartSlowMotion() {
    // An ordinary catch slows only his own clip, to a quarter. Leaving the Bowling state sets the
    // speed back to speedBeforeSlow.
    if (!isSpecialCatch) {
        if (auto* anim = this->Animation()) {
            speedBeforeSlow = 1;
            anim->SetBowlerSpeedMultiplier(0.25f);
        }
        return;
    }
    const std::optional<float> h = BallHeight();
    if (IsInReplay || !h || *h >= 7.4f) {
        return;
    }
    // A ball this high is not shown as a special catch while the user bats. Dropping the flag also
    // keeps StopSlowMotion from acting later.
    if (IsUserBatting && *h >= 2.4f) {
        isSpecialCatch = false;
        return;
    }
    Utils::EventAsync(GameEvents::SpecialCatchStartEvent());
    // Only the first start stores the scale. A second one during slow motion would otherwise store
    // 0.3 as the normal pace, and the game would stay slow.
    if (!timeScaleBeforeSlow) {
        timeScaleBeforeSlow = engine::Time::timeScale();
    }
    engine::Time::SetTimeScale(kSlowScale);
    Schedule("StopSlowMotionForSpecialCatch", &FieldingActions::StopSlowMotionForSpecialCatch, kSlowSeconds);
}

template <class Base>
void FieldingActions<Base>::StopSlowMotion() {
    if (isSpecialCatch && timeScaleBeforeSlow) {
        engine::Time::SetTimeScale(*timeScaleBeforeSlow);
        // An empty value means that no slow motion is under way, so the stop already scheduled
        // finds nothing left to restore.
        timeScaleBeforeSlow.reset();
    }
}

template <class Base>
void FieldingActions<Base>::AISlowMotion() {
    // Shares the stored scale with StartSlowMotion: if both start, the first stop brings back the
    // pace from before either.
    if (!timeScaleBeforeSlow) {
        timeScaleBeforeSlow = engine::Time::timeScale();
    }
    engine::Time::SetTimeScale(kSlowScale);
    Schedule("StopSlowMotionForSpecialCatch", &FieldingActions::StopSlowMotionForSpecialCatch, kSlowSeconds);
}

template <class Base>
void FieldingActions<Base>::StopSlowMotionForSpecialCatch() {
    // Back to the scale the slow motion found (a tutorial's freeze or a replay's own pace).
    if (timeScaleBeforeSlow) {
        engine::Time::SetTimeScale(*timeScaleBeforeSlow);
        timeScaleBeforeSlow.reset();
    }
    if (IsUserBatting) {
        Utils::EventAsync(GameEvents::CatchCompleteEvent(true));
    }
}

template <class Base>
void FieldingActions<Base>::StartRotation(int angle) {
    engine::Transform* t = this->transform();
    // The angle is counted from the direction of his aim, not from where he faces now. The y of
    // his present forward is kept so that the turn does not tilt him; OnFixedStep then carries it
    // out.
    engine::Vector3 direction = fieldingAimPosition - t->position();
    direction.y = t->forward().y;
    rotationTarget =
        engine::Quaternion::AngleAxis(static_cast<float>(angle), engine::Vector3::up) * direction;
    rotationUnits = 0;
    startRotation = true;
}

template <class Base>
void FieldingActions<Base>::EndStateF() {
    Utils::EventAsync(GameEvents::InGameEvents::CompleteCurrentState());
}

// ---------------------------------------------------------------------------------------------
// Delayed operations and watchdogs

template <class Base>
void FieldingActions<Base>::Schedule(const char* name, void (FieldingActions::*operation)(), float delay) {
    // The name is what a later CancelInvoke goes by. Callers subtract lead times without checking,
    // so a delay below zero is raised to zero: a celebration of 0.4 s less 0.6 s runs at the
    // earliest chance.
    this->Invoke(
        name, [this, operation] { (this->*operation)(); }, std::max(delay, 0.0f));
}

template <class Base>
void FieldingActions<Base>::EndFielding() {
    if (!BallThrown && !MissField) {
        this->activateFielding = false;
    }
}

template <class Base>
void FieldingActions<Base>::ForceEventDone() {
    // The watchdog of the ball in play: once it is recorded the states that follow (the umpire's
    // signal, a review, a break) are not his to end.
    if (InGameState == InGameStateType::GamePlay && !MissField && !BallThrown && !BathitTrig) {
        EndHungState("the state");
    }
}

template <class Base>
void FieldingActions<Base>::KeeperEventForce() {
    // Unlike ForceEventDone, this one is not held back by a miss or a throw. BathitTrig holds off
    // both for the first three seconds after a hit, until EndStateTrig clears it.
    if (InGameState == InGameStateType::GamePlay && !BathitTrig) {
        EndHungState("the hung state");
    }
}

template <class Base>
void FieldingActions<Base>::EndHungState(const char* found) {
    const std::string where =
        std::string(GameConsts::EnumName(InGameState)) + " (" + this->gameObject()->name() + ")";
    // A live delivery is ended as a ball; with none in play, the play state itself is completed
    // instead.
    if (deliveryInPlay) {
        // Completing the play state under a live ball would start the next delivery before this
        // one is scored, and its late completion would end that one instead.
        engine::Debug::Log("Fielding watchdog calls the ball dead in " + std::string(found) + " " + where);
        Utils::EventSync(GameEvents::InGameEvents::ForceEndBallWithDelayEvent(0));
        return;
    }
    engine::Debug::Log("Fielding watchdog completes " + std::string(found) + " " + where);
    Utils::EventAsync(GameEvents::InGameEvents::CompleteCurrentState());
}

template <class Base>
void FieldingActions<Base>::ThrownBallForce() {
    if (InGameState == InGameStateType::GamePlay && !BathitTrig) {
        EndHungState("the throw's state");
    }
}

template <class Base>
void FieldingActions<Base>::SetStumpsCollider() {
    if (engine::GameObject* stumps = engine::GameObject::Find("BowlingSideStumps")) {
        if (auto* box = stumps->template GetComponent<engine::BoxCollider>()) {
            box->SetSize({1.49f, 0.84f, 1.37f});
        }
    }
}

template <class Base>
void FieldingActions<Base>::MissFieldDelay() {
    Utils::EventAsync(GameEvents::InGameEvents::FielderMissedCatchEvent());
}

template <class Base>
void FieldingActions<Base>::SetFielderToDisappointment() {
    SetFielderState(ActionType::Dissapointment);
}

template <class Base>
void FieldingActions<Base>::StartRunTutorial() {
    // Looked at again when the delayed call falls due: by then the batsmen may have set off on
    // their own, and the hint is no longer needed.
    if (!isLoftShot && !BatsmanStartRunning) {
        Utils::EventAsync(GameEvents::InGameEvents::RunTutorialEvent(true));
    }
}

template <class Base>
void FieldingActions<Base>::EndStateTrig() {
    BathitTrig = false;
    // Sent once until OnMarkerPlacement clears endTrigger.
    if (!endTrigger) {
        endTrigger = true;
        Utils::EventAsync(GameEvents::InGameEvents::CanEndStateTrigger(true));
    }
}

// The watchdogs are routines of their own, not delayed calls: a fielding reset or the keeper's
// appeal cancels every delayed call of the fielder, and must not take the watchdogs with it.
template <class Base>
engine::Routine FieldingActions<Base>::GameStuckReload() {
    // Two checks in one routine, timed from the start of play. At 4 s it notes whether a run-up or
    // a hit has come, and at 4.2 s forces the end if neither has. At 6 s it looks for a hit that
    // nothing has followed up, and acts at 6.2 s. Both apply only while the user bats.
    co_await engine::WaitForSeconds(4);
    // No run-up and no bat hit since the play state began.
    const bool stuck = IsUserBatting && isGameStuck;
    if (stuck) {
        // Cleared before the waits, so that the same hang is not acted on twice.
        isGameStuck = false;
    }
    co_await engine::WaitForSeconds(0.2f);
    if (stuck) {
        KeeperEventForce();
    }
    co_await engine::WaitForSeconds(1.8f);
    // A bat hit since the play state began, and nothing has ended it. Only while that play state
    // lasts (a new one starts its own watchdog): a ball that ended in time leaves the states after
    // it alone.
    if (IsUserBatting && !BathitTrig && !CouroutineTriggered && InGameState == InGameStateType::GamePlay) {
        CouroutineTriggered = true;
        co_await engine::WaitForSeconds(0.2f);
        if (InGameState == InGameStateType::GamePlay) {
            ForceEventDone();
        }
    }
}

template <class Base>
engine::Routine FieldingActions<Base>::BallThrownFreeze() {
    // Entering the Throw state sets BallThrownStuck. Another player taking the ball, or a new play
    // state, clears it; if it is still set after six seconds the throw has gone nowhere.
    co_await engine::WaitForSeconds(6);
    if (BallThrownStuck) {
        BallThrownStuck = false;
        co_await engine::WaitForSeconds(0.2f);
        ThrownBallForce();
    }
}

template <class Base>
void FieldingActions<Base>::StartWatchdog(const char* name, engine::Routine (FieldingActions::*routine)()) {
    if (!this->gameObject()->activeInHierarchy()) {
        return;
    }
    // The earlier run is stopped first. Otherwise a watchdog started for the last play could wake
    // in the middle of this one.
    this->StopCoroutine(name);
    this->StartCoroutine(name, (this->*routine)());
}

template <class Base>
engine::Vector3 FieldingActions<Base>::ClipScale() const {
    // A scale of exactly one is read as a model that carries no size of its own, and the players'
    // common scale is used; without globals that is 1 / 3.42, about 0.29.
    const engine::Vector3 own = const_cast<FieldingActions*>(this)->transform()->lossyScale();
    if (own != engine::Vector3::one) {
        return own;
    }
    const float players = G() != nullptr ? G()->playerScale : kMetre;
    return {players, players, players};
}

template <class Base>
engine::Vector3 FieldingActions<Base>::HandsAtGrab() const {
    engine::Transform* t = const_cast<FieldingActions*>(this)->transform();
    const engine::Vector3 p = t->position();
    const engine::Vector3 scale = ClipScale();
    // With no catch clip or no predicted ball, his hands are taken to be at rest: a little ahead
    // of him, at a fixed height.
    if (!catchInfo || !predictedPoint) {
        const engine::Vector3 f = t->forward();
        return p + engine::Vector3(f.x, 0, f.z) * (kRestHandAhead * scale.z) +
               engine::Vector3(0, kRestHandHeight * scale.y, 0);
    }
    // The clip's stand lies at its offset from the hands, in the frame that runs from where he
    // looks (the stumps' end) to the ball.
    const engine::Vector3 o = engine::Vector3::Scale(catchInfo->offset, scale);
    const engine::Vector3 along(predictedPoint->position.x - LookAtTargetPos.x, 0,
                                predictedPoint->position.z - LookAtTargetPos.z);
    // Looking along a line of no length is undefined, so the offset is then left unturned.
    const engine::Quaternion q =
        along.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(along.normalized(), engine::Vector3::up)
                                 : engine::Quaternion::identity;
    // The offset runs from the hands to his stand, so it is subtracted on the ground and only its
    // height is added. With no turn, a man at (3, 0, 10) and a scaled offset of (0.2, 0.5, 1) has
    // his hands at (2.8, 0.5, 9).
    return p - q * engine::Vector3(o.x, 0, o.z) + engine::Vector3(0, o.y, 0);
}

template <class Base>
bool FieldingActions<Base>::BallWithinHands(float gap) const {
    // Within his arms' reach as the clip carries them, and within his taking hand's too: the
    // clip's stoop does not carry that hand down to the grass, nor its stretch up to a ball
    // passing over his head, nor does a man standing at his stumps take a throw passing wide of
    // him.
    const std::optional<float> toHand = BallGapToWrist(isLeftHandedCatch);
    // With no wrist to measure from, the arms' reach alone decides.
    return gap <= HandReach() && !(toHand && *toHand > TakeReach());
}

template <class Base>
float FieldingActions<Base>::HandReach() const {
    return kArmLength * ClipScale().y;
}

template <class Base>
std::optional<float> FieldingActions<Base>::BallGapToHands() const {
    if (engine::GameObject* ball = engine::GameObject::Find("Ball")) {
        return engine::Vector3::Distance(ball->transform()->position(), HandsAtGrab());
    }
    return std::nullopt;
}

template <class Base>
std::optional<float> FieldingActions<Base>::BallGapToWrist(bool left) const {
    engine::GameObject* ball = engine::GameObject::Find("Ball");
    const engine::Transform* hand = this->GetWrist(left);
    if (ball == nullptr || hand == nullptr) {
        return std::nullopt;
    }
    return engine::Vector3::Distance(ball->transform()->position(), hand->position());
}

template <class Base>
float FieldingActions<Base>::TakeReach() {
    // The reach belongs to the ball's tuning; without a ball the default tuning gives it.
    engine::GameObject* go = engine::GameObject::Find("Ball");
    const CricketBall* ball = go != nullptr ? go->GetComponent<CricketBall>() : nullptr;
    return ball != nullptr ? ball->Tuning().handReach : BallTuning{}.handReach;
}

template <class Base>
std::optional<float> FieldingActions<Base>::BallHeight() const {
    if (engine::GameObject* ball = engine::GameObject::Find("Ball")) {
        return ball->transform()->position().y;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Events

template <class Base>
void FieldingActions<Base>::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    BatsmanHit = false;
    deliveryInPlay = false;
    // The ball is dead: he may walk where he likes, off the field too.
    ropeRadius = 0;
    // A take still pending for a delivery that has ended would end the next one.
    if (IsKeeper() && this->timerStarted && (this->behaviourType == 1 || this->behaviourType == 2)) {
        // Kinds 1 and 2 are the two stages of the keeper's take. Kind 3, the wait at the stumps,
        // is left to run.
        this->timerStarted = false;
        this->behaviourType = -1;
    }
}

template <class Base>
void FieldingActions<Base>::OnBallRelease(GameEvents::Ball::BallReleaseEvent&) {
    // True from the release until the ball is completed. EndHungState chooses by it how to end a
    // hung play, and OnBallTaken whether there is a ball left to end.
    deliveryInPlay = true;
}

template <class Base>
void FieldingActions<Base>::OnBatHit(GameEvents::BatHitEvent&) {
    // The hit answers the first check of GameStuckReload and arms the second. BathitTrig holds the
    // forced endings off for three seconds, to give the play time to develop.
    CouroutineTriggered = false;
    isGameStuck = false;
    BathitTrig = true;
    BatsmanHit = true;
    Schedule("EndStateTrig", &FieldingActions::EndStateTrig, 3);
}

template <class Base>
void FieldingActions<Base>::OnBallTaken(GameEvents::PlayerGrabBallEvent& e) {
    // The one at the stumps who takes the ball ends it a moment later: not on leaving a take he
    // missed (sent to the stumps after it), nor on a take of a ball already recorded.
    if (e.playerTransform == this->transform() && isStumpingPlayer && deliveryInPlay) {
        Utils::EventSync(GameEvents::InGameEvents::ForceEndBallWithDelayEvent(2));
    }
    // His throw was taken (at the stumps or by a fielder backing up): it is not hanging, however
    // long the ball then takes to end.
    if (BallThrownStuck && e.playerTransform != nullptr && e.playerTransform != this->transform()) {
        BallThrownStuck = false;
    }
}

template <class Base>
void FieldingActions<Base>::OnBehaviour(GameEvents::FielderBehaviourEvent& e) {
    using Op = GameConsts::BehaviourOperation;
    // This first part runs on every fielder's behaviour event, before the name is compared below:
    // the running hint depends on the ball, not on who changed state.
    const std::optional<float> h = BallHeight();
    if (h && isSelectedPlayer && !isTargetInsideInnerCircle && !isLoftShot && IsUserBatting && *h < 0.6f &&
        BatsmanHit && !isRunTutorial && SaveManager::GetInt("FirstLaunch", 0) == 1) {
        Schedule("StartRunTutorial", &FieldingActions::StartRunTutorial, 1);
        isRunTutorial = true;
    }
    // The event reaches all fielders and is matched by object name, so two fielders of the same
    // name would both answer it.
    if (e.fielderName != this->gameObject()->name() || !this->isActiveAndEnabled()) {
        return;
    }
    auto* anim = this->Animation();
    const bool enter = e.operation == Op::Enter;
    switch (e.actionType) {
        case ActionType::Catch:
            if (enter) {
                Utils::EventAsync(GameEvents::InGameEvents::FielderNameInfo(
                    this->GetPlayerData() != nullptr ? this->GetPlayerData()->PlayerName : std::string()));
                // The graph leaves the clip by its own exit (an Idle written now would cut the clip
                // short through the any-state transition), and leaving it returns the actor to Idle.
                this->countDownTimer = calcFrameTime - kGrabLead;
                const bool inFlight = predictedPoint && predictedPoint->isFlight;
                // Slow motion for a catch off the user's bat: an ordinary fielder, a ball in the
                // air below 4, and not the receiving end of a relay.
                if (IsUserBatting && inFlight && !IsBowler() && !IsKeeper() && h && *h < 4 &&
                    !isGettingAssistCatch) {
                    Schedule("AISlowMotion", &FieldingActions::AISlowMotion,
                             willReachBall && !isTargetInsideInnerCircle ? 0.5f : 0.35f);
                    if (!isAssistCatch) {
                        Utils::EventAsync(GameEvents::AISpecialCatch(this->transform()->position() +
                                                                     engine::Vector3(0.5f, 0.5f, 0)));
                    }
                }
            } else {
                if (anim) {
                    anim->SetVariation(currentVariation);
                }
            }
            break;
        case ActionType::Throw:
            if (enter) {
                if (CantThrow) {
                    SetFielderState(ActionType::RubbingBall);
                }
                if (anim) {
                    anim->SetVariation(isTargetInsideInnerCircle ? 1.f : 0.f);
                }
                BallThrown = true;
                // OnBallTaken clears this when somebody else gathers the throw; BallThrownFreeze
                // ends the play if nobody has.
                BallThrownStuck = true;
                StartWatchdog("BallThrownFreeze", &FieldingActions::BallThrownFreeze);
            }
            break;
        case ActionType::Celebration:
            if (enter) {
                float duration = 1.5f;
                if (catchInfo) {
                    auto* animator = this->template GetComponent<engine::Animator>();
                    float next = 0;
                    if (animator != nullptr) {
                        // As the state is entered the celebration is still the clip being blended
                        // to, so its length is asked of the next clip, not the current one.
                        const auto clips = animator->GetNextAnimatorClipInfo(0);
                        if (!clips.empty() && clips.front().clip != nullptr) {
                            next = clips.front().clip->length;
                        }
                    }
                    // A clip of 3.0 s ends the fielding and the ball after 1.8 s. One shorter than
                    // 1.2 s, or none found, ends them without delay.
                    duration = std::max(next - 1.2f, 0.0f);
                }
                Schedule("EndFielding", &FieldingActions::EndFielding, duration);
                Utils::EventSync(GameEvents::InGameEvents::ForceEndBallWithDelayEvent(duration));
            }
            break;
        case ActionType::Appealing:
            if (enter) {
                ChooseAppealVariaton();
            } else {
                // Nothing follows an appeal: with the queue emptied, OnActionDone takes him to
                // idle.
                nextActions.clear();
                OnActionDone();
            }
            break;
        case ActionType::Dissapointment:
            if (!enter) {
                OnActionDone();
                Schedule("EndFielding", &FieldingActions::EndFielding, 0.3f);
            }
            break;
        case ActionType::Bowling:
            if (anim) {
                anim->SetBowlerSpeedMultiplier(enter ? 1.f : speedBeforeSlow);
            }
            break;
        case ActionType::Stumping:
            if (enter) {
                // Lets a queued appeal through in OnActionDone even if nobody is running by then.
                didPlayStumpingAnimation = true;
                Utils::EventAsync(GameEvents::StumperStartedStumpingEvent());
            } else {
                OnActionDone();
            }
            // Scheduled on leaving the clip as well as on entering it, so that a hang after the
            // stumping is caught too.
            Schedule("KeeperEventForce", &FieldingActions::KeeperEventForce, 3.5f);
            break;
        case ActionType::FielderReady:
            // Only if he is still in the ready state: an action given to him meanwhile must not be
            // overwritten with Idle.
            if (!enter && State() == ActionType::FielderReady) {
                SetFielderState(ActionType::Idle);
            }
            break;
        case ActionType::RubbingBall:
            if (enter) {
                Schedule("EndFielding", &FieldingActions::EndFielding, 0.3f);
            }
            break;
        case ActionType::BowlingIdle:
            // The bowler's own idle picks its variation: a second draw here, made whenever his
            // graph enters the state (a replay shown or skipped enters it differently), would move
            // the match's random numbers with the picture.
            break;
        default:
            break;
    }
    // Runs after the switch, so the state's own handling of its exit comes first.
    if (e.actionType == lastActionType && !enter) {
        this->activateFielding = false;
    }
}

template <class Base>
void FieldingActions<Base>::ChooseAppealVariaton() {
    auto* anim = this->Animation();
    if (IsBowler()) {
        if (anim) {
            anim->SetVariation(0);
        }
    } else if (IsKeeper()) {
        this->CancelInvokeTimer();
        if (anim) {
            anim->SetVariation(static_cast<float>(engine::Random::Range(1, 4)));
        }
    } else if (anim) {
        anim->SetVariation(5);
    }
}

template <class Base>
void FieldingActions<Base>::OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary&) {
    SetFielderState(ActionType::Dissapointment);
    Schedule("EndFielding", &FieldingActions::EndFielding, 2);
    // Stays set until the next marker placement; a ball over the boundary is not thrown in by the
    // fielding code.
    CantThrow = true;
}

template <class Base>
void FieldingActions<Base>::OnInGameState(GameEvents::InGameStateEvent& e) {
    // Noted for every operation, before the test below, because the watchdogs compare it after
    // their waits.
    InGameState = e.stateType;
    if (e.operation != GameConsts::StateOperation::Enter) {
        return;
    }
    BathitTrig = false;
    if (e.stateType == InGameStateType::Replay) {
        IsInReplay = true;
    }
    if (e.stateType == InGameStateType::GamePlay) {
        IsInReplay = false;
        // Starts as already triggered, so the second check of GameStuckReload stays closed until a
        // bat hit opens it; isGameStuck starts set and is cleared by the run-up or the hit. Both
        // are written before the watchdog starts.
        CouroutineTriggered = true;
        isGameStuck = true;
        StartWatchdog("GameStuckReload", &FieldingActions::GameStuckReload);
        ApplyProperties(this->GetPlayerData());
        BallThrownStuck = false;
    }
}

template <class Base>
void FieldingActions<Base>::OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    IsUserBatting = e.isUserTeamBatting;
    if (auto* anim = this->Animation()) {
        anim->IssUserBatting(IsUserBatting);
    }
}

template <class Base>
void FieldingActions<Base>::OnCutscene(GameEvents::PlayCutsceneEvent& e) {
    if (e.cutsceneType == GameConsts::CutSceneType::UmpireDecision) {
        CantThrow = true;
    }
}

template <class Base>
void FieldingActions<Base>::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    if (IsSlipFielder()) {
        this->transform()->SetRotation(engine::Quaternion::Euler(0, kSlipYaw, 0));
    }
    // The flags that last for one ball. A new one of that kind belongs in this list, or it carries
    // over into the next ball.
    BatsmanStartRunning = BallThrown = MissField = IsLbw = CantThrow = IsUpdatedCatch = CelebThrow =
        CatchCaught = isLoftShot = CatchTutorialActive = endTrigger = lbwGiven = false;
    edgeType = GameConsts::EdgeType::None;
    ApplyProperties(this->GetPlayerData());
    ResetFieldingParameters();
}

template <class Base>
void FieldingActions<Base>::OnLbw(GameEvents::InGameEvents::LbwEvent&) {
    // Relies on OnWicketFall having recorded the decision and on OnNotOut not having withdrawn it.
    // All fielders then stop throwing, but only the bowler appeals, and IsLbw makes a chase given
    // to him afterwards turn into an appeal too.
    if (!lbwGiven) {
        return;
    }
    if (IsBowler()) {
        IsLbw = true;
        SetFielderState(ActionType::Appealing);
    }
    CantThrow = true;
}

template <class Base>
void FieldingActions<Base>::OnNotOut(GameEvents::InGameEvents::NotOutEvent& e) {
    // Withdrawn (bat and pad together), it was never given.
    if (e.wicketType == GameConsts::WicketType::LBW) {
        lbwGiven = false;
    }
}

template <class Base>
void FieldingActions<Base>::OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e) {
    if (e.wicketType == GameConsts::WicketType::LBW) {
        lbwGiven = true;
    }
}

template <class Base>
void FieldingActions<Base>::OnEdgeCatch(GameEvents::EdgeCatchEvent& e) {
    edgeType = e.edge;
}

template <class Base>
void FieldingActions<Base>::OnMiniCatchCompleted(
    GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e) {
    // A miss in the air. If the ball is already below 0.6 the throw of the celebration clip is
    // suppressed, and apart from the keeper the miss is announced two seconds later.
    if (!e.isSuccess && e.isFlight) {
        const std::optional<float> h = BallHeight();
        if (h && *h < 0.6f) {
            CelebThrow = true;
        }
        if (!IsKeeper()) {
            Schedule("MissFieldDelay", &FieldingActions::MissFieldDelay, 2);
        }
    }
    // Stumpings are left out: CatchCaught would turn the next action into a catch celebration.
    if (e.isSuccess && e.isFlight && !e.isStumpingMiniGame) {
        CatchCaught = true;
    }
}

template <class Base>
void FieldingActions<Base>::OnMissedCatch(GameEvents::InGameEvents::FielderMissedCatchEvent&) {
    // Keeps the fielding active after his queue is done and holds ForceEventDone off. The next
    // sequence he is given clears it again.
    MissField = true;
    CelebThrow = true;
    CatchCaught = false;
}

template <class Base>
void FieldingActions<Base>::OnStumpingParameters(GameEvents::StumpingParametersEvent& e) {
    // Kept for StartMiniGame, which weighs both when it decides on a stumping chance.
    MarkerPos = e.markerPos;
    SwingAmount = e.SwingValue;
}

template <class Base>
void FieldingActions<Base>::OnBattingStyle(GameEvents::InGameEvents::BattingStyleParameters& e) {
    style = e.style;
}

template <class Base>
void FieldingActions<Base>::OnLoftShot(GameEvents::isLoftShotEvent& e) {
    isLoftShot = e.isLoft;
}

template <class Base>
void FieldingActions<Base>::OnAiNoBall(GameEvents::InGameEvents::AiNoBallExEvent&) {
    if (IsUserBatting) {
        CelebThrow = true;
    }
}

template <class Base>
void FieldingActions<Base>::OnCatchTutorial(GameEvents::InGameEvents::MiniCatchTutorialEvent& e) {
    if (e.MiniCatchTutorial) {
        // Only ever switched on here; marker placement switches it off.
        CatchTutorialActive = true;
    }
}

template <class Base>
void FieldingActions<Base>::OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent&) {
    isGameStuck = false;
}

template <class Base>
void FieldingActions<Base>::OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent&) {
    BatsmanStartRunning = true;
}

// The template's methods are defined in this file, so each base it is used with must be named here
// or the program will not link.
template class FieldingActions<Fielder>;
template class FieldingActions<Bowler>;
template class FieldingActions<Keeper>;

// ---------------------------------------------------------------------------------------------
// The keeper

void FieldingKeeper::Initialize() {
    FieldingActions<Keeper>::Initialize();
    LoadContentTable("FieldingKeeper", "keeper's take table", takeTable);
    if (cap != nullptr) {
        cap->SetActive(false);
    }
    for (engine::GameObject* part : {gloves, helmet, pads}) {
        if (part != nullptr) {
            part->SetActive(true);
        }
    }
}

void FieldingKeeper::SetPlayerType(GameConsts::CricketerType type) {
    FieldingActions<Keeper>::SetPlayerType(type);
    SetFielderState(ActionType::Idle);
    SetFielderState(ActionType::KeeperIdle);
}

float FieldingKeeper::GetRunningSpeed() {
    // The keeper's speed comes from his own multiplier; his fielding rating plays no part in it.
    return (G() != nullptr ? G()->fielderRunSpeed : 2.0f) * RunningSpeedMult;
}

void FieldingKeeper::SetFielderState(ActionType action) {
    FieldingActions<Keeper>::SetFielderState(action);
    // The sidestep moves him towards its target on each fixed step and would drag against the run.
    if (action == ActionType::Run) {
        StopSidestep();
    }
}

void FieldingKeeper::SetKeepingParameters(float timeElapsedSinceBowling, const engine::Vector3& playerPos,
                                          float timeToReachKeeper, const engine::Vector3& keeperHit,
                                          int variation, float duration, bool userBatting) {
    // Sets up the take for one delivery. Timer 1 starts the clip, timer 2 marks the moment of the
    // take, and TryTake then waits for the ball itself.
    ignoreCatch = false;
    stumpingChance = false;
    moveTimer = 0;
    keeperCatchPos = keeperHit;
    targetPos = playerPos;
    currentVariation = static_cast<float>(variation);
    if (auto* anim = Animation()) {
        anim->SetVariation(currentVariation);
    }
    canDoMiniGame = !userBatting;
    calcFrameTime = duration;
    // Noted before the sidestep moves him: Fumbles passes it on to the take table along with the
    // ball's position.
    stanceAtRelease = transform()->position();
    takeDue = false;
    // The clip must start early enough for its grab to meet the ball: if the ball needs 1.4 s to
    // reach him, 0.3 s have gone and the clip takes 0.5 s to the grab, the timer is set to 0.6 s.
    StartTimer(1, timeToReachKeeper - timeElapsedSinceBowling - duration);
    // He steps across to the line of the ball before it comes.
    const engine::Vector3 at = transform()->position();
    // Only from the ready stance, and only if the line is more than a hundredth of a unit away, so
    // that he does not play a step on the spot.
    if (State() == ActionType::KeeperReady &&
        engine::Vector3(targetPos.x - at.x, 0, targetPos.z - at.z).magnitude() > 0.01f) {
        if (auto* anim = Animation()) {
            anim->SetKeeperSideStep();
        }
        StartSideStep();
    }
}

void FieldingKeeper::CancelCatchAction() {
    // A take that still falls due then completes without a grab.
    ignoreCatch = true;
    takeDue = false;
    StopSidestep();
    SetFielderState(ActionType::Idle);
}

void FieldingKeeper::StartSideStep() {
    // The set-up of the take plays the clip; the clip's own event comes here as it starts and
    // finds the step under way. It never plays the clip again: that event would fire it anew at
    // every start and hold him in the step for the rest of the ball.
    if (sidestepStarted || (State() != ActionType::KeeperReady && State() != ActionType::KeeperCatch)) {
        return;
    }
    moveTimer = 0;
    sideStepTimer = 0;
    sidestepStarted = true;
}

void FieldingKeeper::OnTimerDone() {
    const int kind = behaviourType;
    if (State() == ActionType::StumpingWait && kind == 3) {
        OnActionDone();
        return;
    }
    // If he has left the ready stance by now no clip starts, and with it the second timer and the
    // mini-game fall away.
    if (kind == 1) {
        if (State() == ActionType::KeeperReady) {
            if (auto* anim = Animation()) {
                anim->SetVariation(currentVariation);
            }
            SetFielderState(ActionType::KeeperCatch);
            StartTimer(2, calcFrameTime);
            if (canDoMiniGame) {
                const float gap = G() != nullptr ? G()->MiniCatchAboutToCatchTimeGap : 0.2f;
                // With 0.6 s to the grab and a gap of 0.2 s the chance is offered after 0.45 s,
                // which is 0.15 s before the take.
                Invoke(
                    "StartStumpingChance", [this] { StartStumpingChance(); }, calcFrameTime - gap + 0.05f);
            }
        }
        return;
    }
    if (kind == 2 && State() == ActionType::KeeperCatch) {
        // The take falls due by the clip; the ball is taken when it reaches his hands.
        takeDue = true;
        takeWaited = 0;
        // Makes the first gap measured count as closing.
        takeGap = std::numeric_limits<float>::infinity();
        TryTake(0);
    }
}

void FieldingKeeper::TryTake(float deltaTime) {
    if (!takeDue) {
        return;
    }
    // Something else has claimed him since the take fell due, so it is abandoned without a grab or
    // a miss.
    if (State() != ActionType::KeeperCatch) {
        takeDue = false;
        return;
    }
    takeWaited += deltaTime;
    if (!ignoreCatch) {
        // He takes it in both gloves: the nearer one reaches it (the right alone left a high ball
        // wide of his left side out of his reach).
        std::optional<float> gap = BallGapToWrist(false);
        if (const std::optional<float> left = BallGapToWrist(true); left && (!gap || *left < *gap)) {
            gap = left;
        }
        if (gap && *gap > TakeReach()) {
            // Still coming to him: he waits for it. Past him, or never nearer, it is not his.
            const bool closing = *gap < takeGap;
            // Both must hold for him to wait: the ball is nearer than on the last step, and he has
            // waited no longer than kGrabWait. With no ball or wrist to measure, this part is
            // passed over and the take goes ahead.
            if (closing && takeWaited <= kGrabWait) {
                takeGap = *gap;
                return;
            }
            // Missed: the ball runs on past him, to be chased for byes; the delivery is not dead.
            ignoreCatch = true;
            stumpingChance = false;
            takeDue = false;
            StopSidestep();
            SetFielderState(ActionType::KeeperIdle);
            Utils::EventAsync(GameEvents::InGameEvents::KeeperMissEvent());
            return;
        }
    }
    // Cleared before the fumble and the take, so that the next fixed step does not take the same
    // ball again.
    takeDue = false;
    StopSidestep();
    if (!ignoreCatch && Fumbles()) {
        return;
    }
    Take();
}

bool FieldingKeeper::Fumbles() {
    engine::GameObject* go = engine::GameObject::Find("Ball");
    if (go == nullptr) {
        return false;
    }
    const CricketBall* ball = go->GetComponent<CricketBall>();
    // A ball object without its component counts as standing still.
    const engine::Vector3 v = ball != nullptr ? ball->CurrentVelocity() : engine::Vector3::zero;
    const Fielding::KeeperTake::Take take{stanceAtRelease, go->transform()->position(), v.magnitude(),
                                          style == GameConsts::BattingStyle::LeftHand};
    const float chance = takeTable.FumbleChance(take);
    // As with a fielder's drop, a chance of zero draws no random number.
    if (!(chance > 0) || !(engine::Random::Range(0.0f, 1.0f) < chance)) {
        return false;
    }
    const engine::Vector3 off = takeTable.offGloves.Off(v);
    engine::Debug::LogDebug("Keeper puts the ball down (chance " + std::to_string(chance) + ", off at " +
                            std::to_string(off.magnitude()) + ")");
    // Put down, it is no take and no catch: it runs loose off his gloves to be chased for byes.
    ignoreCatch = true;
    stumpingChance = false;
    SetFielderState(ActionType::KeeperIdle);
    Utils::EventAsync(GameEvents::InGameEvents::KeeperMissEvent(off));
    return true;
}

void FieldingKeeper::Take() {
    // The take ends the delivery once: a take that reports no grab a moment later, a clean
    // one at once, and one followed by a stumping not at all (an end scheduled here would
    // fall due with the stumping's sequence and end the ball first).
    if (ignoreCatch) {
        Invoke(
            "CompleteAction", [this] { CompleteAction(); }, 0.2f);
        return;
    }
    // The third argument means this grab itself does not mark a catch in the air; whether the ball
    // is held is left to allowCatch.
    RaiseAttachBallEvent(allowCatch, false, false);
    if (!stumpingChance) {
        CompleteAction();
        SetFielderState(ActionType::KeeperIdle);
        return;
    }
    // A stumping follows: nothing that ends the delivery is scheduled here (it would fall due
    // with the sequence below and end the ball before the stumping); the stumping clip's
    // watchdog ends a hung ball. He steps in to the stumps from where he took it.
    targetPos = kStumpingStand;
    moveTimer = 0;
    sidestepStarted = true;
    if (auto* anim = Animation()) {
        anim->SetStumpingSpeed(engine::Random::Range(0.4f, 0.7f));
    }
    SetFielderState(ActionType::Stumping);
    // The same event is sent for both outcomes: here it goes out with endSceneNow off, so the
    // stumping can play, while CompleteAction sends it switched on.
    allActionsDone.endSceneNow = false;
    Invoke(
        "CompleteKeeperSequence", [this] { CompleteKeeperSequence(); }, 0.2f);
}

void FieldingKeeper::StartStumpingChance() {
    // Tested when the call falls due and not when it was scheduled, so a chance recorded in
    // between still counts.
    if (stumpingChance) {
        StartMiniGame(false, true);
    }
}

void FieldingKeeper::CompleteAction() {
    allActionsDone.endSceneNow = true;
    CompleteKeeperSequence();
}

void FieldingKeeper::CompleteKeeperSequence() {
    EventManager::Instance().TriggerEvent(allActionsDone);
}

void FieldingKeeper::OnFixedStep(float deltaTime) {
    FieldingActions<Keeper>::OnFixedStep(deltaTime);
    engine::Transform* t = transform();
    // Leaving these three states by any route ends the step; otherwise it would go on pulling him
    // to targetPos while he does something else.
    if (sidestepStarted && State() != ActionType::KeeperReady && State() != ActionType::KeeperCatch &&
        State() != ActionType::Stumping) {
        // Sent after the ball or done with the take: the step to the line is over.
        StopSidestep();
    }
    if (sidestepStarted) {
        // Across at a keeper's quick step, no faster, until he stands on the line.
        const engine::Vector3 at =
            engine::Vector3::MoveTowards(t->position(), targetPos, moveSpeed * deltaTime);
        t->SetPosition(at);
        // MoveTowards lands exactly on the target when it is within the step, so comparing for
        // equality is enough.
        if (at == targetPos) {
            StopSidestep();
        }
    }
    TryTake(deltaTime);
    // A clip's root sinking his feet below the ground (a crouch to gather a ball run past him) puts
    // them back on it where he stands; one parked far below (out of a cutscene) is left there.
    const engine::Vector3 at = t->position();
    // A y of -0.2 is lifted to 0, while -3 is left alone, and so is a dip of less than a
    // hundredth.
    if (at.y < -0.01f && at.y > -0.5f) {
        t->SetPosition({at.x, 0, at.z});
    }
}

std::pair<FieldingKeeper::HandGoal, FieldingKeeper::HandGoal> FieldingKeeper::HandGoalsAt(
    float normalizedTime, float clipLength) const {
    // The grab time is divided by the clip's length below, so a clip without one gets no hand
    // goals.
    if (clipLength <= 0) {
        return {};
    }
    // The hands are drawn to the ball only close to the grab. In a clip of 1 s with the grab at
    // 0.6, a time of 0.58 is 0.02 away and gives a weight of 0.98, while 0.7 is outside the window
    // of 0.05. Inside it the weight never falls below 0.95.
    const float d = std::fabs(normalizedTime - frameTimeToGrab / clipLength);
    if (d >= 0.05f) {
        return {};
    }
    return {HandGoal{1 - d, keeperCatchPos + engine::Vector3(0.05f, 0, 0)},
            HandGoal{1 - d, keeperCatchPos + engine::Vector3(-0.05f, 0, 0)}};
}

void FieldingBehaviour::OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                  int) {
    // Feeds the hand goals to the animator during the keeper's take alone. They are written on
    // each call, outside the window too, so that the goals of an earlier frame do not stay in
    // force.
    if (actionType != ActionType::KeeperCatch) {
        return;
    }
    auto* keeper = animator.gameObject()->GetComponent<FieldingKeeper>();
    if (keeper == nullptr) {
        return;
    }
    const auto [right, left] = keeper->HandGoalsAt(stateInfo.normalizedTime, stateInfo.length);
    animator.SetIKPositionWeight(engine::AvatarIKGoal::RightHand, right.weight);
    animator.SetIKPosition(engine::AvatarIKGoal::RightHand, right.position);
    animator.SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, left.weight);
    animator.SetIKPosition(engine::AvatarIKGoal::LeftHand, left.position);
}
