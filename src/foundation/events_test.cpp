/*
 * Checks the event records and the fixed enumeration numbers without sending anything through a
 * bus. Records are built with their different constructors and then asked for their type name,
 * their get or set form and their initial values. The last test pins enumeration numbers, so an
 * inserted or reordered value shows up here as a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/application_events.h"
#include "foundation/input_events.h"
#include "foundation/settings_events.h"
#include "foundation/ui_events.h"

namespace {

using namespace GameEvents;

TEST(EventRecords, FullNamesCarryTheirNamespaces) {
    EXPECT_EQ(EventManager::TypeOf<ApplicationQuitEvent>().fullName, "GameEvents::ApplicationQuitEvent");
    EXPECT_EQ(EventManager::TypeOf<AssetBundle::AssetBundleManagerInitDone>().fullName,
              "GameEvents::AssetBundle::AssetBundleManagerInitDone");
    EXPECT_EQ(EventManager::TypeOf<PlayerPrefs::SaveManagerEventString>().fullName,
              "GameEvents::PlayerPrefs::SaveManagerEventString");
    EXPECT_EQ(EventManager::TypeOf<UI::InGame::UIInGameEvent>().fullName,
              "GameEvents::UI::InGame::UIInGameEvent");
    EXPECT_EQ(EventManager::TypeOf<UIPopUP::UIPopUPEvent>().fullName, "GameEvents::UIPopUP::UIPopUPEvent");
    // The settings records are delivered by their own class, not their generic base.
    GameSettingsEvent settings;
    InGameSettingsEvent inGame;
    // Compares addresses, not names: each class has a type record of its own.
    EXPECT_NE(&settings.GetEventType(), &inGame.GetEventType());
}

TEST(EventRecords, SettingsRequestForms) {
    GameSettingsEvent set(GameSettingsEvent::Pairs{{GameConsts::GameSettingType::Overs, 5}});
    EXPECT_FALSE(set.IsGetEvent());
    // A callback with a list of keys makes a get request; Overs becomes the second pair, with 0 as
    // its value until someone fills it in.
    GameSettingsEvent get([](GameSettingsEvent::Pairs&) {},
                          {GameConsts::GameSettingType::GameMode, GameConsts::GameSettingType::Overs});
    EXPECT_TRUE(get.IsGetEvent());
    ASSERT_EQ(get.KeyPairs.size(), 2u);
    EXPECT_EQ(get.KeyPairs[0].key, GameConsts::GameSettingType::GameMode);
    EXPECT_EQ(get.KeyPairs[1].val, 0);
    // The last argument decides the form: a number makes a set request, a callback makes a get
    // request.
    EXPECT_FALSE(TweakableCustomParamater(1, 0.5f).IsGetEvent());
    EXPECT_TRUE(TweakableCustomParamater(1, [](int, float, float, float) {}).IsGetEvent());
}

TEST(EventRecords, UIInGameEventParameters) {
    UI::InGame::UIInGameEvent e;
    // An unknown key gives an empty std::any, so has_value must be checked before any_cast, which
    // throws on a type mismatch.
    EXPECT_FALSE(e.GetKeyPairValue("Heads").has_value());
    EXPECT_TRUE(e.AddParamter("Heads", true));
    EXPECT_FALSE(e.AddParamter("Heads", false));  // a key is added once
    EXPECT_TRUE(e.IsKeyExits("Heads"));
    EXPECT_TRUE(std::any_cast<bool>(e.GetKeyPairValue("Heads")));
    e.ResetKeyPairs();
    EXPECT_FALSE(e.IsKeyExits("Heads"));
}

TEST(EventRecords, InitialValuesAndCounts) {
    UIPopUP::UIPopUPEvent info("t", "m", [] {});
    EXPECT_EQ(info.type, UIPopUP::UIPopupType::Info);
    EXPECT_TRUE(info.stopUIScreenManagerOnEscape);
    // A second callback turns the popup from Info into Prompt, and the trailing false overrides
    // the flag that is true by default.
    UIPopUP::UIPopUPEvent prompt(
        "t", "m", [] {}, [] {}, false);
    EXPECT_EQ(prompt.type, UIPopUP::UIPopupType::Prompt);
    EXPECT_FALSE(prompt.stopUIScreenManagerOnEscape);
    EXPECT_EQ(ShowRewardedVideo(GameConsts::RewardedAdtypes::AutoPlay).ObjectName, "");
    // The argument is Umpire, whose number is 0, so 14 comes from the size of its enumeration and
    // not from its value.
    EXPECT_EQ(UIControllerDataPairsEnumCountEvent(GameConsts::CricketerType::Umpire).enumsCount, 14);
    EXPECT_EQ(UIScreenEvent([](int, bool) {}).operationType, UIScreenEventType::None);
}

TEST(GameConstsValues, FixedNumbers) {
    EXPECT_EQ(static_cast<int>(GameConsts::ChallengeStar::None), -1);
    EXPECT_EQ(static_cast<int>(GameConsts::ChallengeStar::Primary), 0);
    // The one-byte size matters wherever the value is stored or copied as raw bytes.
    EXPECT_EQ(sizeof(GameConsts::ChallengeStar), 1u);
    EXPECT_EQ(static_cast<int>(GameConsts::CricketerType::Fielder1), 5);
    EXPECT_EQ(static_cast<int>(GameConsts::CricketerType::Fielder9), 13);
    EXPECT_EQ(GameConsts::CricketerTypeCount, 14);
    EXPECT_EQ(static_cast<int>(GameConsts::BattingTutorialState::START), 1);
    // COMPLETED is the highest value here, unlike in BattingTutorialState, where it is 13 and
    // further values follow.
    EXPECT_EQ(static_cast<int>(GameConsts::BowlingTutorialState::COMPLETED), 17);
    EXPECT_EQ(static_cast<int>(GameConsts::BattingAnimation::BallMiss), 26);
    EXPECT_EQ(static_cast<int>(GameConsts::FielderActionType::FielderClap), 23);
    EXPECT_EQ(static_cast<int>(GameConsts::GameSettingType::DirectionOfUITransition), 26);
    EXPECT_EQ(static_cast<int>(GameConsts::RewardedAdtypes::Insufficient), 11);
    EXPECT_EQ(GameConsts::EnumName(GameConsts::GameSettingType::MasterVolume), "MasterVolume");
}

}  // namespace
