// The batting and bowling mechanics as the game installs them at start-up: a seeded match
// played unattended, ball by ball, in which the per-ball switch takes every stroke from the real
// batting system and the striker plays it. The test stands in for what the game does not have
// yet: the ball controller's answer to "where is the ball", and the user's swipes when the user
// bats.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/batting/batting_system.h"
#include "ball/bowling/adaptive_ai_mode.h"
#include "ball/bowling/bowling_system.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/play_mechanics.h"
#include "ball/records/player_action_events.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/input_events.h"
#include "foundation/utils.h"
#include "game_start.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"

namespace {

namespace fs = std::filesystem;

struct Stroke {
    bool userBatting = false;
    GameConsts::SwipeDirection direction{};
    GameConsts::ShotTiming timing{};
    GameConsts::BattingAnimation animation{};
    GameConsts::ShotType shotType{};
    bool canReach = false;
};

class StandIn {
public:
    void Listen() {
        using S = StandIn;
        listening =
            EventManager::Instance()
                .Subscribe<&S::OnSession, &S::OnRelease, &S::OnPrediction, &S::OnAction, &S::OnBatHit>(this);
    }
    // After the delivery's path is known the user swipes; when the computer bats, the striker
    // reports his batting parameters himself and the switch asks for the computer's stroke. The
    // ball's owner answers the batting system's ball-state request.
    void Frame() {
        if (!predicted || acted) {
            return;
        }
        // The user swipes about as long before the ball arrives as the stroke takes.
        if (userBatting && engine::Time::time() - releaseTime < swipeAt) {
            return;
        }
        acted = true;
        if (userBatting) {
            static constexpr GameConsts::SwipeDirection kSwipes[] = {
                GameConsts::SwipeDirection::Up,    GameConsts::SwipeDirection::Upleft,
                GameConsts::SwipeDirection::Right, GameConsts::SwipeDirection::UpRight,
                GameConsts::SwipeDirection::Left,  GameConsts::SwipeDirection::Down};
            const auto dir = kSwipes[swipes++ % std::size(kSwipes)];
            Utils::EventAsync(
                GameEvents::SwipeEvent(dir, engine::Vector2(0, 0.3f), GameConsts::SwipeLength::Short));
        }
    }

    std::vector<Stroke> strokes;
    int batHits = 0;
    int deliveries = 0;
    int predictions = 0;
    int innings = 0;

private:
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
        userBatting = e.isUserTeamBatting;
        ++innings;
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        releaseTime = engine::Time::time();
        predicted = false;
        acted = false;
        ++deliveries;
    }
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
        if (e.ballState == GameConsts::BallState::Bowling && !predicted) {
            predicted = true;
            ++predictions;
            constexpr float kStrokeLead = 0.47f;
            swipeAt = 0;
            for (int i = 0; i < e.maxIndex && i < static_cast<int>(e.pathInfo.size()); ++i) {
                if (e.pathInfo[static_cast<size_t>(i)].position.z >= 2.2f) {
                    swipeAt = e.pathInfo[static_cast<size_t>(i)].time - kStrokeLead;
                    break;
                }
            }
        }
    }
    void OnAction(GameEvents::BatsmanActionEvent& e) {
        strokes.push_back(
            {userBatting, e.swipeDirection, e.timing, e.battingAnimation, e.shotType, e.canReach});
    }

    void OnBatHit(GameEvents::BatHitEvent&) { ++batHits; }

    bool userBatting = false;
    bool predicted = false;
    bool acted = false;
    int swipes = 0;
    float releaseTime = 0;
    float swipeAt = 0;
    EventManager::Subscriptions listening;
};

TEST(PlayMechanics, TheSwitchPlaysEveryStrokeOfASeededMatchThroughTheRealMechanics) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("cricket-play-mechanics-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    engine::CapturingLogSink log;
    StandIn standIn;
    bool finished = false;
    bool realMakers = false;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(31);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                 [&standIn] { standIn.Listen(); });
        const int act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd,
                                                              [&standIn] { standIn.Frame(); });
        cricket::Options options;
        options.headless = true;
        options.autoplay = true;
        options.mode = cricket::Options::Mode::Limited;
        options.overs = 1;
        options.ballByBall = true;
        ASSERT_TRUE(cricket::StartGame(options));
        // The makers the start-up installed are the real mechanics.
        const GameLogic::PlayMechanics& makers = GameLogic::PlayMechanics::Installed();
        ASSERT_TRUE(makers.makeBatting && makers.makeBowling && makers.makeAdaptiveAI);
        realMakers = dynamic_cast<GameLogic::BowlingSystem*>(makers.makeBowling().get()) != nullptr &&
                     dynamic_cast<GameLogic::AdaptiveAIMode*>(makers.makeAdaptiveAI().get()) != nullptr;
        app.Run(30000, false);
        for (const auto& c : GameManager::Instance()->AppControllers()) {
            if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                finished = autoplay->Finished();
            }
        }
        engine::Application::RemoveFrameCallback(listen);
        engine::Application::RemoveFrameCallback(act);
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
    EXPECT_TRUE(realMakers);
    ASSERT_TRUE(finished);
    EXPECT_EQ(standIn.innings, 2);
    // A chase can end in its first over.
    ASSERT_GE(standIn.deliveries, 7);
    ASSERT_EQ(standIn.predictions, standIn.deliveries);
    ASSERT_EQ(standIn.strokes.size(), static_cast<size_t>(standIn.deliveries)) << "one stroke a delivery";
    int user = 0;
    int computer = 0;
    for (size_t i = 0; i < standIn.strokes.size(); ++i) {
        const Stroke& s = standIn.strokes[i];
        std::printf("ball %2zu %-8s swipe %-9s %-8s animation %-10s grade %-13s reach %d\n", i + 1,
                    s.userBatting ? "user" : "computer",
                    std::string(GameConsts::EnumName(s.direction)).c_str(),
                    std::string(GameConsts::EnumName(s.shotType)).c_str(),
                    std::string(GameConsts::EnumName(s.animation)).c_str(),
                    std::string(GameConsts::EnumName(s.timing)).c_str(), s.canReach ? 1 : 0);
        EXPECT_NE(s.timing, GameConsts::ShotTiming::NONE) << "stroke " << i + 1 << " has no grade";
        EXPECT_NE(s.direction, GameConsts::SwipeDirection::None) << "stroke " << i + 1;
        (s.userBatting ? user : computer) += 1;
    }
    // Computer against computer: no innings is the user's.
    EXPECT_EQ(user, 0);
    EXPECT_GE(computer, 7);
    // The striker played the reachable strokes at their contact time.
    int reachable = 0;
    for (const Stroke& s : standIn.strokes) {
        reachable += s.canReach && s.animation != GameConsts::BattingAnimation::BallMiss ? 1 : 0;
    }
    EXPECT_GT(reachable, 0);
    // The ball is real now: one that meets the pad or the stumps before the bat is no bat hit.
    EXPECT_LE(standIn.batHits, reachable);
    EXPECT_GE(standIn.batHits, reachable - 2);
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }
}

}  // namespace
