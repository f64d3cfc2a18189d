// The batting screen in the running game: started as the executable starts it, with an
// off-screen window, the match's HUD carries the meters and the tap panel, the skill controller
// the staged loading made reports the ratings after every ball, and what the meters show is drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/play_control_types.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "screens/ingame/panels/skill_ui.h"
#include "toss_hand.h"

namespace {

namespace fs = std::filesystem;
using GameConsts::CricketerType;

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    bool Grab() { return engine::render::ReadPixels(rgba, width, height); }
    // Screen point, origin at the lower left like the UI's.
    Rgb At(int x, int y) const {
        const int row = std::clamp(height - 1 - y, 0, height - 1);
        const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
};

void ExpectNear(const Rgb& p, int r, int g, int b, const char* what) {
    EXPECT_NEAR(p.r, r, 40) << what;
    EXPECT_NEAR(p.g, g, 40) << what;
    EXPECT_NEAR(p.b, b, 40) << what;
}

// Listens again every frame: a scene change empties the bus.
class Witness {
public:
    void Listen() {
        EventManager& bus = EventManager::Instance();
        subs = bus.Subscribe<&Witness::OnSkill, &Witness::OnJoystick>(this);
    }
    std::vector<GameEvents::InGameEvents::SkillUpdateEvent> skills;
    std::vector<GameEvents::InGameEvents::BattingJoystickEvent> taps;

private:
    void OnSkill(GameEvents::InGameEvents::SkillUpdateEvent& e) { skills.push_back(e); }
    void OnJoystick(GameEvents::InGameEvents::BattingJoystickEvent& e) { taps.push_back(e); }
    EventManager::Subscriptions subs;
};

TEST(BattingScreen, TheRunningMatchReportsSkillsAndDrawsTheMetersAndLabels) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("cricket-batting-screen-" + std::to_string(::getpid()));
    const fs::path picture = dataDir / "batting_screen.png";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    engine::CapturingLogSink log;
    Witness witness;
    Picture shot;
    bool drawn = false;
    bool windowOpen = false;
    int reportsAtPicture = 0;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(11);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.offscreen = true;
        window.audio = false;
        window.vsync = false;
        // The window opens only for the picture: drawing every frame of the balls before it, on
        // the software renderer, would take minutes and prove nothing the picture does not.

        int stage = 0;
        const int start = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [&] {
            witness.Listen();
            engine::GameObject* meter = engine::GameObject::Find("BattingMeter");
            // A few balls into the match: show a perfect stroke as the batting system grades it.
            if (stage == 0 && meter != nullptr && witness.skills.size() >= 9) {
                // Stand-ins for the actors (not built yet) and the broadcast camera.
                const char* roles[] = {"Batsman", "Runner", "Bowler"};
                const engine::Vector3 at[] = {{0.1f, 0.5f, 2.6f}, {-1.6f, 0.5f, -2.6f}, {1.2f, 0.5f, -4.5f}};
                for (int i = 0; i < 3; ++i) {
                    engine::GameObject::Create(roles[i])->transform()->SetPosition(at[i]);
                }
                engine::GameObject* cam = engine::GameObject::Create("MainCamera");
                cam->SetTag("MainCamera");
                cam->transform()->SetPosition(engine::Vector3(0, 1.6f, 9));
                cam->transform()->LookAt(engine::Vector3(0, 0.4f, 0));
                cam->AddComponent<engine::Camera>();
                Utils::EventAsync(GameEvents::PlayersLoaded({}));
                windowOpen =
                    engine::render::StartWindowIfPossible(window) == engine::render::WindowMode::Offscreen;
                stage = 1;
            }
            if (stage >= 1 && stage < 4) {
                GameEvents::FSMSubStateEvent marker(static_cast<int>(GameConsts::InGameStateType::GamePlay));
                marker.subState = static_cast<int>(GameConsts::GamePlayStateType::MarkerPlacement);
                Utils::EventAsync(marker);
                Utils::EventAsync(GameEvents::MarkerPlacementEvent());
                GameEvents::TimingEvent perfect;
                perfect.shotTiming = GameConsts::ShotTiming::PERFECT;
                perfect.timeDiff = 0.02f;
                perfect.stroke = 1.0f;
                Utils::EventAsync(perfect);
                Utils::EventAsync(GameEvents::InGameEvents::ClassicControlsEvent(true));
                Utils::EventAsync(GameEvents::TAPEvent());
            }
        });
        // He plays the toss and picks his scheme on their screens.
        game_tests::TossHand toss("", true);
        const int end = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
            toss.Frame();
            if (stage >= 1 && stage < 4 && ++stage == 4) {
                drawn = shot.Grab() && engine::render::SaveScreenshot(picture.string());
                reportsAtPicture = static_cast<int>(witness.skills.size());
                engine::Application::Quit();
            }
        });
        cricket::Options options;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = 1;
        // The person bats (the stand-in taps below are his): the meters are drawn only through
        // an innings he bats.
        options.control = cricket::Options::Control::Bat;
        ASSERT_TRUE(cricket::StartGame(options));
        app.Run(40000, false);
        engine::Application::RemoveFrameCallback(start);
        engine::Application::RemoveFrameCallback(end);
        engine::render::StopWindow();
        cricket::StopGame();
    }
    EventManager::Instance().Release();

    ASSERT_TRUE(windowOpen) << "the off-screen window did not open";
    ASSERT_TRUE(drawn) << "the match never reached the picture";
    // Batsman, runner, bowler after every ball, whole numbers.
    ASSERT_GE(reportsAtPicture, 9);
    EXPECT_EQ(witness.skills[0].cricketerType, CricketerType::Batsman);
    EXPECT_EQ(witness.skills[1].cricketerType, CricketerType::Runner);
    EXPECT_EQ(witness.skills[2].cricketerType, CricketerType::Bowler);
    ASSERT_FALSE(witness.taps.empty()) << "a tap with classic controls sends the panel's choice";
    EXPECT_EQ(witness.taps.back().Swipe, GameConsts::SwipeDirection::Up);

    // The picture (1280 x 720): the meter stands in the bottom right corner, its centre 326 from
    // the right and 72 above the bottom, its slider 22 below that and its toggles 24 above.
    ASSERT_EQ(shot.width, 1280);
    const int meterX = 1280 - 326;
    const int sliderLeft = meterX - 290;
    ExpectNear(shot.At(sliderLeft + static_cast<int>(0.57f * 580), 50), 0xF2, 0xF2, 0xF2,
               "the handle at 0.57");
    ExpectNear(shot.At(sliderLeft + 10, 50), 0xC0, 0x39, 0x2B, "the late segment at the left end");
    ExpectNear(shot.At(sliderLeft + 570, 50), 0x2E, 0x86, 0xC1, "the early segment at the right end");
    ExpectNear(shot.At(meterX - 60, 96), 0x27, 0xAE, 0x60, "the perfect toggle lit");
    ExpectNear(shot.At(meterX + 140, 96), 0x2A, 0x36, 0x44, "the early toggle dark");
    ExpectNear(shot.At(1210 - 18, 360), 0x27, 0xAE, 0x60, "the timing meter's perfect zone");
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }
    if (::testing::Test::HasFailure()) {
        std::fprintf(stderr, "picture kept at %s\n", picture.c_str());
    } else if (std::getenv("CRICKET_KEEP_PICTURES") != nullptr) {
        std::fprintf(stderr, "picture kept at %s\n", picture.c_str());
    } else {
        fs::remove_all(dataDir);
    }
}

}  // namespace
