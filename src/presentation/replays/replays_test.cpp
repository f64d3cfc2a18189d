// The replays against a scripted delivery: the recorded pose shown for the picture and the live
// one given back exactly, the markers and time scales of a four's replay, the objects held still
// while it plays, and the kinds that play nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ball/records/player_action_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/bus/event_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "presentation/replay_events.h"
#include "presentation/replays/replay_controller.h"
#include "presentation/replays/replay_player.h"

namespace {

using engine::Vector3;
using Presentation::ReplayFrame;
using Presentation::ReplayKind;
using Presentation::Replays::ReplayController;
namespace IGE = GameEvents::InGameEvents;

constexpr float kStep = 1.0f / 60.0f;

// Stands for what flies the ball in the match.
class Flight : public engine::Behaviour {};

class Replays : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Time::SetTimeScale(1);
        // Heard after the controller: the time scale a marker leaves.
        controller.Initialize();
        // The picture a window would draw.
        controller.player().SetPictured(true);
        heard += EventManager::Instance().Subscribe<GameEvents::GameStateCompleted>(
            [this](GameEvents::GameStateCompleted&) { ++completions; });
        heard += EventManager::Instance().Subscribe<IGE::ReplayTriggerHitEvent>(
            [this](IGE::ReplayTriggerHitEvent& e) {
                markers.push_back(static_cast<ReplayFrame>(e.frameType));
                scales.push_back(engine::Time::timeScale());
            });
    }
    void TearDown() override {
        controller.Release();
        heard.Reset();
        app.reset();
        engine::Time::SetTimeScale(1);
        EventManager::Instance().Release();
    }
    // Frames as the game runs them: the bus drained, the controller updated, then the engine's
    // phases (the recording late in the step, the picture's hooks at the draw).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            EventManager::Instance().Update();
            controller.Update();
            app->RunFrames(1, kStep);
        }
    }
    // A delivery: the run-up, the release and a hit, the ball moving one unit a second
    // down the pitch from the bowler's hand and on after the hit. The bowler's run is announced
    // after the flow's sub-state for it, or (`runFirst`, as the taps send him in) just before it.
    void Deliver(engine::Transform* ball, bool runFirst = false) {
        EventManager::Instance().TriggerEvent(GameEvents::FSMSubStateEvent(6));
        GameEvents::FSMSubStateEvent run(static_cast<int>(GameConsts::InGameStateType::GamePlay));
        run.subState = 4;
        if (runFirst) {
            EventManager::Instance().TriggerEvent(GameEvents::BowlerRunStartedEvent());
        }
        EventManager::Instance().TriggerEvent(run);
        if (!runFirst) {
            EventManager::Instance().TriggerEvent(GameEvents::BowlerRunStartedEvent());
        }
        auto move = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                ball->SetPosition(ball->position() + Vector3(0, 0, kStep));
                Frames(1);
            }
        };
        move(30);
        EventManager::Instance().TriggerEvent(GameEvents::BowlerRunCompletedEvent());
        move(30);
        EventManager::Instance().TriggerEvent(GameEvents::Ball::BallReleaseEvent());
        move(30);
        EventManager::Instance().TriggerEvent(GameEvents::BatHitEvent());
        move(30);
        EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
            GameConsts::InGameStateType::GamePlay, nullptr, GameConsts::StateOperation::Exit));
    }

    std::unique_ptr<engine::Application> app;
    ReplayController controller;
    EventManager::Subscriptions heard;
    int completions = 0;
    std::vector<ReplayFrame> markers;
    std::vector<float> scales;
};

// The ball back in the bowler's hand when its replay is drawn, and announced before him: the
// picture still has it where the replay does, the hand posed first, and the live pose of both
// comes back after the picture.
TEST_F(Replays, ABallBackInTheHandIsDrawnWhereItsReplayHasIt) {
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    engine::GameObject* bowler = engine::GameObject::Create("Bowler");
    engine::GameObject* hand = engine::GameObject::Create("Hand", bowler->transform());
    hand->transform()->SetLocalPosition({0.5f, 1, 0});
    Presentation::Replays::ReplayPlayer player;
    player.AddObject(ball->transform());
    player.AddObject(bowler->transform());
    player.StartRecording(true);
    std::vector<Vector3> flown;
    for (int i = 0; i < 30; ++i) {
        bowler->transform()->SetPosition({0, 0, -5.0f + 0.1f * static_cast<float>(i)});
        ball->transform()->SetPosition({0.2f, 1, 0.3f * static_cast<float>(i)});
        // The recording takes the frame's step at its end.
        app->RunFrames(1, kStep);
        flown.push_back(ball->transform()->position());
        player.Update();
    }
    player.StartRecording(false);
    // Live, the ball waits in the hand of a bowler gone back to his mark.
    bowler->transform()->SetPosition({3, 0, -12});
    ball->transform()->SetParent(hand->transform(), false);
    ball->transform()->SetLocalPosition(Vector3::zero);
    const Vector3 liveBall = ball->transform()->position();
    player.PlaySequence(0, player.RecordedLength(), 1);
    for (int i = 0; i < 20; ++i) {
        app->RunFrames(1, kStep);
        player.Update();
    }
    ASSERT_TRUE(player.Playing());
    player.Draw(true);
    Vector3 replayed;
    const auto& objects = player.Objects();
    ASSERT_TRUE(objects[0]->WorldPositionAt(player.StepAt(player.Shown()), replayed));
    EXPECT_LT((ball->transform()->position() - replayed).magnitude(), 1e-4f);
    EXPECT_LT((replayed - flown[20]).magnitude(), 0.31f) << "the ball twenty steps into its flight";
    EXPECT_LT(bowler->transform()->position().z, -2.9f);
    player.Draw(false);
    EXPECT_LT((ball->transform()->position() - liveBall).magnitude(), 1e-5f);
    EXPECT_EQ(bowler->transform()->position(), Vector3(3, 0, -12));
    player.Halt();
}

// A four's replay: from the bowler's start to the end of the recording, at time scale 1, 0.5
// from the end of the run-up and 1 again from the release; the ball held still and shown only
// for the picture; then normal speed and the state completed once.
// Whether the bowler's run is announced before the flow's sub-state for it.
class FoursReplay : public Replays, public ::testing::WithParamInterface<bool> {};

TEST_P(FoursReplay, PlaysTheRecordingFromTheRunUpWithItsTimeScalesAndCompletesTheState) {
    engine::GameObject* ballObject = engine::GameObject::Create("Ball");
    auto* ball = ballObject->AddComponent<Flight>();
    controller.AddBall(ballObject->transform(), ball);
    Deliver(ballObject->transform(), GetParam());
    const Vector3 dead = ballObject->transform()->position();
    ASSERT_NEAR(dead.z, 2.0f, 1e-3f);

    EventManager::Instance().QueueEvent(
        IGE::InitiateReplayEvent(static_cast<int>(ReplayKind::Four), 1, false));
    Frames(1);
    ASSERT_TRUE(controller.player().Playing());
    EXPECT_FALSE(ball->enabled()) << "what moves the ball rests while the replay plays";
    // Where the picture finds the ball: at the draw, between the replay's hooks.
    std::vector<float> drawnAt;
    const int draw = engine::Application::AddFrameCallback(
        engine::FramePhase::Render, [&] { drawnAt.push_back(ballObject->transform()->position().z); });
    std::vector<float> shown;
    for (int i = 0; i < 400 && controller.player().Playing(); ++i) {
        shown.push_back(controller.player().Shown());
        // The match never sees the replayed ball: between the pictures it lies where it died.
        EXPECT_EQ(ballObject->transform()->position(), dead);
        Frames(1);
    }
    engine::Application::RemoveFrameCallback(draw);
    ASSERT_FALSE(controller.player().Playing());
    ASSERT_GT(drawnAt.size(), 100u);
    EXPECT_NEAR(drawnAt.front(), 0.0f, 0.1f) << "the replay opens at the bowler's start";
    EXPECT_NEAR(drawnAt[drawnAt.size() / 2], shown[shown.size() / 2], 0.05f) << "it shows the walk's moment";
    EXPECT_TRUE(std::is_sorted(drawnAt.begin(), drawnAt.end() - 1)) << "the ball goes on down the pitch";
    EXPECT_EQ(markers, (std::vector<ReplayFrame>{ReplayFrame::BowlerStart, ReplayFrame::BowlerRunComplete,
                                                 ReplayFrame::BallRelease, ReplayFrame::BatHit}));
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 0.5f, 1.0f, 1.0f}));
    // 0.5 s at time scale 0.5 take a second of frames: 30 + 60 + 30 + 30 steps.
    EXPECT_NEAR(static_cast<float>(shown.size()), 150.0f, 2.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(ball->enabled());
    EXPECT_EQ(ballObject->transform()->position(), dead);
    Frames(1);
    EXPECT_EQ(completions, 1);
    // The camera's stand-in was where the replay showed the ball.
    engine::GameObject* standIn = engine::GameObject::Find("ReplayBallStandIn");
    ASSERT_NE(standIn, nullptr);
    EXPECT_NEAR(standIn->transform()->position().z, dead.z, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(RunAnnounced, FoursReplay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "BeforeItsSubState" : "AfterItsSubState";
                         });

// A replay gives back the pace the match had when it began, not normal speed: a match slowed to
// half speed, with the replay left alone or paused part way and resumed, is at half speed again
// once the replay ends.
TEST_F(Replays, AReplaysEndGivesBackThePaceItFound) {
    engine::GameObject* ballObject = engine::GameObject::Create("Ball");
    controller.AddBall(ballObject->transform(), ballObject->AddComponent<Flight>());
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused and resumed" : "left alone");
        engine::Time::SetTimeScale(1);
        Deliver(ballObject->transform());
        engine::Time::SetTimeScale(0.5f);
        EventManager::Instance().QueueEvent(
            IGE::InitiateReplayEvent(static_cast<int>(ReplayKind::Four), 1, false));
        Frames(1);
        ASSERT_TRUE(controller.player().Playing());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the replay plays at its own pace";
        if (paused) {
            Frames(40);
            const float scale = engine::Time::timeScale();
            engine::Time::SetTimeScale(0);
            // The step under way still ends at the pace it began.
            Frames(1);
            const float shown = controller.player().Shown();
            Frames(30);
            EXPECT_EQ(controller.player().Shown(), shown) << "a paused replay stands still";
            engine::Time::SetTimeScale(scale);
        }
        for (int i = 0; i < 400 && controller.player().Playing(); ++i) {
            Frames(1);
        }
        ASSERT_FALSE(controller.player().Playing());
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    }
}

// A replay skipped part way ends at once: in the replay state (a four's) or, for a run-out's,
// wherever it plays. The objects are the live ones again and move on, the pace the match had is
// back, and the state completes once; a skip after the end completes nothing more.
TEST_F(Replays, ASkippedReplayEndsAtOnceAndGivesTheMatchBack) {
    engine::GameObject* ballObject = engine::GameObject::Create("Ball");
    auto* ball = ballObject->AddComponent<Flight>();
    controller.AddBall(ballObject->transform(), ball);
    struct Case {
        ReplayKind kind;
        GameConsts::InGameStateType state;
    };
    for (const Case& c : {Case{ReplayKind::Four, GameConsts::InGameStateType::Replay},
                          Case{ReplayKind::Runout, GameConsts::InGameStateType::Replay},
                          Case{ReplayKind::Runout, GameConsts::InGameStateType::LBWReplayGameState}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        completions = 0;
        engine::Time::SetTimeScale(1);
        Deliver(ballObject->transform());
        const Vector3 dead = ballObject->transform()->position();
        engine::Time::SetTimeScale(0.5f);
        EventManager::Instance().TriggerEvent(
            GameEvents::InGameStateEvent(c.state, nullptr, GameConsts::StateOperation::Enter));
        EventManager::Instance().QueueEvent(IGE::InitiateReplayEvent(static_cast<int>(c.kind), 1, false));
        Frames(40);
        ASSERT_TRUE(controller.player().Playing());
        ASSERT_FALSE(ball->enabled());
        EventManager::Instance().TriggerEvent(GameEvents::SkipCutsceneEvent(false, true));
        EXPECT_FALSE(controller.player().Playing()) << "the skip ends the replay at once";
        EXPECT_TRUE(ball->enabled());
        EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the pace it found";
        EXPECT_EQ(ballObject->transform()->position(), dead);
        Frames(1);
        EXPECT_EQ(completions, 1);
        // The picture is the live match again, and the ball moves on from where it lay.
        ballObject->transform()->SetPosition(dead + Vector3(1, 0, 0));
        std::vector<float> drawnAt;
        const int draw = engine::Application::AddFrameCallback(
            engine::FramePhase::Render, [&] { drawnAt.push_back(ballObject->transform()->position().x); });
        Frames(3);
        engine::Application::RemoveFrameCallback(draw);
        EXPECT_EQ(drawnAt, (std::vector<float>(3, dead.x + 1)));
        EventManager::Instance().TriggerEvent(GameEvents::SkipCutsceneEvent(false, true));
        Frames(2);
        EXPECT_EQ(completions, 1) << "a skip with no replay playing completes no other state";
    }
}

// A dot ball plays nothing, and after a pad hit in line every replay is the LBW review's, which
// plays nothing here either: the state completes at once.
TEST_F(Replays, KindsWithoutPlaybackCompleteTheStateAtOnce) {
    engine::GameObject* ballObject = engine::GameObject::Create("Ball");
    controller.AddBall(ballObject->transform(), ballObject->AddComponent<Flight>());
    struct Case {
        bool padHit;
        ReplayKind asked;
        ReplayKind played;
    };
    for (const Case& c : {Case{false, ReplayKind::DotBall, ReplayKind::DotBall},
                          Case{true, ReplayKind::Four, ReplayKind::LBW}}) {
        completions = 0;
        engine::Time::SetTimeScale(1);
        Deliver(ballObject->transform());
        // What plays nothing leaves the match's pace alone.
        engine::Time::SetTimeScale(0.5f);
        if (c.padHit) {
            EventManager::Instance().TriggerEvent(IGE::LbwEvent(true));
        }
        EventManager::Instance().QueueEvent(IGE::InitiateReplayEvent(static_cast<int>(c.asked), 0, false));
        Frames(2);
        EXPECT_EQ(controller.replayType, c.played);
        EXPECT_FALSE(controller.player().Playing());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    }
}

// The LBW review's view plays the delivery up to the pad and ends when that replay ends: at the
// replay camera's last shot, or at the end of the recording.
// The view's cricketers go on under its replay, as they did while it ran on a timer of its own:
// resting them there put a later stroke a step behind its ball.
TEST_F(Replays, TheLbwViewEndsWhenItsReplayEnds) {
    engine::GameObject* ballObject = engine::GameObject::Create("Ball");
    auto* ball = ballObject->AddComponent<Flight>();
    controller.AddBall(ballObject->transform(), ball);
    for (const bool shotsEnd : {false, true}) {
        SCOPED_TRACE(shotsEnd ? "the shots end first" : "the recording ends first");
        completions = 0;
        Deliver(ballObject->transform());
        EventManager::Instance().TriggerEvent(IGE::LbwEvent(true));
        EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
            GameConsts::InGameStateType::LBWReplayGameState, nullptr, GameConsts::StateOperation::Enter));
        const int lbw = static_cast<int>(ReplayKind::LBW);
        EventManager::Instance().QueueEvent(IGE::InitiateReplayEvent(lbw, lbw, false));
        Frames(1);
        ASSERT_TRUE(controller.player().Playing());
        Frames(30);
        EXPECT_TRUE(controller.player().Playing());
        EXPECT_EQ(completions, 0) << "the view lasts while its replay plays";
        EXPECT_TRUE(ball->enabled()) << "what moves the ball goes on under the view";
        if (shotsEnd) {
            EventManager::Instance().TriggerEvent(IGE::ReplayCameraSequenceEnded());
        }
        int frames = 0;
        while (controller.player().Playing() && frames < 400) {
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(controller.player().Playing());
        // Two seconds recorded, half a second played before.
        EXPECT_NEAR(frames, shotsEnd ? 0 : 89, 2) << "the recording plays from the run-up to its end";
        Frames(1);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
