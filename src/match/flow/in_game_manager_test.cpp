/*
 * Runs the manager against a four-state graph and checks how timers, completion requests, pauses
 * and match events move the flow or change its parameters. The tests send events on the real bus
 * or call the manager directly, then step whole frames so that the animator can act on what was
 * set. The fixture installs the graph and records the cutscene announcements. Tests that need no
 * transition skip the frames and read the parameters straight after the event.
 */
#include "match/flow/in_game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "foundation/game_manager.h"
#include "match/flow/flow_events.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/session_events.h"

namespace {

using GameConsts::InGameStateType;
namespace IGE = GameEvents::InGameEvents;

// Initial -> Timed (Celebrations: 1 s in the state-command table) -> Plain (Umpire) -> Hub -> Timed.
std::string SmallGraph() {
    // The parameters come from the manager's own table, so the graph declares each one it requires
    // and keeps up when the table grows.
    std::string parameters;
    for (const auto& p : GameLogic::InGameManager::kParameters) {
        // The comma goes before every entry but the first, as JSON allows none after the last.
        if (!parameters.empty()) {
            parameters += ",";
        }
        parameters += std::string(R"({"name":")") + p.name + R"(","type":")" +
                      std::string(engine::ParameterTypeName(p.type)) + "\"}";
    }
    // Every transition waits for "IsCompleted" alone, so a move in a test means that the state was
    // completed. The stateID is the numeric InGameStateType the behaviour reports, which is why
    // Timed shows up as Celebrations (13).
    return R"({"kind":"AnimatorController","name":"Small","parameters":[)" + parameters + R"(],
      "layers":[{"name":"Base Layer","defaultState":"Initial","states":[
        {"name":"Initial","behaviours":[{"type":"InitialIngameState","fields":{"stateID":1}}],
         "transitions":[{"to":"Timed","conditions":[{"parameter":"IsCompleted","mode":"If"}]}]},
        {"name":"Timed","behaviours":[{"type":"TestScriptedState","fields":{"stateID":13}}],
         "transitions":[{"to":"Plain","conditions":[{"parameter":"IsCompleted","mode":"If"}]}]},
        {"name":"Plain","behaviours":[{"type":"TestScriptedState","fields":{"stateID":7}}],
         "transitions":[{"to":"Hub","conditions":[{"parameter":"IsCompleted","mode":"If"}]}]},
        {"name":"Hub","behaviours":[{"type":"EmptyGameState","fields":{"stateID":0}}],
         "transitions":[{"to":"Timed","conditions":[{"parameter":"IsCompleted","mode":"If"}]}]}]}]})";
}

class InGameManagerTest : public match_test::MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        // The graph refers to this behaviour by its string name, so the name must be registered
        // before a graph using it is parsed.
        engine::RegisterStateMachineBehaviour<match_test::ScriptedState>("TestScriptedState");
        // The event type follows from the parameter of OnInterval.
        intervalsHeard = EventManager::Instance().Subscribe<&InGameManagerTest::OnInterval>(this);
    }
    void TearDown() override {
        // Dropped before the base fixture is torn down, so the bus no longer holds a handler that
        // points into this object.
        intervalsHeard.Reset();
        // The reader is static and would carry over into the next test; null brings back the
        // default of every over.
        GameLogic::InGameManager::SetOverEconomyDisplayAfterOvers(nullptr);
        MatchFlowFixture::TearDown();
    }
    // One frame is enough to leave Initial, which completes without a request, so tests begin in
    // Timed with its 1 s timer running.
    void Start() {
        StartMatch(ParseGraph(SmallGraph()));
        Frames(1);
    }
    void OnInterval(IGE::BallIntervalEvent& e) { intervals.push_back(e.Success); }

    std::vector<bool> intervals;
    EventManager::Subscription intervalsHeard;
};

TEST_F(InGameManagerTest, DurationCompletesTheStateOnceItHasRun) {
    Start();
    ASSERT_EQ(ActiveState(), "Timed");
    EXPECT_TRUE(Manager().TimerEnabled());
    Frames(55, 0.018f);  // 0.99 s
    EXPECT_EQ(ActiveState(), "Timed");
    // The 56th frame brings the total to 1.008 s, past the limit; the 57th leaves room for the
    // transition.
    Frames(2, 0.018f);
    EXPECT_EQ(ActiveState(), "Plain");
}

TEST_F(InGameManagerTest, RunningTimerDoesNotCompleteTheNextState) {
    Start();
    // Half a second, so the timer is still running when the state is completed by the event
    // instead.
    Frames(25, 0.02f);
    Utils::EventAsync(GameEvents::GameStateCompleted());
    Frames(1, 0.02f);
    ASSERT_EQ(ActiveState(), "Plain");
    EXPECT_FALSE(Manager().TimerEnabled());
    // Another full second. A timer left over from Timed would stand at about 1.5 s by now and
    // would have completed Plain.
    Frames(50, 0.02f);
    EXPECT_EQ(ActiveState(), "Plain");
}

TEST_F(InGameManagerTest, CompletionRequestsReachOnlyTheirState) {
    Start();
    Utils::EventAsync(GameEvents::UmpireQuitEvent());
    Frames(1);
    EXPECT_EQ(ActiveState(), "Timed") << "the umpire's end completes only the umpire state";
    Utils::EventAsync(IGE::CompleteCurrentState());
    Frames(1);
    ASSERT_EQ(ActiveState(), "Plain");
    Utils::EventAsync(GameEvents::UmpireQuitEvent());
    Frames(1);
    EXPECT_EQ(ActiveState(), "Hub");
    Frames(1);
    EXPECT_EQ(ActiveState(), "Timed") << "a hub completes on entry";
    EXPECT_EQ(Manager().CurrentStateOfGame(), InGameStateType::Celebrations);
}

// The pause comes as a state is done and the hub after it would move on at once: the flow stays
// put, with the clock stopped, until the pause ends, and then goes on from where it stood.
TEST_F(InGameManagerTest, APausedGameHoldsTheFlowWhereItStands) {
    Start();
    Utils::EventAsync(IGE::CompleteCurrentState());
    Frames(1);
    ASSERT_EQ(ActiveState(), "Plain");
    GameManager* shell = GameManager::Instance();
    shell->gameState(GameManager::GameState::InGame);
    // Completes Plain, but no frame has run yet, so the move to Hub is still pending when the
    // pause begins.
    Utils::EventAsync(GameEvents::UmpireQuitEvent());
    // As the pause screen opens: in the frame's updates, before its animation.
    const int pause = engine::Application::AddFrameCallback(engine::FramePhase::PreUpdate, [shell] {
        // The callback runs in every frame; the check makes it pause only once.
        if (shell->gameState() != GameManager::GameState::Paused) {
            shell->Pause(true);
        }
    });
    // Ten frames would be plenty to pass through Hub and reach Timed if the pause did not hold the
    // flow.
    Frames(10);
    // Has to come before the pause ends, or the callback would pause the game again in the next
    // frame.
    engine::Application::RemoveFrameCallback(pause);
    EXPECT_EQ(ActiveState(), "Plain") << "the flow moved on under the pause";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    shell->Pause(false);
    // The completion requested before the pause is still pending, so the first frame reaches Hub
    // and the second Timed without a new event.
    Frames(1);
    EXPECT_EQ(ActiveState(), "Hub");
    Frames(1);
    EXPECT_EQ(ActiveState(), "Timed");
}

TEST_F(InGameManagerTest, NewMatchReportsItsFirstStateWhateverTheLastMatchEndedIn) {
    // Pretends that the last match ended in Initial. This value is static, so if it were kept, the
    // new match's Initial would look like no change and go unreported.
    GameLogic::GameState::previousStateHK = engine::StringToHash("Initial");
    StartMatch(ParseGraph(SmallGraph()));
    std::vector<InGameStateType> entered;
    auto record = [&](GameEvents::InGameSettingsEvent& e) {
        // Keeps only writes of a single setting, which is the form a state report takes; requests
        // for values are skipped.
        if (!e.IsGetEvent() && e.KeyPairs.size() == 1) {
            entered.push_back(static_cast<InGameStateType>(e.KeyPairs[0].val));
        }
    };
    // Subscribed before the first frame, because both Initial and Celebrations are reported within
    // that frame.
    const auto settingsHeard = EventManager::Instance().Subscribe<GameEvents::InGameSettingsEvent>(record);
    Frames(1);
    EXPECT_EQ(entered,
              (std::vector<InGameStateType>{InGameStateType::Initial, InGameStateType::Celebrations}));
}

TEST_F(InGameManagerTest, OneSettingsStoreAnswersForEveryManager) {
    Start();
    GameLogic::InGameManager fielder;  // another component's own manager
    int answers = 0;
    int value = -1;
    Utils::EventAsync(GameEvents::InGameSettingsEvent(
        [&](GameEvents::InGameSettingsEvent::Pairs& pairs) {
            ++answers;
            value = pairs[0].val;
        },
        {GameConsts::InGameSettingType::CurrentGameState}));
    // Two managers exist, yet one answer comes back: a store listening once per manager would have
    // answered twice.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(value, static_cast<int>(InGameStateType::Celebrations));
    EXPECT_EQ(fielder.gameSettings(), Manager().gameSettings());
    // Nothing was stored under 10, and a missing setting reads as -1.
    EXPECT_EQ(Manager().gameSettings()->GetParameter(static_cast<GameConsts::InGameSettingType>(10)), -1);
}

// A manager made later keeps the store where it listens (a later listener of a get request still
// sees the stored values); after a scene change emptied the bus, the next manager puts it back.
TEST_F(InGameManagerTest, SettingsStoreListensOnceAndComesBackAfterTheBusIsEmptied) {
    Start();
    const int stored = static_cast<int>(InGameStateType::Celebrations);
    std::vector<int> seenAfterStore;
    // Subscribed after the store, so it sees a request once the store has filled it in. Had the
    // manager made below subscribed the store anew, the store would come last and this listener
    // would see the value unfilled.
    const auto later = EventManager::Instance().Subscribe<GameEvents::InGameSettingsEvent>(
        [&](GameEvents::InGameSettingsEvent& e) {
            if (e.IsGetEvent()) {
                seenAfterStore.push_back(e.KeyPairs[0].val);
            }
        });
    int answers = 0;
    auto ask = [&answers] {
        Utils::EventAsync(GameEvents::InGameSettingsEvent(
            [&answers](GameEvents::InGameSettingsEvent::Pairs&) { ++answers; },
            {GameConsts::InGameSettingType::CurrentGameState}));
    };
    GameLogic::InGameManager fielder;
    ask();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(seenAfterStore, std::vector<int>{stored});

    // Removes every listener, the store included; without the new manager on the next line the
    // second request would get no answer.
    EventManager::Instance().Release();
    GameLogic::InGameManager nextScene;
    ask();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(nextScene.gameSettings()->GetParameter(GameConsts::InGameSettingType::CurrentGameState),
              stored);
}

TEST_F(InGameManagerTest, ManagerWithoutGraphIgnoresParameters) {
    GameLogic::InGameManager fielder;
    fielder.SetHKPlayerOut(true);
    fielder.SetHKBallIntervalCutScenesState(10);
    EXPECT_FALSE(fielder.GetHKPlayerOut());
    // CondVal is a plain member, so it takes the value although the graph write was dropped.
    EXPECT_EQ(fielder.CondVal, 10);
    EXPECT_TRUE(intervals.empty());
    // Nothing to expect here: it is enough that the call returns without a graph.
    fielder.CompleteCurrentState();
    EXPECT_NE(fielder.GetDefaultUtils(), nullptr) << "the table still loads";
}

TEST_F(InGameManagerTest, OverCardsFollowTheDisplayInterval) {
    Start();
    GameLogic::InGameManager::SetOverEconomyDisplayAfterOvers([] { return 2; });
    std::vector<bool> economy;
    for (int over = 1; over <= 4; ++over) {
        // Both flags are cleared first, so what is read below was set by this over and not by an
        // earlier one.
        Manager().SetHKOverEconomyStats(false);
        Manager().SetHKManhattanGraph(false);
        Utils::EventAsync(IGE::OverCompletedEvent(false, over, false));
        economy.push_back(Manager().GetHKOverEconomyStats());
        EXPECT_TRUE(Manager().GetHKManhattanGraph());
        EXPECT_TRUE(Manager().GetHKOverComplete());
    }
    EXPECT_EQ(economy, (std::vector<bool>{false, true, false, true}));
}

TEST_F(InGameManagerTest, ReviewVerdictNotOutHoldsUntilTheNextBall) {
    Start();
    auto& m = Manager();
    m.SetStateTo(InGameStateType::GamePlay);
    Utils::EventAsync(IGE::ForceOutEvent(false));
    Utils::EventAsync(IGE::PlayerOut(12));
    EXPECT_FALSE(m.GetHKPlayerOut());
    // A new ball starts and ends the hold, so the same PlayerOut event that was ignored above now
    // counts.
    m.RaiseGamePlayStateEvent();
    Utils::EventAsync(IGE::PlayerOut(12));
    EXPECT_TRUE(m.GetHKPlayerOut());
    EXPECT_EQ(m.GetHKPlayerOutRunsScore(), 12);
    Utils::EventAsync(IGE::NotOutEvent(GameConsts::WicketType::LBW));
    EXPECT_FALSE(m.GetHKPlayerOut());
    // The wicket kind is recorded even though the batsman stays in.
    EXPECT_EQ(m.GetHKWicketType(), 6);
}

TEST_F(InGameManagerTest, EventsWriteTheirParameters) {
    Start();
    auto& m = Manager();
    Utils::EventAsync(IGE::LbwEvent(true));
    EXPECT_TRUE(m.GetHKDRSTrigger());
    EXPECT_TRUE(m.GetHKPlayerOut());
    Utils::EventAsync(IGE::ExtraBallEvent(GameConsts::BallType::Wide));
    EXPECT_EQ(m.GetHKExtras(), 1);
    Utils::EventAsync(IGE::WicketFallEvent(GameConsts::WicketType::Caught));
    EXPECT_EQ(m.GetHKWicketType(), 3);
    GameEvents::UI::InGame::UIInGameEvent revive;
    revive.AddParamter("Revive", true);
    Utils::EventAsync(revive);
    // Back from 3, the value the caught wicket had just set.
    EXPECT_EQ(m.GetHKWicketType(), 0);
    Utils::EventAsync(IGE::OnTeamSessionComplete());
    EXPECT_TRUE(m.GetHKSessionComplete());
    EXPECT_TRUE(m.GetHKInitialPlayersSelected());
    Utils::EventAsync(IGE::MatchCompletedEvent());
    EXPECT_TRUE(m.GetHKMatchComplete());
    Utils::EventAsync(IGE::OnTeamSessionStartedEvent());
    EXPECT_FALSE(m.GetHKSessionComplete());
    EXPECT_FALSE(m.GetHKMatchComplete());
    Utils::EventAsync(IGE::AutoSession::StartAutoSessionEvent());
    EXPECT_TRUE(m.GetHKIsAutoSession());
    EXPECT_TRUE(m.IsAutoSessionEnabled());
    Utils::EventAsync(GameEvents::SetTauntDataEvent(3, 7, true));
    EXPECT_EQ(m.GetTauntIndex(), 3);
    EXPECT_EQ(m.GetTauntActorID(), 7);
    EXPECT_TRUE(m.GetTauntActorBat());
}

TEST_F(InGameManagerTest, BallIntervalValuesAnnounceTheCutscene) {
    Start();
    // All three values reach the parameter, but -1 announces nothing, so only 3 and 10 show up in
    // the list below.
    for (int value : {-1, 3, 10}) {
        Utils::EventAsync(IGE::RandomCutsceneUIExitEvent(value));
        EXPECT_EQ(Manager().GetHKBallIntervalCutScenesState(), value);
    }
    EXPECT_EQ(intervals, (std::vector<bool>{false, true}));
}

TEST_F(InGameManagerTest, LeavingTheTauntClearsTheBallAndTheTrigger) {
    Start();
    auto& m = Manager();
    m.SetStateTo(InGameStateType::PlayerTaunts);
    m.SetHKScore(6);
    m.SetHKExttra(2);
    m.SetHKDRSTrigger(true);
    // No frame runs after this, so the trigger is still set when the next state is reported; that
    // report has to clear it.
    m.CompleteCurrentState();
    m.SetStateTo(InGameStateType::Umpire);
    EXPECT_EQ(m.GetHKScore(), 0);
    EXPECT_EQ(m.GetHKExtras(), 0);
    EXPECT_FALSE(m.GetHKDRSTrigger());
    EXPECT_FALSE(animator->GetBool("IsCompleted"));
}

}  // namespace
