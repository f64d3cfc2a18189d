#include "engine/anim/replay_record.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {

void ReplayRecord::AnimationRecord(int key, Value value, ParameterKind kind) {
    if (!recording) {
        return;
    }
    changes.push_back({Time::frameCount(), key, value, kind});
}

void ReplayRecord::StartRecording() {
    // A new recording replaces the last one.
    changes.clear();
    recording = true;
}

}  // namespace engine
