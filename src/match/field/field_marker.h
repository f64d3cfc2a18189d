#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"

class FieldPresetController;

// The drag marker under one fielder in the manual field editor: a press on the ground near it
// (while the manual layout is being arranged) picks the fielder up, the pointer's ray onto the
// ground plane moves it, and every move is corrected by the editor's rules.
class FieldMarker : public engine::Behaviour {
public:
    static constexpr const char* kGroundPlaneLayerName = "GroundPlane";
    static constexpr int kGroundPlaneLayer = 9;
    // How near the marker a press must land, world units.
    static constexpr float kPickRadius = 1.0f;
    static int GroundPlaneLayer();

    FieldPresetController* controller = nullptr;
    int fielder = 0;
    bool dragging = false;
    engine::RaycastHit rayHit;

    void Update() override;

private:
    bool CastPointer(engine::RaycastHit& hit) const;
};
