/*
 * Checks that event records carry their fully qualified names, that settings events tell a read
 * from a write by how they are built, and that certain enum values and names stay fixed.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/bus/application_events.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"

namespace {

using namespace GameEvents;

TEST(EventRecords, FullNamesCarryTheirNamespaces) {
    EXPECT_EQ(EventManager::TypeOf<ApplicationQuitEvent>().fullName, "GameEvents::ApplicationQuitEvent");
    EXPECT_EQ(EventManager::TypeOf<AssetBundle::AssetBundleManagerInitDone>().fullName,
              "GameEvents::AssetBundle::AssetBundleManagerInitDone");
    EXPECT_EQ(EventManager::TypeOf<PlayerPrefs::SaveManagerEventString>().fullName,
              "GameEvents::PlayerPrefs::SaveManagerEventString");
    EXPECT_EQ(EventManager::TypeOf<UIGameObjectLoaded>().fullName, "GameEvents::UIGameObjectLoaded");
}

TEST(EventRecords, SettingsRequestForms) {
    // Built from key and value pairs, the event is a write; built from a callback and bare keys,
    // it is a read.
    GameSettingsEvent set(GameSettingsEvent::Pairs{{GameConsts::GameSettingType::Overs, 5}});
    EXPECT_FALSE(set.IsGetEvent());
    GameSettingsEvent get([](GameSettingsEvent::Pairs&) {},
                          {GameConsts::GameSettingType::GameMode, GameConsts::GameSettingType::Overs});
    EXPECT_TRUE(get.IsGetEvent());
    ASSERT_EQ(get.KeyPairs.size(), 2u);
    EXPECT_EQ(get.KeyPairs[0].key, GameConsts::GameSettingType::GameMode);
    // A key given without a value starts at 0.
    EXPECT_EQ(get.KeyPairs[1].val, 0);
    // The second argument decides here: a number makes a write, a callback a read.
    EXPECT_FALSE(TweakableCustomParamater(1, 0.5f).IsGetEvent());
    EXPECT_TRUE(TweakableCustomParamater(1, [](int, float, float, float) {}).IsGetEvent());
}

TEST(GameConstsValues, FixedNumbers) {
    // Pins the number, so inserting or reordering enumerators before this one fails here.
    EXPECT_EQ(static_cast<int>(GameConsts::GameSettingType::DirectionOfUITransition), 26);
    EXPECT_EQ(GameConsts::EnumName(GameConsts::GameSettingType::MasterVolume), "MasterVolume");
}

}  // namespace
