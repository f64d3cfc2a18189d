/*
 * Builds the fixed demo scene in code: camera, sun and ambient light, three primitives, then a
 * canvas with a labelled button. The returned struct holds plain pointers to the parts a caller
 * may want to inspect; the sun, canvas and label are not among them. Each call creates a new set
 * of objects.
 */
#include "engine/render/demo_scene.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::render {

namespace {
// Makes a new material per call, so recolouring one object leaves the others alone.
std::shared_ptr<Material> Flat(const Color& c) {
    auto m = std::make_shared<Material>(Shader::Find("Unlit/Color"));
    m->SetColor(c);
    return m;
}
}  // namespace

DemoScene BuildDemoScene() {
    DemoScene s;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    s.camera = camGo->AddComponent<Camera>();
    s.camera->clearFlags = CameraClearFlags::SolidColor;
    s.camera->backgroundColor = Color(0.2f, 0.3f, 0.8f);
    camGo->transform()->SetPosition({0, 3, -8});
    // Must follow SetPosition, as the direction depends on it: 2.5 down over 8 ahead, about 17
    // degrees.
    camGo->transform()->LookAt(Vector3(0, 0.5f, 0));

    auto* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->type = LightType::Directional;
    // Shining down and towards +x: the sphere's -x side is lit, its +x side is not.
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(1, -0.3f, 0).normalized()));
    RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f));

    s.ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    s.ground->GetComponent<MeshRenderer>()->SetSharedMaterial(Flat(Color(0.1f, 0.6f, 0.1f)));
    s.box = CreatePrimitive(PrimitiveType::Cube, "Box");
    s.box->transform()->SetPosition({-1.5f, 0.5f, 0});
    s.box->GetComponent<MeshRenderer>()->SetSharedMaterial(Flat(Color(0.9f, 0.1f, 0.1f)));
    // Gets no flat material, unlike the ground and box, so the sun's shading shows on it.
    s.sphere = CreatePrimitive(PrimitiveType::Sphere, "Ball");
    s.sphere->transform()->SetPosition({1.5f, 0.5f, 0});
    s.sphere->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});

    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<ui::RectTransform>();
    canvasGo->AddComponent<ui::Canvas>();
    auto* buttonGo = GameObject::Create("PlayButton", canvasGo->transform());
    s.buttonRect = buttonGo->AddComponent<ui::RectTransform>();
    s.buttonRect->SetSizeDelta({120, 40});
    s.buttonRect->SetAnchoredPosition({0, 80});
    buttonGo->AddComponent<ui::Image>()->SetColor(Color(1.0f, 0.85f, 0.1f));
    s.button = buttonGo->AddComponent<ui::Button>();
    // Captures nothing, so the listener does not depend on the returned struct.
    s.button->onClick.AddListener([] { Debug::Log("PlayButton clicked"); });
    auto* labelGo = GameObject::Create("Label", buttonGo->transform());
    auto* labelRect = labelGo->AddComponent<ui::RectTransform>();
    // Anchored to the button's corners with no extra size, the label fills its 120 by 40 and
    // follows a resize.
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* label = labelGo->AddComponent<ui::Text>();
    label->SetText("PLAY");
    label->SetFontSize(28);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetColor(Color::black);
    // The label covers the button, so it has to let pointer hits through to the image beneath.
    label->SetRaycastTarget(false);
    return s;
}

}  // namespace engine::render
