#include "ball/hud/skill_ui.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"

namespace {
constexpr float kAboveHead = 0.1f;
}

void SkillUI::Awake() {
    gameObject()->SetActive(false);
}

void SkillUI::UpdateValue(int value) {
    text = "Skill : " + std::to_string(value) + "%";
    for (auto* label : gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
        label->SetText(text);
    }
}

void SkillUI::LateUpdate() {
    engine::Transform* head = headTrans.Get();
    if (head == nullptr) {
        return;
    }
    const engine::Vector3 above = head->position() + engine::Vector3(0, kAboveHead, 0);
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* label = engine::ui::FindChild(gameObject(), "Label", true);
    if (camera == nullptr || label == nullptr) {
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(above);
    if (auto* rect = label->GetComponent<engine::ui::RectTransform>()) {
        // Behind the camera the label has no place on screen.
        label->SetActive(screen.z > 0);
        rect->SetAnchoredPosition(engine::Vector2(screen.x, screen.y));
    }
}
