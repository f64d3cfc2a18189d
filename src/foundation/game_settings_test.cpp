/*
 * Drives GameSettings through the event bus, as game code does: a test builds one, raises a
 * GameSettingsEvent to write or query, and compares the answer with the stored "@#$" entries. No
 * test calls Initialize or RegisterEvent, so construction alone must load the values and
 * subscribe. Tests about persistence end the first instance's scope, call Relaunch and build a
 * second one on the same store.
 */
#include "foundation/game_settings.h"

#include "foundation/bus/utils.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/save/save_manager.h"

namespace {

using GameConsts::GameSettingType;
using GameEvents::GameSettingsEvent;

using Settings = FoundationTest;

// Uses the query form of the event. The callback writes into a local by reference, so it has to
// run before EventAsync returns; if it does not run, the result stays -1, which no test here
// expects from a setting.
int Read(GameSettingType key) {
    int value = -1;
    Utils::EventAsync(
        GameSettingsEvent([&](GameSettingsEvent::Pairs& pairs) { value = pairs[0].val; }, {key}));
    return value;
}

TEST_F(Settings, FreshStoreDefaults) {
    GameSettings settings;
    for (int key = 0; key < GameConsts::GameSettingTypeCount; ++key) {
        const auto k = static_cast<GameSettingType>(key);
        int expected = 0;
        // Keys 12 to 16 start at 100, both ends included: key 16 expects 100, key 17 falls back to
        // 0.
        if (key >= 12 && key <= 16) {
            expected = 100;
        }
        switch (k) {
            case GameSettingType::TeamA:
            case GameSettingType::GameMode:
                expected = 1;
                break;
            case GameSettingType::TeamB:
                expected = 2;
                break;
            case GameSettingType::Overs:
                expected = 3;
                break;
            default:
                break;
        }
        EXPECT_EQ(Read(k), expected) << GameConsts::EnumName(k);
    }
}

TEST_F(Settings, SessionKeysAreStoredButNotReadBack) {
    {
        // The inner scope destroys this instance before Relaunch, so the later reads are answered
        // by the new one.
        GameSettings settings;
        Utils::EventAsync(GameSettingsEvent(
            GameSettingsEvent::Pairs{{GameSettingType::TeamA, 7}, {GameSettingType::MusicVolume, 30}}));
        EXPECT_EQ(Read(GameSettingType::TeamA), 7);
        EXPECT_EQ(SaveManager::GetInt("@#$TeamA", 0), 7);
        EXPECT_EQ(SaveManager::GetInt("@#$MusicVolume", 0), 30);
    }
    Relaunch();
    GameSettings next;
    // The store held 7 a moment ago; reading 1 shows that the default won over the stored value,
    // while MusicVolume keeps its 30.
    EXPECT_EQ(Read(GameSettingType::TeamA), 1);
    EXPECT_EQ(Read(GameSettingType::MusicVolume), 30);
}

// A command for this run only (the autoplay playing a scheme for the person) holds until the
// next start and leaves what the person stored.
TEST_F(Settings, ACommandForThisRunOnlyIsReadBackButNotStored) {
    {
        GameSettings settings;
        Utils::EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::BowlingControl, 1}}));
        GameSettingsEvent forNow(GameSettingsEvent::Pairs{{GameSettingType::BowlingControl, 0}});
        forNow.storeIt = false;
        Utils::EventAsync(forNow);
        EXPECT_EQ(Read(GameSettingType::BowlingControl), 0);
        // The fallback of -1 tells a missing entry from a stored 0. The first command stored 1,
        // and the second changed the live value alone.
        EXPECT_EQ(SaveManager::GetInt("@#$BowlingControl", -1), 1);
    }
    Relaunch();
    GameSettings next;
    EXPECT_EQ(Read(GameSettingType::BowlingControl), 1);
}

TEST_F(Settings, QueryAnswersPairsInOrderBeforeRaiseReturns) {
    GameSettings settings;
    Utils::EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::Overs, 5}}));
    std::vector<std::pair<GameSettingType, int>> answer;
    Utils::EventAsync(GameSettingsEvent(
        [&](GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                answer.emplace_back(p.key, p.val);
            }
        },
        {GameSettingType::GameMode, GameSettingType::Overs}));
    EXPECT_EQ(answer, (std::vector<std::pair<GameSettingType, int>>{{GameSettingType::GameMode, 1},
                                                                    {GameSettingType::Overs, 5}}));
}

TEST_F(Settings, UnknownKeysAndEmptyRequestsAreIgnored) {
    GameSettings settings;
    Utils::EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{static_cast<GameSettingType>(99), 1},
                                                                 {static_cast<GameSettingType>(-1), 1}}));
    bool called = false;
    // Starts at 9 so that the final 0 must have come from the callback.
    std::size_t size = 9;
    Utils::EventAsync(GameSettingsEvent(
        [&](GameSettingsEvent::Pairs& pairs) {
            called = true;
            size = pairs.size();
        },
        {}));
    EXPECT_TRUE(called);
    EXPECT_EQ(size, 0u);
}

TEST_F(Settings, LoadingMenuResetsEnergyRequired) {
    GameSettings settings;
    Utils::EventAsync(
        GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::CurrentMatchEnergyRequired, 4}}));
    // Loading "Game" has to leave the 4 in place; the reset depends on the scene name, not on the
    // event as such.
    Utils::EventAsync(GameEvents::LoadSceneEvent("Game", true));
    EXPECT_EQ(Read(GameSettingType::CurrentMatchEnergyRequired), 4);
    Utils::EventAsync(GameEvents::LoadSceneEvent("Menu", true));
    EXPECT_EQ(Read(GameSettingType::CurrentMatchEnergyRequired), 0);
}

}  // namespace
