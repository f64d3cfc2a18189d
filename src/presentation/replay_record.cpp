/*
 * Logs keyed animation changes, each stamped with the engine's frame count, while `recording` is
 * set; calls at other times leave no entry.
 */
#include "presentation/replay_record.h"

#include <utility>

#include "engine/core/time.h"

void ReplayRecord::AnimationRecord(int key, Value value, ParameterKind kind) {
    if (!recording) {
        return;
    }
    changes.push_back({engine::Time::frameCount(), key, value, kind});
}

void ReplayRecord::StartRecording() {
    // A new recording replaces the last one.
    changes.clear();
    recording = true;
}
