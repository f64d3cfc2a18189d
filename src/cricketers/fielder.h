#pragma once

#include <functional>

#include "cricketers/cricketer.h"
#include "cricketers/cricketer_events.h"
#include "engine/anim/state_machine_behaviour.h"
#include "foundation/bus/event_manager.h"

// A player of the fielding side: the nine fielders, and the base of the bowler and the keeper.
// This holds the least the roster and the clips need (the fielding sequence itself is built on
// it): the clip-event receivers of the fielding clips, the force-stop callback, the fielding
// reset, the ball put in hand, and the return to Idle when a one-shot clip state is left.
class Fielder : public Cricketer {
public:
    using ForceStopCallback = std::function<void(Fielder*)>;

    void Initialize() override;
    void SetPlayerType(GameConsts::CricketerType type) override;
    float GetRunningSpeed() override;
    void OnActionDone() override;
    void RunToTarget(const engine::Vector3& target, RunCallback callback) override;

    void SetForceStopCallback(ForceStopCallback callback) { forceStop = std::move(callback); }
    void ResetFieldingParameters();
    // Asks for the ball in a hand (the ball's owner moves it): a catch or not, which hand, and
    // whether a dismissal is claimed.
    void RaiseAttachBallEvent(bool isCatch, bool leftHand, bool claimsDismissal);
    bool IsFieldingDone() const { return !activateFielding; }
    bool IsRunning() const { return running; }

    // Clip events of the fielding clips.
    virtual void FielderThrow() {}
    virtual void CatchEnded();
    virtual void StartSlowMotion() {}
    virtual void StopSlowMotion() {}

protected:
    void OnFixedStep(float deltaTime) override;
    void OnStateChanged() override;
    void OnFielderBehaviour(GameEvents::FielderBehaviourEvent& e);
    // The clip-event receivers this role's graph carries; registered with the role.
    virtual void AddClipEventReceivers();

    bool activateFielding = false;
    bool running = false;
    ForceStopCallback forceStop;
    EventManager::Subscriptions fielderSubscriptions;
    std::vector<int> clipReceivers;
};

// On the fielders' states: reports entering and leaving under the animated object's name.
class FielderBehaviour : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::AssetFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

    GameConsts::FielderActionType actionType = GameConsts::FielderActionType::Idle;

private:
    void Raise(engine::Animator& animator, GameConsts::BehaviourOperation operation);
    GameEvents::FielderBehaviourEvent behaviourEvent;
};

// The keeper: a fielder whose idle is KeeperIdle and whose clips carry the side step.
class Keeper : public Fielder {
public:
    float GetRunningSpeed() override { return Fielder::GetRunningSpeed() * RunningSpeedMult; }
    // Keeper clip event: the side step starts.
    virtual void StartSideStep() {}

    float RunningSpeedMult = 1.2f;

protected:
    void AddClipEventReceivers() override;
};
