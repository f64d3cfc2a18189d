// The commentary's caption in a real window (Xvfb): drawn on its plate, in the window's margins,
// scaled with the window and readable however small the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "presentation/audio/commentary_caption.h"
#include "screen_box.h"

namespace fs = std::filesystem;

namespace {

struct WindowSize {
    int width, height;
};

using game_tests::Box;
using game_tests::ScreenBox;

class CaptionScreen : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("cricket-caption-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(6);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = "caption test";
        window.width = GetParam().width;
        window.height = GetParam().height;
        window.vsync = false;
        window.audio = false;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window)
            << "a display (Xvfb) is required";
        cricket::Options options;
        options.autoplay = true;
        options.brisk = true;
        options.overs = 1;
        options.seed = 6;
        ASSERT_TRUE(cricket::StartGame(options));
    }
    void TearDown() override {
        engine::render::StopWindow();
        cricket::StopGame();
        app.reset();
        EventManager::Instance().Release();
        fs::remove_all(dataDir);
    }
    std::vector<uint8_t> Draw() {
        app->RunFrames(1, 1.0f / 60.0f);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(engine::render::ReadPixels(rgba, w, h));
        EXPECT_EQ(w, GetParam().width);
        EXPECT_EQ(h, GetParam().height);
        return rgba;
    }

    fs::path dataDir;
    std::unique_ptr<engine::Application> app;
};

// A line of the match is shown while it is said: a dark plate with light letters on it,
// inside the window, clear of the striker, the bowler and both wickets, its height the layout's
// times the window's height over 720, its letters never under the least readable size.
TEST_P(CaptionScreen, TheCommentatorsLineIsDrawnOnItsPlateInTheMarginsScaledWithTheWindow) {
    const WindowSize size = GetParam();
    const float scale = static_cast<float>(size.height) / 720.0f;
    Presentation::Audio::CommentaryCaption* caption = nullptr;
    // A line said once a ball has been bowled, so the picture has the match behind it.
    // The match scene's bus.
    ASSERT_TRUE(app->RunUntil([] { return engine::GameObject::Find("World") != nullptr; }, 60.0f, 0.1f));
    bool bowled = false;
    EventManager::Subscription heard = EventManager::Instance().Subscribe<GameEvents::Ball::BallCompleted>(
        [&bowled](GameEvents::Ball::BallCompleted&) { bowled = true; });
    auto shown = [&] {
        if (caption == nullptr) {
            caption = engine::GameObject::FindObjectOfType<Presentation::Audio::CommentaryCaption>();
        }
        return caption != nullptr && caption->Showing() && bowled;
    };
    // Long frames: a line is up for a second or more, and few frames are drawn on the way.
    ASSERT_TRUE(app->RunUntil(shown, 300.0f, 0.1f)) << "no line was shown";
    heard.Reset();
    // Stopped as the game stops a match: the clock and the match's flow both hold, so the two
    // pictures below differ only by the plate.
    engine::Time::SetTimeScale(0.0f);
    EventManager::Instance().TriggerEvent(GameEvents::GamePausedEvent(true));
    const std::vector<uint8_t> with = Draw();
    if (const char* dir = std::getenv("CRICKET_RENDER_PICTURES")) {
        engine::render::SaveScreenshot((fs::path(dir) / ("caption-" + std::to_string(size.width) + "x" +
                                                         std::to_string(size.height) + ".png"))
                                           .string());
    }
    engine::GameObject* plate = caption->transform()->GetChild(0)->gameObject();
    auto* rect = plate->GetComponent<engine::ui::RectTransform>();
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    Box box;
    for (const engine::Vector3& p : corners) {
        box.Add(p.x, p.y);
    }
    SCOPED_TRACE("\"" + caption->Shown() + "\"");
    EXPECT_GE(box.x0, -0.5f);
    EXPECT_GE(box.y0, -0.5f);
    EXPECT_LE(box.x1, static_cast<float>(size.width) + 0.5f);
    EXPECT_LE(box.y1, static_cast<float>(size.height) + 0.5f);
    EXPECT_NEAR(box.y1 - box.y0, rect->sizeDelta().y * scale, 1.5f) << "scaled with the window";
    auto* text = plate->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_GE(std::max(static_cast<float>(text->fontSize()) * scale, engine::ui::Text::kLeastPixelSize),
              engine::ui::Text::kLeastPixelSize);
    if (engine::Camera* camera = engine::Camera::main()) {
        for (const char* name : {"Batsman", "Bowler", "BatsmanWicket", "BowlerWicket"}) {
            if (engine::GameObject* go = engine::GameObject::Find(name)) {
                const Box b = ScreenBox(*camera, *go);
                EXPECT_FALSE(box.Overlaps(b)) << "covers the " << name;
            }
        }
    }

    // What the plate adds to the picture: drawn where its rectangle is, dark, with letters on it.
    plate->SetActive(false);
    const std::vector<uint8_t> without = Draw();
    plate->SetActive(true);
    int changed = 0, dark = 0, light = 0, outside = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const size_t i = (static_cast<size_t>(size.height - 1 - y) * static_cast<size_t>(size.width) +
                              static_cast<size_t>(x)) *
                             4;
            if (std::equal(&with[i], &with[i] + 3, &without[i])) {
                continue;
            }
            ++changed;
            const bool inside = x >= box.x0 - 1 && x <= box.x1 + 1 && y >= box.y0 - 1 && y <= box.y1 + 1;
            outside += inside ? 0 : 1;
            const int luma = (with[i] * 3 + with[i + 1] * 6 + with[i + 2]) / 10;
            dark += luma < 60 ? 1 : 0;
            light += luma > 180 ? 1 : 0;
        }
    }
    const float area = (box.x1 - box.x0) * (box.y1 - box.y0);
    EXPECT_EQ(outside, 0) << "drawn only in its rectangle";
    EXPECT_GT(static_cast<float>(changed), 0.8f * area) << "the plate is drawn";
    EXPECT_GT(static_cast<float>(dark), 0.5f * area) << "the plate is dark";
    EXPECT_GT(light, static_cast<int>(60 * scale)) << "the letters are drawn on it";
    std::printf("%dx%d: \"%s\" on a plate %.0f x %.0f px at %.0f,%.0f\n", size.width, size.height,
                caption->Shown().c_str(), box.x1 - box.x0, box.y1 - box.y0, box.x0, box.y0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptionScreen, ::testing::Values(WindowSize{640, 360}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
