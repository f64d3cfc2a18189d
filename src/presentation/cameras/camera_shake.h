#pragma once

#include <optional>
#include <random>

#include "engine/math/quaternion.h"

namespace engine {
class Camera;
}

namespace Presentation {

// A shake of the camera a cutscene's shake track is bound to: each processed frame the camera
// is turned by a random jolt that shrinks as the shake's weight decays. The jolt is added to the
// camera's own turn, which comes back when the shake dies out.
class CameraShakeBehaviour {
public:
    static constexpr float kClipAmount = 100.0f;
    static constexpr float kClipDuration = 3.0f;
    static constexpr float kEnd = 0.01f;

    // A clip's behaviour: running with amount 100 and weight 3.
    static CameraShakeBehaviour ForClip();

    void ShakeCamera();
    void ShakeCamera(float amount, float duration);
    // One frame of an active clip; `camera` is the bound object when it is a camera.
    void ProcessFrame(engine::Camera* camera, float frameTime);

    float shakeAmount = 0;
    float shakeDuration = 0;
    float shakePercentage = 0;
    float startAmount = 0;
    float startDuration = 0;
    bool isRunning = false;
    bool smooth = false;
    float smoothAmount = 5;

private:
    // The camera's turn before the shake, given back when it ends.
    std::optional<engine::Quaternion> rest_;
    engine::Camera* shaken_ = nullptr;
    std::mt19937 random_{0x7368u};
};

}  // namespace Presentation
