#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "x_input.h"

namespace game_tests {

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
// the window; the destructor also removes the store.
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

    void Stop() {
        if (!started) {
            return;
        }
        started = false;
        engine::Time::SetTimeScale(1.0f);
        engine::render::StopWindow();
        cricket::StopGame();
        app.reset();
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
    }

    std::filesystem::path dataDir;
    std::string title;
    // The window's X id, once started.
    std::string windowId;
    std::unique_ptr<engine::Application> app;
    bool started = false;
};

}  // namespace game_tests
