// One run and runs after it on the authored player graph: the states along the pitch, the end
// and the side afterwards, a dive, a called-off run, at small and at large fixed steps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "cricketers/actor_test_scene.h"
#include "cricketers/cricketer_events.h"
#include "cricketers/runner.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "foundation/content/content_assets.h"
#include "match/core/delivery_events.h"
#include "online/records/network_events.h"

namespace {

using GameConsts::BatsmanActionType;
using GameConsts::RunState;
using GameConsts::WicketSide;

class RunnerTest : public ActorTestScene, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        ActorTestScene::SetUp();
        engine::Time::SetFixedDeltaTime(GetParam());
        runner = Spawn<Runner>(GameConsts::CricketerType::Runner);
        runner->transform()->SetPosition({-0.35f, 0, -2.75f});
        cancels = EventManager::Instance().Subscribe<GameEvents::InGameEvents::CancelRunEvent>(
            [this](GameEvents::InGameEvents::CancelRunEvent& e) { cancelOffers += e.isEnable ? 1 : 0; });
        Run(0.2f);
    }
    // Runs `runs` runs between the creases, each started when the last completes.
    void RunRuns(int runs, float destination = Runner::creasePoint) {
        completed = 0;
        std::function<void(bool)> next = [this, runs, destination, &next](bool) {
            ++completed;
            if (completed < runs) {
                Start(destination, next);
            }
        };
        Start(destination, next);
        Run(5.0f * static_cast<float>(runs) + 1.0f);
    }
    void Start(float destination, std::function<void(bool)> done) {
        const float d = runner->standingSide == WicketSide::BowlerEnd ? 1.0f : -1.0f;
        const engine::Vector3 p = runner->transform()->position();
        runner->RunToTarget({p.x, 0, destination * d}, std::move(done));
    }
    float Z() const { return runner->transform()->position().z; }
    float Hand() const { return runner->GetComponent<engine::Animator>()->GetFloat("ModifiedPlayerHand"); }

    Runner* runner = nullptr;
    int completed = 0;
    int cancelOffers = 0;
    EventManager::Subscription cancels;
};

TEST_P(RunnerTest, OneTwoAndThreeRunsChangeEndsAndSides) {
    struct Case {
        int runs;
        WicketSide endsAt;
        float zSign;
        float hand;  // turned for the next run by the end he reached (x <= 0)
    };
    for (const Case& c : {Case{1, WicketSide::KeeperEnd, 1, 1}, Case{2, WicketSide::KeeperEnd, 1, 1},
                          Case{3, WicketSide::BowlerEnd, -1, 0}}) {
        SCOPED_TRACE(c.runs);
        runner->transform()->SetPosition({-0.35f, 0, -2.75f});
        runner->standingSide = WicketSide::BowlerEnd;
        cancelOffers = 0;
        RunRuns(c.runs);
        // Two and one runs end at the same end: two runs there and back, then a third.
        const int expectedRuns = c.runs;
        EXPECT_EQ(completed, expectedRuns);
        const WicketSide want = c.runs % 2 == 1 ? WicketSide::KeeperEnd : WicketSide::BowlerEnd;
        EXPECT_EQ(runner->standingSide, want);
        EXPECT_TRUE(runner->IsRunSequenceDone());
        // He stops within the crease point's window, or at his destination.
        EXPECT_GE(std::fabs(Z()), Runner::creasePoint - Runner::kPointWindow - 1e-4f);
        EXPECT_EQ(Z() > 0, want == WicketSide::KeeperEnd);
        EXPECT_EQ(runner->CurrentAction(), static_cast<int>(BatsmanActionType::ReadyToRun));
        EXPECT_FLOAT_EQ(Hand(), Z() > 0 ? 1.0f : 0.0f);
        // The cancel control is offered once a run.
        EXPECT_EQ(cancelOffers, c.runs);
        (void)c.endsAt;
        (void)c.zSign;
        (void)c.hand;
    }
}

TEST_P(RunnerTest, ADiveRequestedInTimeEndsTheRunAtTheDiveEnd) {
    GameEvents::DiveEvent dive(true);
    EventManager::Instance().TriggerEvent(dive);
    RunRuns(1, Runner::diveEndPoint);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runner->CurrentAction(), static_cast<int>(BatsmanActionType::Dive));
    EXPECT_GE(Z(), Runner::diveEndPoint - Runner::kPointWindow - 1e-4f);
    EXPECT_EQ(runner->standingSide, WicketSide::KeeperEnd);
}

TEST_P(RunnerTest, ARunTurnedBackEndsWhereItStarted) {
    int done = 0;
    runner->RunToTarget({-0.35f, 0, Runner::creasePoint}, [&done](bool) { ++done; });
    Run(1.2f);
    ASSERT_EQ(runner->runState, RunState::Running);
    ASSERT_GT(Z(), -2.5f);
    runner->RunToTarget({-0.35f, 0, -2.75f}, [&done](bool) { ++done; });
    Run(4.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(runner->IsRunSequenceDone());
    EXPECT_EQ(runner->standingSide, WicketSide::BowlerEnd);
    EXPECT_LT(Z(), -Runner::creasePoint + Runner::kPointWindow + 1e-4f);
}

TEST_P(RunnerTest, AfterAThrowsPathTheRunSlowsToAStop) {
    GameEvents::BallPredictionDoneEvent shot;
    shot.ballState = GameConsts::BallState::BatHit;
    EventManager::Instance().TriggerEvent(shot);
    EXPECT_FALSE(runner->throwInitiated);
    GameEvents::BallPredictionDoneEvent thrown;
    thrown.ballState = GameConsts::BallState::Throw;
    EventManager::Instance().TriggerEvent(thrown);
    EXPECT_TRUE(runner->throwInitiated);
    RunRuns(1, Runner::runToIdleEndPoint);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runner->CurrentAction(), static_cast<int>(BatsmanActionType::RunToIdle));
    // The next delivery's path clears it again.
    EventManager::Instance().TriggerEvent(shot);
    EXPECT_FALSE(runner->throwInitiated);
}

// A run counts only when the batsman is home: over the popping crease (2.51 from the middle),
// however he ends it, turning, diving or slowing after a throw, and whichever way he runs.
TEST_P(RunnerTest, EveryCompletedRunEndsOverThePoppingCrease) {
    constexpr float kPoppingCrease = 2.51f;
    enum class End { Turning, Diving, Slowing };
    for (const End how : {End::Turning, End::Diving, End::Slowing}) {
        for (const WicketSide from : {WicketSide::BowlerEnd, WicketSide::KeeperEnd}) {
            SCOPED_TRACE(static_cast<int>(how) * 10 + static_cast<int>(from));
            runner->transform()->SetPosition({-0.35f, 0, from == WicketSide::BowlerEnd ? -2.75f : 2.75f});
            runner->standingSide = from;
            runner->throwInitiated = how == End::Slowing;
            if (how == End::Diving) {
                GameEvents::DiveEvent dive(true);
                EventManager::Instance().TriggerEvent(dive);
            }
            // Sent well past the crease, as the running logic sends him.
            RunRuns(1, 3.75f);
            ASSERT_EQ(completed, 1);
            EXPECT_GT(std::fabs(Z()), kPoppingCrease) << "the run was counted short of his ground";
            EXPECT_EQ(Z() > 0, from == WicketSide::BowlerEnd);
        }
    }
}

// 0.02 s steps move him 0.03 units; 0.25 s steps 0.375, more than a point's whole window.
INSTANTIATE_TEST_SUITE_P(Steps, RunnerTest, ::testing::Values(0.02f, 0.25f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return std::string(info.param < 0.1f ? "SmallSteps" : "LargeSteps");
                         });

class BatTest : public ActorTestScene {};

TEST_F(BatTest, BatsAreContentWithTheirEdgeFirstAndAnUnknownIdFallsBack) {
    auto* striker = Spawn<Runner>(GameConsts::CricketerType::Batsman);
    // The content reader answers asset requests in the game; here the test does, from content.
    int announced = -1;
    auto a = EventManager::Instance().Subscribe<GameEvents::NetworkEvents::EquippedBatsmanIDEvent>(
        [&announced](GameEvents::NetworkEvents::EquippedBatsmanIDEvent& e) { announced = e.equippedBatID; });
    auto prefabs = EventManager::Instance().Subscribe<GameEvents::AssetEvents::LoadPrefabEvent>(
        [](GameEvents::AssetEvents::LoadPrefabEvent& e) {
            std::ifstream in("content/data/" + e.assetRelativePath + ".json");
            if (!in) {
                e.callback(nullptr);
                return;
            }
            auto asset = std::make_shared<Content::PrefabAsset>();
            std::stringstream text;
            text << in.rdbuf();
            asset->text = text.str();
            e.callback(asset);
        });
    striker->OnBatIDListener(103);
    ASSERT_NE(striker->batObject, nullptr);
    EXPECT_EQ(striker->batObject->name(), "pfBat_103");
    ASSERT_TRUE(striker->HasBatEdge());
    EXPECT_EQ(striker->batEdge->name(), "BatEdge");
    EXPECT_EQ(announced, 103);
    // A peer's bat outside the catalogue: the default bat.
    striker->OnBatIDListener(999);
    EXPECT_EQ(striker->batObject->name(), "pfBat_100");
    EXPECT_EQ(announced, 100);
    // In the wrist of his stance's side (the striker spawns as the batsman, who stands on the left
    // until his data says which hand he bats with).
    EXPECT_EQ(striker->batObject->transform()->parent(),
              striker->GetWrist(striker->playerSide == GameConsts::PlayerSide::Right));
}

}  // namespace
