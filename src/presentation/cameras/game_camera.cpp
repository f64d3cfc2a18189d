#include "presentation/cameras/game_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace {
constexpr float kLeastFieldOfView = 1.0f;
constexpr float kMostFieldOfView = 179.0f;
}  // namespace

float ClampFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) {
        return kLeastFieldOfView;
    }
    return std::clamp(degrees, kLeastFieldOfView, kMostFieldOfView);
}

void GameCamera::Initialize() {
    assosiatedCamera = gameObject()->GetComponent<engine::Camera>();
}

void GameCamera::SetFieldOfView(float degrees) {
    if (assosiatedCamera != nullptr) {
        assosiatedCamera->fieldOfView = ClampFieldOfView(degrees);
    }
}

float GameCamera::FieldOfView() const {
    return assosiatedCamera != nullptr ? assosiatedCamera->fieldOfView : 0.0f;
}

void OthroCamera::Initialize() {
    camType = GameConsts::CameraStates::OrthoCamera;
    GameCamera::Initialize();
}
