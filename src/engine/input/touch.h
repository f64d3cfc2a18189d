#pragma once

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger as the frame sees it. A finger is reported Began in its first frame, Ended or
// Canceled in its last, Moved when it changed position in between and Stationary otherwise.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;  // where it came down
    Vector2 deltaPosition;
    // Seconds since the touch last changed (0 in its first frame).
    float deltaTime = 0.0f;
    // Unscaled time of this frame.
    float time = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
