#pragma once

namespace engine {
class Camera;
class GameObject;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace engine::render {

// A small fixed scene: a green ground plane, a red box left of centre, a lit white sphere
// right of centre, and a yellow "PLAY" button near the top that logs "PlayButton clicked".
// The window backend's test checks its pixels; the executable can show it while the game has
// no scene of its own.
struct DemoScene {
    Camera* camera = nullptr;
    GameObject* ground = nullptr;
    GameObject* box = nullptr;
    GameObject* sphere = nullptr;
    ui::Button* button = nullptr;
    ui::RectTransform* buttonRect = nullptr;
};

DemoScene BuildDemoScene();

}  // namespace engine::render
