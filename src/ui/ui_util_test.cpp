/*
 * Checks the button and rectangle helpers on real widgets, together with the buttons that step a
 * scrollbar. The rectangle test needs only an application and no frames, because those helpers act
 * at once. The other two use the UITest fixture, whose Frames advances the clock, the routines and
 * the event bus. There the test starts a cool-down or clicks a button, lets a known number of
 * frames pass and then reads the widgets.
 */
#include "ui/ui_util.h"

#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/ui/slider.h"
#include "ui/scroll_button_press.h"
#include "ui/ui_test_fixture.h"

namespace {

using ui_test::UITest;
using Widgets = UITest;

// Leaves the anchors as CreateWidget sets them; the tests rely on the size delta then being the
// actual size.
engine::ui::RectTransform* Rect(engine::Vector2 pivot, engine::Vector2 size) {
    engine::GameObject* parent = engine::ui::CreateWidget("Parent");
    auto* rt = engine::ui::CreateWidget("Box", parent)->GetComponent<engine::ui::RectTransform>();
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    return rt;
}

TEST(UIUtil, RectanglesArePlacedByTheirCornersAndSizedAroundTheirPivot) {
    engine::Application app;
    auto* centred = Rect({0.5f, 0.5f}, {100, 50});
    UIUtil::SetLeftBottomPosition(centred, {0, 0});
    // The pivot is in the middle, so it lies half the size in from the corner: 0.5 * 100 and 0.5 *
    // 50.
    EXPECT_EQ(centred->transform()->localPosition().x, 50);
    EXPECT_EQ(centred->transform()->localPosition().y, 25);
    UIUtil::SetRightTopPosition(centred, {0, 0});
    EXPECT_EQ(centred->transform()->localPosition().x, -50);
    EXPECT_EQ(centred->transform()->localPosition().y, -25);

    auto* corner = Rect({0, 0}, {40, 30});
    const engine::Vector2 min = corner->offsetMin();
    const engine::Vector2 max = corner->offsetMax();
    // Asking for the size it already has must leave both offsets untouched.
    UIUtil::SetSize(corner, {40, 30});
    EXPECT_EQ(corner->offsetMin(), min);
    EXPECT_EQ(corner->offsetMax(), max);
    UIUtil::SetSize(corner, {50, 50});
    EXPECT_EQ(corner->offsetMin(), min);
    // With the pivot in the left bottom corner all the growth goes to the other side: 50 - 40 and
    // 50 - 30.
    EXPECT_EQ(corner->offsetMax(), max + engine::Vector2(10, 20));
    EXPECT_EQ(UIUtil::GetSize(corner), engine::Vector2(50, 50));
    UIUtil::SetHeight(centred, 80);
    // The width is still the original 100, so neither the two moves nor the new height affected
    // it.
    EXPECT_EQ(UIUtil::GetWidth(centred), 100);
    EXPECT_EQ(UIUtil::GetHeight(centred), 80);
}

TEST_F(Widgets, ACoolDownDisablesTheButtonCountsDownAndGivesItBack) {
    engine::GameObject* root = engine::ui::CreateCanvas("C");
    engine::GameObject* go = engine::ui::CreateWidget("Buy", root);
    go->AddComponent<engine::ui::Image>();
    auto* button = go->AddComponent<engine::ui::Button>();
    engine::GameObject* visual = engine::ui::CreateWidget("Wait", root);
    auto* fill = visual->AddComponent<engine::ui::Image>();
    auto* seconds = engine::ui::CreateWidget("Seconds", visual)->AddComponent<engine::ui::Text>();
    visual->SetActive(false);
    // Must simply return, as there is no button to change.
    UIUtil::SetInteractability(nullptr, false);
    engine::Routines::Start(UIUtil::CoolDown(button, 2.0f, visual));
    // No frame has run yet: the routine disables the button and shows the visual as soon as it is
    // started.
    EXPECT_FALSE(UIUtil::IsInteractive(button));
    EXPECT_TRUE(visual->activeSelf());
    // Sixty frames are one second of the two. The rest is about 1.0, shown as "01", and half the
    // image is filled. The tolerance of 0.02 is 0.04 s, a little over two frames, which covers the
    // step taken at the start.
    Frames(60);
    EXPECT_EQ(seconds->text(), "01");
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    // Makes 125 frames in all where 120 would fill two seconds; the spare ones absorb rounding in
    // the summed frame times.
    Frames(65);
    EXPECT_TRUE(UIUtil::IsInteractive(button));
    EXPECT_FALSE(visual->activeSelf());

    // No time at all: shown and hidden again at once, the button usable.
    engine::Routines::Start(UIUtil::CoolDown(button, 0.0f, visual, true, true));
    Frames(1);
    EXPECT_TRUE(UIUtil::IsInteractive(button));
    EXPECT_FALSE(visual->activeSelf());
    UIUtil::ChaneButtonNameAndText(button, "Sell", "SELL");
    // This button has no text below it, so the name is all that can change, and the missing label
    // must do no harm.
    EXPECT_EQ(go->name(), "Sell");
}

// Five forward steps of 0.2 reach the end and disable "Forward"; one back enables it again, and
// the click also reaches the screen as its UIEvent.
TEST_F(Widgets, ScrollButtonsStepTheBarAndDisableTheButtonAtEachEnd) {
    std::string error;
    auto layout =
        engine::ui::LayoutAsset::Parse(R"json({"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "List", "components": [{"type": "MenuScreen", "screenID": "None", "requireAnimations": false}],
       "children": [{"name": "Scroller", "components": [{"type": "ScrollButtonPress", "stepValue": 0.2}], "children": [
         {"name": "Scrollbar Horizontal(Dont_Delete)", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [400, 20]},
          "components": [{"type": "Image"}, {"type": "Scrollbar"}]
},
         {"name": "Backward", "rect": {"anchoredPosition": [-300, 0], "sizeDelta": [80, 80]},
          "components": [{"type": "Image"}, {"type": "Button"}]},
         {"name": "Forward", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [80, 80]},
          "components": [{"type": "Image"}, {"type": "Button"}]}]
}]
}]
})json",
                                       &error);
    ASSERT_TRUE(layout) << error;
    engine::GameObject* ui = layout->Instantiate(nullptr);
    Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
    auto* scroller = engine::ui::FindChild(ui, "Scroller", true)->GetComponent<ScrollButtonPress>();
    // The layout gives the scroller only its step, so a target here means that it found the
    // scrollbar among its children by itself.
    ASSERT_NE(scroller->target, nullptr);
    Frames(1);
    EXPECT_FALSE(scroller->backwordButton->interactable());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(scroller->forwardButton->Click()) << i;
        // A click locks the screen for a moment, so frames have to pass before the next one.
        Frames(3);
    }
    // Compared with a tolerance, because 0.2 has no exact binary form and five steps may not add
    // up to exactly 1.
    EXPECT_FLOAT_EQ(scroller->target->value(), 1.0f);
    EXPECT_FALSE(scroller->forwardButton->interactable());
    EXPECT_TRUE(scroller->backwordButton->interactable());
    scroller->backwordButton->Press();
    Frames(1);
    EXPECT_TRUE(scroller->forwardButton->interactable());
    // The list's screen has the identifier None, hence the 0, and the first click made was on
    // "Forward".
    EXPECT_EQ(controller.clicks.front(), "0:Forward");
}

}  // namespace
