#include "match/field/field_marker.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "match/field/field_preset_controller.h"

int FieldMarker::GroundPlaneLayer() {
    if (engine::LayerMask::NameToLayer(kGroundPlaneLayerName) != kGroundPlaneLayer) {
        engine::LayerMask::SetLayerName(kGroundPlaneLayer, kGroundPlaneLayerName);
    }
    return kGroundPlaneLayer;
}

bool FieldMarker::CastPointer(engine::RaycastHit& hit) const {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return false;
    }
    return engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, 1000,
                                    1 << GroundPlaneLayer());
}

void FieldMarker::Update() {
    if (controller == nullptr) {
        return;
    }
    const engine::Vector3 at = controller->MarkerPosition(fielder);
    if (!dragging && engine::Input::GetMouseButtonDown(0) && controller->ManualFielding() &&
        CastPointer(rayHit) && std::hypot(rayHit.point.x - at.x, rayHit.point.z - at.z) < kPickRadius) {
        dragging = true;
        controller->SetMousePosObjectVisibility(true);
        controller->SetMouseObjStartPos(engine::Vector3(rayHit.point.x, 0.001f, rayHit.point.z));
    }
    if (dragging && engine::Input::GetMouseButton(0)) {
        const float t = engine::Time::time();
        const float pulse = 0.8f + 0.1f * std::sin(5 * t);
        transform()->SetLocalScale(engine::Vector3(pulse, 0.01f, pulse));
        transform()->SetRotation(engine::Quaternion::Euler(0, std::fmod(360 * t, 360.0f), 0));
        if (CastPointer(rayHit)) {
            controller->SetMouseObjEndPos(engine::Vector3(rayHit.point.x, 0.001f, rayHit.point.z));
            controller->DragFielderToWorld(fielder, engine::Vector2(rayHit.point.x, rayHit.point.z));
        }
    } else if (dragging) {
        dragging = false;
        controller->SetNonPlacebleVisibility(false);
        controller->SetMousePosObjectVisibility(false);
    }
    if (!dragging) {
        transform()->SetLocalScale(engine::Vector3(0.8f, 0.01f, 0.8f));
    }
    const engine::Vector3 now = controller->MarkerPosition(fielder);
    transform()->SetPosition(engine::Vector3(now.x, 0.02f, now.z));
}
