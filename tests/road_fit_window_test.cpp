// Every screen of the road a person takes fits the window, from 4:3 to 16:9, from the real start-up
// in a real window (Xvfb) with real X clicks (xdotool): the splash, the main menu, the exhibition's
// team, overs and stadium screens, the toss, the batting-control choice, the HUD and the pause; then
// a quick play to its end: the scoreboard's two cards, the game over and the coin rewards. On each,
// every control shown lies inside the window and every text drawn lies inside it too. A picture of
// each screen is kept for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/scene_handler.h"
#include "game_start.h"
#include "match/scoring/session_events.h"
#include "modes/cricket_mode.h"
#include "screen_box.h"
#include "windowed_game.h"
#include "x_input.h"

namespace {

using game_tests::TextOf;
using game_tests::Usable;
using game_tests::Widget;
using game_tests::WindowSize;
using game_tests::Xdotool;

// A control may touch the window's edge; a pixel of rounding is no cut.
constexpr float kSlack = 1.0f;
// How much faster than real time the autoplay's match runs on the way to the end screens: the
// toss and the innings' start (whose screens keep their own clock) somewhat, the rest from the
// first scored ball at the engine's top pace, many fixed steps to each picture drawn.
constexpr float kToTheFirstBall = 8.0f;
constexpr float kMatchPace = 100.0f;

class RoadFitWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
        ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
        size = GetParam();
    }
    void TearDown() override { game.Stop(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) { return game.RunUntil(done, seconds); }
    void ClickOn(const char* screen, const char* name) { game.ClickOn(screen, name); }
    std::string Troubles() const { return game.Troubles(); }

    // Every control shown on the screen lies inside the window, and every text the last frame
    // drew lies inside it; then its picture.
    void ExpectFits(const char* screen, const std::string& picture, bool showsControls = true) {
        game.app->RunFrames(20, 1.0f / 60.0f);
        // The texts are those of the frame drawn last.
        game.DrawNow();
        engine::GameObject* root = engine::GameObject::Find(screen);
        ASSERT_NE(root, nullptr) << screen;
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        EXPECT_EQ(static_cast<int>(w), size.width);
        EXPECT_EQ(static_cast<int>(h), size.height);
        int controls = 0;
        for (engine::ui::Selectable* s : root->GetComponentsInChildren<engine::ui::Selectable>()) {
            if (!s->isActiveAndEnabled()) {
                continue;
            }
            ++controls;
            std::array<engine::Vector3, 4> c;
            s->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(c);
            EXPECT_TRUE(c[0].x >= -kSlack && c[0].y >= -kSlack && c[2].x <= w + kSlack &&
                        c[2].y <= h + kSlack)
                << screen << ": " << s->gameObject()->name() << " spans (" << c[0].x << ", " << c[0].y
                << ")-(" << c[2].x << ", " << c[2].y << ") in a " << size.width << "x" << size.height
                << " window";
        }
        if (showsControls) {
            EXPECT_GT(controls, 0) << screen << " shows no control";
        }
        const auto& texts = engine::render::lastDrawnTexts();
        EXPECT_FALSE(texts.empty()) << screen << ": no text drawn";
        for (const engine::render::DrawnText& t : texts) {
            EXPECT_TRUE(t.box.xMin() >= -kSlack && t.box.yMin() >= -kSlack && t.box.xMax() <= w + kSlack &&
                        t.box.yMax() <= h + kSlack)
                << screen << ": \"" << t.text << "\" is drawn at (" << t.box.xMin() << ", " << t.box.yMin()
                << ")-(" << t.box.xMax() << ", " << t.box.yMax() << ") in a " << size.width << "x"
                << size.height << " window";
        }
        EXPECT_TRUE(game.Picture(ROAD_FIT_PNG_DIR, "road-fit", picture));
    }
    // The two captains drawn beside the team panels stand clear of the panels' arrows.
    void ExpectCaptainsClearOfTheArrows() {
        engine::GameObject* handler = engine::GameObject::Find("CharacterCustomizationHandler");
        engine::GameObject* lens = engine::GameObject::Find("CharacterCustomizationCamera");
        ASSERT_NE(handler, nullptr);
        ASSERT_NE(lens, nullptr);
        auto* camera = lens->GetComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        int captains = 0;
        for (engine::Transform* child : handler->transform()->children()) {
            engine::GameObject* rig = child->gameObject();
            if (!rig->activeSelf() || rig == lens || rig->GetComponent<engine::Light>() != nullptr) {
                continue;
            }
            const game_tests::Box figure = game_tests::ScreenBox(*camera, *rig);
            if (figure.x1 < figure.x0) {
                continue;
            }
            ++captains;
            for (const char* arrow : {"UserPrev", "UserNext", "OppPrev", "OppNext"}) {
                engine::GameObject* go = Widget("TeamSelection", arrow);
                ASSERT_NE(go, nullptr) << arrow;
                std::array<engine::Vector3, 4> c;
                go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(c);
                game_tests::Box box;
                box.Add(c[0].x, c[0].y);
                box.Add(c[2].x, c[2].y);
                EXPECT_FALSE(figure.Overlaps(box))
                    << "a captain (" << figure.x0 << "-" << figure.x1 << ") covers " << arrow << " ("
                    << box.x0 << "-" << box.x1 << ") in a " << size.width << "x" << size.height << " window";
            }
        }
        EXPECT_EQ(captains, 2);
    }
    static bool IsOn(const char* screen, const char* name) {
        engine::GameObject* go = Widget(screen, name);
        auto* toggle = go != nullptr ? go->GetComponent<engine::ui::Toggle>() : nullptr;
        return toggle != nullptr && toggle->isOn();
    }
    static bool MatchLoaded() {
        auto* scene = engine::Object::FindObjectOfType<CricketSceneHandler>();
        return scene != nullptr && scene->IsLoadingDone();
    }

    WindowSize size{};
    const std::string title = "road-fit-test-" + std::to_string(::getpid());
    game_tests::WindowedGame game;
};

TEST_P(RoadFitWindow, EveryScreenOfTheExhibitionRoadFitsTheWindow) {
    // The plain start, as a person starts the game.
    ASSERT_TRUE(game.Start("road-fit", title, size.width, size.height));
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("SplashUI") != nullptr; }, 10.0f))
        << "no splash";
    game.app->RunFrames(2, 1.0f / 60.0f);
    {
        game.DrawNow();
        const auto& texts = engine::render::lastDrawnTexts();
        for (const engine::render::DrawnText& t : texts) {
            EXPECT_TRUE(t.box.xMin() >= -kSlack && t.box.xMax() <= size.width + kSlack)
                << "splash: " << t.text;
        }
        EXPECT_TRUE(game.Picture(ROAD_FIT_PNG_DIR, "road-fit", "splash"));
    }
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
    ExpectFits("MainMenu", "main-menu");

    ClickOn("MainMenu", "Exibition");
    ASSERT_TRUE(RunUntil([] { return Usable("TeamSelection"); }, 10.0f)) << "no team selection";
    ExpectFits("TeamSelection", "teams");
    ExpectCaptainsClearOfTheArrows();
    // The arrows work where they are drawn: the opponent steps on.
    const std::string opponent = TextOf("TeamSelection", "OppTeamText");
    ClickOn("TeamSelection", "OppNext");
    ASSERT_TRUE(RunUntil([&] { return TextOf("TeamSelection", "OppTeamText") != opponent; }, 5.0f));

    ClickOn("TeamSelection", "Next");
    ASSERT_TRUE(RunUntil([] { return Usable("OverSelection"); }, 10.0f)) << "no overs selection";
    ExpectFits("OverSelection", "overs");
    ClickOn("OverSelection", "3Overs");

    ClickOn("OverSelection", "Next");
    ASSERT_TRUE(RunUntil([] { return Usable("StadiumSelection"); }, 10.0f)) << "no stadium selection";
    ExpectFits("StadiumSelection", "stadium");
    // The second stadium's card, at the right, takes the click.
    ClickOn("StadiumSelection", "STADIUM 2");
    ASSERT_TRUE(RunUntil([] { return IsOn("StadiumSelection", "STADIUM 2"); }, 5.0f));

    ClickOn("StadiumSelection", "Next");
    ASSERT_TRUE(RunUntil(MatchLoaded, 120.0f)) << "no match loaded";
    ASSERT_TRUE(
        RunUntil([] { return Usable("TossScreen") && Widget("TossScreen", "Heads") != nullptr; }, 30.0f))
        << "the toss did not come up";
    ExpectFits("TossScreen", "toss");
    ClickOn("TossScreen", "Heads");
    ASSERT_TRUE(RunUntil(
        [] { return Widget("TossScreen", "Batting") != nullptr || Widget("TossScreen", "Continue"); }, 30.0f))
        << "the toss was not decided";
    if (Widget("TossScreen", "Batting") != nullptr) {
        ExpectFits("TossScreen", "toss-won");
        ClickOn("TossScreen", "Batting");
    } else {
        ExpectFits("TossScreen", "toss-lost");
    }
    if (RunUntil([] { return Usable("BattingControlSelection"); }, 30.0f)) {
        ExpectFits("BattingControlSelection", "batting-control");
        ClickOn("BattingControlSelection", "Next");
    }
    ASSERT_TRUE(RunUntil([] { return Usable("HUD"); }, 60.0f)) << "play never began";
    // The HUD shows its controls only in the moments the person can use them: none may be up.
    ExpectFits("HUD", "hud", false);

    ASSERT_EQ(std::system(("xdotool key --window " + game.windowId + " Escape").c_str()), 0);
    ASSERT_TRUE(RunUntil([] { return Usable("PauseScreen"); }, 5.0f)) << "Escape did not pause the match";
    ExpectFits("PauseScreen", "pause");
}

TEST_P(RoadFitWindow, TheEndScreensOfAQuickPlayFitTheWindow) {
    // The match is the autoplay's; the menus and the end screens are the person's.
    cricket::Options options;
    options.autoplay = true;
    options.mode = cricket::Options::Mode::Quick;
    options.endScreens = cricket::Options::EndScreens::Person;
    options.brisk = true;
    options.skipReplays = true;
    options.seed = 2;
    ASSERT_TRUE(game.Start("road-fit-end", title, size.width, size.height, options));
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 60.0f)) << "the main menu did not come up";
    ClickOn("MainMenu", "QuickPlay");
    ASSERT_TRUE(RunUntil(MatchLoaded, 120.0f)) << "no match loaded";
    // The match itself is not what is looked at here: it plays faster.
    engine::Time::SetTimeScale(kToTheFirstBall);
    EventManager::Subscriptions heard;
    heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent>(
        [](GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
            if (e.deliveryScored) {
                engine::Time::SetTimeScale(kMatchPace);
            }
        });
    const bool reached = RunUntil([] { return Usable("ScoreBoard"); }, 3600.0f);
    heard.Reset();
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(reached) << "the match did not reach its scoreboard" << Troubles();
    game.app->RunFrames(120, 1.0f / 60.0f);
    ExpectFits("ScoreBoard", "scoreboard-batting");
    ClickOn("ScoreBoard", "BowlingCard");
    ASSERT_TRUE(RunUntil([] { return Widget("ScoreBoard", "BowlerPanel") != nullptr; }, 5.0f));
    ExpectFits("ScoreBoard", "scoreboard-bowling");

    ClickOn("ScoreBoard", "Continue");
    ASSERT_TRUE(RunUntil([] { return Usable("GameOver"); }, 10.0f)) << "no game over";
    ExpectFits("GameOver", "game-over");
    ClickOn("GameOver", "Claim");
    ASSERT_TRUE(RunUntil([] { return TextOf("GameOver", "ClaimText") == "Claimed 150"; }, 5.0f))
        << TextOf("GameOver", "ClaimText");

    ClickOn("GameOver", "MainMenu");
    ASSERT_TRUE(RunUntil([] { return Usable("CoinRewards"); }, 120.0f)) << "no coin rewards";
    ExpectFits("CoinRewards", "coin-rewards");
    ClickOn("CoinRewards", "NextScreen");
    ASSERT_TRUE(RunUntil([] { return Usable("MainMenu"); }, 10.0f)) << "not back at the main menu";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoadFitWindow,
                         ::testing::Values(WindowSize{800, 600}, WindowSize{1280, 720},
                                           WindowSize{1920, 1080}),
                         game_tests::SizeName);

}  // namespace
