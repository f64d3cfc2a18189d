// The menu's pop-ups as a person meets them, in a real window (Xvfb) with real X input events
// (XTest, through xdotool): Escape on the menu opens the quit question drawn over the menu, "No"
// closes it and keeps the menu, "Yes" ends the game with status 0; a timed pop-up counts down in
// the window and closes itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "ui/ui_events.h"
#include "ui/ui_pop_up_controller.h"
#include "windowed_game.h"
#include "x_input.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

using game_tests::WindowNamed;
using game_tests::Xdotool;

// The window point (top-left origin) at the centre of a widget of a screen-space canvas.
std::pair<int, int> WindowPointOf(engine::GameObject* widget) {
    std::array<engine::Vector3, 4> corners;
    widget->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
    const float x = (corners[0].x + corners[2].x) / 2;
    const float y = (corners[0].y + corners[2].y) / 2;
    return {static_cast<int>(x), kHeight - static_cast<int>(y)};
}

struct Colour {
    int r, g, b;
};

// The drawn colour at a window point (top-left origin).
Colour DrawnAt(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!engine::render::ReadPixels(rgba, w, h) || x < 0 || y < 0 || x >= w || y >= h) {
        return {-1, -1, -1};
    }
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
}

bool Near(Colour c, int r, int g, int b) {
    return std::abs(c.r - r) <= 6 && std::abs(c.g - g) <= 6 && std::abs(c.b - b) <= 6;
}

std::vector<KVX20::UIPopupPanel*> OpenPopUps() {
    return engine::Object::FindObjectsOfType<KVX20::UIPopupPanel>();
}

// The game started as the executable starts it with no options, in a window of its own.
class MenuPopUps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
        ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
        ASSERT_TRUE(game.Start("pop-ups", title, kWidth, kHeight));
        app = game.app.get();
        dataDir = game.dataDir;
    }
    void TearDown() override { game.Stop(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return app->RunUntil(done, seconds, 1.0f / 60.0f);
    }
    // The main menu, opened over the menu's default screen, shown and past its opening.
    static bool MenuUsable() {
        engine::GameObject* home = engine::GameObject::Find("MainMenu");
        auto* group = home != nullptr ? home->GetComponent<engine::ui::CanvasGroup>() : nullptr;
        return group != nullptr && group->interactable();
    }

    const std::string title = "pop-up-test-" + std::to_string(::getpid());
    game_tests::WindowedGame game;
    engine::Application* app = nullptr;
    fs::path dataDir;
};

TEST_F(MenuPopUps, EscapeOnTheMenuAsksToQuitAndNoKeepsTheMenu) {
    ASSERT_TRUE(RunUntil(MenuUsable, 60.0f)) << "the menu did not come up";
    const std::string window = WindowNamed(title);
    ASSERT_FALSE(window.empty()) << "the window is not on the display";
    app->RunFrames(2, 1.0f / 60.0f);
    const Colour menu = DrawnAt(kWidth / 2, kHeight / 2);
    ASSERT_TRUE(Near(menu, 0x12, 0x32, 0x4A)) << menu.r << "," << menu.g << "," << menu.b;

    ASSERT_EQ(std::system(("xdotool key --window " + window + " Escape").c_str()), 0);
    ASSERT_TRUE(RunUntil([] { return !OpenPopUps().empty(); }, 5.0f)) << "Escape opened no pop-up";
    app->RunFrames(2, 1.0f / 60.0f);
    KVX20::UIPopupPanel* quit = OpenPopUps().front();
    EXPECT_EQ(quit->title->text(), "Quit");
    EXPECT_EQ(quit->message->text(), "Do you want to quit the game?");
    // Drawn over the menu: the panel in the middle, its two buttons, the menu dimmed around it.
    EXPECT_TRUE(Near(DrawnAt(kWidth / 2, kHeight / 2 - 30), 0x1C, 0x2B, 0x3A));
    const auto [noX, noY] = WindowPointOf(quit->noButton->gameObject());
    const auto [yesX, yesY] = WindowPointOf(quit->yesButton->gameObject());
    EXPECT_TRUE(Near(DrawnAt(noX - 40, noY), 0xC0, 0x39, 0x2B));
    EXPECT_TRUE(Near(DrawnAt(yesX - 40, yesY), 0x27, 0xAE, 0x60));
    const Colour dimmed = DrawnAt(10, 10);
    EXPECT_LT(dimmed.b, menu.b - 20) << "the menu around the pop-up is dimmed";
    engine::render::SaveScreenshot(QUIT_POP_UP_PNG);

    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " " + std::to_string(noX) + " " +
                           std::to_string(noY) + " click 1")
                              .c_str()),
              0);
    ASSERT_TRUE(RunUntil([] { return OpenPopUps().empty(); }, 5.0f)) << "No did not close the pop-up";
    app->RunFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_TRUE(MenuUsable());
    EXPECT_TRUE(Near(DrawnAt(kWidth / 2, kHeight / 2), 0x12, 0x32, 0x4A));
}

// A screen's timed pop-up shows its seconds in the window, 03, 02, 01, on the game's clock, and
// closes itself when they have run out.
TEST_F(MenuPopUps, ATimedPopUpCountsDownInTheWindowToItsClose) {
    ASSERT_TRUE(RunUntil(MenuUsable, 60.0f)) << "the menu did not come up";
    GameEvents::UIPopUP::UIPopUPEvent timed("Hold on", "The match is being prepared",
                                            GameEvents::UIPopUP::UIPopUPEvent::Action{});
    timed.type = GameEvents::UIPopUP::UIPopupType::Timed;
    timed.timeToClose = 3;
    Utils::EventAsync(std::move(timed));
    ASSERT_EQ(OpenPopUps().size(), 1u);
    KVX20::UIPopupPanel* panel = OpenPopUps().front();
    std::vector<std::string> shown;
    const float start = engine::Time::time();
    bool pictured = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (OpenPopUps().empty()) {
                return true;
            }
            if (panel->timeLeft->gameObject()->activeInHierarchy() &&
                (shown.empty() || shown.back() != panel->timeLeft->text())) {
                shown.push_back(panel->timeLeft->text());
            }
            if (!pictured && engine::Time::time() - start > 1.2f) {
                pictured = engine::render::SaveScreenshot(TIMED_POP_UP_PNG);
            }
            return false;
        },
        10.0f));
    const float took = engine::Time::time() - start;
    EXPECT_GE(took, 2.95f);
    EXPECT_LE(took, 3.2f);
    const std::string before = "This pop-up will be closed automatically in ";
    EXPECT_EQ(shown, (std::vector<std::string>{before + "03 secs.", before + "02 secs.", before + "01 secs.",
                                               before + "00 secs."}));
    EXPECT_TRUE(MenuUsable());
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The executable itself: Escape on its menu, then "Yes", ends the process with status 0.
TEST(QuitPopUp, YesEndsTheGameWithStatusZero) {
    ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
    const fs::path dir = fs::temp_directory_path() / ("cricket-quit-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path err = dir / "err.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen((dir / "out.txt").c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        const std::string data = (dir / "data").string();
        ::execl(CRICKET_BINARY, CRICKET_BINARY, "--content-dir", "content", "--window", "640x360",
                "--data-dir", data.c_str(), "--log-debug", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    // The waits follow the game's own lines; their limit only catches a game that hangs, however
    // loaded the machine. A press the game may not take yet is made again meanwhile.
    using Clock = std::chrono::steady_clock;
    static constexpr auto kHang = std::chrono::minutes(8);
    const auto begun = Clock::now();
    const auto hung = [&begun] { return Clock::now() - begun > kHang; };
    const auto waitFor = [&err](const std::string& line, std::chrono::milliseconds most) {
        const auto start = Clock::now();
        while (ReadAll(err).find(line) == std::string::npos && Clock::now() - start < most) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return ReadAll(err).find(line) != std::string::npos;
    };
    ASSERT_TRUE(waitFor("menu template MenuUI loaded", kHang)) << ReadAll(err);
    std::string window;
    while (window.empty() && !hung()) {
        window = WindowNamed("Cricket");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(window.empty());
    // Escape until the menu, usable once its opening has played, answers with the question.
    bool asked = false;
    while (!asked && !hung()) {
        ASSERT_EQ(std::system(("xdotool key --window " + window + " Escape").c_str()), 0);
        asked = waitFor("QuitPopup", std::chrono::seconds(2));
    }
    ASSERT_TRUE(asked) << ReadAll(err);
    // The question's "Yes" sits left of the middle of the panel's lower edge (the template's
    // layout, scaled with the window's height: 640 x 360 is half of 1280 x 720).
    int status = -1;
    pid_t done = 0;
    while (done == 0 && !hung()) {
        ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 260 232 click 1").c_str()), 0);
        const auto start = Clock::now();
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 &&
               Clock::now() - start < std::chrono::seconds(2)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "Yes did not end the game\n" << ReadAll(err);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(err);
    EXPECT_EQ(ReadAll(err).find("[error]"), std::string::npos) << ReadAll(err);
    fs::remove_all(dir);
}

}  // namespace
