#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light. The window backend uses the brightest enabled directional light, shining along its
// object's forward; the others are kept for the game's own use.
class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static const std::vector<Light*>& all();
};

// Scene-wide lighting.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static float ambientIntensity();
};

}  // namespace engine
