#include "presentation/cameras/match_cameras.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/animator_graphs.h"
#include "presentation/camera_events.h"
#include "presentation/cameras/auto_camera.h"
#include "presentation/cameras/fade_effect.h"
#include "presentation/cameras/free_camera.h"
#include "presentation/cameras/third_person_camera.h"

namespace Presentation {

namespace {

const engine::Color kSky{0.5f, 0.7f, 0.95f};

template <class C>
C* MakeCamera(const char* name, engine::Transform* parent, bool active) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // Made switched off: a camera switched on and off again would already have written the
    // replay camera's end of a replay.
    go->SetActive(false);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSky;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 300.0f;
    auto* game = go->AddComponent<C>();
    go->SetActive(active);
    return game;
}

void MakeFadeCover() {
    engine::GameObject* canvasGo = engine::GameObject::Create("FadeCanvas");
    canvasGo->AddComponent<engine::ui::RectTransform>();
    canvasGo->AddComponent<engine::ui::Canvas>()->SetSortingOrder(40);
    engine::GameObject* cover = engine::GameObject::Create("FadeInOut", canvasGo->transform());
    auto* rect = cover->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = cover->AddComponent<engine::ui::Image>();
    image->SetColor(engine::Color(1, 1, 1, 0));
    image->SetRaycastTarget(false);
    cover->SetActive(false);
    canvasGo->AddComponent<FadeEffect>();
}

}  // namespace

void LoadMatchCameras() {
    engine::GameObject* world = engine::GameObject::Find("World");
    engine::GameObject* root =
        engine::GameObject::Create("MatchCameras", world ? world->transform() : nullptr);
    // The loading's stand-in goes: one camera films the match at a time.
    if (engine::GameObject* standIn = engine::GameObject::Find("GroundViewCamera")) {
        standIn->SetActive(false);
        engine::Object::Destroy(standIn);
    }
    std::vector<GameCamera*> cameras;
    auto* broadcast = MakeCamera<AutoCamera>("AutoCamera", root->transform(), true);
    broadcast->gameObject()->SetTag("MainCamera");
    broadcast->transform()->SetPosition({0, 2.4f, -20.5f});
    broadcast->transform()->LookAt({0, 0.15f, 2.2f});
    auto* animator = broadcast->gameObject()->AddComponent<engine::Animator>();
    if (!AnimatorGraphs::Apply(*animator, kBroadcastCameraGraph)) {
        engine::Debug::LogError("MatchCameras : the broadcast camera's shots " +
                                std::string(kBroadcastCameraGraph) + " could not be loaded");
    }
    cameras.push_back(broadcast);
    auto* follow = MakeCamera<FreeCamera>("FreeCamera", root->transform(), false);
    follow->gameObject()->SetTag("MainCamera");
    cameras.push_back(follow);
    auto* ortho = MakeCamera<OthroCamera>("OrthoCamera", root->transform(), false);
    if (auto* view = ortho->gameObject()->GetComponent<engine::Camera>()) {
        // A strip along the foot of the picture, looking down on the pitch as the batsmen run.
        view->orthographic = true;
        view->orthographicSize = 1.2f;
        view->rect = {0.0f, 0.0f, 0.56f, 0.16f};
        view->depth = 1;
        view->clearFlags = engine::CameraClearFlags::SolidColor;
        view->backgroundColor = engine::Color(0.28f, 0.5f, 0.22f);
        // See-through: the picture behind the strip (the batsmen running) stays in sight.
        view->opacity = kOrthoStripOpacity;
    }
    ortho->transform()->SetPosition({0, 20, 0});
    ortho->transform()->SetEulerAngles({90, 90, 0});
    cameras.push_back(ortho);
    auto* replay = MakeCamera<ThirdPersonCamera>("ThirdPersonCamera", root->transform(), false);
    replay->gameObject()->SetTag("MainCamera");
    cameras.push_back(replay);
    MakeFadeCover();
    EventManager::Instance().QueueEvent(GameEvents::GameCamerasLoaded(std::move(cameras)));
}

}  // namespace Presentation
