// The wagon-wheel state inside the authored limited-overs graph, its steps set on the state as
// content would; the other states stand in as scripted states and the test answers for the
// scoring and the ball controller.

#include "match/states/wagon_wheel_game_state.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/ui_data_pair.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"

namespace {

using GameLogic::BatsmanBallData;
using GameLogic::WagonWheelGameState;
namespace Ball = GameEvents::Ball;

constexpr float kDt = 0.125f;  // exact in binary: 4 frames are 0.5 s

BatsmanBallData Shot(int runs, float x = 1.0f) {
    BatsmanBallData ball;
    ball.ScoringData.playerScored = static_cast<std::int16_t>(runs);
    ball.BatHitBallInfo.initialPosition = engine::Vector3(x, 0, 0);
    return ball;
}

TEST(WagonWheelSteps, ComeFromTheGraphAssetAsTheFlowGraphWritesThem) {
    std::string error;
    const auto graph = engine::ParseAnimatorController(R"({"layers": [{"states": [{"name": "WagonWheel",
        "behaviours": [{"type": "WagonWheelGameState", "fields": {"stateID": 9, "subStatesInfo": [
          {"subState": 1, "timeIntervelEachBall": 0.5, "waitTimeAfterBallsCompleted": 2,
           "StatsTypeSelection": {"BatsmanCelebration": true, "BattingTeamScoreCelebration": false}},
          {"subState": 2, "waitTimeAfterBallsCompleted": 1.5}]}}]}]}]})",
                                                       error);
    ASSERT_TRUE(graph) << error;
    WagonWheelGameState state;
    state.Configure(graph->layers[0].states[0].behaviours[0].fields);
    EXPECT_EQ(state.stateID, GameConsts::InGameStateType::WagonWheel);
    ASSERT_EQ(state.subStatesInfo.size(), 2u);
    EXPECT_EQ(state.subStatesInfo[0].subState, WagonWheelGameState::SubStates::EachBall);
    EXPECT_FLOAT_EQ(state.subStatesInfo[0].timeIntervelEachBall, 0.5f);
    EXPECT_FLOAT_EQ(state.subStatesInfo[0].waitTimeAfterBallsCompleted, 2.0f);
    EXPECT_TRUE(state.subStatesInfo[0].StatsTypeSelection.BatsmanCelebration);
    EXPECT_FALSE(state.subStatesInfo[0].StatsTypeSelection.BattingTeamScoreCelebration);
    // Left-out members keep their defaults.
    EXPECT_EQ(state.subStatesInfo[1].subState, WagonWheelGameState::SubStates::AllBalls);
    EXPECT_FLOAT_EQ(state.subStatesInfo[1].timeIntervelEachBall, 0.0f);
    EXPECT_TRUE(state.subStatesInfo[1].StatsTypeSelection.BattingTeamScoreCelebration);
}

class WagonWheelTest : public match_test::MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        heard = EventManager::Instance()
                    .Subscribe<&WagonWheelTest::OnAsk, &WagonWheelTest::OnDraw, &WagonWheelTest::OnDestroy,
                               &WagonWheelTest::OnHeader, &WagonWheelTest::OnSubState>(this);
        batsman.playerData.PlayerName = "A. Batter";
        auto figures = std::make_shared<GameLogic::BattingStats>();
        figures->runsScored = 17;
        figures->ballsFaced = 9;
        batsman.battingInfo = figures;
    }

    // The authored graph with the wagon-wheel state's steps replaced by `steps` (JSON text).
    void Start(const std::string& steps) {
        auto graph = AuthoredGraph("QuickPlayModeController");
        ASSERT_TRUE(graph);
        for (auto& state : graph->layers[0].states) {
            if (state.name == "WagonWheel") {
                engine::AssetFields fields;
                fields.Set("stateID", 9.0);
                fields.Set("subStatesInfo", engine::AssetFields::JsonText{steps});
                state.behaviours.at(0).fields = fields;
            }
        }
        StartMatch(graph,
                   [] { engine::RegisterStateMachineBehaviour<WagonWheelGameState>("WagonWheelGameState"); });
        Frames(2, kDt);
    }
    static std::string Step(int subState, bool batsmanCelebration = true) {
        return R"([{"subState": )" + std::to_string(subState) +
               R"(, "timeIntervelEachBall": 0.5, "waitTimeAfterBallsCompleted": 2,
                  "StatsTypeSelection": {"BatsmanCelebration": )" +
               (batsmanCelebration ? "true" : "false") + R"(, "BattingTeamScoreCelebration": true}}])";
    }

    // Enters the state afresh, through a state with no way out.
    void Enter() {
        animator->Play("ResultUI");
        Frames(1, kDt);
        animator->ResetTrigger("IsCompleted");
        animator->Play("WagonWheel");
        Frames(1, kDt);
    }
    // Frames until the state is left; the number of frames it took, or -1.
    int FramesToLeave(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (ActiveState() != "WagonWheel") {
                return i;
            }
        }
        return -1;
    }

    void OnAsk(Ball::GetLastWagonWhellBatsmanBallDataEvent& e) {
        if (answer) {
            e.callback(&batsman, &balls);
        }
    }
    void OnDraw(Ball::StatsStateInitFakeBatsmanBall& e) {
        drawn.push_back(
            {static_cast<int>(e.batsmanBallData.ScoringData.playerScored), engine::Time::frameCount()});
    }
    void OnDestroy(Ball::StatsStateDestroyFakeBalls&) { ++destroyed; }
    void OnHeader(Ball::WagonWheelUIDataEvent& e) {
        headers.push_back(e);
        headerFrame = engine::Time::frameCount();
    }
    void OnSubState(GameEvents::FSMSubStateEvent& e) {
        if (e.mainState != 9) {
            return;
        }
        subStates.push_back(e.subState);
        for (const UIDataPair& pair : e.keyPairs) {
            if (pair.key == 101) {
                shownName = std::any_cast<std::string>(pair.value);
            } else if (pair.key == 102) {
                shownRuns = std::any_cast<std::int16_t>(pair.value);
            } else if (pair.key == 103) {
                shownBalls = std::any_cast<std::int16_t>(pair.value);
            }
        }
    }

    struct Drawn {
        int runs;
        int frame;
    };
    bool answer = true;
    GameLogic::BatsmanInfo batsman;
    std::vector<BatsmanBallData> balls;
    std::vector<Drawn> drawn;
    std::vector<Ball::WagonWheelUIDataEvent> headers;
    std::vector<int> subStates;
    std::string shownName;
    int shownRuns = -1;
    int shownBalls = -1;
    int destroyed = 0;
    int headerFrame = 0;
    EventManager::Subscriptions heard;
};

TEST_F(WagonWheelTest, EachBallDrawsGroupsInTurnThenHoldsAndWaitsForTheCamera) {
    engine::CapturingLogSink log;
    Start(Step(1));
    // No sixes; singles and dots are never drawn.
    balls = {Shot(1), Shot(4), Shot(2), Shot(0), Shot(4, 2.0f), Shot(3)};
    Enter();
    ASSERT_EQ(ActiveState(), "WagonWheel");
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].name, "A. Batter");
    EXPECT_EQ(headers[0].ballFaced, 9);
    EXPECT_EQ(headers[0].playerScore, 17);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Balls In WagonWheel  :6"));

    Frames(20, kDt);
    EXPECT_EQ(shownName, "A. Batter");
    EXPECT_EQ(shownRuns, 17);
    EXPECT_EQ(shownBalls, 9);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].runs, 4);
    EXPECT_EQ(drawn[1].runs, 4);
    EXPECT_EQ(drawn[2].runs, 3);
    EXPECT_EQ(drawn[3].runs, 2);
    // The sixes' turn comes one interval (4 frames) after entry with nothing to draw: the fours
    // follow on the next frame, not a further interval later; each later group one interval
    // after the last drawing.
    EXPECT_EQ(drawn[1].frame, drawn[0].frame);
    EXPECT_GE(drawn[0].frame - headerFrame, 4);
    EXPECT_LE(drawn[0].frame - headerFrame, 5);
    EXPECT_EQ(drawn[2].frame - drawn[0].frame, 4);
    EXPECT_EQ(drawn[3].frame - drawn[2].frame, 4);
    EXPECT_FALSE(log.Contains("WAGONWHEEL==="));

    // Hold 2 s after the twos, then 5 s for the camera: the paths go and the state completes.
    const int before = destroyed;
    ASSERT_NE(FramesToLeave(80), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "WAGONWHEEL==========================="));
    EXPECT_GT(destroyed, before);
    EXPECT_EQ(ActiveState(), "BallInterval");
    EXPECT_NEAR(engine::Time::frameCount() - drawn[3].frame, 16 + 40, 1);
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(WagonWheelTest, CelebrationFilterDrawsNothingAndCompletesAfterTheCameraWait) {
    Start(Step(1, false));
    balls = {Shot(6), Shot(4)};
    animator->SetBool("BatsmanCelebration", true);
    Enter();
    EXPECT_EQ(FramesToLeave(38), -1);
    EXPECT_NE(FramesToLeave(4), -1);
    EXPECT_TRUE(drawn.empty());
    EXPECT_GE(destroyed, 1);
}

TEST_F(WagonWheelTest, AllBallsOnlyTimesTheStep) {
    Start(Step(2));
    balls = {Shot(6), Shot(4)};
    Enter();
    // 2 s hold and 5 s camera wait, nothing drawn.
    EXPECT_EQ(FramesToLeave(54), -1);
    EXPECT_NE(FramesToLeave(4), -1);
    EXPECT_TRUE(drawn.empty());
    ASSERT_FALSE(subStates.empty());
    EXPECT_EQ(subStates.front(), 2);
}

TEST_F(WagonWheelTest, LeavingEarlyRemovesThePathsAndTheLateWaitCompletesNothing) {
    Start(Step(1));
    balls = {Shot(6), Shot(4)};
    Enter();
    Frames(35, kDt);  // both drawn, the hold over, the camera wait running
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(ActiveState(), "WagonWheel");
    const int before = destroyed;
    animator->Play("ResultUI");
    Frames(1, kDt);
    EXPECT_EQ(destroyed, before + 1);
    // The camera wait of the left entry must not complete the state the match is in now.
    engine::CapturingLogSink log;
    Frames(60, kDt);
    EXPECT_FALSE(log.Contains("COMPLETE CURRENT STATE"));
    EXPECT_EQ(ActiveState(), "ResultUI");
}

TEST_F(WagonWheelTest, NothingToShowCompletesAtOnce) {
    struct Case {
        const char* name;
        std::string steps;
        bool answer;
        bool emptyBalls;
        const char* logged;
    };
    const Case cases[] = {
        {"no steps", "[]", true, false, nullptr},
        {"steps not a list", R"({"subState": 1})", true, false, "WagonWheelGameState : bad subStatesInfo"},
        {"unknown sub-state", R"([{"subState": 7}])", true, false, "unknown sub-state 7"},
        {"wrong field type", R"([{"subState": 1, "timeIntervelEachBall": "soon"}])", true, false,
         "timeIntervelEachBall"},
        {"empty ball list", Step(1), true, true, "Received empty balls list !! Ending this state !!"},
        {"nobody answers", Step(1), false, false, "Received empty balls list !! Ending this state !!"},
        {"none sub-state", R"([{"subState": 0}])", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::CapturingLogSink log;
        answer = c.answer;
        balls = c.emptyBalls ? std::vector<BatsmanBallData>{} : std::vector<BatsmanBallData>{Shot(4)};
        Start(c.steps);
        Enter();
        EXPECT_NE(FramesToLeave(2), -1);
        EXPECT_TRUE(drawn.empty());
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

}  // namespace
