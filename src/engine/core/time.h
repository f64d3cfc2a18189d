#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace engine {

namespace detail {

// The frame loop writes these; Time reads them.
struct TimeState {
    double time = 0.0;  // scaled, seconds since start
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;  // `time` at the last single-mode load
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedTimeStep = false;
    // Lockstep (Application::SetLockstep): every step of the simulation is one fixed step.
    bool lockstep = false;
    // Unscaled seconds of frames not yet spent on a step.
    double owedUnscaled = 0.0;
};

inline TimeState timeState;

}  // namespace detail

// Frame time as the game reads it. Constant within a frame. Scaled time advances by the
// frame's step (capped at maximumDeltaTime) times timeScale; unscaled time by the frame's
// step. Inside FixedUpdate, deltaTime and time give the fixed step and fixed time.
// In lockstep (Application::SetLockstep) the same holds for each step of the simulation:
// deltaTime is the fixed step (0 while the time scale is 0) and unscaledDeltaTime the fixed
// step over the time scale (the frame's own step while paused).
class Time {
public:
    static float deltaTime() {
        const auto& s = detail::timeState;
        return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
    }
    static float unscaledDeltaTime() { return detail::timeState.unscaledDeltaTime; }
    static float smoothDeltaTime() { return detail::timeState.smoothDeltaTime; }
    static float fixedDeltaTime() { return detail::timeState.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime() { return detail::timeState.maximumDeltaTime; }
    static float timeScale() { return detail::timeState.timeScale; }
    // Negative values are refused (logged); last writer wins.
    static void SetTimeScale(float scale);

    static float time() {
        const auto& s = detail::timeState;
        return static_cast<float>(s.inFixedTimeStep ? s.fixedTime : s.time);
    }
    static double timeAsDouble() { return detail::timeState.time; }
    static float unscaledTime() { return static_cast<float>(detail::timeState.unscaledTime); }
    static double unscaledTimeAsDouble() { return detail::timeState.unscaledTime; }
    static float fixedTime() { return static_cast<float>(detail::timeState.fixedTime); }
    static float timeSinceLevelLoad() {
        const auto& s = detail::timeState;
        return static_cast<float>(s.time - s.levelLoadTime);
    }
    static int frameCount() { return detail::timeState.frameCount; }
    static bool inFixedTimeStep() { return detail::timeState.inFixedTimeStep; }

    static int64_t WallClockMilliseconds();  // monotonic
    static int64_t UtcNowMilliseconds();     // since 1970-01-01 UTC
    static int64_t LocalNowMilliseconds();   // UTC plus the local offset
    // Installs a clock (not owned; null restores the system clock).
    static void SetClock(Clock* clock);
    static Clock& clock();
};

}  // namespace engine
