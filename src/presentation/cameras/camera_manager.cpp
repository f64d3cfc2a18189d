#include "presentation/cameras/camera_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"

namespace Presentation {

void CameraManager::SetCameras(const std::vector<GameCamera*>& cameras) {
    sceneCameras = cameras;
    for (GameCamera* camera : sceneCameras) {
        if (camera != nullptr) {
            camera->Initialize();
        }
    }
    if (currentCamera == nullptr && !sceneCameras.empty()) {
        currentCamera = sceneCameras.front();
    }
}

GameCamera* CameraManager::GetCamera(int camID) const {
    for (GameCamera* camera : sceneCameras) {
        if (camera != nullptr && static_cast<int>(camera->CamType()) == camID) {
            return camera;
        }
    }
    return nullptr;
}

void CameraManager::SetCameraState(int type) {
    if (currentCamera != nullptr && static_cast<int>(currentCamera->CamType()) == type) {
        return;
    }
    if (currentCamera != nullptr) {
        currentCamera->gameObject()->SetActive(false);
    }
    currentCamera = GetCamera(type);
    if (currentCamera != nullptr) {
        currentCamera->gameObject()->SetActive(true);
    }
}

void CameraManager::SetParameters(int state, int subState, float variation) {
    if (currentCamera != nullptr) {
        currentCamera->SetParameters(state, subState, variation);
    }
}

void CameraManager::EnableAdditionalCamera(int type, bool isEnable) {
    GameCamera* camera = GetCamera(type);
    if (camera == nullptr) {
        return;
    }
    camera->gameObject()->SetActive(isEnable);
    if (type != static_cast<int>(GameConsts::CameraStates::OrthoCamera) ||
        camera->AssosiatedCamera() == nullptr) {
        return;
    }
    engine::Camera* view = camera->AssosiatedCamera();
    engine::Rect r = view->rect;
    if (isEnable) {
        std::uniform_real_distribution<float> widen(kOrthoLeastWidening, kOrthoMostWidening);
        // Widened on every run start of a ball, but never past the screen's right edge.
        r.width = std::min(r.width + widen(random_), std::max(0.0f, 1.0f - r.x));
        engine::Transform* t = camera->transform();
        const engine::Vector3 p = t->position();
        t->SetPosition({p.x, p.y, 0.0f});
    } else {
        r.width = std::min(kOrthoRestWidth, std::max(0.0f, 1.0f - r.x));
    }
    view->rect = r;
}

}  // namespace Presentation
