// What follows a quick play, as a person meets it in a real window (Xvfb) with real X events
// (XTest, through xdotool): he starts it from the main menu and the computer plays both sides
// (the match itself is not what is tried here), through the menu's cloudy day and its rain
// break; then he reads the end screens and takes their buttons and keys. The first innings ends
// by its overs or its wickets, the result is the card's; Escape on the coin rewards keeps their
// coins; the menu he comes back to is drawn usable, Escape there asks to quit, and a second quick
// play plays. Pictures of the coin rewards and of the menu after them are kept to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "data/records/profile_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/scene_handler.h"
#include "game_start.h"
#include "match/core/scene_events.h"
#include "match/scoring/match_result.h"
#include "match/scoring/session_events.h"
#include "modes/cricket_mode.h"
#include "ui/ui_pop_up_controller.h"
#include "window_picture.h"
#include "windowed_game.h"
#include "x_input.h"

namespace {

using game_tests::Balance;
using game_tests::LoadedMatch;
using game_tests::OpenPopUp;
using game_tests::TextOf;
using game_tests::Usable;
using game_tests::Widget;
using game_tests::WindowSize;
using game_tests::Xdotool;
using GameConsts::InGameStateType;

// The computer's match, not the person's part of it, runs this much faster, and so undrawn.
constexpr float kTheMatch = 20.0f;
constexpr int kQuickPlayBalls = 12;

class AfterTheMatchWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
        ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
        size = GetParam();
        // The computer plays the match's both sides; the menu and the end screens are his.
        cricket::Options options;
        options.autoplay = true;
        options.mode = cricket::Options::Mode::Quick;
        options.endScreens = cricket::Options::EndScreens::Person;
        options.brisk = true;
        options.skipReplays = true;
        options.seed = 3;
        ASSERT_TRUE(game.Start("after-the-match", title, size.width, size.height, options));
        // The colours read and the pictures are each drawn when taken; the rest is read from objects.
        game.drawOneIn = 4;
        app = game.app.get();
        // Listens again every frame: the match scene's start empties the bus.
        listening =
            engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [this] { Listen(); });
    }
    void Listen() {
        heard.Reset();
        heard += EventManager::Instance().Subscribe<GameEvents::InGameStateEvent>(
            [this](GameEvents::InGameStateEvent& e) {
                if (e.operation != GameConsts::StateOperation::Enter) {
                    return;
                }
                rainCutscenes += e.stateType == InGameStateType::RainInterruption;
                lastState = GameConsts::EnumName(e.stateType);
            });
        heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::MatchCompletedEvent>(
            [this](GameEvents::InGameEvents::MatchCompletedEvent& e) {
                if (auto* done =
                        dynamic_cast<const GameLogic::CricketMatchCompleted*>(e.matchCompletedData.get())) {
                    completed = *done;
                }
            });
        heard += EventManager::Instance().Subscribe<GameEvents::Ball::BallCompleted>(
            [this](GameEvents::Ball::BallCompleted&) { ++balls; });
    }
    void TearDown() override {
        engine::Application::RemoveFrameCallback(listening);
        heard.Reset();
        game.Stop();
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) { return game.RunUntil(done, seconds); }
    void ClickOn(const char* screen, const char* name) { game.ClickOn(screen, name); }
    void Key(const char* key) { game.Key(key); }
    void Picture(const std::string& name) {
        app->RunFrames(20, 1.0f / 60.0f);
        EXPECT_TRUE(game.Picture(AFTER_THE_MATCH_PNG_DIR, "after-the-match", name));
    }
    static int Setting(GameConsts::GameSettingType key) {
        int value = -1;
        Utils::EventAsync(GameEvents::GameSettingsEvent(
            [&value](GameEvents::GameSettingsEvent::Pairs& pairs) { value = pairs[0].val; }, {key}));
        return value;
    }
    // "QuickPlay" on the menu; the computer plays the match through to its scoreboard.
    ::testing::AssertionResult QuickPlayToTheScoreboard() {
        completed.reset();
        ClickOn("MainMenu", "QuickPlay");
        if (!RunUntil([] { return LoadedMatch() != nullptr; }, 120.0f)) {
            return ::testing::AssertionFailure() << "no match loaded";
        }
        engine::Time::SetTimeScale(kTheMatch);
        const bool reached = RunUntil([] { return Usable("ScoreBoard"); }, 3600.0f);
        engine::Time::SetTimeScale(1.0f);
        if (!reached) {
            return ::testing::AssertionFailure() << "the match did not reach its scoreboard";
        }
        // The last ball's cut and the result's commentary are over before a person reads the card.
        app->RunFrames(120, 1.0f / 60.0f);
        return ::testing::AssertionSuccess();
    }
    // The colour drawn a little inside a control's left edge, clear of its label.
    std::array<int, 3> DrawnAt(const char* screen, const char* name) {
        std::array<int, 3> rgb{-1, -1, -1};
        game.DrawNow();
        engine::GameObject* go = Widget(screen, name);
        game_tests::Picture p;
        if (go == nullptr || !engine::render::ReadPixels(p.rgba, p.width, p.height)) {
            return rgb;
        }
        std::array<engine::Vector3, 4> corners;
        go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
        const float x = corners[0].x + (corners[2].x - corners[0].x) * 0.06f;
        const float y = (corners[0].y + corners[2].y) / 2;
        const std::uint8_t* at = p.At(
            static_cast<int>(x * static_cast<float>(p.width) / static_cast<float>(engine::Screen::width())),
            static_cast<int>(y * static_cast<float>(p.height) /
                             static_cast<float>(engine::Screen::height())));
        return {at[0], at[1], at[2]};
    }
    std::string Troubles() const { return game.Troubles(); }

    WindowSize size{};
    const std::string title = "after-the-match-test-" + std::to_string(::getpid());
    game_tests::WindowedGame game;
    engine::Application* app = nullptr;
    EventManager::Subscriptions heard;
    int listening = 0;
    int rainCutscenes = 0;
    // The match state last entered, for a failure's message.
    std::string lastState;
    int balls = 0;
    std::optional<GameLogic::CricketMatchCompleted> completed;
};

// The menu's quick play is a cloudy day: it rains in the first innings, and the rain break is
// waited out. The first innings ends by its overs or its wickets, and the result is the one its
// card gives by the Laws, as the game over says it.
TEST_P(AfterTheMatchWindow, ARainBreakIsWaitedOutAndTheResultFollowsFromTheCard) {
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
    ASSERT_TRUE(QuickPlayToTheScoreboard()) << Troubles();
    EXPECT_EQ(Setting(GameConsts::GameSettingType::Climate),
              static_cast<int>(GameConsts::ClimateType::Cloudy));
    EXPECT_GE(rainCutscenes, 3) << "the day's rain did not stop play";
    ASSERT_TRUE(completed.has_value());
    const auto& innings = completed->scorecard.innings;
    ASSERT_EQ(innings.size(), 2u);
    const GameLogic::InningsCard& first = innings[0];
    const GameLogic::InningsCard& second = innings[1];
    EXPECT_TRUE(first.balls == kQuickPlayBalls || first.AllOut()) << first.TotalText();
    // The chase ends at its overs, all out, or past the first innings' total.
    EXPECT_TRUE(second.balls == kQuickPlayBalls || second.AllOut() || second.runs > first.runs)
        << second.TotalText();
    std::string expected;
    if (second.runs > first.runs) {
        const int left = 10 - second.wickets;
        expected = second.team + " won by " + std::to_string(left) + (left == 1 ? " wicket" : " wickets");
    } else if (second.runs < first.runs) {
        const int margin = first.runs - second.runs;
        expected = first.team + " won by " + std::to_string(margin) + (margin == 1 ? " run" : " runs");
    } else {
        expected = "Match tied";
    }
    EXPECT_EQ(completed->result.Text(), expected) << first.TotalText() << " v " << second.TotalText();

    ClickOn("ScoreBoard", "Continue");
    ASSERT_TRUE(RunUntil([] { return Usable("GameOver"); }, 10.0f)) << "no game over";
    const std::string said = TextOf("GameOver", "ResultText");
    EXPECT_NE(said.find(expected.substr(
                  expected.find(" won by ") == std::string::npos ? 0 : expected.find(" won by "))),
              std::string::npos)
        << said << " / " << expected;
}

// Escape on the coin rewards pays their coins, once; the menu he is back at is drawn usable as
// it was before the match, Escape there asks to quit, and a second quick play plays.
TEST_P(AfterTheMatchWindow, EscapeOnTheCoinRewardsPaysAndTheMenuAfterItWorks) {
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
    app->RunFrames(30, 1.0f / 60.0f);
    const std::array<int, 3> quickPlayAtFirst = DrawnAt("MainMenu", "QuickPlay");
    const std::array<int, 3> exhibitionAtFirst = DrawnAt("MainMenu", "Exibition");
    ASSERT_GE(quickPlayAtFirst[0], 0);
    const int before = Balance();
    ASSERT_GE(before, 0);
    ASSERT_TRUE(QuickPlayToTheScoreboard()) << Troubles();

    ClickOn("ScoreBoard", "Continue");
    ASSERT_TRUE(RunUntil([] { return Usable("GameOver"); }, 10.0f)) << "no game over";
    ClickOn("GameOver", "Claim");
    ASSERT_TRUE(RunUntil([] { return TextOf("GameOver", "ClaimText") == "Claimed 150"; }, 5.0f))
        << TextOf("GameOver", "ClaimText");
    ClickOn("GameOver", "MainMenu");
    ASSERT_TRUE(RunUntil([] { return Usable("CoinRewards"); }, 120.0f)) << "no coin rewards";
    const int feats = std::atoi(TextOf("CoinRewards", "TotalCoins").c_str());
    EXPECT_GT(feats, 0) << "a match always pays its result's points";
    Picture("coin-rewards");

    // Escape leaves the coin rewards with their coins paid.
    Key("Escape");
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 10.0f))
        << "Escape did not leave the coin rewards";
    EXPECT_EQ(Balance(), before + 150 + feats);
    ASSERT_TRUE(RunUntil(
        [&] { return TextOf("MainMenu", "CoinsText") == std::to_string(before + 150 + feats); }, 5.0f))
        << "the menu's coin header shows " << TextOf("MainMenu", "CoinsText");
    Picture("main-menu");

    // Its buttons are drawn as they were before the match: usable, not dimmed.
    for (const char* name : {"QuickPlay", "Exibition"}) {
        SCOPED_TRACE(name);
        auto* button = Widget("MainMenu", name)->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_NE(button->currentSelectionState(), engine::ui::Selectable::SelectionState::Disabled);
        const std::array<int, 3> now = DrawnAt("MainMenu", name);
        const std::array<int, 3>& then =
            std::string(name) == "QuickPlay" ? quickPlayAtFirst : exhibitionAtFirst;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(now[static_cast<std::size_t>(c)], then[static_cast<std::size_t>(c)], 16)
                << "channel " << c;
        }
    }

    // Escape on the menu asks to quit; No stays.
    Key("Escape");
    ASSERT_TRUE(RunUntil([] { return OpenPopUp() != nullptr; }, 5.0f)) << "Escape on the menu asked nothing";
    KVX20::UIPopupPanel* quit = OpenPopUp();
    EXPECT_EQ(quit->title->text(), "Quit");
    game.ClickOnWidget(quit->noButton->gameObject());
    ASSERT_TRUE(RunUntil([] { return OpenPopUp() == nullptr && Usable("MainMenu"); }, 5.0f));

    // A second quick play loads and is played, ball by ball.
    balls = 0;
    ClickOn("MainMenu", "QuickPlay");
    ASSERT_TRUE(RunUntil([] { return LoadedMatch() != nullptr; }, 120.0f)) << "no second match loaded";
    engine::Time::SetTimeScale(kTheMatch);
    const bool bowled = RunUntil([&] { return balls >= 3; }, 120.0f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(bowled) << "the second quick play bowled " << balls << " balls, at " << lastState
                        << Troubles();
}

INSTANTIATE_TEST_SUITE_P(Sizes, AfterTheMatchWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080},
                                           WindowSize{800, 600}),
                         game_tests::SizeName);

}  // namespace
