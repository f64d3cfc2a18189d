/*
 * Sends pop-up events over the bus and checks the panels that come of them: their texts, visible
 * buttons, actions, countdown and dealings with the device back key. The tests step the game with
 * Frames, find the open panels through PopUps, and act on them as a user would, by Click or Back.
 * Frames run at sixty to the second, which the countdown checks depend on. Panels leave the PopUps
 * list once closed, so an emptied list is the sign of a finished close.
 */
#include "ui/ui_pop_up_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "ui/ui_test_fixture.h"

namespace {

using ui_test::UITest;
using PopUpShowing = UITest;
using GameEvents::UIPopUP::UIPopUPEvent;
using GameEvents::UIPopUP::UIPopupType;
using Action = UIPopUPEvent::Action;

TEST_F(PopUpShowing, EachKindShowsItsButtonsAndRunsTheUsersActionBeforeClosing) {
    std::vector<std::string> done;
    Utils::EventAsync(UIPopUPEvent("Energy", "Watch a video?", Action([&] { done.push_back("yes"); }),
                                   Action([&] { done.push_back("no"); })));
    // A fatal check, because calling front() on an empty vector below would be undefined.
    ASSERT_EQ(PopUps().size(), 1u);
    KVX20::UIPopupPanel* prompt = PopUps().front();
    EXPECT_EQ(prompt->title->text(), "Energy");
    EXPECT_EQ(prompt->message->text(), "Watch a video?");
    EXPECT_TRUE(Shown(prompt->yesButton) && Shown(prompt->noButton));
    EXPECT_FALSE(Shown(prompt->closeButton));
    EXPECT_FALSE(Shown(prompt->icon));
    Frames(1);
    ASSERT_TRUE(prompt->yesButton->Click());
    Frames(1);
    // Comparing the whole list proves two things at once: the yes action ran exactly once, and the
    // no action did not run.
    EXPECT_EQ(done, (std::vector<std::string>{"yes"}));
    EXPECT_TRUE(PopUps().empty());

    Utils::EventAsync(UIPopUPEvent("", "Saved", Action([&] { done.push_back("closed"); })));
    KVX20::UIPopupPanel* info = PopUps().front();
    EXPECT_FALSE(Shown(info->yesButton) || Shown(info->noButton));
    EXPECT_TRUE(Shown(info->closeButton));
    Frames(1);
    ASSERT_TRUE(info->closeButton->Click());
    Frames(1);
    // The list still holds "yes" from the first pop-up, so only its last entry is compared.
    EXPECT_EQ(done.back(), "closed");
    EXPECT_TRUE(PopUps().empty());

    // A prompt without a yes action says so and still closes on yes.
    Utils::EventAsync(UIPopUPEvent("", "?", Action{}, Action{}));
    // Checked before the click: the message is logged when the pop-up opens, not when yes is
    // pressed.
    EXPECT_TRUE(log.Contains("There is no event provided for YES button in popup"));
    Frames(1);
    ASSERT_TRUE(PopUps().front()->yesButton->Click());
    Frames(1);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(PopUpShowing, TwoRequestsInOneFrameOpenTwoIndependentPopUps) {
    Utils::EventSync(UIPopUPEvent("First", "one", Action{}));
    Utils::EventSync(UIPopUPEvent("Second", "two", Action{}));
    Frames(1);
    ASSERT_EQ(PopUps().size(), 2u);
    EXPECT_EQ(popUps.Requests(), 2);
    // The order of PopUps() is not relied on, so the first request's panel is found by its title.
    KVX20::UIPopupPanel* first = PopUps()[0]->title->text() == "First" ? PopUps()[0] : PopUps()[1];
    first->DoDestroyPopup();
    Frames(1);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps().front()->title->text(), "Second");
}

// A timed pop-up counts down on the game's clock, first showing 05 for five seconds, and closes
// itself when the time has run out.
TEST_F(PopUpShowing, ATimedPopUpCountsDownAndClosesItself) {
    UIPopUPEvent timed("", "Match starts soon", Action{});
    // The constructor used here takes no kind or duration, so both are set on the event before it
    // is sent.
    timed.type = UIPopupType::Timed;
    timed.timeToClose = 5;
    Utils::EventAsync(std::move(timed));
    KVX20::UIPopupPanel* p = PopUps().front();
    EXPECT_FALSE(Shown(p->yesButton) || Shown(p->noButton) || Shown(p->closeButton));
    Frames(1);
    EXPECT_TRUE(Shown(p->timeLeft));
    EXPECT_EQ(p->timeLeft->text(), "This pop-up will be closed automatically in 05 secs.");
    // 120 frames are two seconds, so about 3 of the 5 seconds remain and the text reads 03.
    Frames(120);
    EXPECT_EQ(p->timeLeft->text(), "This pop-up will be closed automatically in 03 secs.");
    // At half speed two seconds of the game's clock take four.
    engine::Time::SetTimeScale(0.5f);
    Frames(240);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(p->timeLeft->text(), "This pop-up will be closed automatically in 01 secs.");
    // At half speed 110 frames use about 0.92 of the last second, so the pop-up is still open; ten
    // more frames use up the rest.
    Frames(110);
    ASSERT_EQ(PopUps().size(), 1u);
    Frames(10);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(PopUps().empty());
    // Seconds are rounded to the nearest whole number and padded to two digits: 9.4 gives 09 and
    // 12.6 gives 13.
    EXPECT_EQ(KVX20::UIPopupPanel::CountdownText(9.4f),
              "This pop-up will be closed automatically in 09 secs.");
    EXPECT_EQ(KVX20::UIPopupPanel::CountdownText(12.6f),
              "This pop-up will be closed automatically in 13 secs.");
}

// A pop-up that locks the back key takes one press for itself (a prompt's no action runs); the
// next press goes back a screen. One that does not lock it closes with the screen's back.
TEST_F(PopUpShowing, ALockingPopUpSwallowsOneBackPress) {
    LoadScreens();
    Frames(1);
    // Two switches build a history of screens 0 and 1 behind screen 2, enough for the two steps
    // back made below.
    Switch(1);
    Switch(2);
    std::vector<std::string> done;
    Utils::EventAsync(UIPopUPEvent("", "Leave?", Action([&] { done.push_back("yes"); }),
                                   Action([&] { done.push_back("no"); })));
    EXPECT_FALSE(Manager().considerPopUpDeviceBackBtn);
    Back();
    EXPECT_EQ(done, (std::vector<std::string>{"no"}));
    EXPECT_TRUE(PopUps().empty());
    EXPECT_EQ(Manager().currentScreen, 2);
    EXPECT_TRUE(Manager().considerPopUpDeviceBackBtn);
    Back();
    EXPECT_EQ(Manager().currentScreen, 1);

    // A static pop-up closes only by the back key.
    UIPopUPEvent still("", "Connecting", Action{}, false);
    still.type = UIPopupType::Static;
    Utils::EventAsync(std::move(still));
    // The event's last argument was false, so this pop-up leaves the flag alone and the single
    // Back below both closes it and moves from screen 1 to 0.
    EXPECT_TRUE(Manager().considerPopUpDeviceBackBtn);
    Frames(30);
    EXPECT_EQ(PopUps().size(), 1u);
    Back();
    EXPECT_TRUE(PopUps().empty());
    EXPECT_EQ(Manager().currentScreen, 0);
}

TEST_F(PopUpShowing, WithoutItsTemplateNothingIsShownAndTheNextRequestTriesAgain) {
    answerContent = false;
    Utils::EventAsync(UIPopUPEvent("", "lost", Action{}));
    EXPECT_TRUE(PopUps().empty());
    EXPECT_TRUE(log.Contains("UIPopUpManager - PopUp template not loaded !!"));
    // A failed load is not remembered: once content answers again, the next request gets its
    // template and opens. The lost request itself is not replayed, hence one pop-up.
    answerContent = true;
    Utils::EventAsync(UIPopUPEvent("", "found", Action{}));
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps().front()->message->text(), "found");
}

}  // namespace
