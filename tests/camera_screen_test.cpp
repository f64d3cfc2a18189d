// The match as the cameras film it, through the real start-up with a real window (Xvfb): the
// bowler's run-up from behind him, a lofted stroke followed with the ball in the middle of the
// picture, a four's replay filmed by the replay camera, a fielder's throw in play; and the card of
// the windowed match, whose other replays are skipped, is the headless card, whose replays play
// through. Only the moments looked at are drawn: the frames between them go undrawn, the match
// going on in them as ever.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_events.h"
#include "ball/records/cricket_ball.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "presentation/cameras/third_person_camera.h"
#include "replay_skip.h"
#include "window_picture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr std::uint32_t kSeed = 1;
// Three overs a side: every one of forty seeds' matches this long had a four (of one-over matches,
// a quarter had none). The test finds it on whichever ball it comes.
constexpr int kOvers = 3;
// A fielder's throw while the batsmen run, on its first ball.
constexpr std::uint32_t kThrowSeed = 9;
constexpr int kThrowOvers = 1;
// Between the moments looked at the match runs at this many times its pace: it decides every
// ball at the fixed step whatever the time scale, so the card is the same.
constexpr float kFast = 8.0f;
// Each frame is this long, as with the game's --frames; looking for a moment, and otherwise.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongFrame = 1.0f / 12.0f;
constexpr float kFaster = 20.0f;

using game_tests::Picture;

// Where an object is drawn: the pixels that change when the same frame is drawn without it.
struct Drawn {
    engine::Vector2 centre;
    int pixels = 0;
};

Drawn Difference(const Picture& with, const Picture& without) {
    Drawn d;
    float sx = 0, sy = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const uint8_t* a = with.At(x, y);
            const uint8_t* b = without.At(x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24) {
                sx += static_cast<float>(x);
                sy += static_cast<float>(y);
                ++d.pixels;
            }
        }
    }
    if (d.pixels > 0) {
        d.centre = {sx / static_cast<float>(d.pixels), sy / static_cast<float>(d.pixels)};
    }
    return d;
}

class CameraScreen : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("cricket-camera-screen-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        EventManager::Instance().Release();
        // The wall clock the cameras count their delays on moves with the frames, not the machine.
        engine::Time::SetClock(&clock);
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(seed);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = "camera test";
        window.width = kWidth;
        window.height = kHeight;
        window.vsync = false;
        window.audio = false;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window)
            << "a display (Xvfb) is required";
        ASSERT_TRUE(cricket::StartGame(Options(overs)));
        // Nothing is looked at until a moment is: the frames go undrawn till then.
        engine::render::SetDrawing(false);
    }
    void TearDown() override {
        if (app) {
            engine::render::StopWindow();
            cricket::StopGame();
            app.reset();
        }
        EventManager::Instance().Release();
        fs::remove_all(dataDir);
    }
    static cricket::Options Options(int oversAnInnings) {
        cricket::Options options;
        options.autoplay = true;
        options.overs = oversAnInnings;
        options.brisk = true;
        return options;
    }
    void Keep(const std::string& name) {
        if (const char* dir = std::getenv("CRICKET_RENDER_PICTURES")) {
            engine::render::SaveScreenshot((fs::path(dir) / name).string());
        }
    }
    Picture Draw() {
        app->RunFrames(1, kFrame);
        Picture p;
        EXPECT_TRUE(engine::render::ReadPixels(p.rgba, p.width, p.height));
        return p;
    }
    // Frames of `frame` seconds each until `moment`, at most `seconds` of frame time.
    bool RunUntil(const std::function<bool()>& moment, float seconds, float frame = kFrame) {
        return app->RunUntil(moment, seconds, frame);
    }
    // The picture now, and where `object` is drawn in it (the frame drawn again without it,
    // time standing still). The picture is kept as `name`, with the game time it shows.
    Drawn Look(engine::GameObject* object, const std::string& name) {
        const float scale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        engine::render::SetDrawing(true);
        const Picture with = Draw();
        Keep(name);
        std::printf("%s: game time %.2f s, frame %d, camera %s\n", name.c_str(),
                    static_cast<double>(engine::Time::time()), engine::Time::frameCount(),
                    engine::Camera::main() ? engine::Camera::main()->gameObject()->name().c_str() : "none");
        object->SetActive(false);
        const Drawn drawn = Difference(with, Draw());
        object->SetActive(true);
        engine::render::SetDrawing(false);
        engine::Time::SetTimeScale(scale);
        return drawn;
    }
    static const char* MainCameraName() {
        engine::Camera* c = engine::Camera::main();
        return c != nullptr ? c->gameObject()->name().c_str() : "";
    }

    // The broadcast pace between the moments looked at: a replay sets its own time scales and
    // leaves normal speed behind it.
    static void Pace(float scale) {
        if (std::string(MainCameraName()) != "ThirdPersonCamera") {
            engine::Time::SetTimeScale(scale);
        }
    }

    std::uint32_t seed = kSeed;
    int overs = kOvers;
    engine::ManualClock clock;
    std::unique_ptr<engine::Application> app;
    fs::path dataDir;
};

class CameraScreenThrow : public CameraScreen {
protected:
    CameraScreenThrow() {
        seed = kThrowSeed;
        overs = kThrowOvers;
    }
};

// The bowler's run-up filmed from just behind him; a lofted stroke followed with the ball inside
// the middle third of the picture; a four replayed with the replayed ball in the middle of the
// replay camera's picture, the stroke and the four on whichever balls the match has them; and the
// windowed match's card is the one the same seed prints headless.
TEST_F(CameraScreen, TheRunUpTheLoftedStrokeAndAFoursReplayAreFilmedAndTheCardIsTheHeadlessOne) {
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("World") != nullptr; }, 30.0f));
    GameLogic::AutoPlayController* autoplay = nullptr;
    for (const auto& c : GameManager::Instance()->AppControllers()) {
        if (auto* a = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
            autoplay = a;
        }
    }
    ASSERT_NE(autoplay, nullptr);
    // The first four's replay is watched through, on whichever ball it comes; every other replay
    // is skipped as it starts, as a person who has seen one does: played through at their own
    // slow pace they took most of the test's time, and the card below, against the headless card
    // whose replays all play through, shows the skips changed nothing of the match.
    game_tests::ReplaySkipper skipper;
    skipper.watches = static_cast<int>(Presentation::ReplayKind::Four);
    skipper.Attach();
    CricketBall* ball = nullptr;
    auto findBall = [&] {
        ball = engine::Object::FindObjectOfType<CricketBall>();
        return ball != nullptr;
    };
    engine::Time::SetTimeScale(kFast);
    ASSERT_TRUE(RunUntil(findBall, 600.0f));
    // In play: from the ball's release to its end.
    bool inPlay = false;
    int released = 0;
    EventManager::Subscriptions play;
    play += EventManager::Instance().Subscribe<GameEvents::Ball::BallReleaseEvent>(
        [&](GameEvents::Ball::BallReleaseEvent&) {
            inPlay = true;
            ++released;
        });
    play += EventManager::Instance().Subscribe<GameEvents::Ball::BallCompleted>(
        [&](GameEvents::Ball::BallCompleted&) { inPlay = false; });

    // The run-up: the bowler running in, the broadcast camera just behind him.
    engine::GameObject* bowler = nullptr;
    auto runningIn = [&] {
        bowler = engine::GameObject::Find("Bowler");
        if (bowler == nullptr || std::string(MainCameraName()) != "AutoCamera") {
            return false;
        }
        const Vector3 at = engine::Camera::main()->transform()->position();
        // Behind him and close: the run-up shot, not the high broadcast view.
        return at.z < bowler->transform()->position().z && at.z > -14.0f &&
               bowler->transform()->position().z > -6.0f;
    };
    ASSERT_TRUE(RunUntil(runningIn, 600.0f)) << "no run-up was filmed from behind the bowler";
    engine::Time::SetTimeScale(1.0f);
    {
        engine::GameObject* rig = bowler->FindChild("charRoot", true);
        ASSERT_NE(rig, nullptr);
        const Drawn drawn = Look(rig, "camera-run-up.png");
        EXPECT_GT(drawn.pixels, 400) << "the bowler fills the run-up shot";
        EXPECT_GT(drawn.centre.y, kHeight * 0.1f);
        EXPECT_LT(std::abs(drawn.centre.x - kWidth * 0.5f), kWidth * 0.3f) << "the bowler in the middle";
    }

    // From here the match runs at eight times its pace but for a struck ball still in play, which
    // runs at its own until the lofted stroke has been looked at: the ball-following camera takes
    // up the ball after a delay on the wall clock, and at eight times the pace the ball was down
    // before the camera turned. A replay sets its own time scales.
    bool loftedSeen = false;
    bool fourSeen = false;
    auto pace = [&] {
        if (std::string(MainCameraName()) == "ThirdPersonCamera") {
            return;
        }
        const bool struck =
            !loftedSeen && inPlay && findBall() && ball->CurrentBallState() == GameConsts::BallState::BatHit;
        engine::Time::SetTimeScale(struck ? 1.0f : kFast);
    };
    // A lofted stroke: the ball high in the air, the ball-following camera on it.
    engine::GameObject* body = nullptr;
    auto lofted = [&] {
        body = engine::GameObject::Find("BallView");
        return inPlay && findBall() && ball->CurrentBallState() == GameConsts::BallState::BatHit &&
               body != nullptr && ball->transform()->position().y > 1.2f &&
               std::string(MainCameraName()) == "FreeCamera";
    };
    // The stroke's step of a four's replay, the ball past the inner circle: from there the camera
    // turns to it.
    engine::GameObject* standIn = nullptr;
    Presentation::ThirdPersonCamera* replay = nullptr;
    auto replayed = [&] {
        engine::GameObject* camera = engine::GameObject::Find("ThirdPersonCamera");
        replay = camera != nullptr ? camera->GetComponent<Presentation::ThirdPersonCamera>() : nullptr;
        standIn = engine::GameObject::Find("ReplayBallStandIn");
        return replay != nullptr && standIn != nullptr &&
               std::string(MainCameraName()) == "ThirdPersonCamera" &&
               replay->replayType == Presentation::ReplayKind::Four &&
               replay->currentReplayCamStateIndex == 2 && replay->ballCrossedInnerCircle;
    };
    while (!loftedSeen || !fourSeen) {
        ASSERT_TRUE(RunUntil(
            [&] {
                pace();
                return (!loftedSeen && lofted()) || (!fourSeen && replayed()) || autoplay->Finished();
            },
            6000.0f))
            << "the match stopped";
        ASSERT_FALSE(autoplay->Finished())
            << "the match ended with " << (loftedSeen ? "" : "no lofted stroke ")
            << (fourSeen ? "" : "no four ") << "looked at";
        if (!fourSeen && replayed()) {
            fourSeen = true;
            // The four's replay: the replay camera on the ball as it runs away to the boundary,
            // the ball drawn where the replay has it, not where the live ball lies.
            // The match ball, not one of the statistics' copies of it.
            engine::GameObject* matchBall = engine::GameObject::Find("Ball");
            ASSERT_NE(matchBall, nullptr);
            const Vector3 shown = standIn->transform()->position();
            EXPECT_GT((matchBall->transform()->position() - shown).magnitude(), 1.0f)
                << "the live ball lies where the replayed one is";
            engine::GameObject* replayedBody = matchBall->FindChild("BallView", true);
            ASSERT_NE(replayedBody, nullptr);
            // The ball alone: its trail, which goes with it when it is hidden, would draw the
            // measured centre back along the ball's last third of a second.
            engine::GameObject* trail = matchBall->FindChild("BallTrail", true);
            if (trail != nullptr) {
                trail->SetActive(false);
            }
            const Drawn drawn = Look(replayedBody, "camera-replay-four.png");
            if (trail != nullptr) {
                trail->SetActive(true);
            }
            EXPECT_STREQ(MainCameraName(), "ThirdPersonCamera");
            std::printf("  the replayed ball at (%.2f, %.2f, %.2f), drawn on %d pixels\n",
                        static_cast<double>(shown.x), static_cast<double>(shown.y),
                        static_cast<double>(shown.z), drawn.pixels);
            // Drawn where the replay has it, which the camera is turned to (the ball's mesh sits a
            // few centimetres off the ball's centre, some pixels this close).
            const Vector3 at = engine::Camera::main()->WorldToScreenPoint(shown);
            EXPECT_GE(drawn.pixels, 7) << "the replayed ball is drawn";
            EXPECT_LT((drawn.centre - engine::Vector2(at.x, at.y)).magnitude(), 30.0f)
                << "the ball is drawn where the replay has it";
            for (const auto& [where, size, axis] :
                 {std::tuple{drawn.centre.x, kWidth, "across"}, std::tuple{drawn.centre.y, kHeight, "up"}}) {
                EXPECT_GT(where, size * 0.1f) << "the replayed ball in the picture " << axis;
                EXPECT_LT(where, size * 0.9f) << "the replayed ball in the picture " << axis;
            }
            skipper.watches = -1;

            // The match goes on past the replay: the next ball is bowled, the replay having given
            // back the pace the match had before it.
            const int bowled = released;
            ASSERT_TRUE(RunUntil([&] { return released > bowled || autoplay->Finished(); }, 600.0f))
                << "the next ball was never bowled after the replay";
            if (!autoplay->Finished()) {
                EXPECT_FLOAT_EQ(engine::Time::timeScale(), kFast) << "the replay gave back another pace";
            }
            continue;
        }
        // The lofted stroke, a few frames on at the match's own pace: the camera stays on it.
        engine::Time::SetTimeScale(1.0f);
        app->RunFrames(6, kFrame);
        ASSERT_TRUE(lofted()) << "the ball came down at once";
        loftedSeen = true;
        const Drawn drawn = Look(body, "camera-lofted-stroke.png");
        EXPECT_GE(drawn.pixels, 7) << "the ball is drawn";
        for (const auto& [at, size, axis] :
             {std::tuple{drawn.centre.x, kWidth, "across"}, std::tuple{drawn.centre.y, kHeight, "up"}}) {
            EXPECT_GT(at, size / 3.0f) << "the ball in the middle third " << axis;
            EXPECT_LT(at, size * 2.0f / 3.0f) << "the ball in the middle third " << axis;
        }
    }

    // The rest of the match at speed, and its card against the headless one.
    ASSERT_TRUE(RunUntil(
        [&] {
            Pace(kFaster);
            return autoplay->Finished();
        },
        20000.0f, kLongFrame))
        << "the match did not finish";
    play.Reset();
    // The headless match below plays its replays through.
    skipper.Detach();
    std::printf("replays skipped %d\n", skipper.skips);
    const std::string windowed = autoplay->PrintedReport();
    engine::render::StopWindow();
    cricket::StopGame();
    app.reset();
    std::string headless;
    const game_tests::HeadlessRun run = game_tests::PlayHeadless(
        "camera-card", kSeed, Options(kOvers), 2000000, [] {},
        [&headless] {
            for (const auto& c : GameManager::Instance()->AppControllers()) {
                if (auto* a = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                    headless = a->PrintedReport();
                }
            }
        });
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(windowed.empty());
    EXPECT_EQ(windowed, headless) << "the windowed card differs from the headless card";
}

// A fielder's throw while the batsmen run, the ball still in play, filmed with the thrower in
// the picture.
TEST_F(CameraScreenThrow, AFieldersThrowInPlayIsFilmed) {
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("World") != nullptr; }, 30.0f));
    CricketBall* ball = nullptr;
    auto findBall = [&] {
        ball = engine::Object::FindObjectOfType<CricketBall>();
        return ball != nullptr;
    };
    engine::Time::SetTimeScale(kFast);
    ASSERT_TRUE(RunUntil(findBall, 600.0f));
    // In play: released and not yet completed.
    bool inPlay = false;
    EventManager::Subscriptions play;
    play += EventManager::Instance().Subscribe<GameEvents::Ball::BallReleaseEvent>(
        [&](GameEvents::Ball::BallReleaseEvent&) { inPlay = true; });
    play += EventManager::Instance().Subscribe<GameEvents::Ball::BallCompleted>(
        [&](GameEvents::Ball::BallCompleted&) { inPlay = false; });
    engine::Time::SetTimeScale(kFast);
    Vector3 from;
    auto thrown = [&] {
        // A throw in play, the ball-following camera on it.
        if (!inPlay || !findBall() || ball->CurrentBallState() != GameConsts::BallState::Throw ||
            std::string(MainCameraName()) != "FreeCamera") {
            return false;
        }
        from = ball->transform()->position();
        return true;
    };
    ASSERT_TRUE(RunUntil(thrown, 3000.0f)) << "no throw in play";
    engine::Time::SetTimeScale(1.0f);
    app->RunFrames(6, kFrame);
    EXPECT_TRUE(inPlay) << "the ball is still in play";
    {
        // The thrower: the fielder nearest where the ball left the hand.
        engine::GameObject* thrower = nullptr;
        float best = 1e9f;
        for (int i = 1; i <= 9; ++i) {
            engine::GameObject* f = engine::GameObject::Find("Fielder" + std::to_string(i));
            if (f != nullptr && (f->transform()->position() - from).magnitude() < best) {
                best = (f->transform()->position() - from).magnitude();
                thrower = f;
            }
        }
        if (engine::GameObject* keeper = engine::GameObject::Find("Keeper");
            keeper != nullptr && (keeper->transform()->position() - from).magnitude() < best) {
            thrower = keeper;
        }
        ASSERT_NE(thrower, nullptr);
        engine::GameObject* rig = thrower->FindChild("charRoot", true);
        ASSERT_NE(rig, nullptr);
        EXPECT_STREQ(MainCameraName(), "FreeCamera");
        const Drawn fielder = Look(rig, "camera-throw.png");
        EXPECT_GT(fielder.pixels, 20) << "the thrower " << thrower->name() << " is in the picture";
    }
}

}  // namespace
