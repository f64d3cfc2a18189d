/*
 * Drives the direction panel inside the loaded HUD by switching its toggles, and reads the outcome
 * from the panel's fields and from the events it sends. A lit toggle reaches onPressed, which
 * looks up the choice for the current view, stores it, sends the setting and, with classic
 * controls on, a push; a later tap sends the stored choice as a drive. Since a toggle reports only
 * a change, a button has to be unlit before a press counts. The last test needs no HUD and covers
 * a panel that was never started.
 */
#include "screens/ingame/panels/tap_direction_selection_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/flow/flow_events.h"
#include "screens/ingame/panels/hud_test_fixture.h"

namespace hud_test {
namespace {

using GameConsts::SwipeDirection;
using GameEvents::InGameEvents::BattingJoystickEvent;

class TapDirectionTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        hud = LoadHud();
        panel = Child(hud, "TapDirectionPanel")->GetComponent<TapDirectionSelectionUI>();
        ASSERT_NE(panel, nullptr);
    }
    // Switches the toggle on as a click would and lets a frame pass, so that its group has settled
    // before the next check.
    void Press(const char* name) {
        Child(hud, name)->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
        Frames(1);
    }
    engine::GameObject* hud = nullptr;
    TapDirectionSelectionUI* panel = nullptr;
};

struct TapCase {
    const char* button;
    bool batterEnd;
    SwipeDirection dir;
    engine::Vector3 vector;
    // Not unique: Left and the four diagonals all save 4. The value goes with the button and not
    // with the direction, so Right saves 2 in either view.
    int saved;
};

TEST_F(TapDirectionTest, EachButtonSetsItsDirectionVectorAndSavedValueInBothViews) {
    const TapCase cases[] = {
        {"Up", false, SwipeDirection::Up, {0, 1, 0}, 1},
        {"Right", false, SwipeDirection::Right, {1, 0, 0}, 2},
        {"Down", false, SwipeDirection::Down, {0, -1, 0}, 3},
        {"Left", false, SwipeDirection::Left, {-1, 0, 0}, 4},
        {"UpRight", false, SwipeDirection::UpRight, {0.6f, 0.8f, 0}, 4},
        {"Upleft", false, SwipeDirection::Upleft, {-0.6f, 0.8f, 0}, 4},
        {"DownRight", false, SwipeDirection::DownRight, {0.8f, -0.6f, 0}, 4},
        {"DownLeft", false, SwipeDirection::DownLeft, {0.8f, 0.6f, 0}, 4},
        // From behind the striker his sides swap on the screen and up is still in front.
        {"Up", true, SwipeDirection::Up, {0, 1, 0}, 1},
        {"Right", true, SwipeDirection::Left, {-1, 0, 0}, 2},
        {"Down", true, SwipeDirection::Down, {0, -1, 0}, 3},
        {"Left", true, SwipeDirection::Right, {1, 0, 0}, 4},
        {"UpRight", true, SwipeDirection::Upleft, {-0.6f, 0.8f, 0}, 4},
        {"Upleft", true, SwipeDirection::UpRight, {0.6f, 0.8f, 0}, 4},
        {"DownRight", true, SwipeDirection::DownLeft, {0.8f, 0.6f, 0}, 4},
        {"DownLeft", true, SwipeDirection::DownRight, {0.8f, -0.6f, 0}, 4},
    };
    // Listens from here on, so the setting sent when the panel started is not counted.
    Heard<GameEvents::InGameSettingsEvent> saved;
    for (const TapCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.batterEnd ? " batter's end" : " normal"));
        Utils::EventAsync(GameEvents::InGameEvents::BatterEndEvent(c.batterEnd));
        // From a different button, so the toggle group reports the press.
        Press(std::string(c.button) == "Left" ? "Right" : "Left");
        // Drops the setting sent by the press of the other button, leaving just the one under
        // test.
        saved.events.clear();
        Press(c.button);
        EXPECT_EQ(panel->Dir, c.dir);
        EXPECT_EQ(panel->DragDir, c.vector);
        ASSERT_EQ(saved.events.size(), 1u);
        ASSERT_EQ(saved.events[0].KeyPairs.size(), 1u);
        EXPECT_EQ(saved.events[0].KeyPairs[0].key, GameConsts::InGameSettingType::BattingDirectionTapControl);
        EXPECT_EQ(saved.events[0].KeyPairs[0].val, c.saved);
    }
}

TEST_F(TapDirectionTest, StartsOnUpAndTapsSendTheChoiceOnlyWithClassicControls) {
    // The default is None, so Up shows that lighting the first toggle in Start went through
    // onPressed. That works only because the setting event is created before the toggle is lit.
    EXPECT_EQ(panel->Dir, SwipeDirection::Up);
    EXPECT_EQ(panel->DragDir, engine::Vector3(0, 1, 0));

    Heard<BattingJoystickEvent> sent;
    Utils::EventAsync(GameEvents::TAPEvent());
    EXPECT_TRUE(sent.events.empty()) << "classic controls are off";

    Utils::EventAsync(GameEvents::InGameEvents::ClassicControlsEvent(true));
    Press("DownRight");
    // The press itself is sent as a push that way (a stroke only while the ball comes).
    ASSERT_EQ(sent.events.size(), 1u);
    // Push tells the two senders apart: true for a pressed button, false for a tap.
    EXPECT_TRUE(sent.events[0].Push);
    EXPECT_EQ(sent.events[0].Swipe, SwipeDirection::DownRight);
    // Clicked again, the lit button pushes again (a click turns it off; its group keeps it on).
    Child(hud, "DownRight")->GetComponent<engine::ui::Toggle>()->SetIsOn(false);
    // Going off is ignored by the panel; it is the group's switching the toggle back on that
    // counts as the second press.
    Frames(1);
    EXPECT_TRUE(Child(hud, "DownRight")->GetComponent<engine::ui::Toggle>()->isOn());
    ASSERT_EQ(sent.events.size(), 2u);
    EXPECT_TRUE(sent.events[1].Push);
    sent.events.clear();
    // Turning the view round keeps the choice until a button is pressed again.
    Utils::EventAsync(GameEvents::InGameEvents::BatterEndEvent(true));
    // The tap sends the stored choice without looking it up again. Read anew in the batter's-end
    // view, DownRight would have become DownLeft.
    Utils::EventAsync(GameEvents::TAPEvent());
    ASSERT_EQ(sent.events.size(), 1u);
    EXPECT_FALSE(sent.events[0].Push) << "a tap drives";
    EXPECT_EQ(sent.events[0].Swipe, SwipeDirection::DownRight);
    EXPECT_EQ(sent.events[0].DragDirection, engine::Vector3(0.8f, -0.6f, 0));
}

TEST_F(TapDirectionTest, SavedFlagsAreReadWhenEnabledAndOtherValuesLeaveThem) {
    SaveManager::SetInt("ClassicControls", 1);
    // Neither 0 nor 1, so the flag keeps the value it had, which is false.
    SaveManager::SetInt("BatterEnd", 7);
    // The saved flags are read in OnEnable, so the panel is switched off and on to make it read
    // them again.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(panel->ClassicControlAct);
    EXPECT_FALSE(panel->BatterEndCam);
}

TEST(TapDirectionChoice, UnknownButtonsAndPressesBeforeStartDoNothing) {
    EXPECT_EQ(TapDirectionSelectionUI::ChoiceFor("Middle", false), nullptr);
    // Without Start there is no setting event, and onPressed returns before it touches Dir;
    // otherwise Dir would now be Right.
    TapDirectionSelectionUI unstarted;
    unstarted.onPressed("Right");
    EXPECT_EQ(unstarted.Dir, SwipeDirection::None);
}

}  // namespace
}  // namespace hud_test
