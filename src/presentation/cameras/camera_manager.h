#pragma once

#include <random>
#include <vector>

#include "presentation/cameras/game_camera.h"

namespace Presentation {

// Holds the match's cameras, keeps at most one current (its object active, the previous one's
// not) and the additional orthographic camera that may show beside it. Owned by the camera
// controller; owns neither the cameras nor their list.
class CameraManager {
public:
    // The orthographic view's width when it is switched off, and each enabling's widening.
    static constexpr float kOrthoRestWidth = 0.56f;
    static constexpr float kOrthoLeastWidening = 0.1f;
    static constexpr float kOrthoMostWidening = 0.5f;

    void SetCameras(const std::vector<GameCamera*>& cameras);
    GameCamera* GetCamera(int camID) const;
    void SetCameraState(int type);
    void SetParameters(int state, int subState, float variation);
    void EnableAdditionalCamera(int type, bool isEnable);
    void Update() {}

    GameCamera* currentCamera = nullptr;
    GameCamera* prevCamera = nullptr;
    std::vector<GameCamera*> sceneCameras;

private:
    // The view's own stream: nothing of the match draws from it.
    std::mt19937 random_{0x6361u};
};

}  // namespace Presentation
