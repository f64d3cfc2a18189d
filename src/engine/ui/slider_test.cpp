#include "engine/ui/slider.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/widget_test_fixture.h"

namespace engine::ui {
namespace {

// What the shared range base keeps for both controls: the value constrained, the handle placed,
// listeners told only of real changes, and a range change moving the value into it.
class RangeControlTest : public WidgetTest {
protected:
    template <class Control>
    Control* Make(const char* name) {
        GameObject* track = Widget(name, canvas, {0, 0}, {200, 20});
        GameObject* handle = Widget(std::string(name) + "Handle", track, {0, 0}, {10, 20});
        Control* c = track->AddComponent<Control>();
        c->SetHandleRect(RT(handle));
        c->onValueChanged.AddListener([this](float v) { told.push_back(v); });
        return c;
    }
    std::vector<float> told;
};

TEST_F(RangeControlTest, SliderKeepsItsValueInRangeOnWholeNumbers) {
    auto* s = Make<Slider>("S");
    s->SetMinValue(2.0f);  // the value moves up into the range and says so
    s->SetMaxValue(10.0f);
    s->SetWholeNumbers(true);
    struct Case {
        float given;
        float kept;
    };
    for (const Case c : {Case{5.4f, 5.0f}, Case{11.0f, 10.0f}, Case{-3.0f, 2.0f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 2.0f}}) {
        s->SetValue(c.given);
        EXPECT_EQ(s->value(), c.kept) << c.given;
    }
    EXPECT_EQ(told, (std::vector<float>{2.0f, 5.0f, 10.0f, 2.0f}));
    s->SetValueWithoutNotify(6.0f);
    EXPECT_EQ(told.size(), 4u);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(s->handleRect()->anchorMin().x, 0.5f);
    s->SetDirection(SliderDirection::RightToLeft);
    EXPECT_FLOAT_EQ(s->handleRect()->anchorMin().x, 0.5f);
    s->SetValue(8.0f);
    EXPECT_FLOAT_EQ(s->handleRect()->anchorMin().x, 0.25f);
}

TEST_F(RangeControlTest, ScrollbarKeepsItsValueOnItsSteps) {
    auto* b = Make<Scrollbar>("B");
    b->SetSize(0.5f);
    b->SetValue(0.7f);
    EXPECT_FLOAT_EQ(b->handleRect()->anchorMin().x, 0.35f);
    b->SetNumberOfSteps(3);  // 0, 0.5, 1: the value moves onto a step and says so
    EXPECT_FLOAT_EQ(b->value(), 0.5f);
    b->SetValue(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(b->value(), 0.0f);
    b->SetValue(2.0f);
    EXPECT_FLOAT_EQ(b->value(), 1.0f);
    EXPECT_EQ(told, (std::vector<float>{0.7f, 0.5f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace engine::ui
