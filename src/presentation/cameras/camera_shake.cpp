#include "presentation/cameras/camera_shake.h"

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace Presentation {

CameraShakeBehaviour CameraShakeBehaviour::ForClip() {
    CameraShakeBehaviour b;
    b.ShakeCamera(kClipAmount, kClipDuration);
    return b;
}

void CameraShakeBehaviour::ShakeCamera() {
    isRunning = true;
    startAmount = shakeAmount;
    startDuration = shakeDuration;
}

void CameraShakeBehaviour::ShakeCamera(float amount, float duration) {
    isRunning = true;
    shakeAmount += amount;
    shakeDuration += duration;
    startAmount = shakeAmount;
    startDuration = shakeDuration;
}

void CameraShakeBehaviour::ProcessFrame(engine::Camera* camera, float frameTime) {
    if (!isRunning) {
        return;
    }
    engine::Transform* t = camera != nullptr ? camera->transform() : nullptr;
    if (t != nullptr && (shaken_ != camera || !rest_)) {
        if (shaken_ != nullptr && rest_ && shaken_ != camera) {
            shaken_->transform()->SetLocalRotation(*rest_);
        }
        rest_ = t->localRotation();
        shaken_ = camera;
    }
    if (shakeDuration > kEnd) {
        // A point inside the unit sphere, by rejection.
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        engine::Vector3 v;
        do {
            v = {unit(random_), unit(random_), unit(random_)};
        } while (v.sqrMagnitude() > 1.0f);
        v = v * shakeAmount;
        shakePercentage = startDuration > 0 ? shakeDuration / startDuration : 0;
        shakeAmount = startAmount * shakePercentage;
        shakeDuration = shakeDuration + (0.0f - shakeDuration) * frameTime;
        if (t != nullptr) {
            const engine::Quaternion jolt = *rest_ * engine::Quaternion::Euler(v.x, v.y, 0);
            t->SetLocalRotation(
                smooth ? engine::Quaternion::Lerp(t->localRotation(), jolt, frameTime * smoothAmount) : jolt);
        }
    }
    if (shakeDuration <= kEnd) {
        if (t != nullptr && rest_) {
            t->SetLocalRotation(*rest_);
        }
        rest_.reset();
        isRunning = false;
    }
}

}  // namespace Presentation
