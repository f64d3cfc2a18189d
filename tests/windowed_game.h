#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/profile_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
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
#include "modes/cricket_mode.h"
#include "ui/ui_pop_up_controller.h"
#include "x_input.h"

namespace game_tests {

// A window size a case runs at, named WxH.
struct WindowSize {
    int width;
    int height;
};
inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The match mode once its scene has loaded, or null.
inline GameLogic::CricketMode* LoadedMatch() {
    auto* scene = engine::Object::FindObjectOfType<CricketSceneHandler>();
    if (scene == nullptr || !scene->IsLoadingDone()) {
        return nullptr;
    }
    std::optional<GameLogic::IGameMode*> mode = EventManager::Instance().Ask(GameEvents::GetGameModeEvent{});
    return mode ? dynamic_cast<GameLogic::CricketMode*>(*mode) : nullptr;
}

// The coins in the balance, or -1 when the ledger does not answer.
inline int Balance() {
    return static_cast<int>(
        EventManager::Instance().Ask(GameEvents::FetchCurrentIngameCurrency{}).value_or(-1.0f));
}

// The pop-up open now, or null.
inline KVX20::UIPopupPanel* OpenPopUp() {
    const auto open = engine::Object::FindObjectsOfType<KVX20::UIPopupPanel>();
    return open.empty() ? nullptr : open.front();
}

// A screen shown and past its opening (its group takes presses).
inline bool Usable(const char* screen) {
    engine::GameObject* go = engine::GameObject::Find(screen);
    auto* group = go != nullptr ? go->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    return group != nullptr && go->activeInHierarchy() && group->interactable();
}

// A control of a screen by its object name, or null.
inline engine::GameObject* Widget(const char* screen, const char* name) {
    engine::GameObject* go = engine::GameObject::Find(screen);
    return go != nullptr ? engine::ui::FindChild(go, name) : nullptr;
}

// The first text in or under a control of a screen; empty when there is none.
inline std::string TextOf(const char* screen, const char* name) {
    engine::GameObject* go = Widget(screen, name);
    auto* text = go != nullptr ? go->GetComponentInChildren<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// The game started as the executable starts it, in a window of its own titled `title`, on a
// preference store of its own in a temporary folder named for the test. Stop ends the game and
// the window; the destructor also removes the store. The window draws the frames that run at the
// match's real pace or slower (the screens, the person's own moments, a pause): a frame that runs
// faster is the computer's part of the match, which nobody looks at, and drawing those in software
// was most of a windowed test's time. A frame in which no fixed step ran (the match slowed, or a
// frame shorter than the step) would draw the picture before it again: it is not drawn either.
// A test that looks only at its pictures (each drawn when taken) and at the game's objects may
// draw one real-pace frame in `drawOneIn`: nothing looks at the others, and the game's input,
// steps and layout go on without drawing.
class WindowedGame {
public:
    ~WindowedGame() {
        Stop();
        if (!dataDir.empty()) {
            std::filesystem::remove_all(dataDir);
        }
    }

    ::testing::AssertionResult Start(const std::string& name, const std::string& windowTitle, int width,
                                     int height, const cricket::Options& options = cricket::Options{}) {
        title = windowTitle;
        dataDir =
            std::filesystem::temp_directory_path() / ("cricket-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Prefs::ConfigureDefault(dataDir);
        // As the executable seeds the engine's stream from --seed.
        if (options.seed) {
            engine::Random::InitState(*options.seed);
        }
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = title;
        window.width = width;
        window.height = height;
        window.vsync = false;
        window.audio = false;
        if (engine::render::StartWindowIfPossible(window) != engine::render::WindowMode::Window) {
            return ::testing::AssertionFailure() << "no window could be opened";
        }
        started = true;
        size = {width, height};
        // Decided just before the picture, after every step of the frame has set its pace.
        drawingHooks = {
            engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [this] { stepped = true; }),
            engine::Application::AddFrameCallback(
                engine::FramePhase::Render,
                [this] {
                    const bool realPace = stepped && engine::Time::timeScale() <= 1.0f;
                    realPaceFrames += realPace;
                    engine::render::SetDrawing(drawingForced ||
                                               (realPace && realPaceFrames % drawOneIn == 0));
                    stepped = false;
                },
                -100000)};
        if (!cricket::StartGame(options)) {
            return ::testing::AssertionFailure() << "the game did not start";
        }
        app->RunFrames(2, 1.0f / 60.0f);
        windowId = WindowNamed(title);
        if (windowId.empty()) {
            return ::testing::AssertionFailure() << "the window is not on the display";
        }
        return ::testing::AssertionSuccess();
    }

    // A real X click at the middle of a control of a screen-space canvas, then a few frames for
    // the game to take it.
    void ClickOn(const char* screen, const char* name) {
        engine::GameObject* widget = Widget(screen, name);
        ASSERT_NE(widget, nullptr) << name;
        ClickOnWidget(widget);
    }
    void ClickOnWidget(engine::GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        const std::string name = widget->name();
        std::array<engine::Vector3, 4> corners;
        widget->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        const int y = engine::Screen::height() - static_cast<int>((corners[0].y + corners[2].y) / 2);
        ASSERT_EQ(std::system(("xdotool mousemove --window " + windowId + " " + std::to_string(x) + " " +
                               std::to_string(y) + " click 1")
                                  .c_str()),
                  0)
            << name;
        app->RunFrames(6, 1.0f / 60.0f);
    }
    // A real X key press (an xdotool key name), then a few frames for the game to take it.
    void Key(const char* key) {
        ASSERT_EQ(std::system(("xdotool key --window " + windowId + " " + key).c_str()), 0) << key;
        app->RunFrames(6, 1.0f / 60.0f);
    }
    // Frames of 1/60 s until `done`, at most `seconds` of them.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return app->RunUntil(done, seconds, 1.0f / 60.0f);
    }

    // The last frame drawn is the one now: one more frame, drawn, when the last ran too fast to be.
    void DrawNow() {
        if (!engine::render::drawing()) {
            drawingForced = true;
            app->RunFrames(1, 1.0f / 60.0f);
            drawingForced = false;
        }
    }
    // The picture now, kept as `dir`/`prefix`-`name`-WxH.png.
    ::testing::AssertionResult Picture(const std::string& dir, const std::string& prefix,
                                       const std::string& name) {
        DrawNow();
        const std::string file = dir + "/" + prefix + "-" + name + "-" + std::to_string(size.width) + "x" +
                                 std::to_string(size.height) + ".png";
        if (!engine::render::SaveScreenshot(file)) {
            return ::testing::AssertionFailure() << file << " was not written";
        }
        return ::testing::AssertionSuccess();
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

    void Stop() {
        if (!started) {
            return;
        }
        started = false;
        for (int id : drawingHooks) {
            engine::Application::RemoveFrameCallback(id);
        }
        drawingHooks.clear();
        engine::Time::SetTimeScale(1.0f);
        engine::render::StopWindow();
        cricket::StopGame();
        app.reset();
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
    }

    // The lines logged while the game runs.
    engine::CapturingLogSink log;
    std::filesystem::path dataDir;
    std::string title;
    WindowSize size{};
    // The window's X id, once started.
    std::string windowId;
    std::unique_ptr<engine::Application> app;
    bool started = false;
    // One real-pace frame in this many is drawn; pictures draw their frame whatever it is.
    int drawOneIn = 1;

private:
    std::vector<int> drawingHooks;
    // A fixed step ran since the last picture: a frame with none would draw the same again.
    bool stepped = false;
    bool drawingForced = false;
    long realPaceFrames = 0;
};

}  // namespace game_tests
