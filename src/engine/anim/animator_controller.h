#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/asset_fields.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Type codes as the frame recorder stores them.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

std::string_view ParameterTypeName(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    // Resolved at link time; -1 when the graph does not declare the parameter (never true).
    int parameterIndex = -1;
};

struct AnimatorStateTransition {
    std::string name;  // "Source -> Destination" unless content names it
    int nameHash = 0;
    int fullPathHash = 0;
    std::string destinationState;
    int destinationIndex = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Seconds when hasFixedDuration, otherwise a fraction of the source state's length.
    float duration = 0.0f;
    bool hasFixedDuration = false;
    float offset = 0.0f;  // normalized start time in the destination
    bool canTransitionToSelf = false;
};

struct RootMotionKey {
    float time = 0.0f;  // seconds into the clip
    Vector3 position;   // displacement from the clip's start, in the actor's local frame
};

// A bone's turn from the pose its rig was built in, keyed in time.
struct PoseKey {
    float time = 0.0f;  // seconds into the clip
    Quaternion rotation;
};

struct PoseTrack {
    std::string bone;
    int boneHash = 0;
    std::vector<PoseKey> keys;  // sorted by time, at least one
};

enum class AnimationEventArgument { None, Int, Float, String };

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;     // sorted by time
    std::vector<RootMotionKey> rootMotion;  // sorted by time; empty when the clip does not move its actor
    std::vector<PoseTrack> pose;            // the bones the clip turns; the rest stay as built

    // Displacement at a time in seconds (clamped to the clip), linear between keys.
    Vector3 SampleRootMotion(float seconds) const;
    // A bone's turn at a time in seconds, spherical between keys; a looping clip runs from its
    // last key back to its first at the clip's end. Identity for a bone the clip does not turn.
    Quaternion SamplePose(int boneHash, float seconds) const;
};

struct StateBehaviourSpec {
    std::string type;  // class name in the state behaviour registry
    AssetFields fields;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::string tag;
    int tagHash = 0;
    float speed = 1.0f;
    std::string speedParameter;  // optional float parameter multiplying the speed
    int speedParameterIndex = -1;
    std::string clipName;
    int clipIndex = -1;
    float cycleOffset = 0.0f;
    std::vector<StateBehaviourSpec> behaviours;
    std::vector<AnimatorStateTransition> transitions;
    // Content marks states that code enters with Play and that no transition needs to reach,
    // and states that end the graph on purpose; the graph checker honours both.
    bool reachedByPlay = false;
    bool terminal = false;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;
    int defaultStateIndex = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    bool iKPass = false;

    int FindState(int hash) const;  // by short name or full path hash; -1 when absent
};

// The state-machine asset. Immutable once linked and shared by every animator that uses it.
//
// JSON form (every key but names optional):
//   {"kind": "AnimatorController", "name": "...",
//    "parameters": [{"name": "IsCompleted", "type": "Trigger|Bool|Int|Float" (or 9/4/3/1), "default": v}],
//    "clips": [{"name": "Run", "length": 1.2, "loop": true,
//               "events": [{"time": 0.4, "function": "ReleaseBall", "int"|"float"|"string": arg}],
//               "rootMotion": [{"time": 0, "position": [x, y, z]}, ...],
//               "pose": [{"bone": "ArmR", "keys": [{"time": 0, "rotation": [x, y, z] (Euler degrees)}]}]}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle", "ikPass": false,
//      "states": [{"name": "Idle", "tag": "", "speed": 1, "speedParameter": "SpeedMultiplier",
//                  "clip": "Run" (or "length"/"loop" for a clip of its own), "cycleOffset": 0,
//                  "reachedByPlay": false, "terminal": false,
//                  "behaviours": [{"type": "ClassName", "fields": {"stateID": 6}}],
//                  "transitions": [TRANSITION, ...]}],
//      "anyStateTransitions": [TRANSITION, ...]}]}
//   TRANSITION: {"to": "Run", "name": "...", "conditions": [{"parameter": "P",
//                "mode": "If|IfNot|Greater|Less|Equals|NotEquals", "threshold": 0}],
//                "hasExitTime": false, "exitTime": 1, "duration": 0, "fixedDuration": false,
//                "offset": 0, "canTransitionToSelf": false}
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorControllerLayer> layers;

    // Computes hashes and resolves names to indices. Returns false with a message for faults
    // that make the graph unusable (no layer, unknown destination state or clip); undeclared
    // condition parameters are left unresolved so the graph checker can report them.
    bool Link(std::string& error);
    bool IsLinked() const { return linked_; }

    int FindParameter(int nameHash) const;  // index or -1
    int FindClip(std::string_view clipName) const;

private:
    std::vector<std::pair<int, int>> parameterIndex_;  // (hash, index) sorted by hash
    bool linked_ = false;
};

// Parses the JSON form of a controller and links it. Reports faults in `error`, never throws.
std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view json, std::string& error);

// Loads a controller by resource path under a content root; logs and returns null on failure.
// Animators that load the same path share one asset while any of them holds it.
std::shared_ptr<AnimatorController> LoadAnimatorController(std::string_view contentRoot,
                                                           std::string_view resourcePath);

}  // namespace engine
