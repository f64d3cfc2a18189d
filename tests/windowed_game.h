#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"

namespace game_tests {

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

    ::testing::AssertionResult Start(const std::string& name, const std::string& title, int width, int height,
                                     const cricket::Options& options = cricket::Options{}) {
        dataDir =
            std::filesystem::temp_directory_path() / ("cricket-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Prefs::ConfigureDefault(dataDir);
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
        return ::testing::AssertionSuccess();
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
    std::unique_ptr<engine::Application> app;
    bool started = false;
};

}  // namespace game_tests
