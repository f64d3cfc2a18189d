#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/anim/string_to_hash.h"
#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // Fraction of the state's clip; the integer part counts completed loops.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const {
        const int hash = StringToHash(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return StringToHash(tag) == tagHash; }
};

struct AnimatorTransitionInfo {
    int nameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;  // progress of the transition, 0..1
    float duration = 0.0f;        // seconds
    bool anyState = false;

    bool IsName(std::string_view name) const {
        const int hash = StringToHash(name);
        return hash == nameHash || hash == fullPathHash;
    }
};

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

struct AnimatorParameterValue {
    std::string_view name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;  // bool and trigger parameters
};

// What the parameter-write hook sees: every accepted Set*/ResetTrigger call, after the write.
// A trigger set is reported with boolValue true, a reset with false.
using AnimatorParameterWrite = AnimatorParameterValue;

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

using AnimationEventHandler = std::function<void(const AnimationEvent&)>;

// Runs an AnimatorController: parameters, layers of states, transitions, state behaviours,
// clip events, root displacement and recorded IK goals. Every active and enabled animator is
// evaluated once per frame in the animation phase, after Update (scaled or unscaled time as
// updateMode says), or, in AnimatePhysics mode, once per fixed step after FixedUpdate and before
// the collision pass, so what its clips decide does not depend on the frame rate; Evaluate(dt)
// advances one by hand. At most one transition starts per layer
// per frame. With applyRootMotion the clips' root displacement moves the object.
class Animator : public Behaviour {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    // A copy takes the controller and settings and starts afresh; event handlers stay with the
    // original (the copy's components register their own).
    Animator(const Animator& other);
    ~Animator() override;
    Animator& operator=(const Animator&) = delete;

    static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

    // The controller asset; replacing it exits the active states of the old one first.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    bool HasController() const { return controller_ != nullptr; }

    // Parameters. Writing or reading a parameter the graph does not declare, or one of another
    // kind, logs an error and changes nothing.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }

    int ParameterCount() const { return static_cast<int>(values_.size()); }
    // The declared parameter at an index with its current value (declaration order).
    AnimatorParameterValue GetParameter(int index) const;

    using ParameterWriteHook = std::function<void(const AnimatorParameterWrite&)>;
    void SetParameterWriteHook(ParameterWriteHook hook) { parameterWriteHook_ = std::move(hook); }

    // One frame. Advances every layer by deltaTime * speed.
    void Evaluate(float deltaTime);

    // Switches at once, without a transition. normalizedTime kKeepTime starts a different state
    // at 0 and leaves the current one alone; an explicit time on the current state only seeks.
    // layer -1 picks the first layer that has the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    // Starts a transition at once, its length a fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    // Back to the start: active states exit, parameters return to their defaults, and the next
    // Evaluate enters each layer's default state.
    void Rebind();

    int layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

    // During a transition the current state is the source and the next state the destination
    // (behaviours have already moved: the source has exited and the destination entered).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The current state's name (the source while a transition runs); empty for a bad layer.
    std::string_view CurrentStateName(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& layer : behaviours_) {
            for (const auto& state : layer) {
                for (const auto& behaviour : state) {
                    if (T* typed = dynamic_cast<T*>(behaviour.get())) {
                        found.push_back(typed);
                    }
                }
            }
        }
        return found;
    }
    // The behaviours of one state (by short name or full path hash).
    std::vector<StateMachineBehaviour*> GetStateBehaviours(int layer, int stateHash) const;

    // Clip events are dispatched by function name to the handlers registered here (the animated
    // object's components), once per crossing of the event's time.
    int AddEventHandler(std::string_view functionName, AnimationEventHandler handler);
    void RemoveEventHandler(int handlerId);

    // Root displacement of the clips played during the last Evaluate, in the actor's local frame.
    Vector3 deltaPosition() const { return deltaPosition_; }
    void ApplyRootMotion();

    // The turn a layer's clips give a bone now, for a figure's pose: the current state's clip at
    // its time, blended into the next state's across a transition. Identity before the first
    // Evaluate and for a bone that no playing clip turns.
    Quaternion SamplePose(int boneHash, int layer = 0) const;

    // IK goals are recorded, not solved.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;

    // Whether anything draws the actor; set by whatever draws it, and true until told otherwise,
    // so that headless every actor animates. While it is not visible, CullUpdateTransforms still
    // runs the graph (time, transitions, behaviours, clip events, root motion) and skips only the
    // IK pass; CullCompletely stops the animator until it is visible again.
    bool isVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool applyRootMotion = false;

private:
    struct ParamValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        bool started = false;
        int current = 0;
        float time = 0.0f;
        int next = -1;  // destination while in a transition
        float nextTime = 0.0f;
        float nextStart = 0.0f;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        int transitionNameHash = 0;
        int transitionFullPathHash = 0;
        bool transitionAny = false;
        // The state (or -1) last found with no transition to take, at which parameter version.
        mutable int quietState = -1;
        mutable std::uint64_t quietVersion = 0;
    };
    struct PendingSwitch {
        int layer = 0;
        int state = 0;
        float normalizedTime = 0.0f;
        float seconds = 0.0f;  // > 0: a cross-fade of that length
        bool crossFade = false;
    };
    struct HandlerEntry {
        int id = 0;
        AnimationEventHandler handler;
    };
    using BehaviourList = std::vector<std::unique_ptr<StateMachineBehaviour>>;

    void SetFloat(int id, float value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    int GetInteger(int id, std::string_view name) const;
    bool GetBool(int id, std::string_view name) const;
    int Resolve(int id, std::string_view name, AnimatorControllerParameterType type, bool trigger) const;
    void NotifyWrite(int index);

    bool ValidLayer(int layer) const;
    int FindLayerOf(int stateHash, int layer) const;
    void RequestSwitch(const PendingSwitch& request);
    void ApplySwitch(const PendingSwitch& request);
    void DrainPending();
    void EvaluateLayer(int layer, float dt);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, float from, float to) const;
    const AnimatorStateTransition* FindTransition(int layer, float from, float to, bool& any) const;
    const AnimatorStateTransition* FindTransitionNow(const AnimatorControllerLayer& def, int current,
                                                     float from, float to, bool& any) const;
    void StartTransition(int layer, int destination, float seconds, float offset, int nameHash,
                         int fullPathHash, bool any);
    void FireEvents(int layer, int state, float from, float to);
    void AccumulateRootMotion(int layer, int state, float from, float to);
    float StateLength(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    AnimatorStateInfo MakeInfo(int layer, int state, float time) const;
    Quaternion SampleStatePose(int layer, int state, float normalizedTime, int boneHash) const;
    int ActiveState(int layer) const;
    void CallEnter(int layer, int state);
    void CallExit(int layer, int state, float time);
    void ExitActiveStates();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParamValue> values_;
    // Counts parameter writes, so that an unchanged graph need not test its conditions again.
    std::uint64_t paramsVersion_ = 0;
    std::vector<LayerState> layers_;
    std::vector<std::vector<BehaviourList>> behaviours_;  // [layer][state]
    std::vector<PendingSwitch> pending_;
    std::map<std::string, std::vector<HandlerEntry>, std::less<>> handlers_;
    int nextHandlerId_ = 1;
    ParameterWriteHook parameterWriteHook_;
    Vector3 deltaPosition_;
    std::array<Vector3, 4> ikPositions_{};
    std::array<float, 4> ikWeights_{};
    int busy_ = 0;  // >0 while evaluating or switching: switches requested then are queued
    bool visible_ = true;
};

}  // namespace engine
