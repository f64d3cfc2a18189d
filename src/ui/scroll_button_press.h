#pragma once

#include "ui/ui_screen_child.h"

namespace engine::ui {
class Scrollbar;
}

// Two buttons, "Backward" and "Forward", that step the horizontal scroll bar
// "Scrollbar Horizontal(Dont_Delete)" below them; each is disabled at its end of the range.
class ScrollButtonPress : public UIScreenChild {
public:
    engine::ui::Scrollbar* target = nullptr;
    engine::ui::Button* backwordButton = nullptr;
    engine::ui::Button* forwardButton = nullptr;
    // One click's step, as a fraction of the scroll range.
    float stepValue = 0.2f;

    void OnEnable() override;
    void Update() override;
    void OnClick(engine::ui::Button* button) override;
    void Increment();
    void Decrement();

    // Makes "ScrollButtonPress" known to layouts, with its "stepValue".
    static void RegisterLayoutComponent();

private:
    void Step(float by);
};
