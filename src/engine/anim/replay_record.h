#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class Animator;
class Component;

// The per-object frame recorder of replays: while recording is on it keeps each animation
// parameter change handed to it, with its kind, so that a replay can set the same parameter
// with the same kind again. An actor's recorder may be absent.
class ReplayRecord : public Behaviour {
public:
    enum class ParameterKind { Float, Int, Bool, Trigger };
    using Value = std::variant<float, int, bool>;
    struct AnimationChange {
        int frame = 0;
        int key = 0;
        Value value;
        ParameterKind kind = ParameterKind::Float;
    };

    // Stores one change (a trigger with the value true) while recording is on.
    void AnimationRecord(int key, Value value, ParameterKind kind);
    // The components whose state the recorder keeps; a bat gives an empty list and no state
    // machine, so only its node is recorded.
    void SetComponents(std::vector<Component*> list) { components = std::move(list); }

    void StartRecording();
    void StopRecording() { recording = false; }
    bool IsRecording() const { return recording; }
    const std::vector<AnimationChange>& AnimationChanges() const { return changes; }

    Animator* animator = nullptr;

private:
    bool recording = false;
    std::vector<AnimationChange> changes;
    std::vector<Component*> components;
};

}  // namespace engine
