// Quick play to its end as a person takes it, from the plain start in a real window (Xvfb) with
// real X events (XTest, through xdotool): "QuickPlay" on the main menu; the toss called on its
// screen; both halves played through the HUD, his batting by swipes and his bowling by the marker
// and the meters (his moments at the real pace, the rest of each ball faster; the autoplay stands
// in only for the match's screens between balls); the scoreboard's two cards, continue, the game
// over, "Claim" (+150), the main menu's coin rewards (+ the match's feats) and the main menu with
// the new balance, from which a second process of the executable goes on. Pictures of the end
// screens are kept to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/records/profile_events.h"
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
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/scene_handler.h"
#include "game_start.h"
#include "hud_person.h"
#include "match/scoring/session_events.h"
#include "modes/cricket_mode.h"
#include "toss_hand.h"
#include "windowed_game.h"
#include "x_input.h"

namespace {

namespace fs = std::filesystem;
using game_tests::Balance;
using game_tests::LoadedMatch;
using game_tests::TextOf;
using game_tests::Usable;
using game_tests::Widget;
using game_tests::WindowSize;
using game_tests::Xdotool;

// The way from the toss to the first ball, not the person's, goes this much faster.
constexpr float kToTheFirstBall = 8.0f;
// A seed on which the user's side wins the toss.
constexpr std::uint32_t kUserWinsTheToss = 2;

class MatchEndWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
        ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
        size = GetParam();
        // The menu's road, the toss, both halves and the end screens are the person's.
        cricket::Options options;
        options.autoplay = true;
        options.control = cricket::Options::Control::Both;
        options.ballByBall = true;
        options.mode = cricket::Options::Mode::Quick;
        options.endScreens = cricket::Options::EndScreens::Person;
        options.brisk = true;
        // Its replays play at their own slow pace and change nothing of the match: skipped.
        options.skipReplays = true;
        options.seed = kUserWinsTheToss;
        ASSERT_TRUE(game.Start("match-end", title, size.width, size.height, options));
        // What is checked is read from the game's objects and the pictures, each drawn when taken.
        game.drawOneIn = 4;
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
    bool RunUntil(const std::function<bool()>& done, float seconds) { return game.RunUntil(done, seconds); }
    void ClickOn(const char* screen, const char* name) { game.ClickOn(screen, name); }
    void Picture(const std::string& name) {
        app->RunFrames(20, 1.0f / 60.0f);
        EXPECT_TRUE(game.Picture(MATCH_END_PNG_DIR, "match-end", name));
    }
    std::string Troubles() const { return game.Troubles(); }

    WindowSize size{};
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

    // He calls the toss and, winning it, chooses to bat and picks the classic controls; then he
    // bats and bowls his halves through the HUD.
    game_tests::TossHand toss(game.windowId, true);
    game_tests::HudPerson person(game.windowId);
    bool tossEnded = false;
    bool userWonToss = false;
    bool userBatsFirst = false;
    EventManager::Subscriptions heard;
    const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [&] {
        person.Listen();
        heard.Reset();
        heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::SetBattingTeam>(
            [&](GameEvents::InGameEvents::SetBattingTeam& e) {
                if (!tossEnded) {
                    tossEnded = true;
                    userWonToss = e.isUserWonToss;
                    userBatsFirst = e.isUserTeam;
                }
            });
    });
    const int act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
        toss.Frame();
        if (!toss.clicked.empty() && toss.clicked.back() == "Next" && person.halvesPlayed == 0) {
            engine::Time::SetTimeScale(kToTheFirstBall);
        }
        person.Frame();
    });
    const bool reached =
        RunUntil([&] { return Usable("ScoreBoard") || toss.failed || person.failed; }, 3600.0f);
    engine::Application::RemoveFrameCallback(listen);
    engine::Application::RemoveFrameCallback(act);
    person.Stop();
    heard.Reset();
    engine::Time::SetTimeScale(1.0f);
    std::string calls;
    for (const std::string& c : toss.clicked) {
        calls += c + " ";
    }
    std::printf(
        "toss: %s; batting: %d swipes, %d strokes, %d balls, %d runs; bowling: %d deliveries, "
        "%d markers, %d paces, %d swings, %d balls\n",
        calls.c_str(), person.swipes, person.strokes, person.ballsFaced, person.runs, person.deliveries,
        person.markersPlaced, person.pacesSet, person.swingsSet, person.ballsBowled);
    ASSERT_FALSE(toss.failed);
    ASSERT_FALSE(person.failed);
    ASSERT_TRUE(reached) << "the match did not reach its scoreboard:" << Troubles();
    // His call decided the toss and, winning it, his choice who batted first.
    ASSERT_TRUE(tossEnded);
    EXPECT_EQ(toss.clicked.front(), "Heads");
    EXPECT_TRUE(userWonToss) << "the seed no longer gives the user the toss";
    EXPECT_EQ(userBatsFirst, userWonToss);
    EXPECT_EQ(person.halvesPlayed, 2);
    // Every ball of his innings was his swipe, played as the stroke; his strokes scored.
    EXPECT_GT(person.ballsFaced, 0);
    EXPECT_EQ(person.strokes, person.swipes);
    EXPECT_GE(person.swipes, person.ballsFaced);
    EXPECT_GT(person.runs, 0) << "his strokes scored no run";
    // Every ball he bowled was his drag, his pace and his swing.
    EXPECT_GT(person.deliveries, 0);
    EXPECT_GE(person.markersPlaced, person.deliveries);
    EXPECT_GE(person.pacesSet, person.deliveries);
    EXPECT_GE(person.swingsSet, person.deliveries);
    EXPECT_GE(person.ballsBowled, person.deliveries);
    // The last ball's cut and the result's commentary are over before a person reads the card.
    app->RunFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(TextOf("ScoreBoard", "MatchInfoText").rfind("QUICKPLAY MATCH AT ", 0), 0u)
        << TextOf("ScoreBoard", "MatchInfoText");
    EXPECT_FALSE(TextOf("ScoreBoard", "TotalRuns").empty());
    // The whole eleven of the side that batted last, those who did not bat too; its flag drawn.
    int rows = 0;
    if (engine::GameObject* holder = Widget("ScoreBoard", "BatsmanRecordsHolder")) {
        for (std::size_t i = 1; i < holder->transform()->children().size(); ++i) {
            rows += holder->transform()->children()[i]->gameObject()->activeSelf();
        }
    }
    EXPECT_EQ(rows, 11);
    // Each card shows its side's flag, drawn from the flag sheet.
    const auto flagDrawn = [](const char* panel) {
        engine::GameObject* card = Widget("ScoreBoard", panel);
        engine::GameObject* flag = card != nullptr ? engine::ui::FindChild(card, "CountryFlagImg") : nullptr;
        return flag != nullptr && engine::ui::FindChild(flag, "Band0") != nullptr;
    };
    EXPECT_TRUE(flagDrawn("BatsmanPanel"));
    Picture("scoreboard-batting");
    ClickOn("ScoreBoard", "BowlingCard");
    ASSERT_TRUE(RunUntil([] { return Widget("ScoreBoard", "BowlerPanel") != nullptr; }, 5.0f));
    EXPECT_EQ(TextOf("ScoreBoard", "TotalOvers").find("  Overs") != std::string::npos, true);
    EXPECT_TRUE(flagDrawn("BowlerPanel"));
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
    for (const auto& line : game.log.Lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }

    // A second process of the game starts from the stored balance: its own quick play's claim
    // (pressed by the autoplay) adds 150 to it.
    Stop();
    const std::string command =
        std::string(CRICKET_BINARY) +
        " --headless --autoplay --log-debug --mode quick --overs 2 --end-screens press --brisk --seed 4"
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
                         game_tests::SizeName);

}  // namespace
