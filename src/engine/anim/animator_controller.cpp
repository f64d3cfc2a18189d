/*
 * Turns a parsed controller's names into hashes and indices, samples its clips' root motion and
 * poses, and loads controllers through a shared cache. A load reads the content text, hands it to
 * ParseAnimatorController, which runs Link, and remembers the result only on success. Link goes in
 * a fixed order: parameters and clips first, then each layer's states, then that layer's
 * transitions, because states look up parameters and clips, and transitions look up states.
 * Sampling relies on the key order that Link sets up, and an index of -1 stands for a name that
 * was not found.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <map>

#include "engine/anim/content_file.h"
#include "engine/anim/string_to_hash.h"
#include "engine/log/debug.h"

namespace engine {

std::string_view ParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    // Reached only for a value outside the enum, since each enumerator returns above.
    return "Float";
}

Vector3 AnimationClip::SampleRootMotion(float seconds) const {
    if (rootMotion.empty()) {
        return {};
    }
    if (seconds <= rootMotion.front().time) {
        return rootMotion.front().position;
    }
    if (seconds >= rootMotion.back().time) {
        return rootMotion.back().position;
    }
    // The two clamps above leave seconds strictly between the first and last key, so upper_bound
    // lands on neither the first key nor the end, and both neighbours exist.
    auto it = std::upper_bound(rootMotion.begin(), rootMotion.end(), seconds,
                               [](float t, const RootMotionKey& key) { return t < key.time; });
    const RootMotionKey& b = *it;
    const RootMotionKey& a = *(it - 1);
    const float span = b.time - a.time;
    // With keys at 0 s and 0.5 s and z going from 0 to 2, a time of 0.125 s gives f = 0.25 and z =
    // 0.5.
    const float f = span > 0.0f ? (seconds - a.time) / span : 1.0f;
    return Vector3(a.position.x + (b.position.x - a.position.x) * f,
                   a.position.y + (b.position.y - a.position.y) * f,
                   a.position.z + (b.position.z - a.position.z) * f);
}

Quaternion AnimationClip::SamplePose(int boneHash, float seconds) const {
    auto track = std::find_if(pose.begin(), pose.end(),
                              [boneHash](const PoseTrack& t) { return t.boneHash == boneHash; });
    if (track == pose.end() || track->keys.empty()) {
        return Quaternion::identity;
    }
    const std::vector<PoseKey>& keys = track->keys;
    const bool before = seconds < keys.front().time;
    if (before || seconds >= keys.back().time) {
        // A clip that does not loop holds its first or last rotation outside its keys. A looping
        // clip whose last key sits at or past the clip's length holds that key too, since no time
        // is left there to turn back to the first.
        if (!loop || (!before && keys.back().time >= length)) {
            return before ? keys.front().rotation : keys.back().rotation;
        }
        // Past the last key, or before the first, a loop is coming round from its last to its first.
        const float since = before ? seconds + length - keys.back().time : seconds - keys.back().time;
        // With length 2 and keys at 0.5 and 1.5, the way round takes 0.5 + 2 - 1.5 = 1 second. At
        // 1.75 since is 0.25, and at 0.25 it is 0.25 + 2 - 1.5 = 0.75, so the turn runs on evenly
        // across the loop point.
        const float span = keys.front().time + length - keys.back().time;
        return Quaternion::Slerp(keys.back().rotation, keys.front().rotation,
                                 span > 0.0f ? since / span : 1.0f);
    }
    // When several keys share a time, upper_bound steps past them together, so the last of them
    // becomes a and the rotation jumps at that time.
    auto it = std::upper_bound(keys.begin(), keys.end(), seconds,
                               [](float t, const PoseKey& key) { return t < key.time; });
    const PoseKey& b = *it;
    const PoseKey& a = *(it - 1);
    const float span = b.time - a.time;
    return Quaternion::Slerp(a.rotation, b.rotation, span > 0.0f ? (seconds - a.time) / span : 1.0f);
}

int AnimatorControllerLayer::FindState(int hash) const {
    // The first match in content order wins, whether it matched by short name or by full path.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    // Real indices start at 0, so the pair with -1 sorts before any entry of the same hash and
    // lower_bound lands on that entry if it exists. This holds only while parameterIndex_ stays
    // sorted.
    auto it =
        std::lower_bound(parameterIndex_.begin(), parameterIndex_.end(), std::pair<int, int>(nameHash, -1));
    if (it != parameterIndex_.end() && it->first == nameHash) {
        return it->second;
    }
    return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == clipName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

bool LinkTransition(AnimatorController& controller, const AnimatorControllerLayer& layer,
                    AnimatorStateTransition& transition, std::string_view source, std::string& error) {
    // The search covers only the transition's own layer, and it compares hashes, so that layer's
    // states must have been hashed before this runs.
    transition.destinationIndex = layer.FindState(StringToHash(transition.destinationState));
    if (transition.destinationIndex < 0) {
        error = "transition from \"" + std::string(source) + "\" to unknown state \"" +
                transition.destinationState + "\"";
        return false;
    }
    // From Idle to Run the default name is "Idle -> Run", and in "Base Layer" the full path hash
    // is then taken of "Base Layer.Idle -> Run".
    if (transition.name.empty()) {
        transition.name = std::string(source) + " -> " + transition.destinationState;
    }
    transition.nameHash = StringToHash(transition.name);
    transition.fullPathHash = StringToHash(layer.name + "." + transition.name);
    for (AnimatorCondition& condition : transition.conditions) {
        condition.parameterIndex = controller.FindParameter(StringToHash(condition.parameter));
    }
    return true;
}

}  // namespace

bool AnimatorController::Link(std::string& error) {
    // Linking again rebuilds the index from nothing. A failure returns at the first fault with the
    // flag still false, though hashes and sorting done up to then remain.
    linked_ = false;
    parameterIndex_.clear();
    for (size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].nameHash = StringToHash(parameters[i].name);
        // This compares hashes, so two different names with the same hash are refused as well;
        // later lookups by hash could not tell them apart.
        if (FindParameter(parameters[i].nameHash) >= 0) {
            error = "parameter \"" + parameters[i].name + "\" declared twice";
            return false;
        }
        parameterIndex_.emplace_back(parameters[i].nameHash, static_cast<int>(i));
        // Sorted after each insertion because the duplicate test for the next parameter does a
        // binary search in it.
        std::sort(parameterIndex_.begin(), parameterIndex_.end());
    }
    for (AnimationClip& clip : clips) {
        // Written as a negation so that NaN is refused too.
        if (!(clip.length > 0.0f)) {
            error = "clip \"" + clip.name + "\" has no length";
            return false;
        }
        // A stable sort keeps events at the same time in the order the content lists them.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        std::stable_sort(clip.rootMotion.begin(), clip.rootMotion.end(),
                         [](const RootMotionKey& a, const RootMotionKey& b) { return a.time < b.time; });
        for (PoseTrack& track : clip.pose) {
            track.boneHash = StringToHash(track.bone);
            if (track.keys.empty()) {
                error = "clip \"" + clip.name + "\": bone \"" + track.bone + "\" has no key";
                return false;
            }
            // The count includes the track itself, so 1 is normal. Names are compared because
            // later tracks have no hash yet.
            const int tracks = static_cast<int>(
                std::count_if(clip.pose.begin(), clip.pose.end(),
                              [&track](const PoseTrack& t) { return t.bone == track.bone; }));
            if (tracks > 1) {
                error = "clip \"" + clip.name + "\": bone \"" + track.bone + "\" is posed twice";
                return false;
            }
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
        }
    }
    if (layers.empty()) {
        error = "controller has no layer";
        return false;
    }
    for (AnimatorControllerLayer& layer : layers) {
        if (layer.states.empty()) {
            error = "layer \"" + layer.name + "\" has no state";
            return false;
        }
        for (AnimatorState& state : layer.states) {
            state.nameHash = StringToHash(state.name);
            state.fullPathHash = StringToHash(layer.name + "." + state.name);
            state.tagHash = StringToHash(state.tag);
            // An undeclared speed parameter ends as -1, the same as none at all, whereas an
            // unknown clip below stops the link.
            state.speedParameterIndex =
                state.speedParameter.empty() ? -1 : FindParameter(StringToHash(state.speedParameter));
            state.clipIndex = -1;
            if (!state.clipName.empty()) {
                state.clipIndex = FindClip(state.clipName);
                if (state.clipIndex < 0) {
                    error = "state \"" + state.name + "\" uses unknown clip \"" + state.clipName + "\"";
                    return false;
                }
            }
        }
        // Names need to differ only within a layer; the same name in another layer has a different
        // full path.
        for (size_t i = 0; i < layer.states.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (layer.states[j].name == layer.states[i].name) {
                    error = "state \"" + layer.states[i].name + "\" declared twice";
                    return false;
                }
            }
        }
        layer.defaultStateIndex = 0;
        if (!layer.defaultState.empty()) {
            layer.defaultStateIndex = layer.FindState(StringToHash(layer.defaultState));
            if (layer.defaultStateIndex < 0) {
                error = "unknown default state \"" + layer.defaultState + "\"";
                return false;
            }
        }
        // A separate pass after the whole layer is hashed, so a transition can lead to a state
        // listed later.
        for (AnimatorState& state : layer.states) {
            for (AnimatorStateTransition& transition : state.transitions) {
                if (!LinkTransition(*this, layer, transition, state.name, error)) {
                    return false;
                }
            }
        }
        for (AnimatorStateTransition& transition : layer.anyStateTransitions) {
            if (!LinkTransition(*this, layer, transition, "AnyState", error)) {
                return false;
            }
        }
    }
    linked_ = true;
    return true;
}

std::shared_ptr<AnimatorController> LoadAnimatorController(std::string_view contentRoot,
                                                           std::string_view resourcePath) {
    // Weak pointers let a controller go when its last user releases it; the next load then reads
    // the content again.
    static std::map<std::string, std::weak_ptr<AnimatorController>> cache;
    // The newline keeps the two parts distinct: "a" with "bc" and "ab" with "c" give different
    // keys.
    const std::string key = std::string(contentRoot) + '\n' + std::string(resourcePath);
    if (auto cached = cache[key].lock()) {
        return cached;
    }
    std::string text;
    std::string error;
    if (!ReadContentFile(contentRoot, resourcePath, text, error)) {
        Debug::LogError("Animator controller not loaded: " + error);
        return nullptr;
    }
    auto controller = ParseAnimatorController(text, error);
    if (!controller) {
        Debug::LogError("Animator controller \"" + std::string(resourcePath) + "\" is invalid: " + error);
        return nullptr;
    }
    // Failed loads return before this, leaving an empty entry, so a later call tries again.
    cache[key] = controller;
    return controller;
}

}  // namespace engine
