/*
 * Gives a fielder his runs, his clip events and his way back to idle. RunToTarget starts a run
 * that OnFixedStep advances while running is set; its end puts him in RunToIdle, and any other
 * state breaks it off. FielderBehaviour sits on the animation states and broadcasts their start
 * and end on the event bus, where OnFielderBehaviour picks out his own and returns him to idle
 * after a one-shot clip. The keeper adds one more clip event to the same list of receivers.
 */
#include "cricketers/fielder.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"

using GameConsts::FielderActionType;

namespace {

// Clip states that end on their own: leaving one with nothing queued returns to Idle.
bool IsOneShot(FielderActionType type) {
    switch (type) {
        case FielderActionType::Catch:
        case FielderActionType::Throw:
        case FielderActionType::Celebration:
        case FielderActionType::Appealing:
        case FielderActionType::Dissapointment:
        case FielderActionType::RunToIdle:
        case FielderActionType::FielderClap:
        case FielderActionType::FielderWalkBack:
        case FielderActionType::Stumping:
        case FielderActionType::KeeperCatch:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Fielder::Initialize() {
    Cricketer::Initialize();
    fielderSubscriptions += EventManager::Instance().Subscribe<&Fielder::OnFielderBehaviour>(this);
}

void Fielder::SetPlayerType(GameConsts::CricketerType type) {
    Cricketer::SetPlayerType(type);
    AddClipEventReceivers();
}

void Fielder::AddClipEventReceivers() {
    auto* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) {
        return;
    }
    // Runs again whenever the role is set, so the old handlers go first; otherwise one clip event
    // would call its method twice.
    for (int id : clipReceivers) {
        animator->RemoveEventHandler(id);
    }
    clipReceivers.clear();
    auto add = [this, animator](const char* name, std::function<void()> fn) {
        clipReceivers.push_back(
            animator->AddEventHandler(name, [fn](const engine::AnimationEvent&) { fn(); }));
    };
    add("FielderThrow", [this] { FielderThrow(); });
    add("CatchEnded", [this] { CatchEnded(); });
    add("StartSlowMotion", [this] { StartSlowMotion(); });
    add("StopSlowMotion", [this] { StopSlowMotion(); });
}

float Fielder::GetRunningSpeed() {
    return Cricketer::GetRunningSpeed();
}

void Fielder::RunToTarget(const engine::Vector3& target, RunCallback callback) {
    Cricketer::RunToTarget(target, std::move(callback));
    // Set after the base has taken the target and before the state changes; Run is the one state
    // that OnStateChanged lets a run go on in.
    running = true;
    SetStateTo(static_cast<int>(FielderActionType::Run));
}

// RunToIdle is itself a one-shot, so the end of its clip then brings him to idle.
void Fielder::OnActionDone() {
    running = false;
    SetStateTo(static_cast<int>(FielderActionType::RunToIdle));
}

void Fielder::OnStateChanged() {
    // Put in any other state (a reaction, a stop) he gives up the run where he stands.
    if (running && currentPlayerAction != static_cast<int>(FielderActionType::Run)) {
        running = false;
    }
}

void Fielder::OnFixedStep(float deltaTime) {
    Cricketer::OnFixedStep(deltaTime);
    // Tested after the base step, so a run that the base step breaks off is not advanced any more.
    if (running) {
        UpdateRun(deltaTime);
    }
}

// Drops a run without changing the action or calling OnActionDone, and cancels the timer with it.
void Fielder::ResetFieldingParameters() {
    activateFielding = false;
    running = false;
    CancelInvokeTimer();
}

void Fielder::RaiseAttachBallEvent(bool isCatch, bool leftHand, bool claimsDismissal) {
    (void)isCatch;
    (void)claimsDismissal;
    engine::Transform* wrist = GetWrist(leftHand);
    Utils::EventSync(GameEvents::PlayerGrabBallEvent(wrist, _playerType));
}

void Fielder::CatchEnded() {
    if (_playerAnimationSys) {
        _playerAnimationSys->ForceStopCatch();
    }
}

void Fielder::OnFielderBehaviour(GameEvents::FielderBehaviourEvent& e) {
    // The event reaches every subscribed fielder, so the object's name decides whose it is;
    // fielders sharing a name would react to each other's clips.
    if (e.fielderName != gameObject()->name() || e.operation != GameConsts::BehaviourOperation::Exit) {
        return;
    }
    // The action must still be the one that ended. If he was sent from Throw to Run, the late exit
    // of Throw must not stop him.
    if (IsOneShot(e.actionType) && currentPlayerAction == static_cast<int>(e.actionType)) {
        SetStateTo(static_cast<int>(_playerType == GameConsts::CricketerType::Keeper
                                        ? FielderActionType::KeeperIdle
                                        : FielderActionType::Idle));
    }
}

void FielderBehaviour::Configure(const engine::AssetFields& fields) {
    const int value = fields.GetInt("actionType", 0);
    // A number outside the enum keeps the present action type; a missing field reads as 0, Idle.
    if (GameConsts::IsDefined<FielderActionType>(value)) {
        actionType = static_cast<FielderActionType>(value);
    }
}

// Fills one event object again for each call, so all three fields are set anew before it goes out.
void FielderBehaviour::Raise(engine::Animator& animator, GameConsts::BehaviourOperation operation) {
    behaviourEvent.fielderName = animator.gameObject()->name();
    behaviourEvent.actionType = actionType;
    behaviourEvent.operation = operation;
    EventManager::Instance().TriggerEvent(behaviourEvent);
}

void FielderBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    Raise(animator, GameConsts::BehaviourOperation::Enter);
}

void FielderBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    Raise(animator, GameConsts::BehaviourOperation::Exit);
}

void Keeper::AddClipEventReceivers() {
    // The base call comes first because it empties clipReceivers; added afterwards, this handler
    // is in the list and gets removed with the others next time.
    Fielder::AddClipEventReceivers();
    if (auto* animator = GetComponent<engine::Animator>()) {
        clipReceivers.push_back(animator->AddEventHandler(
            "StartSideStep", [this](const engine::AnimationEvent&) { StartSideStep(); }));
    }
}
