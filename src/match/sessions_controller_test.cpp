/*
 * Plays short matches through SessionsController by sending events, then checks the counts, the
 * saved coin statistics and the answers that come back. Start resets the controller and pumps it
 * until its manager is ready, the batting side is chosen next, and Deliver then sends one ball at
 * a time. Queued work runs in Drain; some checks leave it out, so they pass only if the handler
 * acts during the send itself.
 */
#include "match/sessions_controller.h"

#include "data/user_profile.h"
#include "engine/json/json.h"
#include "foundation/save_manager.h"
#include "foundation/ui_events.h"
#include "match/scene_events.h"
#include "match/scoring_test_support.h"

namespace ScoringTest {
namespace {

using namespace GameEvents::InGameEvents;

// Counts the deliveries of one event class.
template <class E>
struct Heard {
    // The listener captures this, so a Heard must stay at the address where it was built while
    // events can reach it.
    explicit Heard(std::function<void(E&)> also = {}) : extra(std::move(also)) {
        EventManager::Instance().AddListener<E>(
            EventManager::EventDelegate<E>::Callable(this, this, [this](E& e) {
                ++count;
                if (extra) {
                    extra(e);
                }
            }));
    }
    int count = 0;
    std::function<void(E&)> extra;
};

class Controller : public Fixture {
protected:
    // Team 1 meets team 2. Setup may take several rounds of draining and updating, so the loop
    // allows eight and then gives up. The ASSERT returns from this helper alone; the test body
    // goes on after a failure.
    void Start(int overs) {
        controller.Initialize();
        Utils::EventAsync(SessionControllerReset(1, 2, static_cast<std::uint8_t>(overs), false));
        for (int i = 0; i < 8 && !controller.Manager()->isInitSessionsDone; ++i) {
            Drain();
            controller.Update();
        }
        ASSERT_TRUE(controller.Manager()->isInitSessionsDone);
    }
    GameLogic::SessionManager& M() { return *controller.Manager(); }
    // The rules' side of a delivery: the ball, then the request to score it.
    void Deliver(int bat, WicketType wicket = WicketType::None) {
        BallData b;
        b.SetBallData(M().activeBowlerID(), BallType::Valid, false);
        // Both ids are read afresh per ball, so a change of batsman made by the previous delivery
        // is followed.
        b.battingInfo->batsmanID = M().activeBatsmanID();
        b.SetScoreInfo(bat, 0, ByesType::None);
        if (wicket != WicketType::None) {
            b.SetWicketsInfo(wicket, M().activeBatsmanID(), 203);
        }
        Utils::EventAsync(MarkerPositionEvent());
        Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
        Utils::EventAsync(GameEvents::Ball::ProcessBallDataEvent(false));
        Drain();
    }

    ControlLayer::SessionsController controller;
};

TEST_F(Controller, AnOneOverMatchFromTheTossToTheResult) {
    Start(1);
    Heard<OnTeamSessionStartedEvent> started;
    Heard<OnTeamSessionComplete> inningsEnds;
    Heard<MatchDataAfterBallCompleteEvent> snapshots;
    std::shared_ptr<GameLogic::GameCompletedBase> result;
    Heard<MatchCompletedEvent> ended([&](MatchCompletedEvent& e) { result = e.matchCompletedData; });

    Utils::EventAsync(SetBattingTeam(false, false));  // the user bowls first
    Drain();
    EXPECT_EQ(started.count, 1);
    Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
    Drain();
    EXPECT_EQ(started.count, 1) << "the toss already started the innings";

    // A 2, then five dots: six valid balls end the one-over innings at 2 runs, with one snapshot
    // per ball.
    for (int i = 0; i < 6; ++i) {
        Deliver(i == 0 ? 2 : 0);
    }
    EXPECT_EQ(inningsEnds.count, 1);
    EXPECT_EQ(snapshots.count, 6);
    Utils::EventAsync(StartNextSessionInSessionManager());
    Drain();
    EXPECT_EQ(started.count, 2);
    EXPECT_TRUE(M().isUserSelectedTeamBatting);
    Deliver(1);
    Deliver(0);
    Deliver(1);
    // 1 + 0 + 1 brings the scores level at 2. Level is not a win and three balls remain, so no
    // result may exist yet.
    EXPECT_EQ(result, nullptr);
    for (int i = 0; i < 3; ++i) {
        Deliver(0);
    }
    ASSERT_NE(result, nullptr);
    auto* match = dynamic_cast<GameLogic::CricketMatchCompleted*>(result.get());
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->isDraw) << "2 against 2 is a tie";
    EXPECT_FALSE(match->isUserWon);
    EXPECT_EQ(match->winningTeam, nullptr);

    // The user batted second: his runs, shots and run outs are the coin statistics.
    Cricket::DataLayer::MatchStats stats;
    ASSERT_TRUE(engine::json::FromJson(SaveManager::GetString("coinRewardStats", ""), stats));
    EXPECT_EQ(stats.runsIn123, 2);
    EXPECT_EQ(stats.dotBalls, 4);
    EXPECT_EQ(stats.TotalTeamScore, 2);
    EXPECT_EQ(stats.runouts, 0);
    EXPECT_TRUE(stats.winOrTie);
    EXPECT_FALSE(stats.UserBatFirst);
}

TEST_F(Controller, AUserWhoBattedFirstGetsNoRunOutsOrTotal) {
    Start(1);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Deliver(3);
    for (int i = 0; i < 5; ++i) {
        Deliver(0);
    }
    Utils::EventAsync(StartNextSessionInSessionManager());
    Drain();
    // The user made 3, so 4 from the first ball already beats him. One more delivery is sent, and
    // the statistics below must hold after it.
    Deliver(4);
    Deliver(1);
    Cricket::DataLayer::MatchStats stats;
    ASSERT_TRUE(engine::json::FromJson(SaveManager::GetString("coinRewardStats", ""), stats));
    EXPECT_TRUE(stats.UserBatFirst);
    // The one ball hit for 3 counts as 1: the field counts shots and not runs.
    EXPECT_EQ(stats.runsIn123, 1);
    EXPECT_EQ(stats.dotBalls, 5);
    EXPECT_EQ(stats.runouts, 0);
    // The total is filled when the user bats second, as in the test above, and stays 0 here.
    EXPECT_EQ(stats.TotalTeamScore, 0);
    EXPECT_FALSE(stats.winOrTie);
}

TEST_F(Controller, AReviewIsAppliedOncePerDelivery) {
    Start(20);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Deliver(0);
    BallData reviewed = *M().ballDataBeforeProcess;
    reviewed.SetWicketsInfo(WicketType::LBW, M().activeBatsmanID(), -1);
    // The same review is sent twice and must cost one wicket. No Drain comes before the check, so
    // it has to be applied during the call.
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    EXPECT_EQ(M().BattingSession()->wicketsFallen, 1);

    Utils::EventAsync(ForceOutEvent(false));
    Deliver(0);
    reviewed = *M().ballDataBeforeProcess;
    reviewed.SetWicketsInfo(WicketType::LBW, M().activeBatsmanID(), -1);
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    EXPECT_EQ(M().BattingSession()->wicketsFallen, 1) << "a not-out verdict is being forced";
    Utils::EventAsync(ForceOutEvent(true));
    // The same review now counts, taking the wickets from 1 to 2: being refused under the not-out
    // verdict did not use up this delivery's single review.
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    EXPECT_EQ(M().BattingSession()->wicketsFallen, 2);
}

TEST_F(Controller, RequestsAreAnsweredDuringDelivery) {
    Start(20);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Deliver(4);
    Deliver(0, WicketType::Bowled);
    // Counts the first three callbacks; without it, a request that nobody answered would let their
    // checks pass unseen.
    int answered = 0;
    Utils::EventAsync(
        GetLastBatsmanGotOutInfoEvent([&](const GameLogic::BatsmanInfo* out, const GameLogic::MatchData* m) {
            ++answered;
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(out->playerID, 101);
            EXPECT_EQ(out->battingInfo->runsScored, 4);
            EXPECT_EQ(m->battingTeamScore, 4);
        }));
    Utils::EventAsync(GameEvents::UI::InGame::BowlerSelectionScreenEvent(
        [&](GameLogic::TeamSessionInfo* bowling, GameLogic::TeamSessionInfo* batting) {
            ++answered;
            EXPECT_EQ(bowling->teamIndex(), 2);
            EXPECT_EQ(batting->teamIndex(), 1);
        }));
    Utils::EventAsync(GetCurrentOverBallDataEvent([&](const std::vector<GameLogic::MiniBallData>& over) {
        ++answered;
        // The ball that took the wicket is in the over too: the 4, then the wicket, gives 2.
        EXPECT_EQ(over.size(), 2u);
    }));
    std::string saved;
    Utils::EventAsync(SaveSessionManagerGameState([&](const std::string& text) { saved = text; }));
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(saved, M().ToJson());
}

}  // namespace
}  // namespace ScoringTest
