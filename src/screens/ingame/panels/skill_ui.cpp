/*
 * Places the label in its row and writes its text; SetSlot and UpdateValue both end in the same
 * text rebuild, so the role and the rating may arrive in either order.
 */
#include "screens/ingame/panels/skill_ui.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"

// A label is hidden until something activates it.
void SkillUI::Awake() {
    gameObject()->SetActive(false);
}

void SkillUI::SetSlot(int row, std::string name) {
    row_ = row;
    role = std::move(name);
    if (engine::GameObject* label = engine::ui::FindChild(gameObject(), "Label", true)) {
        if (auto* rect = label->GetComponent<engine::ui::RectTransform>()) {
            rect->SetAnchors({1, 1}, {1, 1});
            rect->SetPivot({1, 1});
            rect->SetSizeDelta({kWidth, kHeight});
            // Rows step by 36, so row 0 sits at -56, row 1 at -92 and row 2 at -128.
            rect->SetAnchoredPosition({-kMargin, -kTop - static_cast<float>(row) * (kHeight + 6.0f)});
        }
    }
    UpdateValue(value);
}

void SkillUI::UpdateValue(int v) {
    value = v;
    text = (role.empty() ? "" : role + "  ") + "Skill : " + std::to_string(value) + "%";
    for (auto* label : gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
        label->SetText(text);
    }
}
