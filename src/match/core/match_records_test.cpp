/*
 * Pins down what other code relies on in the match records: full type names with their namespaces,
 * the add-once parameters of UIInGameEvent, and the numbers of CricketerType.
 */
#include <gtest/gtest.h>

#include <any>

#include "foundation/bus/settings_events.h"
#include "match/core/audio_events.h"
#include "match/core/cricketer_types.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"

namespace {

using namespace GameEvents;

TEST(MatchRecords, FullNamesCarryTheirNamespaces) {
    EXPECT_EQ(EventManager::TypeOf<UI::InGame::UIInGameEvent>().fullName,
              "GameEvents::UI::InGame::UIInGameEvent");
    EXPECT_EQ(EventManager::TypeOf<UI::WaitingForPacketEvent>().fullName,
              "GameEvents::UI::WaitingForPacketEvent");
    EXPECT_EQ(EventManager::TypeOf<AudioEvents::CancelScecondRunEvent>().fullName,
              "GameEvents::AudioEvents::CancelScecondRunEvent");
    // The settings records are delivered by their own class, not their generic base.
    GameSettingsEvent settings;
    InGameSettingsEvent inGame;
    EXPECT_NE(&settings.GetEventType(), &inGame.GetEventType());
}

TEST(MatchRecords, UIInGameEventParameters) {
    UI::InGame::UIInGameEvent e;
    EXPECT_FALSE(e.GetKeyPairValue("Heads").has_value());
    EXPECT_TRUE(e.AddParamter("Heads", true));
    EXPECT_FALSE(e.AddParamter("Heads", false));  // a key is added once
    EXPECT_TRUE(e.IsKeyExits("Heads"));
    // Still true, because the refused second add left the first value in place. any_cast throws if
    // the key is absent or holds another type than bool.
    EXPECT_TRUE(std::any_cast<bool>(e.GetKeyPairValue("Heads")));
    e.ResetKeyPairs();
    EXPECT_FALSE(e.IsKeyExits("Heads"));
}

TEST(MatchRecords, FixedNumbers) {
    // The nine fielders take 5 to 13 in a row; with numbering from 0, a highest value of 13 goes
    // with a count of 14.
    EXPECT_EQ(static_cast<int>(GameConsts::CricketerType::Fielder1), 5);
    EXPECT_EQ(static_cast<int>(GameConsts::CricketerType::Fielder9), 13);
    EXPECT_EQ(GameConsts::CricketerTypeCount, 14);
}

}  // namespace
