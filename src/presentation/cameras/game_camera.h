#pragma once

#include "engine/core/behaviour.h"
#include "match/core/match_state_types.h"

namespace engine {
class Camera;
}

// A match camera: one of a small set on its own scene object, addressed by its kind. The camera
// controller switches between them through the camera manager.
class GameCamera : public engine::Behaviour {
public:
    virtual void Initialize();
    // The match state, sub-state and variation of the moment being filmed.
    virtual void SetParameters(int state, int substate, float variation) {
        (void)state, (void)substate, (void)variation;
    }

    GameConsts::CameraStates CamType() const { return camType; }
    engine::Camera* AssosiatedCamera() const { return assosiatedCamera; }

    // Field of view within the camera's valid range, whatever a placement asks for.
    void SetFieldOfView(float degrees);
    float FieldOfView() const;

    GameConsts::CameraStates camType = GameConsts::CameraStates::None;
    engine::Camera* assosiatedCamera = nullptr;
};

// Degrees a perspective camera can show: a rule that falls to 0 or below with distance, or
// grows without end, is held inside.
float ClampFieldOfView(float degrees);

// The additional camera that may show beside the current one.
class OthroCamera : public GameCamera {
public:
    void Initialize() override;
};
