// The menu's road to a match as a person takes it, from the plain start in a real window (Xvfb)
// with real X input events (XTest, through xdotool): the exhibition road by clicks (a stepped
// opponent, 10 overs, "Hard", a stadium, "Night", "Dusty") loads that match, its toss names the
// dusty pitch, he calls it and play begins, and Escape, "Quit", yes take him back to the menu; "QuickPlay"
// starts one at once. Pictures of each screen are kept for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/game_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/scene_handler.h"
#include "game_start.h"
#include "match/core/in_game_events.h"
#include "modes/cricket_mode.h"
#include "ui/ui_pop_up_controller.h"
#include "windowed_game.h"
#include "x_input.h"

namespace {

namespace fs = std::filesystem;
using game_tests::TextOf;
using game_tests::Usable;
using game_tests::Widget;
using game_tests::Xdotool;
using GameConsts::GameSettingType;

struct WindowSize {
    int width;
    int height;
};

class MenuRoadWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
        ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
        size = GetParam();
        ASSERT_TRUE(game.Start("menu-road", title, size.width, size.height));
        app = game.app.get();
        dataDir = game.dataDir;
    }
    void TearDown() override { game.Stop(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return app->RunUntil(done, seconds, 1.0f / 60.0f);
    }
    void ClickOn(const char* screen, const char* name) { game.ClickOn(screen, name); }
    static bool IsOn(const char* screen, const char* name) {
        engine::GameObject* go = Widget(screen, name);
        auto* toggle = go != nullptr ? go->GetComponent<engine::ui::Toggle>() : nullptr;
        return toggle != nullptr && toggle->isOn();
    }
    void Picture(const std::string& name) {
        app->RunFrames(20, 1.0f / 60.0f);
        const std::string file = std::string(MENU_ROAD_PNG_DIR) + "/menu-road-" + name + "-" +
                                 std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        EXPECT_TRUE(engine::render::SaveScreenshot(file)) << file;
    }
    // The match scene, loaded to its end, and the mode that plays it.
    GameLogic::CricketMode* LoadedMatch() {
        auto* scene = engine::Object::FindObjectOfType<CricketSceneHandler>();
        if (scene == nullptr || !scene->IsLoadingDone()) {
            return nullptr;
        }
        std::optional<GameLogic::IGameMode*> mode =
            EventManager::Instance().Ask(GameEvents::GetGameModeEvent{});
        return mode ? dynamic_cast<GameLogic::CricketMode*>(*mode) : nullptr;
    }
    static int Setting(GameSettingType key) {
        int value = -1;
        Utils::EventAsync(GameEvents::GameSettingsEvent(
            [&value](GameEvents::GameSettingsEvent::Pairs& pairs) { value = pairs[0].val; }, {key}));
        return value;
    }
    void ExpectNoWarnings() {
        for (const auto& line : log.Lines()) {
            EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
        }
    }

    WindowSize size{};
    engine::CapturingLogSink log;
    const std::string title = "menu-road-test-" + std::to_string(::getpid());
    game_tests::WindowedGame game;
    engine::Application* app = nullptr;
    fs::path dataDir;
};

TEST_P(MenuRoadWindow, TheExhibitionRoadByClicksLoadsTheChosenMatch) {
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
    Picture("main-menu");

    ClickOn("MainMenu", "Exibition");
    ASSERT_TRUE(RunUntil([] { return Usable("TeamSelection"); }, 10.0f)) << "no team selection";
    EXPECT_EQ(TextOf("TeamSelection", "UserTeamText"), "KESTMARK");
    EXPECT_EQ(TextOf("TeamSelection", "OppTeamText"), "ORINTHIA");
    ClickOn("TeamSelection", "OppNext");
    ASSERT_TRUE(RunUntil([] { return TextOf("TeamSelection", "OppTeamText") == "PELLMARA"; }, 5.0f))
        << TextOf("TeamSelection", "OppTeamText");
    EXPECT_FALSE(TextOf("TeamSelection", "UserTeamCaptain").empty());
    EXPECT_FALSE(TextOf("TeamSelection", "OppTeamCaptain").empty());
    Picture("teams");

    ClickOn("TeamSelection", "Next");
    ASSERT_TRUE(RunUntil([] { return Usable("OverSelection"); }, 10.0f)) << "no overs selection";
    app->RunFrames(4, 1.0f / 60.0f);
    ClickOn("OverSelection", "10Overs");
    ClickOn("OverSelection", "Hard");
    ASSERT_TRUE(
        RunUntil([] { return IsOn("OverSelection", "10Overs") && IsOn("OverSelection", "Hard"); }, 5.0f));
    Picture("overs");

    ClickOn("OverSelection", "Next");
    ASSERT_TRUE(RunUntil([] { return Usable("StadiumSelection"); }, 10.0f)) << "no stadium selection";
    app->RunFrames(4, 1.0f / 60.0f);
    ClickOn("StadiumSelection", "STADIUM 2");
    ClickOn("StadiumSelection", "Night");
    ClickOn("StadiumSelection", "Dusty");
    ASSERT_TRUE(RunUntil(
        [] {
            return IsOn("StadiumSelection", "STADIUM 2") && IsOn("StadiumSelection", "Night") &&
                   IsOn("StadiumSelection", "Dusty");
        },
        5.0f));
    Picture("stadium");

    ClickOn("StadiumSelection", "Next");
    GameLogic::CricketMode* match = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (match = LoadedMatch()) != nullptr; }, 120.0f)) << "no match loaded";
    EXPECT_EQ(std::string(match->TypeName()), "GameLogic.ExhibitionMode");
    EXPECT_EQ(match->teamA, 1) << "Kestmark";
    EXPECT_EQ(match->teamB, 3) << "Pellmara, the stepped opponent";
    EXPECT_EQ(match->oversPerMatch, 10);
    EXPECT_EQ(Setting(GameSettingType::GameDifficulty), static_cast<int>(GameConsts::Difficulty::Hard));
    EXPECT_EQ(Setting(GameSettingType::Climate), static_cast<int>(GameConsts::ClimateType::Night));
    EXPECT_EQ(Setting(GameSettingType::PitchType), static_cast<int>(GameConsts::PitchType::Dusty));
    EXPECT_EQ(SaveManager::GetString("CurrentCustomisingStadiumSlot", ""), "slot_1");
    EXPECT_NE(engine::GameObject::Find("Stadium"), nullptr) << "the stadium was built";

    // The toss speaks of the pitch he chose.
    ASSERT_TRUE(RunUntil(
        [] { return Usable("TossScreen") && !TextOf("TossScreen", "PitchInfoText").empty(); }, 30.0f))
        << "the toss did not come up";
    EXPECT_EQ(TextOf("TossScreen", "PitchInfoText"), "A dry, dusty pitch: it will turn for the spinners.");
    Picture("toss");

    // He calls; if he wins he bats, if he loses the opponent's choice goes on by itself.
    ClickOn("TossScreen", "Heads");
    ASSERT_TRUE(RunUntil(
        [] { return Widget("TossScreen", "Batting") != nullptr || Widget("TossScreen", "Continue"); }, 30.0f))
        << "the toss was not decided";
    if (Widget("TossScreen", "Batting") != nullptr) {
        ClickOn("TossScreen", "Batting");
    } else if (TextOf("TossScreen", "Description").find("Would you like to change?") != std::string::npos) {
        // Lost, and asked whether he would change the opponent's choice: the question waits longer
        // than a glance for his answer.
        app->RunFrames(180, 1.0f / 60.0f);
        EXPECT_TRUE(Usable("TossScreen") && Widget("TossScreen", "Continue")->activeInHierarchy())
            << "the question went before he could answer it";
    }
    // He bats as offered, and play begins: the HUD is up.
    ASSERT_TRUE(RunUntil([] { return Usable("BattingControlSelection"); }, 60.0f)) << "no batting choice";
    // The scheme screen's title says whether he bats now or after his side has bowled.
    const std::optional<bool> batsNow =
        EventManager::Instance().Ask(GameEvents::InGameEvents::IsUserTeamBattingEvent());
    ASSERT_TRUE(batsNow.has_value());
    EXPECT_EQ(TextOf("BattingControlSelection", "Title"),
              *batsNow ? "CHOOSE HOW YOU BAT" : "YOU BOWL FIRST: CHOOSE HOW YOU WILL BAT");
    ClickOn("BattingControlSelection", "Next");
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("HUD") != nullptr; }, 60.0f))
        << "play never began";
    Picture("play");

    // Escape pauses the match; "Quit", then yes, leave it for the menu.
    ASSERT_EQ(std::system(("xdotool key --window " + game.windowId + " Escape").c_str()), 0);
    ASSERT_TRUE(RunUntil([] { return Usable("PauseScreen"); }, 5.0f)) << "Escape did not pause the match";
    ClickOn("PauseScreen", "Quit");
    auto openPopUp = [] {
        const auto open = engine::Object::FindObjectsOfType<KVX20::UIPopupPanel>();
        return open.empty() ? nullptr : open.front();
    };
    ASSERT_TRUE(RunUntil([&] { return openPopUp() != nullptr; }, 5.0f)) << "Quit asked nothing";
    KVX20::UIPopupPanel* quit = openPopUp();
    EXPECT_EQ(quit->title->text(), "QUIT");
    game.ClickOnWidget(quit->yesButton->gameObject());
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "quitting did not lead to the menu";
    EXPECT_EQ(engine::Object::FindObjectOfType<CricketSceneHandler>(), nullptr) << "the match scene stayed";
    ExpectNoWarnings();
}

TEST_P(MenuRoadWindow, QuickPlayStartsAMatchAtOnce) {
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
    ClickOn("MainMenu", "QuickPlay");
    GameLogic::CricketMode* match = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (match = LoadedMatch()) != nullptr; }, 120.0f)) << "no match loaded";
    EXPECT_EQ(std::string(match->TypeName()), "GameLogic.QuickPlayMode");
    EXPECT_NE(match->teamA, match->teamB);
    EXPECT_GE(match->teamA, 1);
    EXPECT_LE(match->teamA, 7);
    EXPECT_GE(match->teamB, 1);
    EXPECT_LE(match->teamB, 7);
    EXPECT_EQ(match->oversPerMatch, 2);
    EXPECT_EQ(SaveManager::GetString("CurrentCustomisingStadiumSlot", ""), "slot_0");
    ExpectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuRoadWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{640, 360}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
