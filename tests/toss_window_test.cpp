// The person plays the toss in a real window (Xvfb) with real X clicks (xdotool): as
// `--control bat` starts the game on a seed on which his side wins the toss, he calls, chooses to
// bat and picks the swipe scheme, and the match starts with his side batting. The pictures at the
// call and after the win are saved for a person to look at (TOSS_TEST_PICTURES names a folder;
// TOSS_TEST_SIZE, such as 1920x1080, the window's size, on a display at least that large).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"
#include "toss_hand.h"
#include "windowed_game.h"
#include "x_input.h"

namespace {

namespace fs = std::filesystem;

// A seed on which the user's side wins the toss.
constexpr std::uint32_t kUserWinsTheToss = 2;

using game_tests::Xdotool;

TEST(TossWindow, ThePersonCallsWinsChoosesToBatAndPicksHisSchemeAndHisSideBats) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
    int width = 640;
    int height = 360;
    if (const char* size = std::getenv("TOSS_TEST_SIZE")) {
        ASSERT_EQ(std::sscanf(size, "%dx%d", &width, &height), 2) << size;
    }
    const char* pictures = std::getenv("TOSS_TEST_PICTURES");
    const std::string title = "toss-test-" + std::to_string(::getpid());
    engine::CapturingLogSink log(false);
    {
        cricket::Options options;
        options.control = cricket::Options::Control::Bat;
        options.autoplay = true;
        options.overs = 1;
        options.seed = kUserWinsTheToss;
        game_tests::WindowedGame game;
        ASSERT_TRUE(game.Start("toss", title, width, height, options));
        engine::Application& app = *game.app;
        const std::string id = game.windowId;
        game_tests::TossHand toss(id, true);
        toss.beforeClick = [&](const std::string& control) {
            if (pictures == nullptr) {
                return;
            }
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            if (control == "Heads") {
                engine::render::SaveScreenshot(
                    (fs::path(pictures) / ("toss-call-" + size + ".png")).string());
            } else if (control == "Batting") {
                engine::render::SaveScreenshot((fs::path(pictures) / ("toss-won-" + size + ".png")).string());
            }
        };
        bool userTeamBats = false;
        bool userWonToss = false;
        bool battingTeamSet = false;
        bool sessionStarted = false;
        bool userBatsInTheSession = false;
        EventManager::Subscriptions heard;
        // Listens again every frame: the match scene's start empties the bus.
        const auto listen = [&] {
            heard.Reset();
            heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::SetBattingTeam>(
                [&](GameEvents::InGameEvents::SetBattingTeam& e) {
                    battingTeamSet = true;
                    userTeamBats = e.isUserTeam;
                    userWonToss = e.isUserWonToss;
                });
            heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::OnTeamSessionStartedEvent>(
                [&](GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
                    sessionStarted = true;
                    userBatsInTheSession = e.isUserTeamBatting;
                });
        };
        const int listening = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, listen);
        // Once his part is played, the rest of the way to the first ball goes faster than real time.
        const int act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&toss] {
            toss.Frame();
            if (!toss.clicked.empty() && toss.clicked.back() == "Next" && engine::Time::timeScale() == 1.0f) {
                engine::Time::SetTimeScale(8.0f);
            }
        });
        app.RunUntil(
            [&] {
                return (sessionStarted && !toss.clicked.empty() && toss.clicked.back() == "Next") ||
                       toss.failed;
            },
            600.0f, 1.0f / 60.0f);
        engine::Application::RemoveFrameCallback(act);
        engine::Application::RemoveFrameCallback(listening);
        engine::Time::SetTimeScale(1.0f);
        heard.Reset();
        game.Stop();

        EXPECT_FALSE(toss.failed);
        EXPECT_EQ(toss.clicked,
                  (std::vector<std::string>{"Heads", "Batting", "ControlsClassicToggle", "Next"}));
        ASSERT_TRUE(battingTeamSet) << "the toss never ended";
        EXPECT_TRUE(userWonToss) << "the seed no longer gives the user the toss";
        EXPECT_TRUE(userTeamBats);
        ASSERT_TRUE(sessionStarted) << "the match did not start";
        EXPECT_TRUE(userBatsInTheSession);
    }
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }
}

}  // namespace
