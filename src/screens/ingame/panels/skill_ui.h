#pragma once

#include <string>

#include "engine/core/behaviour.h"

// The HUD's skill label: "<role>  Skill : N%" on a dark plate in the screen's top right margin,
// one row a player (the striker's first), so that it covers nobody on the field.
class SkillUI : public engine::Behaviour {
public:
    // The plate's size and the gap around it, in the HUD's units (pixels of a 1280 x 720 screen).
    static constexpr float kWidth = 340.0f;
    static constexpr float kHeight = 30.0f;
    static constexpr float kMargin = 16.0f;
    // The first row's top, below the frame rate's corner.
    static constexpr float kTop = 56.0f;

    void Awake() override;
    // Its row in the margin and the role it names.
    void SetSlot(int row, std::string role);

    void SetBating() { batting = true; }
    void SetBowling() { batting = false; }
    void UpdateValue(int value);
    const std::string& shownText() const { return text; }
    bool isBatting() const { return batting; }
    int row() const { return row_; }

private:
    std::string text;
    std::string role;
    int row_ = 0;
    int value = 0;
    bool batting = true;
};
