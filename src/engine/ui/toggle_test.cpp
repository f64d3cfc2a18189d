/*
 * Checks the exclusive behaviour of grouped toggles through the order of the events they send. The
 * fixture builds three toggles in one group, with TA on, and records each notification as a string
 * such as "TB=on".
 */
#include "engine/ui/toggle.h"

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/ui/widget_test_fixture.h"

namespace engine::ui {
namespace {

class ToggleTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            std::string name = std::string("T") + static_cast<char>('A' + i);
            // Centres at -150, 0 and 150 with a width of 100 leave gaps of 50, so a click at one
            // toggle's centre cannot land on another.
            GameObject* go = Widget(name, canvas, {static_cast<float>(i * 150 - 150), 0}, {100, 50});
            Toggle* t = go->AddComponent<Toggle>();
            // The state is set before joining and the listener added after it, so events is still
            // empty when a test starts.
            t->SetIsOnWithoutNotify(i == 0);
            t->SetGroup(group);
            t->onValueChanged.AddListener(
                [this, name](bool on) { events.push_back(name + (on ? "=on" : "=off")); });
            toggles.push_back(t);
        }
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
};

TEST_F(ToggleTest, TurningOneOnSwitchesTheOthersOffFirst) {
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"TA=off", "TC=on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    events.clear();
    // A click goes the same way.
    EXPECT_TRUE(Click(canvas, "TB"));
    EXPECT_EQ(events, (std::vector<std::string>{"TC=off", "TB=on"}));
}

TEST_F(ToggleTest, WithoutNotificationNobodyHears) {
    toggles[1]->SetIsOnWithoutNotify(true);
    // The silence must extend to TA, which the group switches off as a side effect.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
}

TEST_F(ToggleTest, TheLastOneStaysOnUnlessSwitchingOffIsAllowed) {
    toggles[0]->SetIsOn(false);
    EXPECT_TRUE(toggles[0]->isOn());
    group->allowSwitchOff = true;
    // Cleared so that the expectation below covers only the permitted switch-off.
    events.clear();
    toggles[0]->SetIsOn(false);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(events, std::vector<std::string>{"TA=off"});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, TogglesOutsideAGroupAreIndependent) {
    CapturingLogSink log;
    for (Toggle* t : toggles) {
        // Also takes the toggle off the group's member list, so the group has no hold on it.
        t->SetGroup(nullptr);
    }
    toggles[1]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn());
    // No "TA=off" appears, since TA stays on beside the other two.
    EXPECT_EQ(events, (std::vector<std::string>{"TB=on", "TC=on"}));
    toggles[0]->SetInteractable(false);
    EXPECT_FALSE(Click(canvas, "TA"));
    EXPECT_TRUE(toggles[0]->isOn());
}

}  // namespace
}  // namespace engine::ui
