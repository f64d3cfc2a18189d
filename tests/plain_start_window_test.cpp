// The road a person takes from the plain start (no --control, a fresh data folder) in a real
// window (Xvfb) with real X events (XTest, through xdotool): "QuickPlay" on the main menu, the toss
// called and won, his choice to bowl, his bowling through the HUD under the stored scheme, then
// his batting; the pause left every way a person leaves it; and only the controls that do
// something drawn, each with its screen, its scheme and the side he plays. Pictures of the HUD
// and the pause are kept to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/person_instructions.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/render/window.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/scene_handler.h"
#include "game_start.h"
#include "hud_person.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"
#include "modes/cricket_mode.h"
#include "replay_skip.h"
#include "screens/ingame/pause_screen.h"
#include "toss_hand.h"
#include "ui/ui_pop_up_controller.h"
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

// A seed on which the person's call wins the toss.
constexpr std::uint32_t kHeWinsTheToss = 2;
// The way from the toss to the first ball, not his, goes this much faster.
constexpr float kToTheFirstBall = 8.0f;

// Drawn: the object and all above it active.
bool Drawn(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go != nullptr && go->activeInHierarchy();
}

// The pause is up (not on its way out, drawn over the HUD coming back).
bool PauseOpen() {
    auto* pause = engine::Object::FindObjectOfType<KVX20::PauseUI>();
    return pause != nullptr && pause->gameObject()->activeInHierarchy() && pause->IsOpen();
}

// A control of the match's UI drawn now, wherever it sits.
bool DrawnUnder(const char* root, const char* name) {
    engine::GameObject* go = Widget(root, name);
    return go != nullptr && go->activeInHierarchy();
}

class PlainStartWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
        ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
        size = GetParam();
        // As the executable starts with no options but a fresh data folder (and a seed).
        cricket::Options options;
        options.seed = kHeWinsTheToss;
        ASSERT_TRUE(game.Start("plain-start", title, size.width, size.height, options));
        // What is checked is read from the game's objects and the pictures, each drawn when taken.
        game.drawOneIn = 4;
        app = game.app.get();
    }
    void TearDown() override {
        Detach();
        game.Stop();
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) { return game.RunUntil(done, seconds); }
    void Picture(const std::string& name) {
        EXPECT_TRUE(game.Picture(PLAIN_START_PNG_DIR, "plain-start", name));
    }
    std::string Troubles() const { return game.Troubles(); }

    // From the menu to the match: QuickPlay, then the toss he calls and wins, choosing to bowl
    // (or bat) and the swipes; from then on the person plays his halves through the HUD, and the
    // frame callbacks watch what the window draws.
    void ToTheMatch(bool bowlFirst) {
        ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
        balanceAtTheStart = Balance();
        game.ClickOn("MainMenu", "QuickPlay");
        GameLogic::CricketMode* match = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (match = LoadedMatch()) != nullptr; }, 120.0f))
            << "no match loaded";
        EXPECT_EQ(std::string(match->TypeName()), "GameLogic.QuickPlayMode");
        toss.emplace(game.windowId, !bowlFirst);
        person.emplace(game.windowId);
        listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [this] {
            person->Listen();
            skipper.Listen();
            heard.Reset();
            heard += EventManager::Instance().Subscribe<GameEvents::FSMSubStateEvent>(
                [this](GameEvents::FSMSubStateEvent& e) {
                    if (e.mainState == static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
                        subState = static_cast<GameConsts::GamePlayStateType>(e.subState);
                    }
                });
            heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::SetBattingTeam>(
                [this](GameEvents::InGameEvents::SetBattingTeam& e) {
                    if (!tossEnded) {
                        tossEnded = true;
                        userWonToss = e.isUserWonToss;
                        userBatsFirst = e.isUserTeam;
                    }
                });
        });
        act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [this] {
            toss->Frame();
            if (!toss->clicked.empty() && toss->clicked.back() == "Next" &&
                person->halvesPlayed == halvesBeforeThisMatch) {
                engine::Time::SetTimeScale(kToTheFirstBall);
            }
            person->Frame();
            skipper.Frame();
            if (halvesBeforeThisMatch == 0) {
                Watch();
            }
        });
        ASSERT_TRUE(RunUntil([this] { return person->halvesPlayed > 0 || toss->failed; }, 300.0f))
            << "play never began:" << Troubles();
        ASSERT_FALSE(toss->failed);
        ASSERT_TRUE(tossEnded);
        ASSERT_TRUE(userWonToss) << "the seed no longer gives him the toss";
        ASSERT_EQ(userBatsFirst, !bowlFirst);
    }
    void Detach() {
        if (listen >= 0) {
            engine::Application::RemoveFrameCallback(listen);
            engine::Application::RemoveFrameCallback(act);
            listen = act = -1;
        }
        if (person) {
            person->Stop();
        }
        heard.Reset();
    }

    // Every frame of play: the controls drawn are those that do something now.
    void Watch() {
        if (!Drawn("HUD") || PauseOpen()) {
            // No panel outside its screen: over the pause, the between-balls screens, the cards.
            panelsWithoutTheHud += Drawn("BattingControls") || Drawn("BowlingControls");
            return;
        }
        skipInningsDrawn += Drawn("SkipInnings");
        if (person->halvesPlayed == 0) {
            return;
        }
        const bool bowling = !userBatsFirst == (person->halvesPlayed == 1);
        if (bowling) {
            battingPanelWhileBowling += Drawn("BattingControls");
            // The stored scheme is the swipe: no meter to stop, nothing to tap for.
            metersUnderSwipes += DrawnUnder("BowlingControls", "speedCtrl") ||
                                 DrawnUnder("BowlingControls", "swingCtrl") || Drawn("TapToContinue");
        } else {
            bowlingPanelWhileBatting += Drawn("BowlingControls");
            // He chose the swipes: no direction buttons.
            directionButtonsUnderSwipes += DrawnUnder("BattingControls", "TapDirectionPanel");
        }
    }
    void ExpectNoDeadControl() const {
        EXPECT_EQ(panelsWithoutTheHud, 0) << "frames with a panel drawn outside the HUD";
        EXPECT_EQ(skipInningsDrawn, 0) << "frames with SKIP INNINGS, which does nothing";
        EXPECT_EQ(battingPanelWhileBowling, 0);
        EXPECT_EQ(bowlingPanelWhileBatting, 0);
        EXPECT_EQ(metersUnderSwipes, 0) << "frames with the tap scheme's meters under the swipes";
        EXPECT_EQ(directionButtonsUnderSwipes, 0) << "frames with the direction buttons under the swipes";
    }
    // Escape, as the person presses it.
    void Escape() {
        ASSERT_EQ(std::system(("xdotool key --window " + game.windowId + " Escape").c_str()), 0);
    }

    WindowSize size{};
    const std::string title = "plain-start-test-" + std::to_string(::getpid());
    game_tests::WindowedGame game;
    engine::Application* app = nullptr;
    std::optional<game_tests::TossHand> toss;
    std::optional<game_tests::HudPerson> person;
    game_tests::ReplaySkipper skipper;
    EventManager::Subscriptions heard;
    int listen = -1;
    int act = -1;
    // His halves of the matches before this one, and the coins he had before the first.
    int halvesBeforeThisMatch = 0;
    int balanceAtTheStart = -1;
    GameConsts::GamePlayStateType subState = GameConsts::GamePlayStateType::None;
    bool tossEnded = false;
    bool userWonToss = false;
    bool userBatsFirst = false;
    int panelsWithoutTheHud = 0;
    int skipInningsDrawn = 0;
    int battingPanelWhileBowling = 0;
    int bowlingPanelWhileBatting = 0;
    int metersUnderSwipes = 0;
    int directionButtonsUnderSwipes = 0;
};

// The whole road by clicks and keys alone: the toss, his bowling, his batting with a pause in it,
// the scoreboard, the game over's claim, the coin rewards, and a second quick play that plays.
// Played at one window size: each screen on it is fitted to the others by the road's fit tests,
// the batting HUD by its own, and the bowling HUD and the pause are drawn at each size by the
// pause's test below.
class PlainStartRoad : public PlainStartWindow {};

TEST_P(PlainStartRoad, QuickPlayByClicksIsPlayedToTheCoinRewardsAndASecondOnePlays) {
    ToTheMatch(true);
    if (HasFatalFailure()) {
        return;
    }
    // His first ball as bowler: the plate says how, under the stored scheme.
    ASSERT_TRUE(RunUntil([] { return Drawn("PersonInstructions"); }, 60.0f)) << "no how-to plate";
    engine::GameObject* plate = engine::GameObject::Find("PersonInstructionsText");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetComponent<engine::ui::Text>()->text(),
              GameLogic::PersonInstructions::kBowlingBySwipe);
    ASSERT_TRUE(
        RunUntil([this] { return subState == GameConsts::GamePlayStateType::MarkerPlacement; }, 30.0f));
    // He looks before he drags: the side buttons, the plate, the marker.
    person->Hold(true);
    app->RunFrames(20, 1.0f / 60.0f);
    EXPECT_TRUE(DrawnUnder("BowlingControls", "SideSelectionToggleGroup"));
    Picture("bowling");
    person->Hold(false);

    // Past his first balls: the whole innings he bowls, ball after ball, and on to his batting.
    ASSERT_TRUE(RunUntil([this] { return person->halvesPlayed == 2 || person->failed; }, 1800.0f))
        << "his bowling stopped after " << person->ballsBowled << " balls:" << Troubles();
    ASSERT_FALSE(person->failed);
    std::printf("bowling: %d markers, %d swipes, %d paces, %d deliveries, %d balls\n", person->markersPlaced,
                person->bowlingSwipes, person->swipePaces, person->deliveries, person->ballsBowled);
    EXPECT_GE(person->ballsBowled, 6) << "not even his first over";
    EXPECT_EQ(person->deliveries, person->ballsBowled);
    EXPECT_GE(person->markersPlaced, person->deliveries) << "every ball his marker";
    EXPECT_GE(person->bowlingSwipes, person->deliveries) << "a swipe every ball";
    EXPECT_EQ(person->swipePaces, person->bowlingSwipes) << "every swipe set the ball's pace";

    // His batting: the plate for it, and three balls faced through the HUD.
    ASSERT_TRUE(RunUntil([] { return Drawn("PersonInstructions"); }, 120.0f)) << "no batting plate";
    EXPECT_EQ(engine::GameObject::Find("PersonInstructionsText")->GetComponent<engine::ui::Text>()->text(),
              GameLogic::PersonInstructions::kBatting);
    // The ball in flight to him, as he sees it.
    ASSERT_TRUE(RunUntil([this] { return subState == GameConsts::GamePlayStateType::BattingReady; }, 60.0f));
    EXPECT_TRUE(DrawnUnder("BattingControls", "Loft"));
    Picture("batting");
    ASSERT_TRUE(RunUntil([this] { return person->ballsFaced >= 3 || person->failed; }, 600.0f))
        << "his batting stopped:" << Troubles();
    EXPECT_GE(person->swipes, 3);
    EXPECT_EQ(person->strokes, person->swipes);

    // The pause, as he sees it: no panel of the HUD over it.
    Escape();
    ASSERT_TRUE(RunUntil([] { return Usable("PauseScreen"); }, 10.0f)) << "Escape did not pause the match";
    app->RunFrames(10, 1.0f / 60.0f);
    Picture("pause");
    EXPECT_FALSE(Drawn("BattingControls"));
    EXPECT_FALSE(Drawn("BowlingControls"));

    // Escape again, and he bats on to the end of the match.
    Escape();
    ASSERT_TRUE(RunUntil([] { return Drawn("HUD") && !PauseOpen(); }, 10.0f)) << "the pause stayed";
    ASSERT_TRUE(RunUntil([this] { return Usable("ScoreBoard") || person->failed; }, 1800.0f))
        << "his batting stopped after " << person->ballsFaced << " balls:" << Troubles();
    ASSERT_FALSE(person->failed);
    std::printf("batting: %d swipes, %d strokes, %d balls, %d runs\n", person->swipes, person->strokes,
                person->ballsFaced, person->runs);
    EXPECT_EQ(person->halvesPlayed, 2);
    EXPECT_EQ(person->strokes, person->swipes) << "every swipe of his was played";
    ExpectNoDeadControl();
    engine::Time::SetTimeScale(1.0f);
    app->RunFrames(120, 1.0f / 60.0f);

    // The end screens: the card, the game over's claim, the coin rewards, the menu.
    game.ClickOn("ScoreBoard", "Continue");
    ASSERT_TRUE(RunUntil([] { return Usable("GameOver"); }, 10.0f)) << "no game over";
    EXPECT_EQ(TextOf("GameOver", "ClaimText"), "Claim 150");
    game.ClickOn("GameOver", "Claim");
    ASSERT_TRUE(RunUntil([] { return TextOf("GameOver", "ClaimText") == "Claimed 150"; }, 5.0f))
        << TextOf("GameOver", "ClaimText");
    EXPECT_EQ(Balance(), balanceAtTheStart + 150);
    game.ClickOn("GameOver", "MainMenu");
    ASSERT_TRUE(RunUntil([] { return Usable("CoinRewards"); }, 120.0f)) << "no coin rewards";
    const int feats = std::atoi(TextOf("CoinRewards", "TotalCoins").c_str());
    EXPECT_GT(feats, 0) << "a match always pays its result's points";
    app->RunFrames(20, 1.0f / 60.0f);
    Picture("coin-rewards");
    game.ClickOn("CoinRewards", "NextScreen");
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 10.0f)) << "not back at the main menu";
    EXPECT_EQ(Balance(), balanceAtTheStart + 150 + feats);

    // A second quick play from the menu: his toss again, and his balls are played.
    halvesBeforeThisMatch = person->halvesPlayed;
    const int ballsBefore = person->ballsBowled + person->ballsFaced;
    toss.emplace(game.windowId, false);
    game.ClickOn("MainMenu", "QuickPlay");
    ASSERT_TRUE(RunUntil([] { return LoadedMatch() != nullptr; }, 120.0f)) << "no second match loaded";
    ASSERT_TRUE(RunUntil(
        [&] {
            return person->ballsBowled + person->ballsFaced >= ballsBefore + 2 || person->failed ||
                   toss->failed;
        },
        900.0f))
        << "the second quick play did not play:" << Troubles();
    ASSERT_FALSE(toss->failed);
    ASSERT_FALSE(person->failed);
    EXPECT_EQ(person->halvesPlayed, halvesBeforeThisMatch + 1);
}

// The ways out of the pause a person takes, each in the middle of one of his balls (the bowler
// running in, here slowed as a replay is): the match takes up its time scale from before the
// pause and the ball is bowled.
enum class WayOut { Resume, QuitThenNoThenResume, Escape };

TEST_P(PlainStartWindow, EveryWayOutOfThePauseGivesBackTheMatchAndTheNextBallIsBowled) {
    ToTheMatch(true);
    if (HasFatalFailure()) {
        return;
    }
    for (const WayOut way : {WayOut::Resume, WayOut::QuitThenNoThenResume, WayOut::Escape}) {
        SCOPED_TRACE(static_cast<int>(way));
        const int bowled = person->ballsBowled;
        ASSERT_TRUE(RunUntil([this] { return subState == GameConsts::GamePlayStateType::BowlerRun; }, 120.0f))
            << "no run-up:" << Troubles();
        // A pace of his own before the pause, as a slow replay's: the way out gives this back.
        constexpr float before = 0.3f;
        engine::Time::SetTimeScale(before);
        person->Hold(true);
        // His first ball has the how-to plate: the pause hides it, the match gives it back.
        const bool plate = Drawn("PersonInstructions");
        if (way == WayOut::Resume) {
            EXPECT_TRUE(plate) << "no how-to plate on his first ball";
            Picture("run-up");
        }
        Escape();
        ASSERT_TRUE(RunUntil([] { return Usable("PauseScreen"); }, 10.0f))
            << "Escape did not pause the match";
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(Drawn("BowlingControls")) << "a panel over the pause";
        EXPECT_FALSE(Drawn("PersonInstructions")) << "the how-to plate over the pause";
        if (way == WayOut::Resume) {
            app->RunFrames(10, 1.0f / 60.0f);
            Picture("paused-run-up");
        }
        const auto resume = [this] { game.ClickOn("PauseScreen", "Resumee"); };
        switch (way) {
            case WayOut::Resume:
                resume();
                break;
            case WayOut::QuitThenNoThenResume: {
                game.ClickOn("PauseScreen", "Quit");
                ASSERT_TRUE(RunUntil([&] { return OpenPopUp() != nullptr; }, 5.0f)) << "Quit asked nothing";
                KVX20::UIPopupPanel* quit = OpenPopUp();
                EXPECT_EQ(quit->title->text(), "QUIT");
                game.ClickOnWidget(quit->noButton->gameObject());
                ASSERT_TRUE(RunUntil([&] { return OpenPopUp() == nullptr && Usable("PauseScreen"); }, 10.0f))
                    << "No did not lead back to the pause";
                EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still paused";
                resume();
                break;
            }
            case WayOut::Escape:
                Escape();
                break;
        }
        // Read on the first frame the match is back, before his swipe sets his own pace.
        float after = -1.0f;
        ASSERT_TRUE(RunUntil(
            [&after] {
                const bool back = Drawn("HUD") && !Drawn("PauseScreen");
                after = back ? engine::Time::timeScale() : -1.0f;
                return back;
            },
            10.0f))
            << "the pause stayed";
        EXPECT_FLOAT_EQ(after, before);
        person->Hold(false);
        EXPECT_TRUE(Drawn("BowlingControls")) << "his panel came back with the HUD";
        EXPECT_EQ(Drawn("PersonInstructions"), plate) << "the how-to plate as it was before the pause";
        ASSERT_TRUE(RunUntil([&] { return person->ballsBowled > bowled || person->failed; }, 120.0f))
            << "the ball was not bowled:" << Troubles();
        ASSERT_FALSE(person->failed);
    }
    ExpectNoDeadControl();
}

// With `--control bat` the computer bowls his side's balls: the HUD draws none of the bowling
// controls then (no meter, no "TAP TO CONTINUE", no bowling panel), and his batting panel when he
// bats.
TEST(ControlBatWindow, WhileTheComputerBowlsForHimNoBowlingControlIsDrawn) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
    cricket::Options options;
    options.autoplay = true;
    options.control = cricket::Options::Control::Bat;
    options.ballByBall = true;
    options.mode = cricket::Options::Mode::Quick;
    options.overs = 1;
    options.brisk = true;
    options.skipReplays = true;
    options.seed = kHeWinsTheToss;
    game_tests::WindowedGame game;
    const std::string title = "control-bat-test-" + std::to_string(::getpid());
    ASSERT_TRUE(game.Start("control-bat", title, 1280, 720, options));
    engine::Application* app = game.app.get();
    // He wins the toss and sends the other side in: the computer bowls for him first.
    game_tests::TossHand toss(game.windowId, false);
    game_tests::HudPerson person(game.windowId);
    person.bowls = false;
    int bowlingControlsDrawn = 0;
    int bowlingFrames = 0;
    int battingPanelFrames = 0;
    const int listen =
        engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [&person] { person.Listen(); });
    const int act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
        toss.Frame();
        person.Frame();
        if (person.halvesPlayed == 1 && Drawn("HUD")) {
            ++bowlingFrames;
            bowlingControlsDrawn += Drawn("BowlingControls") || Drawn("speedCtrl") || Drawn("swingCtrl") ||
                                    Drawn("TapToContinue") || Drawn("PitchLength");
        } else if (person.halvesPlayed == 2) {
            battingPanelFrames += Drawn("BattingControls");
        }
    });
    const bool batted = app->RunUntil([&] { return person.ballsFaced >= 2 || person.failed || toss.failed; },
                                      1800.0f, 1.0f / 60.0f);
    engine::Application::RemoveFrameCallback(listen);
    engine::Application::RemoveFrameCallback(act);
    person.Stop();
    ASSERT_FALSE(toss.failed);
    ASSERT_FALSE(person.failed);
    ASSERT_TRUE(batted) << "he never batted";
    EXPECT_GT(bowlingFrames, 0) << "the computer's bowling for him was not watched";
    EXPECT_EQ(bowlingControlsDrawn, 0) << "frames with a bowling control while the computer bowled";
    EXPECT_GT(battingPanelFrames, 0) << "his batting panel never came";
    game.Stop();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlainStartWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080},
                                           WindowSize{800, 600}),
                         game_tests::SizeName);
INSTANTIATE_TEST_SUITE_P(OneSize, PlainStartRoad, ::testing::Values(WindowSize{1280, 720}),
                         game_tests::SizeName);

}  // namespace
