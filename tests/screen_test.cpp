// The match as the window shows it, through the real start-up with a real window (Xvfb): a
// seeded ball-by-ball match is stopped mid-delivery and its picture checked where the broadcast
// camera projects the ball and the stumps; the score line follows the scoring and the ends
// change with the overs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ball/records/cricket_ball.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/graphic.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Picture {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // Screen point, origin lower left like the camera's screen points.
    const uint8_t* At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(height - 1 - y, 0, height - 1);
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    // The centre of the pixels near `p` that `match`, and how many there were.
    template <class F>
    std::pair<engine::Vector2, int> Centroid(const Vector3& p, int radius, F match) const {
        float sx = 0, sy = 0;
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = static_cast<int>(std::lround(p.x)) + dx;
                const int y = static_cast<int>(std::lround(p.y)) + dy;
                if (match(At(x, y))) {
                    sx += static_cast<float>(x);
                    sy += static_cast<float>(y);
                    ++n;
                }
            }
        }
        return {
            n ? engine::Vector2(sx / static_cast<float>(n), sy / static_cast<float>(n)) : engine::Vector2(),
            n};
    }
};

bool BallRed(const uint8_t* p) {
    return p[0] > 90 && p[1] < 60 && p[2] < 60;
}
bool StumpWood(const uint8_t* p) {
    // Cream: red and green high, blue clearly lower (the pitch is darker, the chalk whiter).
    return p[0] > 170 && p[1] > 155 && p[2] > 90 && p[2] < 175 && p[0] - p[2] > 45;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("cricket-screen-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(5);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = "screen test";
        window.width = kWidth;
        window.height = kHeight;
        window.vsync = false;
        window.audio = false;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window)
            << "a display (Xvfb) is required";
        cricket::Options options;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = 2;
        ASSERT_TRUE(cricket::StartGame(options));
    }
    void TearDown() override {
        engine::render::StopWindow();
        cricket::StopGame();
        app.reset();
        EventManager::Instance().Release();
        fs::remove_all(dataDir);
    }
    void Keep(const char* name) {
        if (const char* dir = std::getenv("CRICKET_RENDER_PICTURES")) {
            engine::render::SaveScreenshot((fs::path(dir) / name).string());
        }
    }

    std::unique_ptr<engine::Application> app;
    fs::path dataDir;
};

// Mid-delivery: the ball is drawn where the camera projects it, at least 3 pixels across, with
// its trail behind; both wickets stand where they are projected; the ground's many parts cost
// few draw calls.
TEST_F(ScreenTest, MidDeliveryTheBallAndStumpsAreDrawnWhereTheCameraProjectsThem) {
    CricketBall* ball = nullptr;
    auto midDelivery = [&] {
        ball = engine::Object::FindObjectOfType<CricketBall>();
        engine::GameObject* body = engine::GameObject::Find("BallView");
        if (!ball || !body || ball->CurrentBallState() != GameConsts::BallState::Bowling) {
            return false;
        }
        // Half-way down the pitch, in the air.
        const Vector3 at = body->transform()->position();
        return at.z > -0.8f && at.z < 0.8f && at.y > 0.05f;
    };
    ASSERT_TRUE(app->RunUntil(midDelivery, 120.0f, 1.0f / 60.0f)) << "no delivery reached mid-pitch";
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    Picture pic;
    ASSERT_TRUE(engine::render::ReadPixels(pic.rgba, pic.width, pic.height));
    ASSERT_EQ(pic.width, kWidth);
    ASSERT_EQ(pic.height, kHeight);
    Keep("screen_mid_delivery.png");

    const Vector3 ballAt =
        camera->WorldToScreenPoint(engine::GameObject::Find("BallView")->transform()->position());
    auto [ballCentre, ballPixels] = pic.Centroid(ballAt, 8, BallRed);
    EXPECT_GE(ballPixels, 9) << "the ball is at least 3 pixels across";
    EXPECT_LT((ballCentre - engine::Vector2(ballAt.x, ballAt.y)).magnitude(), 4.0f)
        << "ball drawn at " << ballCentre.x << "," << ballCentre.y << ", projected at " << ballAt.x << ","
        << ballAt.y;

    for (const char* wicket : {"BatsmanWicket", "BowlerWicket"}) {
        engine::GameObject* middle = engine::GameObject::Find(wicket)->FindChild("MiddleStump");
        ASSERT_NE(middle, nullptr);
        const Vector3 at = camera->WorldToScreenPoint(middle->transform()->position());
        auto [centre, pixels] = pic.Centroid(at, 12, StumpWood);
        EXPECT_GE(pixels, 6) << wicket;
        EXPECT_LT(std::abs(centre.x - at.x), 4.0f)
            << wicket << " drawn at x " << centre.x << ", projected " << at.x;
    }
    const engine::render::FrameStats stats = engine::render::lastFrameStats();
    EXPECT_LE(stats.drawCalls * 2, stats.objectsDrawn)
        << "parts of one shape share a call: " << stats.drawCalls << " calls for " << stats.objectsDrawn;
}

// The score line says what the scoring says, and the boards turn round with each over.
TEST_F(ScreenTest, ScoreLineFollowsTheScoringAndTheEndsChangeWithTheOver) {
    engine::GameObject* line = nullptr;
    ASSERT_TRUE(app->RunUntil(
        [&] {
            line = engine::GameObject::Find("ScoreLine");
            return line != nullptr && line->FindChild("Text")->GetComponent<engine::ui::Text>()->text().find(
                                          "Over 0.1") != std::string::npos;
        },
        120.0f, 1.0f / 60.0f));
    auto* text = line->FindChild("Text")->GetComponent<engine::ui::Text>();
    EXPECT_NE(text->text().find("Last ball: "), std::string::npos) << text->text();
    engine::Transform* boards = engine::GameObject::Find("Boards")->transform();
    const float firstOver = boards->eulerAngles().y;
    ASSERT_TRUE(app->RunUntil([&] { return text->text().find("Over 1.1") != std::string::npos; }, 300.0f,
                              1.0f / 60.0f))
        << text->text();
    EXPECT_NEAR(std::abs(boards->eulerAngles().y - firstOver), 180.0f, 0.5f) << "the ends change";
}

}  // namespace
