// The authored limited-overs graph driven by match events, from the first state to the result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_bundle.h"
#include "match/flow/flow_events.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/session_events.h"

namespace {

using GameConsts::InGameStateType;
using GameConsts::StateOperation;
namespace IGE = GameEvents::InGameEvents;

// A state event as it arrived. The command list is kept as a bare address, which the quick play
// test compares with the table's own entry and does not read through.
struct Notice {
    InGameStateType state;
    StateOperation operation;
    const GameCommands::CommandLists* commands;
};

// Records a run in three ways: the state notices from the bus, the integer writes to one animator
// parameter, and the states seen active at the end of a step. The quick play test checks these
// records against each other once the match is over.
class AuthoredFlowTest : public match_test::MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        // The base SetUp releases the bus and with it the listeners, so this subscription has to
        // come after it.
        stateNotices = EventManager::Instance().Subscribe<&AuthoredFlowTest::OnStateEvent>(this);
    }
    void TearDown() override {
        stateNotices.Reset();
        MatchFlowFixture::TearDown();
    }

    void OnStateEvent(GameEvents::InGameStateEvent& e) {
        notices.push_back({e.stateType, e.operation, e.commands.get()});
    }

    void StartAuthored(const std::string& name) {
        StartMatch(AuthoredGraph(name));
        // StartMatch creates the animator, so the hook can only be set after it. It is set before
        // the first frame so that writes made in that frame are caught as well.
        animator->SetParameterWriteHook([this](const engine::AnimatorParameterWrite& w) {
            if (w.name == "ConsecutiveBoundaries") {
                boundaries.push_back(w.intValue);
            }
        });
        Step();
    }

    // Adds the active state when it differs from the last one recorded, so a state visited again
    // later counts again. Complete moves the flow through this override, while a direct call of
    // Frames records nothing.
    void Step() override {
        Frames(1);
        const std::string now = ActiveState();
        if (visited.empty() || visited.back() != now) {
            visited.push_back(now);
        }
    }

    // Raises a completed ball with the given runs and leaves the rest of the ball's data at its
    // defaults. A boundary is a separate event, which the tests raise before the ball.
    void Ball(int runsOffTheBat) {
        BallData ball;
        ball.scoreInfo.playerScored = static_cast<std::int16_t>(runsOffTheBat);
        Utils::EventAsync(GameEvents::Ball::BallCompleted(ball));
    }

    std::vector<Notice> notices;
    std::vector<int> boundaries;
    std::vector<std::string> visited;
    EventManager::Subscription stateNotices;
};

// Plays a short match: two innings, a wicket, an over's end and a win. The expected lists leave
// out the hubs, because Complete runs on through them.
TEST_F(AuthoredFlowTest, QuickPlayMatchRunsFromIntroductionToResult) {
    StartAuthored("QuickPlayModeController");
    ASSERT_EQ(ActiveState(), "StadiumIntro");
    auto& manager = Manager();

    CompleteThrough({"MatchIntro", "Prematch"});
    EXPECT_TRUE(manager.GetHKInitialPlayersSelected());
    EXPECT_TRUE(manager.GetHKOverComplete());
    CompleteThrough({"UmpireIntro", "Toss"});
    IGE::OnTeamSessionStartedEvent start;
    start.isUserTeamBatting = true;
    Utils::EventAsync(start);
    // No frame runs between the event and this check, so the manager has to take the flag while
    // the event is being raised.
    EXPECT_TRUE(manager.GetHKIsUserBatting());
    CompleteThrough({"BattingControlSelection", "NationalAnthem", "TeamList", "TeamWalk", "TeamIntro",
                     "SelectStart", "OpenersIntro", "CountDown", "GamePlay"});

    // A four, a highlight, a between-balls cutscene.
    Utils::EventAsync(IGE::BallCrossedBoundary(4));
    Ball(4);
    CompleteThrough({"ProcessBallData", "Umpire", "Highlight", "SelectUI", "Situational", "BallInterval"});
    // The exit value 1 sends this interval on to CrowdCheer. The later intervals get no such event
    // and lead straight to GamePlay.
    Utils::EventAsync(IGE::RandomCutsceneUIExitEvent(1));
    CompleteThrough({"CrowdCheer", "GamePlay"});
    EXPECT_EQ(manager.GetHKScore(), 0) << "entering play clears the boundary";
    EXPECT_EQ(manager.GetHKBallIntervalCutScenesState(), -1) << "the per-ball reset";

    // A six that ends the over: the over's cards.
    Utils::EventAsync(IGE::BallCrossedBoundary(6));
    Ball(6);
    CompleteThrough({"ProcessBallData"});
    // Raised while ProcessBallData is still active, before its completion picks the way on, so the
    // over's two cards join the chain.
    Utils::EventAsync(IGE::OverCompletedEvent(false, 1, false));
    CompleteThrough({"Umpire", "Highlight", "OverEconomy", "Manhattan", "SelectUI", "Situational",
                     "BallInterval", "GamePlay"});

    // Bowled for a duck: the wicket chain and the new batsman.
    Ball(1);
    Utils::EventAsync(IGE::WicketFallEvent(GameConsts::WicketType::Bowled));
    Utils::EventAsync(IGE::PlayerOut(0));
    CompleteThrough({"ProcessBallData", "Umpire", "Highlight", "WicketCeleb", "DuckOut", "SelectUI",
                     "NewBatsman", "Situational", "BallInterval", "GamePlay"});
    EXPECT_FALSE(manager.GetHKPlayerOut()) << "the per-ball reset";

    // A six ends the innings; the flow waits for the next innings to start.
    Utils::EventAsync(IGE::BallCrossedBoundary(6));
    Ball(6);
    Utils::EventAsync(IGE::OnTeamSessionComplete());
    CompleteThrough({"ProcessBallData", "Umpire", "Highlight", "SessionComplete", "SessionCompleteUI"});
    // No completion is raised here. Ten idle frames would show a flow that moves on without the
    // second innings' start event.
    Frames(10);
    EXPECT_EQ(ActiveState(), "SessionCompleteUI");
    IGE::OnTeamSessionStartedEvent second;
    second.isUserTeamBatting = false;
    Utils::EventAsync(second);
    // Step and not Frames, so that SelectStart enters the visited list. Without it the count of
    // reported states at the end would be one short.
    Step();
    EXPECT_EQ(ActiveState(), "SelectStart");
    EXPECT_FALSE(manager.GetHKIsUserBatting());
    CompleteThrough({"OpenersIntro", "CountDown", "GamePlay"});

    // The winning ball.
    Ball(2);
    Utils::EventAsync(IGE::MatchCompletedEvent());
    CompleteThrough({"ProcessBallData", "Umpire", "WinLose", "TeamCelebration", "ManOfTheMatch", "ResultUI"});
    Frames(10);
    EXPECT_EQ(ActiveState(), "ResultUI");

    // Runs off the bat 4, 6, 1, 6 after an innings start give 3, 4, 0, 1.
    ASSERT_GE(boundaries.size(), 4u);
    // The boundaries 4 and 6 raise the counter to 3 and 4, the single clears it to 0 and the next
    // six makes it 1. Just the first four writes are compared, so later balls do not matter.
    EXPECT_EQ(std::vector<int>(boundaries.begin(), boundaries.begin() + 4), (std::vector<int>{3, 4, 0, 1}));

    // The queued notices: the first change leaves None, then every reported state is entered
    // with the table's own lists.
    Frames(1);
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(notices[0].state, InGameStateType::None);
    EXPECT_EQ(notices[0].operation, StateOperation::Exit);
    EXPECT_EQ(notices[1].state, InGameStateType::Initial);
    EXPECT_EQ(notices[1].operation, StateOperation::Enter);
    // The command table is reached through the manager's utils, so the cast depends on that object
    // being a CommandCreator.
    auto* table = static_cast<CommandCreator*>(manager.GetDefaultUtils());
    ASSERT_NE(table, nullptr);
    bool sawToss = false;
    for (const Notice& n : notices) {
        if (n.state == InGameStateType::Toss && n.operation == StateOperation::Enter) {
            sawToss = true;
            EXPECT_EQ(n.commands, &table->GetStateCommand(InGameStateType::Toss)->commandsWhileEntering);
        }
    }
    EXPECT_TRUE(sawToss);
    int enters = 0;
    for (const Notice& n : notices) {
        enters += n.operation == StateOperation::Enter ? 1 : 0;
    }
    // Hubs appear in the visited list but are left out of this count of states that report an
    // entry. Initial is the opposite case: it reports its entry but is gone before the first step
    // records a state, hence the one added below.
    int reported = 0;
    for (const std::string& state : visited) {
        reported += IsHub(state) ? 0 : 1;
    }
    EXPECT_EQ(enters, reported + 1) << "Initial is entered and left within the first frame";
}

TEST_F(AuthoredFlowTest, ResumedMatchSkipsTheIntroduction) {
    const std::string path = match_test::SourceDir() +
                             "/content/bundles/GameModeStateControllers/States/QuickPlayModeController.json";
    auto graph = ParseGraph(match_test::ReadText(path));
    StartMatch(graph);
    // The flag has to be set before the first frame, when the flow leaves its initial state.
    // StartAuthored already runs that frame, so this test calls StartMatch itself.
    Manager().SetHKIsSavedGame(true);
    Frames(1);
    EXPECT_EQ(ActiveState(), "CountDown");
}

TEST_F(AuthoredFlowTest, RainStopEndsTheInningsThroughTheStopScreen) {
    StartAuthored("QuickPlayModeController");
    CompleteThrough({"MatchIntro", "Prematch", "UmpireIntro", "Toss", "BattingControlSelection",
                     "NationalAnthem", "TeamList", "TeamWalk", "TeamIntro", "SelectStart", "OpenersIntro",
                     "CountDown", "GamePlay", "ProcessBallData", "Umpire", "SelectUI", "Situational",
                     "BallInterval"});
    // Entering play resets this value to -1, so it is set once the interval is active. Here 20
    // leads to Rain, and 10 set during Rain leads to BetweenBallsUI.
    Manager().SetHKBallIntervalCutScenesState(20);
    ASSERT_EQ(Complete(), "Rain");
    Manager().SetHKBallIntervalCutScenesState(10);
    ASSERT_EQ(Complete(), "BetweenBallsUI");
    Utils::EventAsync(GameEvents::GameStateCompleted());
    Frames(5);
    EXPECT_EQ(ActiveState(), "BetweenBallsUI") << "the trigger waits for the screen's answer";
    // The end of the innings is raised before the screen's answer, and both are in place before
    // the one frame that must reach SessionComplete.
    Utils::EventAsync(IGE::OnTeamSessionComplete());
    Utils::EventAsync(IGE::RandomCutsceneUIExitEvent(19));
    Step();
    EXPECT_EQ(ActiveState(), "SessionComplete");
}

// CompleteThrough compares each state reached, so the list also proves that the umpire, anthem,
// walk and team introductions are skipped.
TEST_F(AuthoredFlowTest, SkipVariantGoesFromTheTossAndTheBattingControlsStraightToTheTeams) {
    StartAuthored("ExhibitionModeControllerSkip");
    EXPECT_EQ(ActiveState(), "Prematch");
    CompleteThrough({"Toss", "BattingControlSelection", "TeamList", "SelectStart", "OpenersIntro",
                     "CountDown", "GamePlay"});
}

TEST_F(AuthoredFlowTest, ControllerAnswersGeometryRequestsAndForwardsTaps) {
    StartAuthored("QuickPlayModeController");
    EXPECT_EQ(EventManager::Instance().Ask(IGE::GetPlayerUtils()).value_or(nullptr),
              Manager().GetDefaultUtils());
    DefaultUtils* fromStumps =
        EventManager::Instance().Ask(GameEvents::CommanderUtilsEvent()).value_or(nullptr);
    ASSERT_NE(fromStumps, nullptr);
    EXPECT_FLOAT_EQ(fromStumps->GetStumpsPosition(GameConsts::WicketSide::KeeperEnd).z, 2.94f);
    Utils::EventAsync(GameEvents::TAPEvent({10, 20, 0}));
    // The counter is static and set to zero by the fixture's SetUp, so 1 means that this single
    // tap arrived once.
    EXPECT_EQ(match_test::ScriptedState::clicks, 1) << "the tap reaches the current state";
}

}  // namespace
