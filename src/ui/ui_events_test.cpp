/*
 * Pins down the event type names, with their namespaces, and the defaults that each constructor
 * leaves behind.
 */
#include "ui/ui_events.h"

#include <gtest/gtest.h>

namespace {

using namespace GameEvents;

TEST(UIEvents, FullNamesCarryTheirNamespaces) {
    EXPECT_EQ(EventManager::TypeOf<UIPopUP::UIPopUPEvent>().fullName, "GameEvents::UIPopUP::UIPopUPEvent");
    EXPECT_EQ(EventManager::TypeOf<UI::TeamSelectionEvent>().fullName, "GameEvents::UI::TeamSelectionEvent");
    EXPECT_EQ(EventManager::TypeOf<UIScreenEvent>().fullName, "GameEvents::UIScreenEvent");
}

TEST(UIEvents, InitialValuesAndCounts) {
    UIPopUP::UIPopUPEvent info("t", "m", [] {});
    EXPECT_EQ(info.type, UIPopUP::UIPopupType::Info);
    EXPECT_TRUE(info.stopUIScreenManagerOnEscape);
    // Two callables select the yes/no constructor, and the trailing false overrides the default
    // checked above.
    UIPopUP::UIPopUPEvent prompt(
        "t", "m", [] {}, [] {}, false);
    EXPECT_EQ(prompt.type, UIPopUP::UIPopupType::Prompt);
    EXPECT_FALSE(prompt.stopUIScreenManagerOnEscape);
    // TeamA only tells the template which enumeration to count; its own value is not used.
    EXPECT_EQ(UIControllerDataPairsEnumCountEvent(GameConsts::GameSettingType::TeamA).enumsCount, 27);
    EXPECT_EQ(UIScreenEvent([](int, bool) {}).operationType, UIScreenEventType::None);
}

}  // namespace
