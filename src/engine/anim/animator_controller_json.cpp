// The only translation units that see the full JSON library for animation assets are this one
// and the timeline asset parser.
#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_graph_check.h"
#include "engine/anim/json_read.h"

namespace engine {

namespace json_read {

using nlohmann::json;

void Reader::Fail(std::string message) {
    // Only the first message is kept. Parsing goes on with fallback values after a fault, and
    // later faults may merely follow from the first, so the first is the one worth reporting.
    if (error_.empty()) {
        error_ = std::move(message);
    }
}

namespace {
// Gives null both for an absent key and for a node that is not an object, so callers treat the two
// alike. The pointer refers into the parsed document and is good only while that document lives.
const json* Member(const json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace

// An absent key is a fault only when required, but a present value of the wrong type, including an
// explicit null, is a fault either way. The fallback is returned in each failing case, so the
// caller can carry on and the recorded error decides the outcome at the end.
std::string Reader::String(const json& object, std::string_view key, std::string_view where, bool required,
                           std::string_view fallback) {
    const json* node = Member(object, key);
    if (!node) {
        if (required) {
            Fail(std::string(where) + ": missing \"" + std::string(key) + "\"");
        }
        return std::string(fallback);
    }
    if (!node->is_string()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" must be a string");
        return std::string(fallback);
    }
    return node->get<std::string>();
}

float Reader::Number(const json& object, std::string_view key, std::string_view where, float fallback,
                     bool required) {
    const json* node = Member(object, key);
    if (!node) {
        if (required) {
            Fail(std::string(where) + ": missing \"" + std::string(key) + "\"");
        }
        return fallback;
    }
    if (!node->is_number()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" must be a number");
        return fallback;
    }
    const double value = node->get<double>();
    // The range is tested on the double, before the cast, because converting a double that does
    // not fit in a float is undefined. A value such as 1e300 is finite here but is still refused.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" is out of range");
        return fallback;
    }
    return static_cast<float>(value);
}

int Reader::Integer(const json& object, std::string_view key, std::string_view where, int fallback) {
    const json* node = Member(object, key);
    if (!node) {
        return fallback;
    }
    // A number written with a fraction part is refused even when it is whole: 3 passes and 3.0
    // does not, since the library stores the latter as floating point.
    if (!node->is_number_integer()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" must be an integer");
        return fallback;
    }
    const auto value = node->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" is out of range");
        return fallback;
    }
    return static_cast<int>(value);
}

bool Reader::Bool(const json& object, std::string_view key, std::string_view where, bool fallback) {
    const json* node = Member(object, key);
    if (!node) {
        return fallback;
    }
    // Numbers are not taken as flags: 0 and 1 are faults here.
    if (!node->is_boolean()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" must be true or false");
        return fallback;
    }
    return node->get<bool>();
}

// Null means either no such key, which is fine and records nothing, or a value that is not a list,
// which records a fault. Callers that need the list must report its absence themselves, as
// ParseClip does for pose keys.
const json* Reader::Array(const json& object, std::string_view key, std::string_view where) {
    const json* node = Member(object, key);
    if (node && !node->is_array()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" must be a list");
        return nullptr;
    }
    return node;
}

// Callers use this before reading a list element. On false the fault is already recorded, so they
// only have to stop.
bool Reader::IsObject(const json& node, std::string_view where) {
    if (!node.is_object()) {
        Fail(std::string(where) + " must be an object");
        return false;
    }
    return true;
}

// Copies a free-form object into out without knowing which fields the behaviour expects, choosing
// the stored kind from the JSON type alone. Fields copied before an unsupported value stay in out,
// but the recorded fault makes the whole parse fail.
void Reader::Fields(const json& object, std::string_view key, std::string_view where, AssetFields& out) {
    const json* node = Member(object, key);
    if (!node) {
        return;
    }
    if (!node->is_object()) {
        Fail(std::string(where) + ": \"" + std::string(key) + "\" must be an object");
        return;
    }
    for (auto it = node->begin(); it != node->end(); ++it) {
        const json& value = it.value();
        if (value.is_boolean()) {
            // Integers and fractions are both stored as double, so the difference between 2 and
            // 2.0 is lost from here on.
            out.Set(it.key(), value.get<bool>());
        } else if (value.is_number()) {
            out.Set(it.key(), value.get<double>());
        } else if (value.is_string()) {
            // A list made up of numbers becomes a vector of doubles, and so does an empty list,
            // since all_of is true when there is nothing to test. A mixed list such as [1, "a"]
            // falls through to the next branch and is kept as JSON text.
            out.Set(it.key(), value.get<std::string>());
        } else if (value.is_array() && std::all_of(value.begin(), value.end(),
                                                   [](const json& item) { return item.is_number(); })) {
            std::vector<double> numbers;
            for (const json& item : value) {
                numbers.push_back(item.get<double>());
            }
            out.Set(it.key(), std::move(numbers));
        } else if (value.is_array() || value.is_object()) {
            out.Set(it.key(), AssetFields::JsonText{value.dump()});
        } else {
            // What remains is chiefly null, which has no stored kind.
            Fail(std::string(where) + ": field \"" + it.key() + "\" has an unsupported value");
            return;
        }
    }
}

}  // namespace json_read

namespace {

using json_read::Reader;
using nlohmann::json;

// On failure out keeps the caller's value. ParseAnimatorController ignores the result, goes on
// with Float and depends on the recorded fault to refuse the document.
bool ParseParameterType(Reader& r, const json& node, std::string_view where,
                        AnimatorControllerParameterType& out) {
    auto it = node.find("type");
    if (it == node.end()) {
        r.Fail(std::string(where) + ": missing \"type\"");
        return false;
    }
    // Names are matched with exact case, and a code must be a JSON number: "4" in quotes is an
    // unknown type.
    if (it->is_string()) {
        const std::string name = it->get<std::string>();
        if (name == "Float") {
            out = AnimatorControllerParameterType::Float;
        } else if (name == "Int") {
            out = AnimatorControllerParameterType::Int;
        } else if (name == "Bool") {
            out = AnimatorControllerParameterType::Bool;
        } else if (name == "Trigger") {
            out = AnimatorControllerParameterType::Trigger;
        } else {
            r.Fail(std::string(where) + ": unknown type \"" + name + "\"");
            return false;
        }
        return true;
    }
    if (it->is_number_integer()) {
        const auto code = it->get<long long>();
        // The codes have gaps, so each is checked before the cast; 2, for instance, drops to the
        // error below instead of becoming an enum value with no name.
        if (code == 1 || code == 3 || code == 4 || code == 9) {
            out = static_cast<AnimatorControllerParameterType>(code);
            return true;
        }
    }
    r.Fail(std::string(where) + ": \"type\" must be Float, Int, Bool or Trigger");
    return false;
}

bool ParseConditionMode(Reader& r, const std::string& name, std::string_view where,
                        AnimatorConditionMode& out) {
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEquals", AnimatorConditionMode::NotEquals},
    };
    // A linear search with exact case. When nothing matches, out is left as it was and the fault
    // is recorded.
    for (const auto& [text, mode] : kModes) {
        if (name == text) {
            out = mode;
            return true;
        }
    }
    r.Fail(std::string(where) + ": unknown condition mode \"" + name + "\"");
    return false;
}

// Serves both a state's transitions and a layer's any-state transitions; only the key and the
// error prefix differ. Destinations and condition parameters stay as names here, because the
// states and layers being read are not complete until Link resolves them.
void ParseTransitions(Reader& r, const json& owner, std::string_view key, std::string_view where,
                      std::vector<AnimatorStateTransition>& out) {
    const json* list = r.Array(owner, key, where);
    if (!list) {
        return;
    }
    for (const json& node : *list) {
        if (!r.IsObject(node, std::string(where) + " transition")) {
            return;
        }
        AnimatorStateTransition t;
        const std::string at = std::string(where) + " transition";
        t.destinationState = r.String(node, "to", at, true);
        t.name = r.String(node, "name", at);
        t.hasExitTime = r.Bool(node, "hasExitTime", at, false);
        t.exitTime = r.Number(node, "exitTime", at, 1.0f);
        t.duration = r.Number(node, "duration", at, 0.0f);
        t.hasFixedDuration = r.Bool(node, "fixedDuration", at, false);
        t.offset = r.Number(node, "offset", at, 0.0f);
        t.canTransitionToSelf = r.Bool(node, "canTransitionToSelf", at, false);
        // Zero is allowed for each of these, and so are values above 1, as for an exit time of
        // 2.5. After a fault the transition is still added, which does no harm since the document
        // will be refused.
        if (t.exitTime < 0.0f || t.duration < 0.0f || t.offset < 0.0f) {
            r.Fail(at + " to \"" + t.destinationState + "\": times must not be negative");
        }
        if (const json* conditions = r.Array(node, "conditions", at)) {
            for (const json& c : *conditions) {
                if (!r.IsObject(c, at + " condition")) {
                    return;
                }
                AnimatorCondition condition;
                condition.parameter = r.String(c, "parameter", at + " condition", true);
                const std::string mode = r.String(c, "mode", at + " condition", true);
                if (!mode.empty()) {
                    ParseConditionMode(r, mode, at, condition.mode);
                }
                condition.threshold = r.Number(c, "threshold", at + " condition", 0.0f);
                t.conditions.push_back(std::move(condition));
            }
        }
        out.push_back(std::move(t));
    }
}

// The caller must set clip.name first, as the error messages use it. The node may be an entry of
// the clips list or a state that describes its own clip, so the same keys work in both places. An
// early return leaves the clip half filled and the fault recorded.
void ParseClip(Reader& r, const json& node, AnimationClip& clip) {
    const std::string where = "clip \"" + clip.name + "\"";
    // Read before events and pose keys, because their times are checked against it. A length of
    // zero gets through here and is refused by Link.
    clip.length = r.Number(node, "length", where, 1.0f);
    clip.loop = r.Bool(node, "loop", where, false);
    if (const json* events = r.Array(node, "events", where)) {
        for (const json& e : *events) {
            if (!r.IsObject(e, where + " event")) {
                return;
            }
            AnimationEvent event;
            event.time = r.Number(e, "time", where + " event", 0.0f, true);
            event.functionName = r.String(e, "function", where + " event", true);
            // An event carries at most one argument. If content gives several, int wins over float
            // and float over string, and the others are not read.
            if (e.contains("int")) {
                event.argument = AnimationEventArgument::Int;
                event.intParameter = r.Integer(e, "int", where + " event", 0);
            } else if (e.contains("float")) {
                event.argument = AnimationEventArgument::Float;
                event.floatParameter = r.Number(e, "float", where + " event", 0.0f);
            } else if (e.contains("string")) {
                event.argument = AnimationEventArgument::String;
                event.stringParameter = r.String(e, "string", where + " event");
            }
            // Both ends count as inside: in a clip of length 1.2 an event at 1.2 is accepted and
            // one at 1.3 is a fault.
            if (event.time < 0.0f || event.time > clip.length) {
                r.Fail(where + ": event \"" + event.functionName + "\" lies outside the clip");
            }
            clip.events.push_back(std::move(event));
        }
    }
    if (const json* keys = r.Array(node, "rootMotion", where)) {
        for (const json& k : *keys) {
            if (!r.IsObject(k, where + " root motion key")) {
                return;
            }
            RootMotionKey key;
            key.time = r.Number(k, "time", where + " root motion key", 0.0f, true);
            auto p = k.find("position");
            // The order of the tests matters: type and size are settled before the elements are
            // indexed, since indexing a constant list past its end is undefined in this library.
            if (p == k.end() || !p->is_array() || p->size() != 3 || !(*p)[0].is_number() ||
                !(*p)[1].is_number() || !(*p)[2].is_number()) {
                r.Fail(where + ": root motion key needs \"position\" as three numbers");
                return;
            }
            key.position = Vector3((*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>());
            clip.rootMotion.push_back(key);
        }
    }
    if (const json* tracks = r.Array(node, "pose", where)) {
        for (const json& t : *tracks) {
            if (!r.IsObject(t, where + " pose track")) {
                return;
            }
            PoseTrack track;
            track.bone = r.String(t, "bone", where + " pose track", true);
            const std::string at = where + " bone \"" + track.bone + "\"";
            const json* keys = r.Array(t, "keys", at);
            // Array is silent about an absent list, so the fault is raised here. If the key was
            // there but not a list, Array has already recorded that, and the first message stays.
            // An empty list passes and is refused later by Link.
            if (keys == nullptr) {
                r.Fail(at + ": needs \"keys\"");
                return;
            }
            for (const json& k : *keys) {
                if (!r.IsObject(k, at + " key")) {
                    return;
                }
                PoseKey key;
                key.time = r.Number(k, "time", at + " key", 0.0f, true);
                auto e = k.find("rotation");
                if (e == k.end() || !e->is_array() || e->size() != 3 || !(*e)[0].is_number() ||
                    !(*e)[1].is_number() || !(*e)[2].is_number()) {
                    r.Fail(at + ": a key needs \"rotation\" as three numbers");
                    return;
                }
                if (key.time < 0.0f || key.time > clip.length) {
                    r.Fail(at + ": a key lies outside the clip");
                    return;
                }
                // Converted once while loading, so sampling only has to blend quaternions. Keys
                // are stored in content order; Link sorts them.
                key.rotation =
                    Quaternion::Euler((*e)[0].get<float>(), (*e)[1].get<float>(), (*e)[2].get<float>());
                track.keys.push_back(key);
            }
            clip.pose.push_back(std::move(track));
        }
    }
}

}  // namespace

// Goes through the whole document before deciding: faults collect in the Reader while parsing
// continues with fallbacks, and only a document without a fault reaches Link. Null is returned
// with error filled in for bad JSON, a recorded fault or a failed link; on success error is left
// untouched.
std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which has to be tested
    // before anything else is read from it.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    Reader r;
    auto controller = std::make_shared<AnimatorController>();
    if (!r.IsObject(root, "controller")) {
        error = r.Error();
        return nullptr;
    }
    controller->name = r.String(root, "name", "controller");
    if (const json* params = r.Array(root, "parameters", "controller")) {
        for (const json& p : *params) {
            if (!r.IsObject(p, "parameter")) {
                // Leaving the loop is enough, because IsObject has recorded the fault that the
                // check of r.Ok() finds later. The same goes for the other lists below.
                break;
            }
            AnimatorControllerParameter param;
            param.name = r.String(p, "name", "parameter", true);
            const std::string where = "parameter \"" + param.name + "\"";
            ParseParameterType(r, p, where, param.type);
            // The type decides how the default is read, so it has to be parsed first. A default of
            // 1.5 is fine for Float but a fault for Int, and a trigger takes true or false like a
            // bool.
            switch (param.type) {
                case AnimatorControllerParameterType::Float:
                    param.defaultFloat = r.Number(p, "default", where, 0.0f);
                    break;
                case AnimatorControllerParameterType::Int:
                    param.defaultInt = r.Integer(p, "default", where, 0);
                    break;
                case AnimatorControllerParameterType::Bool:
                case AnimatorControllerParameterType::Trigger:
                    param.defaultBool = r.Bool(p, "default", where, false);
                    break;
            }
            controller->parameters.push_back(std::move(param));
        }
    }
    if (const json* clips = r.Array(root, "clips", "controller")) {
        for (const json& c : *clips) {
            if (!r.IsObject(c, "clip")) {
                break;
            }
            AnimationClip clip;
            clip.name = r.String(c, "name", "clip", true);
            ParseClip(r, c, clip);
            controller->clips.push_back(std::move(clip));
        }
    }
    // Layers come after the clips so that clips owned by states are appended behind the named
    // ones. FindClip takes the first match, so a named clip with the same name would be used
    // instead.
    if (const json* layers = r.Array(root, "layers", "controller")) {
        for (const json& l : *layers) {
            if (!r.IsObject(l, "layer")) {
                break;
            }
            AnimatorControllerLayer layer;
            layer.name = r.String(l, "name", "layer", false, "Base Layer");
            const std::string where = "layer \"" + layer.name + "\"";
            layer.defaultState = r.String(l, "defaultState", where);
            layer.iKPass = r.Bool(l, "ikPass", where, false);
            if (const json* states = r.Array(l, "states", where)) {
                for (const json& s : *states) {
                    if (!r.IsObject(s, "state")) {
                        break;
                    }
                    AnimatorState state;
                    state.name = r.String(s, "name", "state", true);
                    const std::string at = "state \"" + state.name + "\"";
                    state.tag = r.String(s, "tag", at);
                    state.speed = r.Number(s, "speed", at, 1.0f);
                    state.speedParameter = r.String(s, "speedParameter", at);
                    state.cycleOffset = r.Number(s, "cycleOffset", at, 0.0f);
                    state.reachedByPlay = r.Bool(s, "reachedByPlay", at, false);
                    state.terminal = r.Bool(s, "terminal", at, false);
                    state.clipName = r.String(s, "clip", at);
                    // Shorthand: a state may give its own length and loop flag instead of
                    // naming a clip; it then owns an anonymous clip named after it.
                    if (state.clipName.empty() && (s.contains("length") || s.contains("loop"))) {
                        AnimationClip clip;
                        // The layer name keeps such clips apart when two layers have a state of
                        // the same name: Idle in "Base Layer" gets "Base Layer.Idle".
                        clip.name = layer.name + "." + state.name;
                        // Passes the state's own node, so events, rootMotion and pose written
                        // beside length or loop in the state are read as well.
                        ParseClip(r, s, clip);
                        // The state refers to its clip by name, not by pointer, as the clips list
                        // can still grow and move its elements. Link turns the name into an index
                        // once the list is complete.
                        state.clipName = clip.name;
                        controller->clips.push_back(std::move(clip));
                    }
                    if (const json* behaviours = r.Array(s, "behaviours", at)) {
                        for (const json& b : *behaviours) {
                            if (!r.IsObject(b, at + " behaviour")) {
                                break;
                            }
                            StateBehaviourSpec spec;
                            spec.type = r.String(b, "type", at + " behaviour", true);
                            // The behaviour type is not checked here; its name and fields are only
                            // carried along in the spec.
                            r.Fields(b, "fields", at + " behaviour", spec.fields);
                            state.behaviours.push_back(std::move(spec));
                        }
                    }
                    ParseTransitions(r, s, "transitions", at, state.transitions);
                    layer.states.push_back(std::move(state));
                }
            }
            ParseTransitions(r, l, "anyStateTransitions", where + " any state", layer.anyStateTransitions);
            controller->layers.push_back(std::move(layer));
        }
    }
    // Must come before Link. After a fault the controller holds fallback values, such as an empty
    // name, and Link would overwrite the real cause with an error about those.
    if (!r.Ok()) {
        error = r.Error();
        return nullptr;
    }
    // Link writes its own message to error, so nothing is added here.
    if (!controller->Link(error)) {
        return nullptr;
    }
    return controller;
}

}  // namespace engine

namespace engine {

// Tells a controller from other JSON by its "kind" alone, after parsing the full text; malformed
// text gives false, not an error. ParseAnimatorController does not look at "kind", so a document
// without it can still parse while this returns false.
bool IsAnimatorControllerDocument(std::string_view text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A discarded parse result is not an object, so this one test covers both bad JSON and a root
    // of another type.
    if (!root.is_object()) {
        return false;
    }
    auto it = root.find("kind");
    return it != root.end() && it->is_string() && it->get<std::string>() == "AnimatorController";
}

}  // namespace engine
