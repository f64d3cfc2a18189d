/*
 * Runs animator controllers as layered state machines. A frame pass and a fixed-step pass walk the
 * list of live animators and call Evaluate, which advances each layer's time, fires clip events,
 * sums root motion, calls the state behaviours and then looks for a due transition. Times are
 * normalized: 1 is one clip length, and loops keep counting upwards. While busy_ is above zero
 * callbacks may run, so Play and CrossFade are queued until the evaluation ends, and replacing the
 * controller or rebinding is refused.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

// A state without a clip still advances, as if its clip lasted one second.
constexpr float kEmptyStateLength = 1.0f;
// A huge frame (a debugger pause) must not spin through millions of loops.
constexpr int kMaxLoopsPerFrame = 1000;
// Switches requested from behaviour callbacks of switches: bounded against ping-pong graphs.
constexpr int kMaxChainedSwitches = 16;

std::string Describe(int id, std::string_view name) {
    if (!name.empty()) {
        return "\"" + std::string(name) + "\"";
    }
    return "with id " + std::to_string(id);
}

// Live animators in creation order; entries of destroyed ones are nulled and swept after a tick.
std::vector<Animator*>& Animators() {
    // A function-local static exists from its first use, so an animator created during static
    // initialization can register.
    static std::vector<Animator*> animators;
    return animators;
}

// The frame's pass takes the Normal and UnscaledTime animators; the fixed-step pass takes the
// AnimatePhysics ones, so their clip events and root motion fall on fixed steps.
void TickAnimators(bool fixedStep) {
    auto& list = Animators();
    for (size_t i = 0; i < list.size(); ++i) {  // animators made during the tick wait a frame
        // The entry is read by index on each round because callbacks can add animators, and a
        // growing vector would invalidate iterators.
        Animator* animator = list[i];
        if (!animator || !animator->HasController() || !animator->isActiveAndEnabled()) {
            continue;
        }
        if ((animator->updateMode == AnimatorUpdateMode::AnimatePhysics) != fixedStep) {
            continue;
        }
        // A fully culled animator is not evaluated: its time stands still and its clip events do
        // not fire until it is visible.
        if (animator->cullingMode == AnimatorCullingMode::CullCompletely && !animator->isVisible()) {
            continue;
        }
        animator->Evaluate(animator->updateMode == AnimatorUpdateMode::UnscaledTime
                               ? Time::unscaledDeltaTime()
                               : Time::deltaTime());
        // A callback may have destroyed the animator during Evaluate. Its destructor nulls the
        // list entry, so comparing the entry first avoids touching a dead object.
        if (list[i] == animator && animator->applyRootMotion) {
            animator->ApplyRootMotion();
        }
    }
    std::erase(list, nullptr);
}

void RegisterAnimator(Animator* animator) {
    // Static initializers run once, so the two passes are added with the first animator and not
    // again for later ones.
    static const int tick = Application::AddFrameCallback(
        FramePhase::Animation, [] { TickAnimators(false); }, 0);
    // Before the collision pass of the same step, so contacts see the moved actors.
    static const int fixedTick = Application::AddFrameCallback(
        FramePhase::FixedStep, [] { TickAnimators(true); }, -10);
    (void)tick;
    (void)fixedTick;
    Animators().push_back(animator);
}

}  // namespace

Animator::Animator() {
    RegisterAnimator(this);
}

Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      updateMode(other.updateMode),
      cullingMode(other.cullingMode),
      applyRootMotion(other.applyRootMotion) {
    RegisterAnimator(this);
    // The copy shares the controller but builds its own behaviours and starts from the default
    // parameters and default states. Event handlers and IK goals of the source are not taken over.
    SetController(other.controller_);
}

Animator::~Animator() {
    auto& list = Animators();
    // Nulled and not erased: the destructor may run in the middle of a tick, and erasing would
    // shift the entries behind it so that one was skipped. No exit callbacks are run here.
    std::replace(list.begin(), list.end(), this, static_cast<Animator*>(nullptr));
}

void Animator::ApplyRootMotion() {
    Transform* t = transform();
    // With no movement the transform is left alone, so it gets no needless position write.
    if (!t || (deltaPosition_.x == 0.0f && deltaPosition_.y == 0.0f && deltaPosition_.z == 0.0f)) {
        return;
    }
    // The movement is in the actor's own axes, so it is turned by the current rotation before
    // being added to the position.
    t->SetPosition(t->position() + t->rotation() * deltaPosition_);
}

// Builds the per-animator state for a shared controller; null detaches the current one. Both
// refusals come before anything is changed, so the old controller keeps running after them.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (busy_ > 0) {
        Debug::LogError("Animator: the controller cannot be replaced while the animator is evaluating");
        return;
    }
    if (controller && !controller->IsLinked()) {
        Debug::LogError("Animator: controller \"" + controller->name + "\" is not linked");
        return;
    }
    // Must come before the controller is replaced: the exit callbacks still need the old states,
    // parameters and behaviours.
    ExitActiveStates();
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    behaviours_.clear();
    pending_.clear();
    deltaPosition_ = {};
    if (!controller_) {
        return;
    }
    for (const AnimatorControllerParameter& p : controller_->parameters) {
        // Kept in the order of the controller's parameters, because conditions and speed
        // multipliers address values by that index.
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    layers_.resize(controller_->layers.size());
    behaviours_.resize(controller_->layers.size());
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        const AnimatorControllerLayer& layer = controller_->layers[l];
        behaviours_[l].resize(layer.states.size());
        // Only the index is set. The layer is not started yet, so the enter callback waits for the
        // first evaluation or switch.
        layers_[l].current = layer.defaultStateIndex;
        for (size_t s = 0; s < layer.states.size(); ++s) {
            for (const StateBehaviourSpec& spec : layer.states[s].behaviours) {
                std::unique_ptr<StateMachineBehaviour> behaviour =
                    StateMachineBehaviourRegistry::Create(spec.type);
                if (!behaviour) {
                    Debug::LogError("Animator: unknown state behaviour \"" + spec.type + "\" on state \"" +
                                    layer.states[s].name + "\"");
                    // An unknown type costs the state that one behaviour; the others are still
                    // created.
                    continue;
                }
                behaviour->Configure(spec.fields);
                behaviours_[l][s].push_back(std::move(behaviour));
            }
        }
    }
}

// ---- parameters ----

int Animator::Resolve(int id, std::string_view name, AnimatorControllerParameterType type,
                      bool trigger) const {
    if (!controller_) {
        Debug::LogError("Animator: parameter " + Describe(id, name) + " does not exist (no controller)");
        return -1;
    }
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        Debug::LogError("Animator: parameter " + Describe(id, name) + " does not exist in \"" +
                        controller_->name + "\"");
        return -1;
    }
    const AnimatorControllerParameterType actual = controller_->parameters[index].type;
    // The bool accessors also accept a trigger, but SetTrigger and ResetTrigger refuse a plain
    // bool. With trigger set, the type argument plays no part.
    const bool fits = trigger ? actual == AnimatorControllerParameterType::Trigger
                              : (actual == type || (type == AnimatorControllerParameterType::Bool &&
                                                    actual == AnimatorControllerParameterType::Trigger));
    if (!fits) {
        Debug::LogError(
            "Animator: parameter \"" + controller_->parameters[index].name + "\" is a " +
            std::string(ParameterTypeName(actual)) + ", not a " +
            std::string(ParameterTypeName(trigger ? AnimatorControllerParameterType::Trigger : type)));
        return -1;
    }
    return index;
}

void Animator::NotifyWrite(int index) {
    // Counted on each write, even of an equal value. FindTransition compares this number to know
    // when a quiet state has to be tested again, so code that changes a parameter must raise it.
    ++paramsVersion_;
    if (parameterWriteHook_) {
        parameterWriteHook_(GetParameter(index));
    }
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Float, false);
    if (index >= 0) {
        values_[index].f = value;
        NotifyWrite(index);
    }
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Int, false);
    if (index >= 0) {
        values_[index].i = value;
        NotifyWrite(index);
    }
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Bool, false);
    if (index >= 0) {
        values_[index].b = value;
        NotifyWrite(index);
    }
}

void Animator::SetTrigger(int id, std::string_view name) {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Trigger, true);
    if (index >= 0) {
        // A trigger is a bool that stays set until a transition that tests it is taken,
        // ResetTrigger clears it or Rebind restores the defaults.
        values_[index].b = true;
        NotifyWrite(index);
    }
}

void Animator::ResetTrigger(int id, std::string_view name) {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Trigger, true);
    if (index >= 0) {
        values_[index].b = false;
        NotifyWrite(index);
    }
}

float Animator::GetFloat(int id, std::string_view name) const {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Float, false);
    // An unknown or mistyped parameter has been logged by Resolve and reads as zero; GetInteger
    // and GetBool likewise give 0 and false.
    return index >= 0 ? values_[index].f : 0.0f;
}

int Animator::GetInteger(int id, std::string_view name) const {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Int, false);
    return index >= 0 ? values_[index].i : 0;
}

bool Animator::GetBool(int id, std::string_view name) const {
    const int index = Resolve(id, name, AnimatorControllerParameterType::Bool, false);
    return index >= 0 ? values_[index].b : false;
}

AnimatorParameterValue Animator::GetParameter(int index) const {
    AnimatorParameterValue out;
    if (!controller_ || index < 0 || index >= ParameterCount()) {
        return out;
    }
    const AnimatorControllerParameter& p = controller_->parameters[index];
    out.name = p.name;
    out.nameHash = p.nameHash;
    out.type = p.type;
    // All three values are copied, but only the one that fits the type is ever written by the
    // setters; the others keep their defaults.
    out.floatValue = values_[index].f;
    out.intValue = values_[index].i;
    out.boolValue = values_[index].b;
    return out;
}

// ---- evaluation ----

float Animator::StateLength(int layer, int state) const {
    const AnimatorState& s = controller_->layers[layer].states[state];
    return s.clipIndex >= 0 ? controller_->clips[s.clipIndex].length : kEmptyStateLength;
}

float Animator::StateSpeed(int layer, int state) const {
    const AnimatorState& s = controller_->layers[layer].states[state];
    // The multiplier is read from the parameter at each use, so a write takes effect on the next
    // advance. Speed 2 with a parameter of 0.5 plays at 1.
    const float multiplier = s.speedParameterIndex >= 0 ? values_[s.speedParameterIndex].f : 1.0f;
    return s.speed * multiplier;
}

int Animator::ActiveState(int layer) const {
    const LayerState& l = layers_[layer];
    // The target of a running fade already counts as active: it has had its enter callback, and
    // the source has had its exit.
    return l.next >= 0 ? l.next : l.current;
}

AnimatorStateInfo Animator::MakeInfo(int layer, int state, float time) const {
    AnimatorStateInfo info;
    const AnimatorState& s = controller_->layers[layer].states[state];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = time;
    info.length = StateLength(layer, state);
    // The state's own speed without the parameter, which is reported separately as the multiplier.
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameterIndex >= 0 ? values_[s.speedParameterIndex].f : 1.0f;
    info.loop = s.clipIndex >= 0 && controller_->clips[s.clipIndex].loop;
    return info;
}

Quaternion Animator::SampleStatePose(int layer, int state, float normalizedTime, int boneHash) const {
    const AnimatorState& s = controller_->layers[layer].states[state];
    if (s.clipIndex < 0) {
        return Quaternion::identity;
    }
    const AnimationClip& clip = controller_->clips[s.clipIndex];
    // A looping clip uses the fraction, so 2.25 samples a quarter of the way in. Other clips hold
    // an end: 2.25 becomes 1, the last pose.
    const float n =
        clip.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    return clip.SamplePose(boneHash, n * clip.length);
}

Quaternion Animator::SamplePose(int boneHash, int layer) const {
    // A layer that has not been entered yet has no pose and gives identity, as does an invalid
    // layer.
    if (!controller_ || !ValidLayer(layer) || layer >= static_cast<int>(layers_.size()) ||
        !layers_[layer].started) {
        return Quaternion::identity;
    }
    const LayerState& l = layers_[layer];
    const Quaternion current = SampleStatePose(layer, l.current, l.time, boneHash);
    if (l.next < 0) {
        return current;
    }
    // The weight follows elapsed seconds, not clip time: 0.1 s into a 0.4 s fade gives a quarter
    // of the new pose.
    const float w = l.transitionDuration > 0.0f ? l.transitionElapsed / l.transitionDuration : 1.0f;
    return Quaternion::Slerp(current, SampleStatePose(layer, l.next, l.nextTime, boneHash), w);
}

void Animator::CallEnter(int layer, int state) {
    const LayerState& l = layers_[layer];
    // During a fade from a state to itself both indices match; the test on next picks the incoming
    // time.
    const float time = l.next == state ? l.nextTime : l.time;
    // Behaviours may switch states from their callbacks; the list itself never changes while the
    // controller stays, and a controller swap is refused while busy.
    for (const auto& behaviour : behaviours_[layer][state]) {
        behaviour->OnStateEnter(*this, MakeInfo(layer, state, time), layer);
    }
}

void Animator::CallExit(int layer, int state, float time) {
    for (const auto& behaviour : behaviours_[layer][state]) {
        behaviour->OnStateExit(*this, MakeInfo(layer, state, time), layer);
    }
}

void Animator::ExitActiveStates() {
    if (!controller_) {
        return;
    }
    // Makes requests from the exit callbacks queue up, so no state is entered while the layers are
    // being shut down.
    ++busy_;
    for (size_t l = 0; l < layers_.size(); ++l) {
        LayerState& layer = layers_[l];
        if (layer.started) {
            // During a fade only the target is exited here, because the source had its exit when
            // the fade began.
            const int active = ActiveState(static_cast<int>(l));
            const float time = layer.next >= 0 ? layer.nextTime : layer.time;
            // Cleared before the callbacks, so the layer already counts as stopped when they run.
            layer.started = false;
            CallExit(static_cast<int>(l), active, time);
        }
    }
    --busy_;
    // Drops switches that the exit callbacks asked for; they were meant for the run that has just
    // ended.
    pending_.clear();
}

// All conditions have to hold. An empty list holds at once, which suits a transition driven by its
// exit time alone.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        // A condition on a parameter that could not be found blocks its transition for good.
        if (c.parameterIndex < 0) {
            return false;
        }
        const ParamValue& v = values_[c.parameterIndex];
        switch (controller_->parameters[c.parameterIndex].type) {
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger:
                if (c.mode == AnimatorConditionMode::If) {
                    if (!v.b)
                        return false;
                } else if (c.mode == AnimatorConditionMode::IfNot) {
                    if (v.b)
                        return false;
                } else {
                    return false;
                }
                break;
            case AnimatorControllerParameterType::Int: {
                const float x = static_cast<float>(v.i);
                switch (c.mode) {
                    case AnimatorConditionMode::Greater:
                        // Negating the wanted comparison makes a NaN threshold fail the condition;
                        // the float tests for Greater and Less do the same for a NaN value.
                        if (!(x > c.threshold))
                            return false;
                        break;
                    case AnimatorConditionMode::Less:
                        if (!(x < c.threshold))
                            return false;
                        break;
                    case AnimatorConditionMode::Equals:
                        // The threshold is stored as a float, so it is rounded to the nearest
                        // whole number first: 2.5 matches 3.
                        if (v.i != static_cast<int>(std::lround(c.threshold)))
                            return false;
                        break;
                    case AnimatorConditionMode::NotEquals:
                        if (v.i == static_cast<int>(std::lround(c.threshold)))
                            return false;
                        break;
                    default:
                        return false;
                }
                break;
            }
            case AnimatorControllerParameterType::Float:
                switch (c.mode) {
                    case AnimatorConditionMode::Greater:
                        if (!(v.f > c.threshold))
                            return false;
                        break;
                    case AnimatorConditionMode::Less:
                        if (!(v.f < c.threshold))
                            return false;
                        break;
                    case AnimatorConditionMode::Equals:
                        if (v.f != c.threshold)
                            return false;
                        break;
                    case AnimatorConditionMode::NotEquals:
                        if (v.f == c.threshold)
                            return false;
                        break;
                    default:
                        return false;
                }
                break;
        }
    }
    return true;
}

// An exit time below 1 recurs every loop and is crossed on the half-open span [from, to), so each
// loop's threshold is met exactly once however the frames fall. One of 1 or more is met from the
// frame the state's time reaches it on.
bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, float from, float to) const {
    // Time that stands still or runs backwards crosses no exit time, not even one of 1 or more.
    if (!(to > from)) {
        return false;
    }
    const float exit = transition.exitTime;
    if (exit >= 1.0f) {
        return exit <= to;
    }
    // k is the first loop whose threshold is not before from. With exit 0.75, the span 1.7 to 1.8
    // gives ceil(0.95) = 1, and 1.75 is inside. From 1.8 to 1.9 it gives ceil(1.05) = 2, and 2.75
    // is not reached.
    const float k = std::ceil(from - exit);
    return k + exit < to;
}

const AnimatorStateTransition* Animator::FindTransition(int layer, float from, float to, bool& any) const {
    const AnimatorControllerLayer& def = controller_->layers[layer];
    const LayerState& l = layers_[layer];
    const int current = l.current;
    // A state whose transitions wait on parameters alone stays put until a parameter is written:
    // an idle graph (the match flow between balls) costs a frame no condition tests.
    if (l.quietState == current && l.quietVersion == paramsVersion_) {
        return nullptr;
    }
    const AnimatorStateTransition* found = FindTransitionNow(def, current, from, to, any);
    if (found == nullptr) {
        // An exit time can come due without a parameter write, so one timed transition is enough
        // to keep the state from being marked quiet. Any-state transitions count too, since they
        // can leave this state as well.
        bool timed = false;
        for (const AnimatorStateTransition& t : def.anyStateTransitions) {
            timed = timed || t.hasExitTime;
        }
        for (const AnimatorStateTransition& t : def.states[current].transitions) {
            timed = timed || t.hasExitTime;
        }
        // -1 matches no state index, so the next call searches again. The mark holds the state and
        // the parameter version together; a change of either makes it void.
        l.quietState = timed ? -1 : current;
        l.quietVersion = paramsVersion_;
    }
    return found;
}

const AnimatorStateTransition* Animator::FindTransitionNow(const AnimatorControllerLayer& def, int current,
                                                           float from, float to, bool& any) const {
    // Any-state transitions are tried before the state's own, and within a list the first that
    // fits wins, so the order in the controller is the priority.
    for (const AnimatorStateTransition& t : def.anyStateTransitions) {
        // Without this check, an any-state transition whose conditions stay true would restart its
        // own target over and over.
        if (t.destinationIndex == current && !t.canTransitionToSelf) {
            continue;
        }
        if (t.hasExitTime && !ExitTimeReached(t, from, to)) {
            continue;
        }
        if (ConditionsHold(t)) {
            any = true;
            return &t;
        }
    }
    for (const AnimatorStateTransition& t : def.states[current].transitions) {
        if (t.hasExitTime && !ExitTimeReached(t, from, to)) {
            continue;
        }
        if (ConditionsHold(t)) {
            any = false;
            return &t;
        }
    }
    return nullptr;
}

// Changes the layer first and runs the callbacks last, so a behaviour that queries the animator
// from its exit callback already sees the new state or the running fade.
void Animator::StartTransition(int layer, int destination, float seconds, float offset, int nameHash,
                               int fullPathHash, bool any) {
    LayerState& l = layers_[layer];
    // A cross-fade requested during a transition first lands the running one.
    if (l.next >= 0) {
        l.current = l.next;
        l.time = l.nextTime;
        l.next = -1;
    }
    const int source = l.current;
    const float sourceTime = l.time;
    if (seconds > 0.0f) {
        l.next = destination;
        l.nextTime = offset;
        // Remembered so that, when the fade lands, exit times are checked from where the new state
        // began.
        l.nextStart = offset;
        l.transitionElapsed = 0.0f;
        l.transitionDuration = seconds;
        l.transitionNameHash = nameHash;
        l.transitionFullPathHash = fullPathHash;
        l.transitionAny = any;
    } else {
        // Without a duration there is no fade: the destination becomes current at once and
        // IsInTransition stays false.
        l.current = destination;
        l.time = offset;
    }
    // Exit of the old state before the enter of the new one, also when both are the same state.
    CallExit(layer, source, sourceTime);
    CallEnter(layer, destination);
}

void Animator::FireEvents(int layer, int state, float from, float to) {
    const AnimatorState& s = controller_->layers[layer].states[state];
    // States without a clip have no events, and a state played backwards fires none.
    if (s.clipIndex < 0 || !(to > from)) {
        return;
    }
    const AnimationClip& clip = controller_->clips[s.clipIndex];
    if (clip.events.empty()) {
        return;
    }
    // A clip that does not loop is tested for loop 0 only, so its events do not come round again
    // while its time grows beyond 1.
    int firstLoop = 0;
    int lastLoop = 0;
    if (clip.loop) {
        firstLoop = static_cast<int>(std::floor(std::max(from, -1.0e6f)));
        lastLoop = static_cast<int>(std::floor(std::min(to, 1.0e6f)));
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerFrame);
    }
    for (int k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEvent& event : clip.events) {
            // Event times are in seconds and are brought to the normalized scale. With a 2 s
            // looping clip and an event at 0.5 s, the span 1.9 to 2.3 covers loops 1 and 2: 1.25
            // lies before it, 2.25 fires.
            const float at = static_cast<float>(k) + event.time / clip.length;
            if (from <= at && at < to) {
                auto it = handlers_.find(event.functionName);
                // RemoveEventHandler leaves empty lists behind, so a name that is present may
                // still have no receiver.
                if (it == handlers_.end() || it->second.empty()) {
                    Debug::LogWarning("Animator: animation event \"" + event.functionName + "\" of clip \"" +
                                      clip.name + "\" has no receiver");
                    continue;
                }
                // Handlers may add or remove handlers; call a snapshot.
                const std::vector<HandlerEntry> receivers = it->second;
                for (const HandlerEntry& entry : receivers) {
                    // Because of the snapshot, a handler removed by an earlier one is still called
                    // for this event, and one just added waits for the next.
                    entry.handler(event);
                }
            }
        }
    }
}

void Animator::AccumulateRootMotion(int layer, int state, float from, float to) {
    const AnimatorState& s = controller_->layers[layer].states[state];
    // Only an unchanged time is skipped: a state that plays backwards moves the actor backwards.
    if (s.clipIndex < 0 || from == to) {
        return;
    }
    const AnimationClip& clip = controller_->clips[s.clipIndex];
    if (clip.rootMotion.empty()) {
        return;
    }
    // Gives the total way travelled up to a time, so the difference of two totals is right across
    // a loop seam. For a steady clip that covers 2 units a loop, 0.9 gives 1.8 and 1.1 gives 2 +
    // 0.2 = 2.2: a step of 0.4. Sampling the bare fractions would jump back by 1.6.
    auto displacement = [&clip](float n) {
        if (!clip.loop) {
            return clip.SampleRootMotion(std::clamp(n, 0.0f, 1.0f) * clip.length);
        }
        const float loops = std::floor(n);
        const Vector3 whole = clip.SampleRootMotion(clip.length);
        const Vector3 start = clip.SampleRootMotion(0.0f);
        const Vector3 part = clip.SampleRootMotion((n - loops) * clip.length);
        return Vector3(loops * (whole.x - start.x) + part.x, loops * (whole.y - start.y) + part.y,
                       loops * (whole.z - start.z) + part.z);
    };
    const Vector3 a = displacement(from);
    const Vector3 b = displacement(to);
    deltaPosition_.x += b.x - a.x;
    deltaPosition_.y += b.y - a.y;
    deltaPosition_.z += b.z - a.z;
}

// One step of one layer: enter on first use, advance, fire events, call behaviours, land a
// finished fade, then take at most one transition. The callers' busy_ count keeps layers_ and the
// controller in place, so the references below stay valid through the callbacks.
void Animator::EvaluateLayer(int layer, float dt) {
    LayerState& l = layers_[layer];
    const AnimatorControllerLayer& def = controller_->layers[layer];
    bool entered = false;
    if (!l.started) {
        l.started = true;
        l.current = def.defaultStateIndex;
        // A layer that enters by itself starts at the state's cycle offset; one started by Play or
        // CrossFade uses the requested time.
        l.time = def.states[l.current].cycleOffset;
        l.next = -1;
        // The first evaluation advances time and fires events like any other, but the behaviours
        // get their enter callback in place of an update.
        entered = true;
        CallEnter(layer, l.current);
        if (!l.started) {
            return;  // a behaviour rebound the animator from its enter callback
        }
    }

    const float from = l.time;
    // Seconds become normalized time: 0.5 s at speed 1 on a 2 s clip adds 0.25.
    l.time += dt * StateSpeed(layer, l.current) / StateLength(layer, l.current);
    float nextFrom = 0.0f;
    if (l.next >= 0) {
        nextFrom = l.nextTime;
        l.nextTime += dt * StateSpeed(layer, l.next) / StateLength(layer, l.next);
        // Counted in scaled seconds, independent of the speed of either state.
        l.transitionElapsed += dt;
    }

    FireEvents(layer, l.current, from, l.time);
    // During a fade both states fire events, but only the target moves the actor; adding both
    // would count the movement double.
    if (l.next >= 0) {
        FireEvents(layer, l.next, nextFrom, l.nextTime);
        AccumulateRootMotion(layer, l.next, nextFrom, l.nextTime);
    } else {
        AccumulateRootMotion(layer, l.current, from, l.time);
    }

    const int active = ActiveState(layer);
    const float activeTime = l.next >= 0 ? l.nextTime : l.time;
    if (!entered) {
        // Updates go to the active state, so the source of a fade gets none after its exit.
        for (const auto& behaviour : behaviours_[layer][active]) {
            behaviour->OnStateUpdate(*this, MakeInfo(layer, active, activeTime), layer);
        }
    }
    // Culled actors are not posed, so their IK goals wait until they are seen again.
    const bool culled = cullingMode != AnimatorCullingMode::AlwaysAnimate && !visible_;
    if (def.iKPass && !culled) {
        for (const auto& behaviour : behaviours_[layer][active]) {
            behaviour->OnStateIK(*this, MakeInfo(layer, active, activeTime), layer);
        }
    }
    if (!l.started || ActiveState(layer) != active) {
        return;  // a callback switched or rebound; that counts as this frame's change
    }

    float checkFrom = from;
    if (l.next >= 0) {
        if (l.transitionElapsed < l.transitionDuration) {
            return;  // transitions are not interrupted
        }
        // Exit times crossed while fading in still count once the fade completes.
        checkFrom = l.nextStart;
        // The fade is over and the target becomes the current state. Its time carries on, and no
        // callback is due because it was entered when the fade began.
        l.current = l.next;
        l.time = l.nextTime;
        l.next = -1;
    }

    bool any = false;
    const AnimatorStateTransition* t = FindTransition(layer, checkFrom, l.time, any);
    if (!t) {
        return;
    }
    // Only triggers tested by the chosen transition are cleared; other set triggers stay for a
    // later one. This happens before the exit and enter callbacks, so a trigger set again by them
    // is not lost.
    for (const AnimatorCondition& c : t->conditions) {
        if (c.parameterIndex >= 0 &&
            controller_->parameters[c.parameterIndex].type == AnimatorControllerParameterType::Trigger) {
            values_[c.parameterIndex].b = false;  // consumed by the transition that used it
            // A cleared trigger can make an IfNot condition true, so quiet marks on the layers
            // must lapse. The write hook is not told, as it reports the setters alone.
            ++paramsVersion_;
        }
    }
    // A duration that is not fixed is a share of the source state's length: 0.25 of a 2 s clip is
    // a 0.5 s fade.
    const float seconds = t->hasFixedDuration ? t->duration : t->duration * StateLength(layer, l.current);
    StartTransition(layer, t->destinationIndex, seconds, t->offset, t->nameHash, t->fullPathHash, any);
}

void Animator::Evaluate(float deltaTime) {
    // A callback that calls Evaluate again gets no nested step.
    if (!controller_ || busy_ > 0) {
        return;
    }
    // A negative speed holds the animator still; it does not play backwards. A non-finite frame
    // time counts as zero, since adding it would ruin the layer times for good.
    const float dt = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime * speed) : 0.0f;
    // The movement belongs to one evaluation and is summed over the layers, so it starts from zero
    // each time.
    deltaPosition_ = {};
    ++busy_;
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        EvaluateLayer(layer, dt);
    }
    --busy_;
    // Switches asked for during the step are applied after the last layer. The new state then
    // stands at its start time until the next evaluation.
    DrainPending();
}

// ---- direct switches ----

bool Animator::ValidLayer(int layer) const {
    return controller_ && layer >= 0 && layer < static_cast<int>(controller_->layers.size());
}

int Animator::FindLayerOf(int stateHash, int layer) const {
    if (!controller_) {
        return -1;
    }
    // A layer given by the caller is the only one searched; a negative one means the first layer
    // that has the state.
    if (layer >= 0) {
        return ValidLayer(layer) && controller_->layers[layer].FindState(stateHash) >= 0 ? layer : -1;
    }
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        if (controller_->layers[l].FindState(stateHash) >= 0) {
            return static_cast<int>(l);
        }
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int found = FindLayerOf(StringToHash(stateName), layer);
    if (found < 0) {
        Debug::LogError("Animator: state \"" + std::string(stateName) + "\" could not be found");
        return;
    }
    // The layer is already resolved, so the overload below looks there alone; the lookup above
    // exists so that the error can name the state and not just its hash.
    Play(StringToHash(stateName), found, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const int found = FindLayerOf(stateNameHash, layer);
    if (found < 0) {
        Debug::LogError("Animator: state with id " + std::to_string(stateNameHash) + " could not be found");
        return;
    }
    PendingSwitch request;
    request.layer = found;
    request.state = controller_->layers[found].FindState(stateNameHash);
    request.normalizedTime = normalizedTime;
    // The switch has happened on return if the animator is idle. From a callback it is only
    // queued, so queries still show the old state.
    RequestSwitch(request);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const int found = FindLayerOf(StringToHash(stateName), layer);
    if (found < 0) {
        Debug::LogError("Animator: state \"" + std::string(stateName) + "\" could not be found");
        return;
    }
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, found, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const int found = FindLayerOf(stateNameHash, layer);
    if (found < 0) {
        Debug::LogError("Animator: state with id " + std::to_string(stateNameHash) + " could not be found");
        return;
    }
    const LayerState& l = layers_[found];
    // The duration is a share of the current state's length and is fixed in seconds at the time of
    // the request, even if the switch is queued. A negative share counts as zero, an immediate
    // switch.
    const float seconds = std::max(0.0f, normalizedTransitionDuration) * StateLength(found, l.current);
    PendingSwitch request;
    request.layer = found;
    request.state = controller_->layers[found].FindState(stateNameHash);
    request.normalizedTime = std::max(0.0f, normalizedTimeOffset);
    request.seconds = seconds;
    request.crossFade = true;
    RequestSwitch(request);
}

void Animator::RequestSwitch(const PendingSwitch& request) {
    pending_.push_back(request);
    if (busy_ == 0) {
        DrainPending();
    }
}

void Animator::DrainPending() {
    int applied = 0;
    while (!pending_.empty() && busy_ == 0) {
        // Each call applies up to 16 switches. Two states that play each other from their enter
        // callbacks would otherwise keep this loop going forever.
        if (++applied > kMaxChainedSwitches) {
            Debug::LogError("Animator: state behaviours keep switching states; the rest is dropped");
            pending_.clear();
            return;
        }
        // Copied and removed first, because callbacks may add to pending_ and a reference into it
        // could dangle.
        const PendingSwitch request = pending_.front();
        pending_.erase(pending_.begin());
        // Keeps a request made inside a callback from being applied in the middle of this one; the
        // loop picks it up next, in order of arrival.
        ++busy_;
        ApplySwitch(request);
        --busy_;
    }
}

void Animator::ApplySwitch(const PendingSwitch& request) {
    if (!ValidLayer(request.layer)) {
        return;
    }
    LayerState& l = layers_[request.layer];
    if (!l.started) {
        // Before the first frame the requested state simply becomes the entry state.
        l.started = true;
        // The default state is skipped without an enter or exit callback, and a cross-fade has
        // nothing to fade from, so it too takes effect at once.
        l.current = request.state;
        l.time = request.normalizedTime == kKeepTime ? 0.0f : request.normalizedTime;
        l.next = -1;
        CallEnter(request.layer, request.state);
        return;
    }
    if (request.crossFade && request.seconds > 0.0f) {
        StartTransition(request.layer, request.state, request.seconds, request.normalizedTime,
                        StringToHash("CrossFade"), StringToHash("CrossFade"), false);
        return;
    }
    const int active = ActiveState(request.layer);
    // Only Play takes this path. A cross-fade of zero length to the active state restarts it, with
    // an exit and an enter callback.
    if (!request.crossFade && active == request.state) {
        // The same state: no exit or enter, an explicit time seeks, a running fade lands.
        if (l.next >= 0) {
            l.current = l.next;
            l.time = l.nextTime;
            l.next = -1;
        }
        if (request.normalizedTime != kKeepTime) {
            l.time = request.normalizedTime;
        }
        return;
    }
    // A new state has no time to keep, so the keep marker means its beginning.
    const float offset = request.normalizedTime == kKeepTime ? 0.0f : request.normalizedTime;
    StartTransition(request.layer, request.state, 0.0f, offset, 0, 0, false);
}

// Returns to the state right after the controller was set: default parameters, layers not started.
// The behaviour objects and event handlers are kept, so values that a behaviour gathered survive.
void Animator::Rebind() {
    if (busy_ > 0) {
        Debug::LogError("Animator: Rebind is not allowed while the animator is evaluating");
        return;
    }
    ExitActiveStates();
    if (!controller_) {
        return;
    }
    for (size_t i = 0; i < values_.size(); ++i) {
        const AnimatorControllerParameter& p = controller_->parameters[i];
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    ++paramsVersion_;
    for (size_t l = 0; l < layers_.size(); ++l) {
        // A fresh layer also drops a running fade; the default state is entered again at the next
        // evaluation.
        layers_[l] = LayerState{};
        layers_[l].current = controller_->layers[l].defaultStateIndex;
    }
    ikPositions_ = {};
    ikWeights_ = {};
    deltaPosition_ = {};
}

// ---- queries ----

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer)) {
        return {};
    }
    const LayerState& l = layers_[layer];
    // During a fade this is still the source state; the target is reported by
    // GetNextAnimatorStateInfo. Before the first step it shows the time at which the default state
    // would start.
    return MakeInfo(layer, l.current,
                    l.started ? l.time : controller_->layers[layer].states[l.current].cycleOffset);
}

std::string_view Animator::CurrentStateName(int layer) const {
    if (!ValidLayer(layer)) {
        return {};
    }
    // The view points into the controller's data, so it must not be used after that controller is
    // gone.
    return controller_->layers[layer].states[layers_[layer].current].name;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer) || layers_[layer].next < 0) {
        return {};
    }
    return MakeInfo(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && layers_[layer].next >= 0;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    AnimatorTransitionInfo info;
    if (!IsInTransition(layer)) {
        return info;
    }
    const LayerState& l = layers_[layer];
    info.nameHash = l.transitionNameHash;
    info.fullPathHash = l.transitionFullPathHash;
    info.duration = l.transitionDuration;
    // The share of the fade that has passed, held at 1 if the last step went beyond the end.
    info.normalizedTime =
        l.transitionDuration > 0.0f ? std::min(1.0f, l.transitionElapsed / l.transitionDuration) : 1;
    info.anyState = l.transitionAny;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    const AnimatorState& s = controller_->layers[layer].states[layers_[layer].next];
    if (s.clipIndex < 0) {
        return {};
    }
    // The weight is the progress of the fade, the same value SamplePose uses as its blend. The
    // clip pointer belongs to the controller.
    return {{&controller_->clips[s.clipIndex], GetAnimatorTransitionInfo(layer).normalizedTime}};
}

std::vector<StateMachineBehaviour*> Animator::GetStateBehaviours(int layer, int stateHash) const {
    std::vector<StateMachineBehaviour*> found;
    if (!ValidLayer(layer)) {
        return found;
    }
    const int state = controller_->layers[layer].FindState(stateHash);
    if (state >= 0) {
        for (const auto& behaviour : behaviours_[layer][state]) {
            // The pointers stay owned by the animator and end when its controller is replaced or
            // it is destroyed.
            found.push_back(behaviour.get());
        }
    }
    return found;
}

// ---- events and IK ----

int Animator::AddEventHandler(std::string_view functionName, AnimationEventHandler handler) {
    // Ids are counted across all function names, so the id alone is enough to remove a handler.
    const int id = nextHandlerId_++;
    auto it = handlers_.find(functionName);
    if (it == handlers_.end()) {
        it = handlers_.emplace(std::string(functionName), std::vector<HandlerEntry>{}).first;
    }
    it->second.push_back({id, std::move(handler)});
    return id;
}

void Animator::RemoveEventHandler(int handlerId) {
    for (auto& [name, entries] : handlers_) {
        // Emptied lists stay in the map, so FireEvents can still hold its iterator when a handler
        // removes itself. An unknown id changes nothing.
        std::erase_if(entries, [handlerId](const HandlerEntry& e) { return e.id == handlerId; });
    }
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    const auto i = static_cast<size_t>(goal);
    // A goal outside the table is ignored here and reads as zero in the getters.
    if (i < ikPositions_.size()) {
        ikPositions_[i] = position;
    }
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    const auto i = static_cast<size_t>(goal);
    if (i < ikWeights_.size()) {
        ikWeights_[i] = std::clamp(weight, 0.0f, 1.0f);
    }
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    const auto i = static_cast<size_t>(goal);
    return i < ikPositions_.size() ? ikPositions_[i] : Vector3{};
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    const auto i = static_cast<size_t>(goal);
    return i < ikWeights_.size() ? ikWeights_[i] : 0.0f;
}

}  // namespace engine
