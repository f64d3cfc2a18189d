// The menu's road to a match over a fixture layout (testdata/menu_road.json): the menu UI
// controller with the testing controller's lists, the main menu, team, overs and stadium
// selection, against a stand-in data layer, settings store and coin ledger.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/character_preset.h"
#include "data/records/data_events.h"
#include "data/records/player_data.h"
#include "data/records/profile_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "foundation/save/save_manager.h"
#include "screens/menu/character_presenter.h"
#include "screens/menu/menu_ui_controller.h"
#include "screens/menu/overs_selection_ui.h"
#include "screens/menu/stadium_selection_ui.h"
#include "screens/menu/team_selection_ui.h"
#include "screens/menu/testing_menu_ui_controller.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_test_engine.h"

namespace {

namespace fs = std::filesystem;
namespace TI = GameEvents::Data::TeamInfo;
using Cricket::DataLayer::PlayerData;
using Cricket::DataLayer::TeamFlagData;
using GameConsts::GameSettingType;
using GameConsts::MenuScreenID;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether a toggle's mark (its lock, its video offer) is shown.
bool MarkShown(engine::GameObject* toggle, const char* mark) {
    engine::GameObject* go = toggle != nullptr ? engine::ui::FindChild(toggle, mark, true) : nullptr;
    return go != nullptr && go->activeInHierarchy();
}

int Id(MenuScreenID id) {
    return static_cast<int>(id);
}

class MenuRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("cricket_menu_" + std::string(info->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        Globals::Reset();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        engine::Screen::SetResolution(1280, 720);
        RegisterUILayoutComponents();
        KVX20::RegisterMenuControllers();
        // Teams 0 to 3 of one type: 0 is no playable team, the others are.
        for (int i = 0; i < 4; ++i) {
            const std::string code[] = {"val", "kes", "ori", "pel"};
            TeamFlagData flag;
            flag.teamIndex = i;
            flag.teamName = "Team" + std::to_string(i);
            flag.flagSprite = {"GameData/Flags/TeamFlags", "flag_" + code[i]};
            flags.push_back(flag);
            PlayerData captain;
            captain.ID = 100 + i;
            captain.PlayerName = "Captain " + std::to_string(i);
            captains.push_back(captain);
        }
        EventManager& bus = EventManager::Instance();
        stubs += ui_test::AnswerSettings(settings);
        stubs += bus.Subscribe<TI::GetTeamIndexesOfTeamType>(
            [this](TI::GetTeamIndexesOfTeamType& e) { e.callBack(&teamIndexes); });
        stubs +=
            bus.Subscribe<TI::GetFlagsOfTeamType>([this](TI::GetFlagsOfTeamType& e) { e.callBack(&flags); });
        stubs += bus.Subscribe<TI::GetTeamCaptainID>(
            [](TI::GetTeamCaptainID& e) { e.callback(100 + e.teamIndex); });
        stubs += bus.Subscribe<GameEvents::Data::PlayerInfo::GetPlayerData>(
            [this](GameEvents::Data::PlayerInfo::GetPlayerData& e) {
                GameEvents::Data::PlayerInfo::PlayerList list;
                for (int id : e.playerIds) {
                    list.push_back(id >= 100 && id < 104 ? &captains[static_cast<std::size_t>(id - 100)]
                                                         : nullptr);
                }
                e.callBack(&list);
            });
        stubs += bus.Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
                const std::string text = ReadFile("content/data/" + e.assetRelativePath + ".json");
                if (text.empty()) {
                    e.callback(nullptr);
                    return;
                }
                auto asset = std::make_shared<Content::ScriptableObjectAsset>();
                asset->path = e.assetRelativePath;
                asset->text = text;
                e.callback(asset);
            });
        namespace PV = GameEvents::Data::PlayerVisualInfo;
        stubs += bus.Subscribe<PV::GetPlayerVisualData>([](PV::GetPlayerVisualData& e) {
            Cricket::DataLayer::CharacterVisualData look;
            look.characterID = e.ID;
            e.callBack(&look);
        });
        stubs += bus.Subscribe<PV::GetTeamVisualData>([](PV::GetTeamVisualData& e) {
            Cricket::DataLayer::TeamVisualData kit;
            kit.teamID = e.ID;
            e.callBack(&kit);
        });
        stubs += bus.Subscribe<GameEvents::FetchCurrentIngameCurrency>(
            [this](GameEvents::FetchCurrentIngameCurrency& e) { e.Answer(coins); });
        stubs += bus.Subscribe<GameEvents::CutIngameCurrency>([this](GameEvents::CutIngameCurrency& e) {
            const bool spent = e.minusIngameCurrency <= coins;
            if (spent) {
                coins -= e.minusIngameCurrency;
            }
            if (e.callback) {
                e.callback(spent);
            }
        });
        stubs += bus.Subscribe<GameEvents::LoadSceneEvent>([this](GameEvents::LoadSceneEvent& e) {
            loads.push_back({e.sceneName, frame});
        });
        stubs +=
            bus.Subscribe<GameEvents::UI::TeamSelectionEvent>([this](GameEvents::UI::TeamSelectionEvent& e) {
                teamEvents.push_back({e.teamA, e.teamB});
            });
        testing.Initialize();
        controller.Initialize();
    }
    void TearDown() override {
        controller.Release();
        testing.Release();
        stubs.Reset();
        app.reset();
        Globals::Reset();
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
        fs::remove_all(dir);
    }

    engine::GameObject* Load() {
        std::string error;
        auto layout =
            engine::ui::LayoutAsset::Parse(ReadFile("src/screens/menu/testdata/menu_road.json"), &error);
        EXPECT_TRUE(layout.has_value()) << error;
        ui = layout ? layout->Instantiate(nullptr) : nullptr;
        Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
        Utils::EventAsync(GameEvents::GameLoadingCompleted());
        Frames(2);
        return ui;
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            app->RunFrames(1, dt);
            EventManager::Instance().Update();
            controller.Update();
            testing.Update();
        }
    }
    int Current() { return controller.uiManager()->currentScreen; }
    void Open(MenuScreenID id) {
        Utils::EventAsync(GameEvents::UIScreenEvent(Id(id), GameEvents::UIScreenEventType::Switch));
        Frames(2);
    }
    engine::GameObject* Find(const char* screen, const char* name) {
        engine::GameObject* s = engine::ui::FindChild(ui, screen, true);
        return s != nullptr ? engine::ui::FindChild(s, name, true) : nullptr;
    }
    bool Press(const char* screen, const char* name) {
        engine::GameObject* go = Find(screen, name);
        auto* button = go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
        const bool pressed = button != nullptr && button->Click();
        Frames(3);
        return pressed;
    }
    engine::ui::Toggle* ToggleOf(const char* screen, const char* name) {
        engine::GameObject* go = Find(screen, name);
        return go != nullptr ? go->GetComponent<engine::ui::Toggle>() : nullptr;
    }
    bool Shown(const char* screen, const char* name) {
        engine::GameObject* go = Find(screen, name);
        return go != nullptr && go->activeInHierarchy();
    }
    std::string TextOf(const char* screen, const char* name) {
        engine::GameObject* go = Find(screen, name);
        auto* text = go != nullptr ? go->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    template <class S>
    S* ScreenOf(const char* name) {
        engine::GameObject* go = engine::ui::FindChild(ui, name, true);
        return go != nullptr ? go->GetComponent<S>() : nullptr;
    }
    int Setting(GameSettingType key) { return settings[static_cast<int>(key)]; }

    fs::path dir;
    engine::CapturingLogSink log;
    std::unique_ptr<engine::Application> app;
    EventManager::Subscriptions stubs;
    std::map<int, int> settings;
    std::vector<int> teamIndexes = {0, 1, 2};
    std::vector<TeamFlagData> flags;
    std::vector<PlayerData> captains;
    float coins = 0;
    struct SceneLoad {
        std::string scene;
        int frame;
    };
    std::vector<SceneLoad> loads;
    std::vector<std::pair<int, int>> teamEvents;
    int frame = 0;
    engine::GameObject* ui = nullptr;
    ControlLayer::TestingMenuUIController testing;
    KVX20::MenuUIController controller;
};

TEST_F(MenuRoad, ADeepLinkOpensTheMainMenuAndThenItsScreen) {
    settings[static_cast<int>(GameSettingType::GoToMenuUIScreenDirectly)] = Id(MenuScreenID::CoinRewards);
    Load();
    EXPECT_EQ(Current(), Id(MenuScreenID::CoinRewards));
    EXPECT_EQ(controller.uiManager()->History(),
              (std::vector<int>{Id(MenuScreenID::MainMenu), Id(MenuScreenID::CoinRewards)}));
    // The screen took the link: a later visit of the menu opens the main menu alone.
    EXPECT_EQ(Setting(GameSettingType::GoToMenuUIScreenDirectly), 0);
    EXPECT_TRUE(Press("Rewards", "NextScreen"));
}

TEST_F(MenuRoad, WithoutADeepLinkOnlyTheMainMenuOpens) {
    Load();
    EXPECT_EQ(Current(), Id(MenuScreenID::MainMenu));
    EXPECT_EQ(controller.uiManager()->History(), std::vector<int>{Id(MenuScreenID::MainMenu)});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MenuRoad, QuickPlayDrawsTwoPlayableTeamsAndLoadsTheGameAfterTheDelay) {
    std::set<std::pair<int, int>> drawn;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        teamEvents.clear();
        loads.clear();
        if (ui == nullptr) {
            Load();
        }
        const int pressedAt = frame;
        ASSERT_TRUE(Press("Main", "QuickPlay"));
        EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameConsts::GameMode::QuickPlay));
        EXPECT_EQ(Setting(GameSettingType::Overs), 2);
        ASSERT_EQ(teamEvents.size(), 1u);
        const auto [a, b] = teamEvents.front();
        EXPECT_NE(a, b);
        EXPECT_TRUE((a == 1 || a == 2) && (b == 1 || b == 2)) << a << " " << b;
        EXPECT_EQ(Setting(GameSettingType::TeamA), a);
        EXPECT_EQ(Setting(GameSettingType::TeamB), b);
        drawn.insert({a, b});
        // Frames go on while the match waits (0.3 s is 18 frames at 60 a second).
        EXPECT_TRUE(loads.empty());
        EXPECT_TRUE(controller.MatchLoadPending());
        Frames(22);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads.front().scene, "Game");
        EXPECT_GE(loads.front().frame - pressedAt, 18);
        EXPECT_LE(loads.front().frame - pressedAt, 22);
        // Quick play's own stadium is kept like a chosen one.
        EXPECT_EQ(SaveManager::GetString("CurrentCustomisingStadiumSlot", ""), "slot_0");
        EXPECT_EQ(Setting(GameSettingType::Climate), static_cast<int>(GameConsts::ClimateType::Cloudy));
        EXPECT_EQ(Setting(GameSettingType::PitchType), static_cast<int>(GameConsts::PitchType::Dead));
        // The screen asked may be used again once the load was refused or came back.
        controller.uiManager()->GetScreen(Id(MenuScreenID::MainMenu))->SetInteractable(true);
    }
    EXPECT_EQ(drawn.size(), 2u) << "both orders are drawn";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MenuRoad, QuickPlayWithOnePlayableTeamPlaysNoMatch) {
    teamIndexes = {0, 3};
    Load();
    ASSERT_TRUE(Press("Main", "QuickPlay"));
    Frames(30);
    EXPECT_TRUE(teamEvents.empty());
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fewer than two playable teams"));
}

TEST_F(MenuRoad, TeamsAreTheirRecordsIndexesSteppingWrapsAndNextWaitsForTwoTeams) {
    Load();
    ASSERT_TRUE(Press("Main", "Exibition"));
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameConsts::GameMode::Exibition));
    ASSERT_EQ(Current(), Id(MenuScreenID::TeamSelection));
    auto* teams = ScreenOf<KVX20::TeamSelectionUI>("Teams");
    ASSERT_NE(teams, nullptr);
    // Team 0 is not offered: the three playable teams, by their own indexes.
    ASSERT_EQ(teams->_countriesToDisplay.size(), 3u);
    EXPECT_EQ(TextOf("Teams", "UserTeamText"), "TEAM1");
    EXPECT_EQ(TextOf("Teams", "OppTeamText"), "TEAM2");
    EXPECT_EQ(TextOf("Teams", "UserTeamCaptain"), "Captain 1");
    // Stepping back from the first team wraps to the last, forward from the last to the first.
    ASSERT_TRUE(Press("Teams", "UserPrev"));
    EXPECT_EQ(TextOf("Teams", "UserTeamText"), "TEAM3");
    EXPECT_EQ(TextOf("Teams", "UserTeamCaptain"), "Captain 3");
    // The captains stand in the presenter's two rigs, the left one re-dressed for team 3.
    KVX20::CharacterCustomizationHandler* presenter = KVX20::CharacterCustomizationHandler::Find();
    EXPECT_EQ(presenter->ActiveRigs(), 2);
    std::vector<std::pair<int, int>> dressed;
    for (int i = 0; i < presenter->transform()->childCount(); ++i) {
        engine::GameObject* rig = presenter->transform()->GetChild(i)->gameObject();
        if (rig->activeInHierarchy() && presenter->DressedAs(rig).playerID != 0) {
            dressed.push_back({presenter->DressedAs(rig).playerID, presenter->DressedAs(rig).teamIndex});
        }
    }
    std::sort(dressed.begin(), dressed.end());
    EXPECT_EQ(dressed, (std::vector<std::pair<int, int>>{{102, 2}, {103, 3}}));
    ASSERT_TRUE(Press("Teams", "OppNext"));
    ASSERT_TRUE(Press("Teams", "OppNext"));
    EXPECT_EQ(TextOf("Teams", "OppTeamText"), "TEAM1");
    ASSERT_TRUE(Press("Teams", "OppPrev"));
    EXPECT_EQ(TextOf("Teams", "OppTeamText"), "TEAM3");
    // Both on team 3: "Next" is refused.
    EXPECT_FALSE(Press("Teams", "Next"));
    EXPECT_TRUE(teamEvents.empty());
    EXPECT_EQ(Current(), Id(MenuScreenID::TeamSelection));
    ASSERT_TRUE(Press("Teams", "OppNext"));
    EXPECT_EQ(TextOf("Teams", "OppTeamText"), "TEAM1");
    ASSERT_TRUE(Press("Teams", "Next"));
    ASSERT_EQ(teamEvents.size(), 1u);
    EXPECT_EQ(teamEvents.front(), (std::pair<int, int>{3, 1}));
    EXPECT_EQ(Setting(GameSettingType::TeamA), 3);
    EXPECT_EQ(Setting(GameSettingType::TeamB), 1);
    EXPECT_EQ(SaveManager::GetInt("TeamACaptain", 0), 103);
    EXPECT_EQ(SaveManager::GetInt("TeamBCaptain", 0), 101);
    // On to the screen the layout names; the rigs go back to the pool.
    EXPECT_EQ(Current(), Id(MenuScreenID::OverSelection));
    EXPECT_EQ(presenter->ActiveRigs(), 0);
    for (const auto& line : log.Lines()) {
        // The refused click is the engine's notice of a person pressing a disabled button.
        if (line.message.find("'Next' is not interactable") == std::string::npos) {
            EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
        }
    }
}

TEST_F(MenuRoad, TheOversScreenBuildsItsValuesOnceAndShowsTheStoredChoices) {
    settings[static_cast<int>(GameSettingType::Overs)] = 10;
    settings[static_cast<int>(GameSettingType::GameDifficulty)] = 2;
    settings[static_cast<int>(GameSettingType::EquippedBat)] = 1;
    Load();
    Open(MenuScreenID::OverSelection);
    Open(MenuScreenID::MainMenu);
    Open(MenuScreenID::OverSelection);
    auto* overs = ScreenOf<KVX20::OverSelectionUI>("Overs");
    ASSERT_NE(overs, nullptr);
    std::vector<std::string> names;
    for (engine::ui::Toggle* t : overs->OversToggles()) {
        names.push_back(t->gameObject()->name() + (t->isOn() ? "*" : ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"3Overs", "10Overs*", "20Overs", "30Overs", "50Overs"}));
    EXPECT_FALSE(MarkShown(Find("Overs", "3Overs"), "LockImage"));
    EXPECT_TRUE(MarkShown(Find("Overs", "20Overs"), "LockImage"));
    EXPECT_TRUE(ToggleOf("Overs", "Hard")->isOn());
    EXPECT_TRUE(ToggleOf("Overs", "Bat1")->isOn());
    EXPECT_FALSE(ToggleOf("Overs", "Easy")->isOn());
    // Left untouched, the stored choice is written back.
    ASSERT_TRUE(Press("Overs", "Next"));
    EXPECT_EQ(Current(), Id(MenuScreenID::StadiumSelection));
    EXPECT_EQ(Setting(GameSettingType::Overs), 10);
    EXPECT_EQ(Setting(GameSettingType::GameDifficulty), 2);
    EXPECT_EQ(Setting(GameSettingType::EquippedBat), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// A locked value is played only once bought; 200 coins buy it, 199 do not.
TEST_F(MenuRoad, ALockedOversValueIsPlayedOnlyOnceBought) {
    settings[static_cast<int>(GameSettingType::Overs)] = 3;
    struct Case {
        const char* screen;
        const char* toggle;
        MenuScreenID id;
    };
    for (const Case& c : {Case{"Overs", "20Overs", MenuScreenID::OverSelection},
                          Case{"Teams", "Overs20", MenuScreenID::TeamSelection}}) {
        SCOPED_TRACE(c.screen);
        if (ui == nullptr) {
            Load();
        }
        Open(c.id);
        settings[static_cast<int>(GameSettingType::Overs)] = 3;
        coins = 199;
        engine::ui::Toggle* offered = ToggleOf(c.screen, c.toggle);
        ASSERT_NE(offered, nullptr);
        ASSERT_TRUE(offered->Click());
        Frames(2);
        EXPECT_TRUE(Shown(c.screen, "UnlockOverBoxUI"));
        EXPECT_EQ(TextOf(c.screen, "UPInfoText"), "Unlock 20 overs for a match");
        EXPECT_EQ(Setting(GameSettingType::Overs), 3) << "not played before it is bought";
        ASSERT_TRUE(Press(c.screen, "BtnSpendCoin"));
        EXPECT_TRUE(Shown(c.screen, "InsufficientMoneyPoppu"));
        EXPECT_EQ(coins, 199);
        EXPECT_EQ(Setting(GameSettingType::Overs), 3);
        ASSERT_TRUE(Press(c.screen, "IMPClose"));
        coins = 200;
        ASSERT_TRUE(Press(c.screen, "BtnSpendCoin"));
        EXPECT_EQ(coins, 0);
        EXPECT_EQ(Setting(GameSettingType::Overs), 20);
        EXPECT_FALSE(Shown(c.screen, "UnlockOverBoxUI"));
        EXPECT_TRUE(Shown(c.screen, "UnlockOverNotificationPoppu"));
        EXPECT_FALSE(MarkShown(offered->gameObject(), "LockImage"));
        EXPECT_FALSE(MarkShown(offered->gameObject(), "VidAdImage"));
        ASSERT_TRUE(Press(c.screen, "UnlockOKPopup"));
        EXPECT_FALSE(Shown(c.screen, "UnlockOverNotificationPoppu"));
    }
}

TEST_F(MenuRoad, ClosingTheOfferTurnsThePreviousValueBackOn) {
    settings[static_cast<int>(GameSettingType::Overs)] = 10;
    Load();
    Open(MenuScreenID::OverSelection);
    ASSERT_TRUE(ToggleOf("Overs", "30Overs")->Click());
    Frames(2);
    ASSERT_TRUE(Press("Overs", "UnlockClose"));
    EXPECT_TRUE(ToggleOf("Overs", "10Overs")->isOn());
    EXPECT_FALSE(ToggleOf("Overs", "30Overs")->isOn());
    EXPECT_FALSE(Shown("Overs", "UnlockOverBoxUI"));
    EXPECT_EQ(Setting(GameSettingType::Overs), 10);
}

TEST_F(MenuRoad, TheStadiumChoiceIsKeptWithItsSlotAndShownAgain) {
    Load();
    Open(MenuScreenID::StadiumSelection);
    auto* stadiums = ScreenOf<KVX20::StadiumSelectionUI>("Stadiums");
    ASSERT_NE(stadiums, nullptr);
    std::vector<std::string> names;
    for (engine::ui::Toggle* t : stadiums->StadiumToggles()) {
        names.push_back(t->gameObject()->name() + (t->interactable() ? "" : " (locked)"));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"STADIUM 1", "STADIUM 2", "STADIUM 3 (locked)", "STADIUM 4 (locked)",
                                        "STADIUM 5 (locked)", "STADIUM 6 (locked)", "STADIUM 7 (locked)"}));
    ASSERT_TRUE(ToggleOf("Stadiums", "STADIUM 2")->Click());
    ASSERT_TRUE(ToggleOf("Stadiums", "Night")->Click());
    ASSERT_TRUE(ToggleOf("Stadiums", "Green")->Click());
    Frames(2);
    Open(MenuScreenID::MainMenu);
    EXPECT_EQ(SaveManager::GetString("CurrentCustomisingStadiumSlot", ""), "slot_1");
    EXPECT_EQ(Setting(GameSettingType::Climate), static_cast<int>(GameConsts::ClimateType::Night));
    EXPECT_EQ(Setting(GameSettingType::PitchType), static_cast<int>(GameConsts::PitchType::Green));
    Open(MenuScreenID::StadiumSelection);
    EXPECT_EQ(stadiums->StadiumToggles().size(), 7u);
    EXPECT_TRUE(ToggleOf("Stadiums", "STADIUM 2")->isOn());
    EXPECT_FALSE(ToggleOf("Stadiums", "STADIUM 1")->isOn());
    EXPECT_TRUE(ToggleOf("Stadiums", "Night")->isOn());
    EXPECT_TRUE(ToggleOf("Stadiums", "Green")->isOn());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(MenuRoad, TheStadiumsNextStartsTheExhibitionWithTheChoice) {
    Load();
    ASSERT_TRUE(Press("Main", "Exibition"));
    Open(MenuScreenID::StadiumSelection);
    ASSERT_TRUE(ToggleOf("Stadiums", "Dusty")->Click());
    ASSERT_TRUE(ToggleOf("Stadiums", "Day")->Click());
    ASSERT_TRUE(Press("Stadiums", "Next"));
    EXPECT_EQ(Setting(GameSettingType::PitchType), static_cast<int>(GameConsts::PitchType::Dusty));
    EXPECT_EQ(Setting(GameSettingType::Climate), static_cast<int>(GameConsts::ClimateType::Day));
    Frames(20);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads.front().scene, "Game");
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameConsts::GameMode::Exibition));
}

}  // namespace
