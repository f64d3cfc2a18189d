// The match cameras against scripted match events: which camera films each moment, the replay
// camera's steps and time scale, the lens and viewport limits, the follow delay on the wall clock,
// the shake and the fade.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_physics_events.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/content_assets.h"
#include "match/core/command_creator.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "presentation/camera_events.h"
#include "presentation/cameras/auto_camera.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/camera_shake.h"
#include "presentation/cameras/fade_effect.h"
#include "presentation/cameras/free_camera.h"
#include "presentation/cameras/match_cameras.h"
#include "presentation/cameras/third_person_camera.h"

namespace {

using engine::Vector3;
using GameConsts::CameraStates;
using GameConsts::InGameStateType;
using Presentation::ReplayFrame;
using Presentation::ReplayKind;
using Shot = GameConsts::ReplayCameraState;
namespace IGE = GameEvents::InGameEvents;

std::string ReadBundleFile(const std::string& path) {
    std::ifstream in("content/bundles/" + path + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh engine and bus on a hand-turned wall clock, the content requests answered from the
// game's own content, and the match's cameras with their controller.
class Cameras : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        engine::Time::SetClock(&clock);
        engine::Time::SetTimeScale(1);
        content = EventManager::Instance().Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
                const std::string text = ReadBundleFile(e.assetRelativePath);
                if (text.empty()) {
                    e.callback(nullptr);
                    return;
                }
                auto asset = std::make_shared<Content::ScriptableObjectAsset>();
                asset->path = e.assetRelativePath;
                asset->bundleKey = e.assetBundleKey;
                asset->text = text;
                e.callback(asset);
            });
    }
    void TearDown() override {
        if (controller) {
            controller->Release();
        }
        controller.reset();
        content.Reset();
        app.reset();
        engine::Time::SetClock(nullptr);
        engine::Time::SetTimeScale(1);
        EventManager::Instance().Release();
    }
    void LoadCameras(bool filmsReplays = false) {
        Presentation::RegisterCameraStateBehaviours();
        controller = std::make_unique<Presentation::CameraController>(filmsReplays);
        controller->Initialize();
        Presentation::LoadMatchCameras();
        Frames(1);
    }
    // Frames as the game runs them: the bus drained, the controller updated.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            EventManager::Instance().Update();
            if (controller) {
                controller->Update();
            }
            app->RunFrames(1, dt);
        }
    }
    CameraStates Current() const {
        GameCamera* c = controller->cameraManager()->currentCamera;
        return c != nullptr ? c->CamType() : CameraStates::None;
    }
    template <class C>
    C* Camera(CameraStates kind) const {
        return dynamic_cast<C*>(controller->cameraManager()->GetCamera(static_cast<int>(kind)));
    }

    engine::ManualClock clock;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<Presentation::CameraController> controller;
    EventManager::Subscription content;
};

std::shared_ptr<const GameCommands::CommandLists> EnteringCommands(const CommandCreator& table,
                                                                   InGameStateType state) {
    const GameCommands::StateCommand* command = table.GetStateCommand(state);
    return command ? std::make_shared<GameCommands::CommandLists>(command->commandsWhileEntering) : nullptr;
}

// A match's events, one after another, with the camera each leaves filming (printed as the script
// runs): the broadcast camera through the flow with its shot for each moment, the ball-following
// camera once a stroke's follow delay has passed, the orthographic view beside it while the
// batsmen run, and the replay camera for a replay.
TEST_F(Cameras, EachMatchEventLeavesItsCameraFilming) {
    CommandCreator table;
    std::string error;
    ASSERT_TRUE(table.ReadAsset(engine::json::Parse(ReadBundleFile("CommonResources/CommandCreator")), error))
        << error;
    table.Initialize();
    LoadCameras(true);
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0.5f, 2.5f});
    engine::GameObject* bowler = engine::GameObject::Create("Bowler");
    bowler->transform()->SetPosition({0.2f, 0, -7.5f});
    auto* ortho = Camera<GameCamera>(CameraStates::OrthoCamera);
    ASSERT_NE(ortho, nullptr);
    auto state = [&](InGameStateType s) {
        return [&, s] {
            EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
                s, EnteringCommands(table, s), GameConsts::StateOperation::Enter));
        };
    };
    auto sub = [](InGameStateType main, int s) {
        return [main, s] {
            GameEvents::FSMSubStateEvent e(static_cast<int>(main));
            e.subState = s;
            EventManager::Instance().TriggerEvent(e);
        };
    };
    struct Step {
        const char* event;
        std::function<void()> raise;
        int frames;
        CameraStates shows;
        bool orthoShows;
    };
    const std::vector<Step> script = {
        {"the match intro", state(InGameStateType::MatchIntro), 2, CameraStates::AutoCamera, false},
        {"the toss", sub(InGameStateType::Toss, 0), 2, CameraStates::AutoCamera, false},
        {"play begins", state(InGameStateType::GamePlay), 2, CameraStates::AutoCamera, false},
        {"the marker is placed", sub(InGameStateType::GamePlay, 1), 2, CameraStates::AutoCamera, false},
        {"the bowler runs in", sub(InGameStateType::GamePlay, 4), 2, CameraStates::AutoCamera, false},
        {"the ball is bowled", sub(InGameStateType::GamePlay, 5), 2, CameraStates::AutoCamera, false},
        {"the striker plays", sub(InGameStateType::GamePlay, 8), 2, CameraStates::AutoCamera, false},
        {"a stroke asks to be followed",
         [&] {
             GameEvents::FreeCameraFollowObjectEvent follow(ball->transform());
             follow.reactionTime = 0.5f;
             EventManager::Instance().TriggerEvent(follow);
         },
         2, CameraStates::AutoCamera, false},
        {"half a second later", [] {}, 30, CameraStates::Default, false},
        {"the fielders set off",
         [] { EventManager::Instance().TriggerEvent(GameEvents::FieldingStartedEvent()); }, 2,
         CameraStates::Default, false},
        {"the batsmen run", [] { EventManager::Instance().TriggerEvent(IGE::BatsmanStartRunEvent()); }, 2,
         CameraStates::Default, true},
        {"the ball completes",
         [] { EventManager::Instance().TriggerEvent(IGE::MatchDataAfterBallCompleteEvent()); }, 2,
         CameraStates::AutoCamera, false},
        {"the umpire signals", state(InGameStateType::Umpire), 2, CameraStates::AutoCamera, false},
        {"a cutscene plays",
         [] {
             EventManager::Instance().TriggerEvent(
                 GameEvents::PlayCutsceneEvent(GameConsts::CutSceneType::DrinksBreak));
         },
         2, CameraStates::AutoCamera, false},
        {"a replay starts",
         [] { EventManager::Instance().TriggerEvent(IGE::InitiateReplayEvent(1, 1, false)); }, 2,
         CameraStates::ThirdPerson, false},
        {"the ball-tracking view of all balls", sub(InGameStateType::Hawkeye, 2), 2, CameraStates::Default,
         false},
        {"the field is set", state(InGameStateType::FieldingPreset), 2, CameraStates::AutoCamera, false},
        {"the next ball's marker", sub(InGameStateType::GamePlay, 1), 2, CameraStates::AutoCamera, false},
    };
    for (const Step& step : script) {
        step.raise();
        Frames(step.frames);
        std::printf("%-40s %s%s\n", step.event, std::string(GameConsts::EnumName(Current())).c_str(),
                    ortho->gameObject()->activeSelf() ? " + OrthoCamera" : "");
        EXPECT_EQ(Current(), step.shows) << step.event;
        EXPECT_EQ(ortho->gameObject()->activeSelf(), step.orthoShows) << step.event;
        if (step.raise && std::string(step.event) == "the bowler runs in") {
            // The run-up is filmed from just behind the bowler, towards the striker.
            const Vector3 at = controller->cameraManager()->currentCamera->transform()->position();
            EXPECT_LT(at.z, bowler->transform()->position().z);
            EXPECT_LT(std::abs(at.x - bowler->transform()->position().x), 1.0f);
            EXPECT_GT(controller->cameraManager()->currentCamera->transform()->forward().z, 0.9f);
        }
    }
    // Every state of the flow has a camera command.
    for (int s = 0; s < GameConsts::InGameStateTypeCount; ++s) {
        const auto type = static_cast<InGameStateType>(s);
        const GameCommands::StateCommand* command = table.GetStateCommand(type);
        if (command == nullptr) {
            continue;
        }
        EXPECT_FALSE(
            command->commandsWhileEntering[static_cast<size_t>(GameConsts::GameCommandType::Camera)].empty())
            << GameConsts::EnumName(type);
    }
}

// The follow delay is counted on the wall clock: at a tenth of normal speed a half-second delay
// still passes in half a second of real time.
TEST_F(Cameras, TheFollowDelayHoldsOnTheWallClockAtATenthOfTheSpeed) {
    LoadCameras();
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    GameEvents::FSMSubStateEvent batting(static_cast<int>(InGameStateType::GamePlay));
    batting.subState = 8;
    EventManager::Instance().TriggerEvent(batting);
    engine::Time::SetTimeScale(0.1f);
    GameEvents::FreeCameraFollowObjectEvent follow(ball->transform());
    follow.reactionTime = 0.5f;
    EventManager::Instance().TriggerEvent(follow);
    Frames(28);
    EXPECT_EQ(Current(), CameraStates::AutoCamera) << "followed before half a second of real time";
    Frames(4);
    EXPECT_EQ(Current(), CameraStates::Default) << "not followed after half a second of real time";
    EXPECT_EQ(Camera<Presentation::FreeCamera>(CameraStates::Default)->followObject, ball->transform());
    // A second request replaces the first and starts the delay again; outside play none fires.
    GameEvents::FSMSubStateEvent toss(static_cast<int>(InGameStateType::Toss));
    EventManager::Instance().TriggerEvent(toss);
    EventManager::Instance().TriggerEvent(follow);
    Frames(40);
    EXPECT_EQ(Current(), CameraStates::AutoCamera);
    // A ball over before its follow's delay is: the dead ball is not followed.
    EventManager::Instance().TriggerEvent(batting);
    EventManager::Instance().TriggerEvent(follow);
    Frames(10);
    EventManager::Instance().TriggerEvent(IGE::MatchDataAfterBallCompleteEvent());
    Frames(40);
    EXPECT_EQ(Current(), CameraStates::AutoCamera) << "a dead ball's follow took the picture";
    EventManager::Instance().TriggerEvent(follow);
    Frames(40);
    EXPECT_EQ(Current(), CameraStates::AutoCamera) << "a follow asked for after the ball took the picture";
}

// The lens of every camera stays within 1 to 179 degrees, and the orthographic view within the
// screen, however far the ball goes and however often the batsmen start a run.
TEST_F(Cameras, TheLensAndTheViewportStayWithinTheirLimits) {
    LoadCameras(true);
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    auto* replay = Camera<Presentation::ThirdPersonCamera>(CameraStates::ThirdPerson);
    auto* free = Camera<Presentation::FreeCamera>(CameraStates::Default);
    ASSERT_TRUE(replay && free);
    // The boundary shot's zoom falls to 0 about 29 units out: the ball 60 out.
    EventManager::Instance().TriggerEvent(IGE::InitiateReplayEvent(1, 1, false));
    Frames(1);
    replay->ballTransform = ball->transform();
    for (ReplayFrame f : {ReplayFrame::BowlerStart, ReplayFrame::BallRelease, ReplayFrame::BatHit,
                          ReplayFrame::BallCrossedInnerCircle}) {
        replay->ReplayStateChanged(f);
    }
    for (float far : {10.0f, 29.2f, 60.0f, 1e6f}) {
        ball->transform()->SetPosition(replay->transform()->position() + Vector3(0, 0, far));
        Frames(1);
        const float fov = replay->AssosiatedCamera()->fieldOfView;
        EXPECT_GE(fov, 1.0f) << "ball " << far << " away";
        EXPECT_LE(fov, 179.0f) << "ball " << far << " away";
    }
    EXPECT_EQ(ClampFieldOfView(-40), 1.0f);
    EXPECT_EQ(ClampFieldOfView(500), 179.0f);
    EXPECT_EQ(ClampFieldOfView(std::nanf("")), 1.0f);
    // The follow's lens: 200 over the distance, 8 to 33.
    free->SetFollowObject(ball->transform(), {}, 7);
    for (const auto& [distance, lens] : std::vector<std::pair<float, float>>{{50, 8}, {10, 20}, {2, 33}}) {
        ball->transform()->SetPosition({0, 0.01f, 0.0f});
        free->transform()->SetPosition({distance, 1, 0});
        free->UpdateFollow();
        EXPECT_NEAR(free->AssosiatedCamera()->fieldOfView, lens, 1e-3f) << distance;
    }
    // The ball at (30, 0, 40): 7 units from the centre on the far side.
    ball->transform()->SetPosition({30, 0, 40});
    free->transform()->SetPosition({0, 2, 0});
    free->UpdateFollow();
    EXPECT_NEAR(free->transform()->position().x, -4.2f, 1e-3f);
    EXPECT_NEAR(free->transform()->position().z, -5.6f, 1e-3f);
    EXPECT_NEAR(free->transform()->position().y, 2.0f, 1e-3f);
    // The orthographic view widens with every run start, never past the screen; one switch-off
    // brings it back to its rest.
    auto* ortho = Camera<GameCamera>(CameraStates::OrthoCamera);
    engine::Camera* view = ortho->AssosiatedCamera();
    const engine::Rect before = view->rect;
    for (int i = 0; i < 8; ++i) {
        EventManager::Instance().TriggerEvent(IGE::BatsmanStartRunEvent());
        EXPECT_LE(view->rect.x + view->rect.width, 1.0f + 1e-6f) << "run " << i;
    }
    EXPECT_GT(view->rect.width, before.width);
    EventManager::Instance().TriggerEvent(IGE::MatchDataAfterBallCompleteEvent());
    EXPECT_FLOAT_EQ(view->rect.width, 0.56f);
    EXPECT_EQ(view->rect.x, before.x);
    EXPECT_EQ(view->rect.y, before.y);
    // Over the foot of the picture it is see-through: the batsmen running behind it stay in sight.
    EXPECT_LT(view->opacity, 1.0f);
    EXPECT_GT(view->opacity, 0.0f);
    EXPECT_EQ(view->rect.height, before.height);
}

// A four's replay, stepped by the replay's markers with the joystick bound and left alone: the
// time scale of each state as the table gives it, and the jump of the camera half a second of
// game time into the ball's travel; a run-out's replay has no jump and stays slow until the
// camera is switched off.
TEST_F(Cameras, TheReplayOfAFourStepsThroughItsShotsAtTheTablesTimeScales) {
    LoadCameras(true);
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0.5f, -2});
    auto* replay = Camera<Presentation::ThirdPersonCamera>(CameraStates::ThirdPerson);
    ASSERT_NE(replay, nullptr);
    const Presentation::ReplayJoystick untouched;
    struct Row {
        ReplayKind kind;
        bool jumps;
        float afterBoundary;  // the time scale in the boundary shot
    };
    for (const Row& row : {Row{ReplayKind::Four, true, 1.0f}, Row{ReplayKind::Runout, false, 0.3f}}) {
        SCOPED_TRACE(row.kind == ReplayKind::Four ? "four" : "run-out");
        EventManager::Instance().TriggerEvent(
            GameEvents::FSMSubStateEvent(static_cast<int>(InGameStateType::GamePlay)));
        Frames(1);
        controller->cameraManager()->SetCameraState(static_cast<int>(CameraStates::ThirdPerson));
        replay->ballTransform = ball->transform();
        replay->BindJoystick(row.kind == ReplayKind::Four ? &untouched : nullptr, nullptr);
        replay->SetReplayCamParameters(
            row.kind, {Shot::BowlerStart, Shot::BallTravelToBatsman, Shot::BallTravelToBoundary});
        std::vector<std::pair<std::string, float>> trace;
        auto note = [&](const char* when) { trace.emplace_back(when, engine::Time::timeScale()); };
        replay->ReplayStateChanged(ReplayFrame::BowlerStart);
        Frames(3);
        note("bowler start");
        EXPECT_EQ(replay->currentReplayCamStateIndex, 0);
        replay->ReplayStateChanged(ReplayFrame::BallRelease);
        note("release");
        EXPECT_EQ(replay->currentReplayCamStateIndex, 1);
        Frames(1);
        note("ball travelling");
        // 0.5 s of game time at 0.3: 100 frames of 1/60 s.
        Frames(110);
        note("ball travelling, later");
        EXPECT_EQ(replay->ChangePos, row.jumps);
        if (row.jumps) {
            EXPECT_LT((replay->transform()->position() - Vector3(0.1f, 0.5f, -0.7f)).magnitude(), 0.05f);
        }
        replay->ReplayStateChanged(ReplayFrame::BatHit);
        EXPECT_EQ(replay->currentReplayCamStateIndex, 2);
        Frames(1);
        note("to the boundary");
        for (const auto& [when, scale] : trace) {
            std::printf("%-8s %-24s %.2f\n", row.kind == ReplayKind::Four ? "four" : "run-out", when.c_str(),
                        scale);
        }
        EXPECT_FLOAT_EQ(trace[0].second, 1.0f);
        EXPECT_FLOAT_EQ(trace[1].second, 0.2f);
        EXPECT_FLOAT_EQ(trace[2].second, 0.3f);
        EXPECT_FLOAT_EQ(trace[3].second, 0.3f);
        EXPECT_FLOAT_EQ(trace[4].second, row.afterBoundary);
        // Past the last shot the sequence ends; switched off, normal speed comes back.
        bool ended = false;
        EventManager::Subscription end = EventManager::Instance().Subscribe<IGE::ReplayCameraSequenceEnded>(
            [&](IGE::ReplayCameraSequenceEnded&) { ended = true; });
        replay->ExecuteNextState();
        EXPECT_TRUE(ended);
        controller->cameraManager()->SetCameraState(static_cast<int>(CameraStates::AutoCamera));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

// Pause, step and play: the step plays a tenth of a second of game time at the held speed and
// pauses again.
TEST_F(Cameras, TheReplaysStepButtonPlaysATenthOfASecondAndPausesAgain) {
    LoadCameras(true);
    auto* replay = Camera<Presentation::ThirdPersonCamera>(CameraStates::ThirdPerson);
    EventManager::Instance().TriggerEvent(IGE::InitiateReplayEvent(6, 6, false));
    Frames(1);
    engine::Time::SetTimeScale(0.5f);
    replay->PauseTimeScale();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(replay->replayCamSet);
    replay->StepBy();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    Frames(11);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "paused before 0.1 s of game time";
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "not paused after 0.1 s of game time";
    replay->PlayTimeScale(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// Switched off, the replay camera gives back the pace the match had when its replay began (here
// half speed, the replay paused and resumed on the way), not normal speed; one that began at
// normal speed gives back normal speed however it was paused.
TEST_F(Cameras, TheReplayCameraSwitchedOffGivesBackThePaceItsReplayFound) {
    LoadCameras(true);
    auto* replay = Camera<Presentation::ThirdPersonCamera>(CameraStates::ThirdPerson);
    ASSERT_NE(replay, nullptr);
    for (const float before : {0.5f, 1.0f}) {
        SCOPED_TRACE(before);
        engine::Time::SetTimeScale(before);
        EventManager::Instance().TriggerEvent(IGE::InitiateReplayEvent(1, 1, false));
        Frames(1);
        ASSERT_EQ(Current(), CameraStates::ThirdPerson);
        engine::Time::SetTimeScale(0.2f);
        replay->PauseTimeScale();
        Frames(5);
        replay->PlayTimeScale(true);
        EXPECT_EQ(engine::Time::timeScale(), 0.2f);
        controller->cameraManager()->SetCameraState(static_cast<int>(CameraStates::AutoCamera));
        EXPECT_EQ(engine::Time::timeScale(), before);
    }
}

// The shake jolts the camera about its own turn, never rolls it, dies down as the shake's weight
// decays and gives the camera's turn back when it is over.
TEST_F(Cameras, TheShakeAddsToTheCamerasTurnAndGivesItBack) {
    engine::GameObject* go = engine::GameObject::Create("CutsceneCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    const engine::Quaternion rest = engine::Quaternion::Euler(12, 30, 0);
    go->transform()->SetLocalRotation(rest);
    auto shake = Presentation::CameraShakeBehaviour::ForClip();
    EXPECT_TRUE(shake.isRunning);
    EXPECT_EQ(shake.shakeAmount, 100.0f);
    EXPECT_EQ(shake.shakeDuration, 3.0f);
    int frames = 0;
    bool moved = false;
    while (shake.isRunning && frames < 1000) {
        shake.ProcessFrame(camera, 1.0f / 60.0f);
        ++frames;
        if (!shake.isRunning) {
            break;
        }
        // The jolt is the camera's turn times a pitch and a yaw (no roll: the camera's right stays
        // level in its own frame), each at most the amount.
        const engine::Quaternion jolt = engine::Quaternion::Inverse(rest) * go->transform()->localRotation();
        EXPECT_NEAR((jolt * Vector3::right).y, 0.0f, 1e-4f) << "frame " << frames;
        EXPECT_LE(engine::Quaternion::Angle(jolt, engine::Quaternion::identity), 141.5f)
            << "frame " << frames;
        moved = moved || engine::Quaternion::Angle(jolt, engine::Quaternion::identity) > 0.5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shake.isRunning);
    // 3 × (59/60)^n falls to 0.01 after 340 frames at 60 frames a second.
    EXPECT_NEAR(frames, 340, 2);
    EXPECT_LT(engine::Quaternion::Angle(go->transform()->localRotation(), rest), 1e-3f)
        << "the turn is given back";
    // A frame time of 0: no decay.
    auto paused = Presentation::CameraShakeBehaviour::ForClip();
    paused.ProcessFrame(camera, 0);
    EXPECT_EQ(paused.shakeDuration, 3.0f);
    // A shake added to a running one restarts its decay from the sum.
    Presentation::CameraShakeBehaviour added;
    added.shakeAmount = 40;
    added.shakeDuration = 2;
    added.ShakeCamera(50, 1);
    EXPECT_EQ(added.shakeAmount, 90.0f);
    EXPECT_EQ(added.shakeDuration, 3.0f);
    EXPECT_EQ(added.startAmount, 90.0f);
    EXPECT_EQ(added.startDuration, 3.0f);
    // Bound to no camera: nothing turns, but it still runs down.
    auto unbound = Presentation::CameraShakeBehaviour::ForClip();
    for (int i = 0; i < 400 && unbound.isRunning; ++i) {
        unbound.ProcessFrame(nullptr, 1.0f / 60.0f);
    }
    EXPECT_FALSE(unbound.isRunning);
}

// The fade: full cover at a cutscene's start, clear after a second of game time and switched
// off a second later; no fade at the end of the cutscenes that skip it; none at all through the
// LBW review; a missed six's fade stands for the next cutscene's start.
TEST_F(Cameras, TheFadeCoversTheCutsAndStaysOffThroughTheLbwReview) {
    LoadCameras();
    engine::GameObject* cover = engine::GameObject::Find("FadeCanvas")->FindChild("FadeInOut", true);
    ASSERT_NE(cover, nullptr);
    auto* image = cover->GetComponent<engine::ui::Image>();
    auto alpha = [&] { return image->color().a; };
    auto play = [](GameConsts::CutSceneType t) {
        EventManager::Instance().TriggerEvent(GameEvents::PlayCutsceneEvent(t));
    };
    auto end = [](GameConsts::CutSceneType t) {
        EventManager::Instance().TriggerEvent(GameEvents::CutsceneEndedEvent(t));
    };
    using GameConsts::CutSceneType;
    play(CutSceneType::DrinksBreak);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Frames(30);
    EXPECT_NEAR(alpha(), 0.5f, 0.03f);
    Frames(31);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(cover->activeSelf()) << "switched off before the second after the fade";
    Frames(61);
    EXPECT_FALSE(cover->activeSelf());
    // A cutscene that skips the fade at its end; one that does not, but finds the cover off.
    end(CutSceneType::MatchIntro);
    EXPECT_FALSE(cover->activeSelf());
    play(CutSceneType::BowlerWalkBackTaunt);
    Frames(20);
    end(CutSceneType::BowlerWalkBackTaunt);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "a short cutscene's end fades while the cover is still on";
    Frames(200);
    EXPECT_FALSE(cover->activeSelf());
    // The LBW review: off for its whole length, whatever else asks.
    play(CutSceneType::LBWReplayGameState);
    auto* fade = engine::GameObject::Find("FadeCanvas")->GetComponent<Presentation::FadeEffect>();
    fade->OnFadeRequested();
    Frames(1);
    EXPECT_FALSE(cover->activeSelf());
    // A missed six fades; the next cutscene's start adds none, its end clears the flag.
    play(CutSceneType::DrinksBreak);
    Frames(200);
    EventManager::Instance().TriggerEvent(GameEvents::MissSixCatchEvent(true));
    EXPECT_TRUE(fade->IsTriggered);
    play(CutSceneType::DrinksBreak);
    EXPECT_FALSE(cover->activeSelf());
    end(CutSceneType::DrinksBreak);
    EXPECT_FALSE(fade->IsTriggered);
    // Paused, the fade holds its alpha.
    fade->OnFadeRequested();
    engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "the cover's alpha is held at full";
}

}  // namespace
