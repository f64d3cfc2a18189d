// The match's ground as the player sees it: the game started as the executable starts it, with
// an off-screen picture saved once the match scene stands and its fade is over. Runs under Xvfb.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "builders/stadium/crowd_system.h"
#include "builders/stadium/stadium_generator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/scene_handler.h"
#include "game_start.h"

namespace {

namespace fs = std::filesystem;

int CountNear(const std::vector<uint8_t>& rgba, int r, int g, int b, int tolerance) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        n += std::abs(rgba[i] - r) <= tolerance && std::abs(rgba[i + 1] - g) <= tolerance &&
             std::abs(rgba[i + 2] - b) <= tolerance;
    }
    return n;
}

TEST(GroundView, TheMatchSceneShowsTheStadiumWithItsCrowd) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("cricket-ground-view-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const std::string picture = GROUND_VIEW_PNG;
    fs::remove(picture);
    EventManager::Instance().Release();
    int spectators = 0;
    int stands = 0;
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(1);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = "Cricket";
        window.offscreen = true;
        window.audio = false;
        window.vsync = false;
        ASSERT_NE(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Headless)
            << "no OpenGL context for the picture";
        cricket::Options options;
        options.startMatch = true;
        ASSERT_TRUE(cricket::StartGame(options));
        // The picture two seconds after the match scene stands: the fade from the loading is over,
        // the toss's camera stands over the pitch, and the toss's screen has not yet dimmed it.
        ASSERT_TRUE(app.RunUntil(
            [] {
                auto* scene = engine::Object::FindObjectOfType<CricketSceneHandler>();
                return scene != nullptr && scene->IsLoadingDone();
            },
            60.0f, 1.0f / 60.0f));
        app.RunFrames(120, 1.0f / 60.0f);
        ASSERT_TRUE(engine::render::SaveScreenshot(picture));
        ASSERT_TRUE(engine::render::ReadPixels(rgba, width, height));
        if (auto* crowd = engine::Object::FindObjectOfType<StadiumBuilder::CrowdSystem>()) {
            spectators = crowd->PlacedCount();
        }
        if (engine::GameObject* root = engine::GameObject::Find("Stadium")) {
            for (engine::GameObject* s :
                 root->GetComponent<StadiumBuilder::StadiumBaseData>()->stadiumSet->stands) {
                stands += s != nullptr;
            }
        }
        engine::render::StopWindow();
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_EQ(stands, 6);
    EXPECT_GT(spectators, 1000);
    ASSERT_GT(width * height, 0);
    // The outfield fills the sides of the lower half, about the pitch; the spectators' yellow and
    // orange shirts (colours no stadium piece has) dot the stands.
    EXPECT_GT(CountNear(rgba, 38, 153, 51, 12), width * height / 8);
    EXPECT_GT(CountNear(rgba, 242, 217, 51, 10), 100);
    EXPECT_GT(CountNear(rgba, 230, 128, 26, 10), 100);
}

}  // namespace
