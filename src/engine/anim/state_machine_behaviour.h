#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/asset_fields.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// A behaviour attached to an animator state by content. The animator creates one instance per
// state per animator, by class name through StateMachineBehaviourRegistry, and gives it the
// state's fields. On a state change the old state's OnStateExit runs before the new state's
// OnStateEnter, also for a self-transition.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Receives the fields written for this instance in the controller asset.
    virtual void Configure(const AssetFields& fields) { (void)fields; }

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    // Every frame the state stays active, from the frame after its entry.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    // Every frame on layers that have an IK pass; goals set here are recorded on the animator.
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
};

// Class name to factory. The game registers its state behaviours once at start-up.
class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    static void Register(std::string className, Factory factory);
    static void Unregister(std::string_view className);
    static bool Contains(std::string_view className);
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view className);
};

template <class T>
void RegisterStateMachineBehaviour(std::string className) {
    StateMachineBehaviourRegistry::Register(std::move(className), [] { return std::make_unique<T>(); });
}

}  // namespace engine
