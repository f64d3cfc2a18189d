/*
 * Keeps the process-wide list of enabled lights, filled and emptied by the behaviour callbacks,
 * beside the scene's ambient settings.
 */
#include "engine/render/light.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Light*>& Enabled() {
    static std::vector<Light*> list;
    return list;
}
Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
float ambientScale = 1.0f;
}  // namespace

void Light::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}
void Light::OnDisable() {
    // The list holds plain pointers, so a light has to leave it before its memory goes; erasing an
    // absent one does nothing.
    std::erase(Enabled(), this);
}
void Light::OnDestroy() {
    std::erase(Enabled(), this);
}
const std::vector<Light*>& Light::all() {
    return Enabled();
}

Color RenderSettings::ambientLight() {
    return ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    ambient = color;
}
float RenderSettings::ambientIntensity() {
    return ambientScale;
}

}  // namespace engine
