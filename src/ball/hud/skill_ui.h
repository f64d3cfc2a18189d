#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The HUD's skill label: a text "Skill : N%" that follows a head, 0.1 above it. The label's
// "Label" child is placed over the head's screen point seen by the main camera (world-space
// canvases are not drawn, so the label is a screen overlay that tracks the head).
class SkillUI : public engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

    void SetBating() { batting = true; }
    void SetBowling() { batting = false; }
    void UpdateValue(int value);
    const std::string& shownText() const { return text; }
    bool isBatting() const { return batting; }

    engine::Ref<engine::Transform> headTrans;

private:
    std::string text;
    bool batting = true;
};
