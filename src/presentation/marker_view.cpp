#include "presentation/marker_view.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/match_view.h"

namespace Presentation {

namespace {

// A disc 1.2 m across on the pitch and a post over it: seen from the far stand at a shallow angle a
// flat disc alone is under a pixel tall.
constexpr float kDiscMetres = 1.2f;
constexpr float kPostMetres = 1.4f;
const engine::Color kMarker{1.0f, 0.86f, 0.1f};

void Dress(engine::GameObject* mesh, engine::PrimitiveType type, const engine::Vector3& scale,
           const char* name) {
    if (mesh == nullptr || mesh->FindChild(name, true) != nullptr) {
        return;
    }
    engine::GameObject* body = engine::CreatePrimitive(type, name);
    body->transform()->SetParent(mesh->transform(), false);
    // Standing on the pitch: a cylinder is two of its scale tall, a sphere one.
    const float lift = type == engine::PrimitiveType::Cylinder ? scale.y : scale.y * 0.5f;
    body->transform()->SetLocalPosition({0, lift + Metres(0.005f), 0});
    body->transform()->SetLocalScale(scale);
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(kMarker);
    body->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

}  // namespace

bool DressPitchMarker(engine::GameObject* marker) {
    if (marker == nullptr) {
        return false;
    }
    engine::GameObject* pitch = marker->FindChild("PitchMarkerMesh", true);
    engine::GameObject* fullToss = marker->FindChild("VerticalMarkerMesh", true);
    if (pitch == nullptr || fullToss == nullptr) {
        return false;
    }
    const float disc = Metres(kDiscMetres);
    Dress(pitch, engine::PrimitiveType::Cylinder, {disc, Metres(0.01f), disc}, "PitchMarkerView");
    // The cylinder primitive stands two of its scale tall.
    const float post = Metres(0.12f);
    Dress(pitch, engine::PrimitiveType::Cylinder, {post, Metres(kPostMetres) * 0.5f, post},
          "PitchMarkerPost");
    Dress(fullToss, engine::PrimitiveType::Sphere, {disc * 0.5f, disc * 0.5f, disc * 0.5f},
          "FullTossMarkerView");
    return true;
}

}  // namespace Presentation
