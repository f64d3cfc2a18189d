// The batsmen between the wickets on the authored graphs, with the whole roster the match spawns:
// the computer's runs from the ball's time to the fielder, a single and a two, a run-out question
// at either end for the batsman running to it, none once both are home, and the stumping question
// when the keeper breaks the wicket after a miss. The rules' answers are the umpiring's tests.
#include "cricketers/running/batsmen_running.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/cricketer.h"
#include "cricketers/fielding/fielding_controller.h"
#include "cricketers/match_actors.h"
#include "cricketers/player_manager.h"
#include "cricketers/runner.h"
#include "cricketers/running/input_controller.h"
#include "data/player_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/json/json.h"
#include "foundation/event_manager.h"
#include "foundation/globals.h"
#include "match/core/command_creator.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"

namespace {

using GameConsts::CricketerType;
using GameConsts::WicketSide;
using Running::BatsmenRunning;
namespace IGE = GameEvents::InGameEvents;

class BatsmenRunningTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Application::SetContentPath("content");
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::Time::SetTimeScale(1);
        MatchActors::RegisterStateBehaviours();
        Fielding::InstallFieldingActors();
        std::ifstream in("content/bundles/CommonResources/CommandCreator.json");
        std::stringstream text;
        text << in.rdbuf();
        auto table = std::make_shared<CommandCreator>();
        std::string error;
        ASSERT_TRUE(table->ReadAsset(engine::json::Parse(text.str()), error)) << error;
        table->Initialize();
        utils = table;
        auto& bus = EventManager::Instance();
        heard += bus.Subscribe<IGE::GetPlayerUtils>(
            [this](IGE::GetPlayerUtils& e) { e.Answer(const_cast<CommandCreator*>(utils.get())); });
        heard += bus.Subscribe<IGE::BatsmanRunCompleteEvent>(
            [this](IGE::BatsmanRunCompleteEvent& e) { completed += e.isRunCompleted ? 1 : 0; });
        heard += bus.Subscribe<IGE::CheckForRunOutEvent>(
            [this](IGE::CheckForRunOutEvent& e) { runOuts.push_back(e); });
        heard += bus.Subscribe<IGE::CheckForStumpingEvent>(
            [this](IGE::CheckForStumpingEvent& e) { stumpings.push_back(e); });
        manager = std::make_unique<PlayerManager>();
        spawned = MatchActors::SpawnMatchActors();
        manager->SetActors(spawned.players);
        manager->SetPlayerUtils(utils);
        for (CricketerType role : {CricketerType::Batsman, CricketerType::Runner}) {
            Cricket::DataLayer::PlayerData data;
            data.ID = role == CricketerType::Batsman ? 7 : 8;
            data.PlayerName = "Batter " + std::to_string(data.ID);
            dynamic_cast<Cricketer*>(manager->GetActor(role))->ApplyProperties(&data);
        }
        manager->ResetPlayers();
        input.Initialize();
        running.Subscribe();
        // As the fielder choice's controller steps it.
        step = engine::Application::AddFrameCallback(
            engine::FramePhase::FixedStep, [this] { running.Step(engine::Time::fixedDeltaTime()); });
        IGE::OnTeamSessionStartedEvent session;
        session.isUserTeamBatting = false;
        bus.TriggerEvent(session);
        Run(0.5f);
    }
    void TearDown() override {
        engine::Application::RemoveFrameCallback(step);
        running.Unsubscribe();
        input.Release();
        manager->Release();
        heard.Reset();
        MatchActors::SetFieldingActorMaker(nullptr);
        EventManager::Instance().Release();
    }
    void Run(float seconds, float frame = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            app.RunFrames(1, frame);
            EventManager::Instance().Update();
        }
    }
    static float OneRun() {
        const Globals* g = Globals::Instance();
        return g != nullptr && g->timeTakenForOneRun > 0 ? g->timeTakenForOneRun : 1.5f;
    }
    // A new ball in play whose chase takes the fielder `runTimes` runs' time to reach.
    void ChaseTaking(float runTimes) {
        EventManager::Instance().TriggerEvent(GameEvents::MarkerPlacementEvent());
        running.ResetBall();
        EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
            GameConsts::InGameStateType::GamePlay, nullptr, GameConsts::StateOperation::Enter));
        GameEvents::FieldingStartedEvent chase;
        chase.predictedShotType = GameConsts::ShotPredictionType::LongShot;
        chase.predictedPoint.time = runTimes * OneRun();
        EventManager::Instance().TriggerEvent(chase);
    }
    Runner* Striker() const { return dynamic_cast<Runner*>(manager->GetActor(CricketerType::Batsman)); }
    Runner* NonStriker() const { return dynamic_cast<Runner*>(manager->GetActor(CricketerType::Runner)); }
    // Mid-run, the one running towards `end` is the one who set off from the other end.
    Runner* RunningTo(WicketSide end) const {
        Runner* from = Striker()->standingSide != end ? Striker() : NonStriker();
        return from->runState != GameConsts::RunState::None ? from : nullptr;
    }

    engine::Application app;
    std::shared_ptr<const CommandCreator> utils;
    std::unique_ptr<PlayerManager> manager;
    MatchActors::Spawned spawned;
    Running::InputController input;
    BatsmenRunning running;
    EventManager::Subscriptions heard;
    int completed = 0;
    int step = 0;
    std::vector<IGE::CheckForRunOutEvent> runOuts;
    std::vector<IGE::CheckForStumpingEvent> stumpings;
};

TEST_F(BatsmenRunningTest, TheComputerRunsASingleAndATwoFromTheBallsTimeToTheFielder) {
    struct Case {
        float runTimes;
        int runs;
    };
    for (const Case c : {Case{0.9f, 0}, Case{1.2f, 1}, Case{2.9f, 2}}) {
        SCOPED_TRACE(c.runTimes);
        const WicketSide strikerEnd = Striker()->standingSide;
        const WicketSide runnerEnd = NonStriker()->standingSide;
        ASSERT_NE(strikerEnd, runnerEnd);
        completed = 0;
        ChaseTaking(c.runTimes);
        Run(10.0f * static_cast<float>(c.runs) + 2.0f);
        EXPECT_EQ(completed, c.runs);
        EXPECT_TRUE(running.BatsmenStopped());
        EXPECT_FALSE(input.RunPending());
        // An odd number of runs changes ends; an even one brings both back.
        EXPECT_EQ(Striker()->standingSide == strikerEnd, c.runs % 2 == 0);
        EXPECT_EQ(NonStriker()->standingSide == runnerEnd, c.runs % 2 == 0);
        EXPECT_TRUE(runOuts.empty());
    }
}

TEST_F(BatsmenRunningTest, TheWicketBrokenAtEitherEndQuestionsTheBatsmanRunningToIt) {
    for (const WicketSide end : {WicketSide::KeeperEnd, WicketSide::BowlerEnd}) {
        SCOPED_TRACE(GameConsts::EnumName(end));
        runOuts.clear();
        ChaseTaking(1.2f);
        Run(1.5f);
        Runner* atRisk = RunningTo(end);
        ASSERT_NE(atRisk, nullptr);
        running.CheckForRunout(end);
        ASSERT_EQ(runOuts.size(), 1u);
        EXPECT_EQ(runOuts[0].batsmanId, atRisk->PlayerID());
        EXPECT_EQ(runOuts[0].stumpingSide, end);
        // Mid-pitch: short of the crease line at that end.
        EXPECT_LT(std::fabs(runOuts[0].batEdgePosition), 2.51f);
        Run(6.0f);
        // Home: nobody to question.
        running.CheckForRunout(end);
        EXPECT_EQ(runOuts.size(), 1u);
    }
}

TEST_F(BatsmenRunningTest, TheFielderReturnsTheBallToTheNearerEndWhereTheWicketIsBroken) {
    auto* fielder = dynamic_cast<FieldingFielder*>(manager->GetActor(CricketerType::Fielder1));
    ASSERT_NE(fielder, nullptr);
    for (const float z : {-9.0f, 9.0f}) {
        const WicketSide end = z < 0 ? WicketSide::BowlerEnd : WicketSide::KeeperEnd;
        SCOPED_TRACE(GameConsts::EnumName(end));
        runOuts.clear();
        ChaseTaking(1.2f);
        fielder->transform()->SetPosition({2, 0, z});
        running.selectedPlayer = Running::ChoiceActor{fielder, nullptr};
        const engine::Vector3 stand = running.RunTowardsWickets(fielder->transform()->position(), false);
        EXPECT_EQ(stand.z < 0, end == WicketSide::BowlerEnd);
        Run(0.8f);
        GameEvents::PlayerGrabBallEvent grab(nullptr, CricketerType::Fielder1);
        grab.playerTransform = fielder->transform();
        EventManager::Instance().TriggerEvent(grab);
        Runner* atRisk = RunningTo(end);
        ASSERT_NE(atRisk, nullptr);
        EXPECT_TRUE(runOuts.empty())
            << "the wicket is broken when the ball arrives, not when it is picked up";
        Run(3.0f);
        ASSERT_EQ(runOuts.size(), 1u);
        EXPECT_EQ(runOuts[0].stumpingSide, end);
        EXPECT_EQ(runOuts[0].batsmanId, atRisk->PlayerID());
        Run(6.0f);
    }
}

TEST_F(BatsmenRunningTest, TheKeeperBreakingTheWicketAfterAMissAsksForAStumping) {
    auto* keeper = dynamic_cast<FieldingKeeper*>(manager->GetActor(CricketerType::Keeper));
    ASSERT_NE(keeper, nullptr);
    struct Case {
        GameConsts::BattingAnimation stroke;
        bool asked;
    };
    for (const Case c : {Case{GameConsts::BattingAnimation::BallMiss, true},
                         Case{GameConsts::BattingAnimation::Leave, false}}) {
        SCOPED_TRACE(GameConsts::EnumName(c.stroke));
        stumpings.clear();
        running.ResetBall();
        GameEvents::BatsmanActionEvent stroke;
        stroke.battingAnimation = c.stroke;
        EventManager::Instance().TriggerEvent(stroke);
        Run(0.2f);
        keeper->IsBatsmanRunning(true);
        keeper->SetFielderState(GameConsts::FielderActionType::Stumping);
        Run(0.1f);
        ASSERT_EQ(stumpings.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(stumpings[0].batsmanId, Striker()->PlayerID());
        }
        EXPECT_TRUE(runOuts.empty()) << "nobody ran";
        keeper->StopFieldingAction();
        Run(2.0f);
    }
}

}  // namespace

namespace {

// The choice asks for this ball's stand at the stumps from the chosen fielder's position before
// it looks up his clip, and sends him to stand facing it.
TEST_F(BatsmenRunningTest, TheChoiceTakesThisBallsStandFromTheChosenFielder) {
    auto* near = dynamic_cast<FieldingFielder*>(manager->GetActor(CricketerType::Fielder1));
    auto* far = dynamic_cast<FieldingFielder*>(manager->GetActor(CricketerType::Fielder2));
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    near->transform()->SetPosition({0, 0, -12});
    far->transform()->SetPosition({15, 0, 10});
    Running::FielderChoice choice;
    choice.players = {Running::ChoiceActor{near, nullptr}, Running::ChoiceActor{far, nullptr}};
    choice.field.outerSquareRadius = 22.5f * 22.5f;
    choice.field.innerCircle = 11.0f * 11.0f;
    std::vector<engine::Vector3> asked;
    const engine::Vector3 stand(0.3f, 0, 3.2f);
    choice.runTowardsWickets = [&](const engine::Vector3& at, bool) {
        asked.push_back(at);
        return stand;
    };
    // Along the ground straight at the near fielder, slowly enough for him to reach it.
    std::vector<CricketBall::PredictionPoint> path;
    for (int i = 0; i < 60; ++i) {
        path.push_back({engine::Vector3(0, 0, -0.2f * static_cast<float>(i)), 0.1f * static_cast<float>(i),
                        false, false});
    }
    const auto chosen = choice.ChooseActivePlayers(GameConsts::BallState::BatHit, path, 60, 0);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->fielder, near);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], near->transform()->position());
    ASSERT_TRUE(near->CanFieldInTime);
    EXPECT_EQ(near->LookAtTargetPos, stand);
}

}  // namespace
