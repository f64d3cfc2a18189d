// Quick play to its end as a person takes it, from the plain start in a real window (Xvfb) with
// real X clicks (XTest, through xdotool): "QuickPlay" on the main menu, the match played (the
// autoplay stands in for the player during the match only, the rest faster, as the control test
// does), the scoreboard's two cards, continue, the game over, "Claim" (+150), the main menu's
// coin rewards (+ the match's feats) and the main menu with the new balance, from which a second
// process of the executable goes on. Pictures of the end screens are kept to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/profile_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/scene_handler.h"
#include "game_start.h"
#include "modes/cricket_mode.h"
#include "windowed_game.h"
#include "x_input.h"

namespace {

namespace fs = std::filesystem;
using game_tests::WindowNamed;
using game_tests::Xdotool;

struct WindowSize {
    int width;
    int height;
};

// The computer-only match runs this much faster than the wall clock, as the control test plays the
// rest of a struck ball (the screens' own timers, on the unscaled clock, then stay well inside the
// autoplay's stall watch); the screens a person reads come at the real pace.
constexpr float kMatchTimeScale = 16.0f;

class MatchEndWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
        ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
        size = GetParam();
        // The autoplay plays the match only: the menu's road and the end screens are the person's.
        cricket::Options options;
        options.autoplay = true;
        options.mode = cricket::Options::Mode::Quick;
        options.endScreens = cricket::Options::EndScreens::Person;
        options.brisk = true;
        // Its replays play at their own slow pace and change nothing of the match: skipped.
        options.skipReplays = true;
        options.seed = 3;
        ASSERT_TRUE(game.Start("match-end", title, size.width, size.height, options));
        app = game.app.get();
        dataDir = game.dataDir;
        started = true;
    }
    void TearDown() override { Stop(); }
    void Stop() {
        started = false;
        app = nullptr;
        game.Stop();
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return app->RunUntil(done, seconds, 1.0f / 60.0f);
    }
    static bool Usable(const char* screen) {
        engine::GameObject* go = engine::GameObject::Find(screen);
        auto* group = go != nullptr ? go->GetComponent<engine::ui::CanvasGroup>() : nullptr;
        return group != nullptr && go->activeInHierarchy() && group->interactable();
    }
    static engine::GameObject* Widget(const char* screen, const char* name) {
        engine::GameObject* go = engine::GameObject::Find(screen);
        return go != nullptr ? engine::ui::FindChild(go, name) : nullptr;
    }
    static std::string TextOf(const char* screen, const char* name) {
        engine::GameObject* go = Widget(screen, name);
        auto* text = go != nullptr ? go->GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string();
    }
    void ClickOn(const char* screen, const char* name) {
        engine::GameObject* widget = Widget(screen, name);
        ASSERT_NE(widget, nullptr) << name;
        std::array<engine::Vector3, 4> corners;
        widget->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        const int y = size.height - static_cast<int>((corners[0].y + corners[2].y) / 2);
        const std::string window = WindowNamed(title);
        ASSERT_FALSE(window.empty());
        ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                               std::to_string(y) + " click 1")
                                  .c_str()),
                  0);
        app->RunFrames(6, 1.0f / 60.0f);
    }
    void Picture(const std::string& name) {
        app->RunFrames(20, 1.0f / 60.0f);
        const std::string file = std::string(MATCH_END_PNG_DIR) + "/match-end-" + name + "-" +
                                 std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        EXPECT_TRUE(engine::render::SaveScreenshot(file)) << file;
    }
    // The warning and error lines so far, for a failure's message.
    std::string Troubles() const {
        std::string text;
        for (const auto& line : log.Lines()) {
            if (line.level >= engine::LogLevel::Warning) {
                text += "\n" + line.message;
            }
        }
        return text;
    }
    static int Balance() {
        return static_cast<int>(
            EventManager::Instance().Ask(GameEvents::FetchCurrentIngameCurrency{}).value_or(-1.0f));
    }
    static GameLogic::CricketMode* LoadedMatch() {
        auto* scene = engine::Object::FindObjectOfType<CricketSceneHandler>();
        if (scene == nullptr || !scene->IsLoadingDone()) {
            return nullptr;
        }
        std::optional<GameLogic::IGameMode*> mode =
            EventManager::Instance().Ask(GameEvents::GetGameModeEvent{});
        return mode ? dynamic_cast<GameLogic::CricketMode*>(*mode) : nullptr;
    }

    WindowSize size{};
    engine::CapturingLogSink log;
    const std::string title = "match-end-test-" + std::to_string(::getpid());
    game_tests::WindowedGame game;
    engine::Application* app = nullptr;
    fs::path dataDir;
    bool started = false;
};

TEST_P(MatchEndWindow, QuickPlayToTheScoreboardGameOverClaimCoinRewardsAndTheMenusNewBalance) {
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
    const int before = Balance();
    ASSERT_GE(before, 0);

    ClickOn("MainMenu", "QuickPlay");
    GameLogic::CricketMode* match = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (match = LoadedMatch()) != nullptr; }, 120.0f)) << "no match loaded";
    EXPECT_EQ(std::string(match->TypeName()), "GameLogic.QuickPlayMode");
    EXPECT_EQ(match->oversPerMatch, 2);

    engine::Time::SetTimeScale(kMatchTimeScale);
    ASSERT_TRUE(RunUntil([] { return Usable("ScoreBoard"); }, 3600.0f))
        << "the match did not reach its scoreboard:" << Troubles();
    engine::Time::SetTimeScale(1.0f);
    // The last ball's cut and the result's commentary are over before a person reads the card.
    app->RunFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(TextOf("ScoreBoard", "MatchInfoText").rfind("QUICKPLAY MATCH AT ", 0), 0u)
        << TextOf("ScoreBoard", "MatchInfoText");
    EXPECT_FALSE(TextOf("ScoreBoard", "TotalRuns").empty());
    Picture("scoreboard-batting");
    ClickOn("ScoreBoard", "BowlingCard");
    ASSERT_TRUE(RunUntil([] { return Widget("ScoreBoard", "BowlerPanel") != nullptr; }, 5.0f));
    EXPECT_EQ(TextOf("ScoreBoard", "TotalOvers").find("  Overs") != std::string::npos, true);
    Picture("scoreboard-bowling");

    ClickOn("ScoreBoard", "Continue");
    ASSERT_TRUE(RunUntil([] { return Usable("GameOver"); }, 10.0f)) << "no game over";
    EXPECT_EQ(TextOf("GameOver", "ClaimText"), "Claim 150");
    EXPECT_FALSE(TextOf("GameOver", "ResultText").empty());
    Picture("game-over");
    ClickOn("GameOver", "Claim");
    ASSERT_TRUE(RunUntil([] { return TextOf("GameOver", "ClaimText") == "Claimed 150"; }, 5.0f))
        << TextOf("GameOver", "ClaimText");
    EXPECT_EQ(Balance(), before + 150);
    Picture("game-over-claimed");

    ClickOn("GameOver", "MainMenu");
    ASSERT_TRUE(RunUntil([] { return Usable("CoinRewards"); }, 120.0f)) << "no coin rewards";
    const int feats = std::atoi(TextOf("CoinRewards", "TotalCoins").c_str());
    EXPECT_GT(feats, 0) << "a match always pays its result's points";
    Picture("coin-rewards");
    ClickOn("CoinRewards", "NextScreen");
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 10.0f)) << "not back at the main menu";
    const int after = before + 150 + feats;
    EXPECT_EQ(Balance(), after);
    ASSERT_TRUE(RunUntil([&] { return TextOf("MainMenu", "CoinsText") == std::to_string(after); }, 5.0f))
        << "the menu's coin header shows " << TextOf("MainMenu", "CoinsText");
    Picture("main-menu-after");
    for (const auto& line : log.Lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }

    // A second process of the game starts from the stored balance: its own quick play's claim
    // (pressed by the autoplay) adds 150 to it.
    Stop();
    const std::string command =
        std::string(CRICKET_BINARY) +
        " --headless --autoplay --mode quick --overs 2 --end-screens press --brisk --seed 4"
        " --content-dir content --data-dir " +
        dataDir.string() + " 2>&1";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) {
            out += buffer;
        }
        EXPECT_EQ(::pclose(p), 0) << out;
    }
    const std::string granted = "Currency Current = ";
    const std::size_t at = out.find(granted);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(std::atoi(out.c_str() + at + granted.size()), after + 150) << out.substr(at, 80);
    EXPECT_NE(out.find("AutoPlay : back at the main menu"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchEndWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{640, 360}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
