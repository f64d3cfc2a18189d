/*
 * Plays cricket matches through a sessions controller by sending events on the shared bus, then
 * checks the scores, results, stored records and log lines that come out. The fixtures start a
 * match, send deliveries and read the session manager's state, while small listeners count the
 * events heard. A delivery takes two steps: completing the ball only holds it, and a separate
 * scoring call applies it. Review verdicts and requests take effect inside the send itself, but
 * snapshots wait for a drain, so the place of each Drain matters. Later tests build on this to
 * compare whole matches after a revive, and the last one checks that a destroyed controller leaves
 * no listener behind.
 */
#include "match/scoring/sessions_controller.h"

#include <limits>
#include <optional>

#include "data/profile/user_profile.h"
#include "engine/json/json.h"
#include "engine/prefs/prefs.h"
#include "foundation/save/save_manager.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/scoring_test_support.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_view_requests.h"

namespace ScoringTest {
namespace {

using namespace GameEvents::InGameEvents;

// Counts the deliveries of one event class.
template <class E>
struct Heard {
    // The handler holds this object's address, so a listener must stay where it was built for as
    // long as it is subscribed. The default for `also` is an empty function, which means count
    // only.
    explicit Heard(std::function<void(E&)> also = {})
        : extra(std::move(also)), subscription(EventManager::Instance().Subscribe<E>([this](E& e) {
              // Counted before the extra handler runs, so that handler already sees its own event
              // in the count.
              ++count;
              // Calling an empty std::function throws, so plain counters have to skip this.
              if (extra) {
                  extra(e);
              }
          })) {}
    int count = 0;
    std::function<void(E&)> extra;
    // Declared last so that it is built after count and extra, which its handler uses, and
    // destroyed before them.
    EventManager::Subscription subscription;
};

// Holds one controller for the whole test. Some tests start several matches on it, either by
// calling Start again or by releasing and initializing it in between.
class Controller : public Fixture {
protected:
    // Resets the controller to a new match of the given overs and pumps it until its sessions are
    // ready. The overs are narrowed to eight bits, so they must lie between 0 and 255.
    void Start(int overs) {
        controller.Initialize();
        Utils::EventAsync(SessionControllerReset(1, 2, static_cast<std::uint8_t>(overs), false));
        // Setup needs both queued events and updates to move on. Eight rounds is a limit, so a
        // setup that stalls fails the assertion below instead of looping forever.
        for (int i = 0; i < 8 && !controller.Manager()->isInitSessionsDone; ++i) {
            Drain();
            controller.Update();
        }
        ASSERT_TRUE(controller.Manager()->isInitSessionsDone);
    }
    GameLogic::SessionManager& M() { return *controller.Manager(); }
    // The rules' side of a delivery, the ball, then the ball-data state's hand-off.
    void Deliver(int bat, WicketType wicket = WicketType::None) {
        BallData b;
        // The bowler and striker are read from the manager for each ball, so repeated calls follow
        // changes of strike, over and innings without the test tracking them.
        b.SetBallData(M().activeBowlerID(), BallType::Valid, false);
        b.battingInfo->batsmanID = M().activeBatsmanID();
        b.SetScoreInfo(bat, 0, ByesType::None);
        if (wicket != WicketType::None) {
            // The batsman given out is the striker, whatever the wicket type. Tests that need the
            // runner out build their own ball.
            b.SetWicketsInfo(wicket, M().activeBatsmanID(), 203);
        }
        // The order is fixed: the completed ball is only held, the scoring call applies it, and
        // the drain then hands out what the scoring queued, such as snapshots and the end of an
        // innings.
        Utils::EventAsync(MarkerPositionEvent());
        Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
        controller.ScoreHeldDelivery();
        Drain();
    }

    ControlLayer::SessionsController controller;
};

// The user bowls first and concedes 2, then makes 1, 0, 1 and three dots, which is 2 all. The
// match must run to its last ball, as level scores alone do not finish it.
TEST_F(Controller, AnOneOverMatchFromTheTossToTheResult) {
    Start(1);
    // The listeners are made before the toss, so the start of the first innings is counted too.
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

    for (int i = 0; i < 6; ++i) {
        Deliver(i == 0 ? 2 : 0);
    }
    EXPECT_EQ(inningsEnds.count, 1);
    EXPECT_EQ(snapshots.count, 6);
    // The second innings does not begin by itself when the first ends; it waits for this request.
    Utils::EventAsync(StartNextSessionInSessionManager());
    Drain();
    EXPECT_EQ(started.count, 2);
    EXPECT_TRUE(M().isUserSelectedTeamBatting);
    Deliver(1);
    Deliver(0);
    Deliver(1);
    // After three balls the chase is level at 1 + 0 + 1 = 2, and the three balls left could still
    // win it, so there is no result yet.
    EXPECT_EQ(result, nullptr);
    for (int i = 0; i < 3; ++i) {
        Deliver(0);
    }
    ASSERT_NE(result, nullptr);
    // The event carries the result as a base pointer, and the cricket fields are only reachable
    // through the derived type.
    auto* match = dynamic_cast<GameLogic::CricketMatchCompleted*>(result.get());
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->isTie) << "2 against 2 is a tie";
    EXPECT_FALSE(match->isDraw) << "a tie is not a draw";
    EXPECT_FALSE(match->isUserWon);
    EXPECT_EQ(match->winningTeam, nullptr);

    // The user batted second: his runs, shots and run outs are the coin statistics.
    Cricket::DataLayer::MatchStats stats;
    ASSERT_TRUE(engine::json::FromJson(SaveManager::GetString("coinRewardStats", ""), stats));
    // This counts scoring shots rather than adding up runs: two singles give 2 here, while one 3
    // gives 1 in the next test.
    EXPECT_EQ(stats.runsIn123, 2);
    // One dot between the singles and three after them.
    EXPECT_EQ(stats.dotBalls, 4);
    EXPECT_EQ(stats.TotalTeamScore, 2);
    EXPECT_EQ(stats.runouts, 0);
    EXPECT_TRUE(stats.winOrTie);
    EXPECT_FALSE(stats.UserBatFirst);
    // The match's identity travels with its result and its record: its rewards are paid once.
    EXPECT_FALSE(stats.matchId.empty());
    EXPECT_EQ(stats.matchId, match->matchId);
}

// The user makes 3 and five dots, and the other side passes 3 with its first ball, so the user
// loses. The statistics still describe the user's own innings, not the one that ended the match.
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
    Deliver(4);
    Deliver(1);
    Cricket::DataLayer::MatchStats stats;
    ASSERT_TRUE(engine::json::FromJson(SaveManager::GetString("coinRewardStats", ""), stats));
    EXPECT_TRUE(stats.UserBatFirst);
    // A single 3 is one shot, so the figure is 1 and not 3.
    EXPECT_EQ(stats.runsIn123, 1);
    EXPECT_EQ(stats.dotBalls, 5);
    EXPECT_EQ(stats.runouts, 0);
    // The total stays 0 although the side made 3, because it is only filled when the user bats
    // second.
    EXPECT_EQ(stats.TotalTeamScore, 0);
    EXPECT_FALSE(stats.winOrTie);
}

// The match's record and the serial in its id are one write: after a stored serial of any size
// the next is taken without overflow, and when the write fails neither is stored and it is logged.
TEST_F(Controller, TheMatchRecordAndItsSerialAreStoredTogether) {
    struct Case {
        // Empty means that no serial has been stored at all, which is a different start from a
        // stored 0.
        std::optional<int> stored;
        bool writesFail;
        int expected;  // the serial in the id
    };
    // A stored 7 gives 8. The largest int cannot be incremented, so it starts again at 1, as
    // negative values do. In the failing case the id still carries 42 while 41 must stay in the
    // store.
    const Case cases[] = {
        {std::nullopt, false, 1},
        {7, false, 8},
        {std::numeric_limits<int>::max(), false, 1},
        {-5, false, 1},
        {std::numeric_limits<int>::min(), false, 1},
        {41, true, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(0));
        // Both keys are removed so that a record left by the previous case cannot satisfy this
        // one's checks.
        SaveManager::DeleteKey("coinRewardStats");
        SaveManager::DeleteKey("MatchSerial");
        if (c.stored) {
            SaveManager::SetInt("MatchSerial", *c.stored);
        }
        // Each case gets its own controller, so the serial is taken afresh from what was just
        // stored. The fixture's controller stays unused in this test.
        ControlLayer::SessionsController session;
        session.Initialize();
        Utils::EventAsync(SessionControllerReset(1, 2, 1, false));
        for (int i = 0; i < 8 && !session.Manager()->isInitSessionsDone; ++i) {
            Drain();
            session.Update();
        }
        std::string matchId;
        Heard<MatchCompletedEvent> ended([&](MatchCompletedEvent& e) {
            if (auto* m = dynamic_cast<GameLogic::CricketMatchCompleted*>(e.matchCompletedData.get())) {
                matchId = m->matchId;
            }
        });
        Utils::EventAsync(SetBattingTeam(true, true));
        Drain();
        // Only the serial's write is made to fail. The record's own key is left working, so if the
        // record is missing afterwards, it is because the two are stored together.
        engine::Prefs::Default().SetWriteFaultForTesting(
            [&c](std::string_view key) { return c.writesFail && key == "MatchSerial"; });
        // Cleared here so that the log check below sees only messages from this match's play.
        logs.Clear();
        // Repeats the fixture's Deliver for the local controller, because Deliver itself always
        // drives the fixture's one.
        auto deliver = [&](int bat) {
            GameLogic::SessionManager& m = *session.Manager();
            BallData b;
            b.SetBallData(m.activeBowlerID(), BallType::Valid, false);
            b.battingInfo->batsmanID = m.activeBatsmanID();
            b.SetScoreInfo(bat, 0, ByesType::None);
            Utils::EventAsync(MarkerPositionEvent());
            Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
            session.ScoreHeldDelivery();
            Drain();
        };
        for (int i = 0; i < 6; ++i) {
            deliver(0);
        }
        Utils::EventAsync(StartNextSessionInSessionManager());
        Drain();
        // Six dots leave a score of 0 to pass, so this 4 wins on the first ball and completes the
        // match, which is when the record is written.
        deliver(4);
        // The fault is lifted before the checks, as it would otherwise outlive the case whose data
        // its lambda refers to.
        engine::Prefs::Default().SetWriteFaultForTesting(nullptr);
        ASSERT_EQ(ended.count, 1);
        // The serial is what follows the first dash of the id. With no dash, npos + 1 wraps to 0
        // and the whole id would be compared.
        EXPECT_EQ(matchId.substr(matchId.find('-') + 1), std::to_string(c.expected));
        if (c.writesFail) {
            EXPECT_FALSE(SaveManager::HasKey("coinRewardStats"));
            // Reading the optional is sound because the one case with a failing write has a stored
            // value.
            EXPECT_EQ(SaveManager::GetInt("MatchSerial", 0), *c.stored);
            EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "was not stored"));
        } else {
            Cricket::DataLayer::MatchStats stats;
            ASSERT_TRUE(engine::json::FromJson(SaveManager::GetString("coinRewardStats", ""), stats));
            EXPECT_EQ(stats.matchId, matchId);
            EXPECT_EQ(SaveManager::GetInt("MatchSerial", 0), c.expected);
        }
        session.Release();
    }
}

TEST_F(Controller, AReviewIsAppliedOncePerDelivery) {
    Start(20);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Deliver(0);
    // The ball as it stood before scoring is the base for the verdict, so bowler and batsman carry
    // over and only the wicket differs.
    BallData reviewed = *M().ballDataBeforeProcess;
    reviewed.SetWicketsInfo(WicketType::LBW, M().activeBatsmanID(), -1);
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    // The same verdict again with no new ball in between must not add a second wicket.
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    EXPECT_EQ(M().BattingSession()->wicketsFallen, 1);

    // From here an lbw verdict is turned down until the opposite event is sent.
    Utils::EventAsync(ForceOutEvent(false));
    Deliver(0);
    reviewed = *M().ballDataBeforeProcess;
    reviewed.SetWicketsInfo(WicketType::LBW, M().activeBatsmanID(), -1);
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    EXPECT_EQ(M().BattingSession()->wicketsFallen, 1) << "a not-out verdict is being forced";
    Utils::EventAsync(ForceOutEvent(true));
    // The verdict that was turned down did not use up the delivery's one review, so the same
    // verdict now counts.
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    EXPECT_EQ(M().BattingSession()->wicketsFallen, 2);
}

// A not-out reversed on review after the batsmen ran leg byes: the delivery is scored again without
// the runs, and the wicket falls once, to the bowler once.
TEST_F(Controller, AReversedNotOutAfterLegByesTakesOneWicket) {
    Start(20);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    const int bowler = M().activeBowlerID();
    BallData b;
    b.SetBallData(bowler, BallType::Valid, false);
    b.battingInfo->batsmanID = M().activeBatsmanID();
    // Nothing off the bat and one leg bye. Deliver cannot make such a ball, so the steps are
    // written out.
    b.SetScoreInfo(0, 1, ByesType::LegBye);
    Utils::EventAsync(MarkerPositionEvent());
    Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
    controller.ScoreHeldDelivery();
    Drain();
    ASSERT_EQ(M().BattingSession()->battingInfo->runsScored, 1);
    BallData reviewed = *M().ballDataBeforeProcess;
    // The verdict clears the leg bye as well as setting the wicket, so the side's score must fall
    // from 1 back to 0.
    reviewed.SetScoreInfo(0, 0, ByesType::None);
    reviewed.SetWicketsInfo(WicketType::LBW, M().activeBatsmanID(), -1);
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    Drain();
    const auto* batting = M().BattingSession();
    EXPECT_EQ(batting->battingInfo->runsScored, 0);
    EXPECT_EQ(batting->wicketsFallen, 1);
    EXPECT_EQ(batting->fallOfWickets.size(), 1u);
    // The first scoring and the rescoring both pass through the bowler's figures, so a count of 1
    // shows that nothing was added twice.
    EXPECT_EQ(M().BowlingSession()->GetPlayerSession(bowler)->bowlingInfo->wicketsTaken(), 1);
}

// The replay keeps a turned-down lbw not out, and the run out that followed it on the ball is what
// the review brings back: it counts.
TEST_F(Controller, ARunOutAfterAnLbwTheReplayKeepsNotOutCounts) {
    Start(20);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Deliver(0);
    // Remembered before the review, which puts a new batsman in the runner's place.
    const int runner = M().BattingSession()->runnerBatsmanID;
    // Forcing not out blocks an lbw, as an earlier test shows, but must not block the run out sent
    // below.
    Utils::EventAsync(ForceOutEvent(false));
    BallData reviewed = *M().ballDataBeforeProcess;
    reviewed.SetWicketsInfo(WicketType::Runout, runner, -1);
    Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
    EXPECT_EQ(M().BattingSession()->wicketsFallen, 1);
    EXPECT_NE(M().BattingSession()->runnerBatsmanID, runner) << "the run-out batsman is replaced";
}

// The tenth wicket given on a referral or review ends the innings there (all out), as one
// given on the field does; a not-out verdict lets it go on.
TEST_F(Controller, ATenthWicketGivenOnReviewEndsTheInnings) {
    Start(20);
    Heard<OnTeamSessionComplete> inningsEnds;
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    // Nine wickets in nine balls run into a second over, which works because Deliver asks for the
    // current bowler each time.
    for (int i = 0; i < 9; ++i) {
        Deliver(0, WicketType::Bowled);
    }
    ASSERT_EQ(M().BattingSession()->wicketsFallen, 9);
    struct Case {
        const char* name;
        WicketType verdict;
        int wickets;
        int inningsEnded;
    };
    // The order matters: the not-out case leaves nine wickets down, so the next case can still
    // take the tenth. The innings-end count runs on across both cases, from 0 to 1.
    for (const Case c : {Case{"not out on review", WicketType::NotOut, 9, 0},
                         Case{"out on review", WicketType::LBW, 10, 1}}) {
        SCOPED_TRACE(c.name);
        BallData b;
        b.SetBallData(M().activeBowlerID(), BallType::Valid, false);
        b.battingInfo->batsmanID = M().activeBatsmanID();
        b.SetWicketsInfo(WicketType::LBW, M().activeBatsmanID(), -1);
        // Marks the lbw as undecided, so scoring the ball must neither end the innings nor settle
        // the wicket.
        b.wicketInfo->isUnderReview = true;
        Utils::EventAsync(MarkerPositionEvent());
        Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
        controller.ScoreHeldDelivery();
        Drain();
        EXPECT_EQ(inningsEnds.count, 0) << "the decision is not made yet";
        BallData reviewed = *M().ballDataBeforeProcess;
        // Only the verdict is replaced; the rest is the ball as it was held before scoring.
        reviewed.wicketInfo->wicketType = c.verdict;
        Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
        Drain();
        EXPECT_EQ(M().BattingSession()->wicketsFallen, c.wickets);
        EXPECT_EQ(inningsEnds.count, c.inningsEnded);
    }
}

// The last ball of an innings, out on the field and reviewed: the innings (and after the chase's
// last ball, the match) ends only once the decision is given, and a wicket given on review counts.
TEST_F(Controller, TheLastBallsDecisionOnReviewComesBeforeTheInningsEnds) {
    // In each case the reviewed ball is the sixth of a one-over innings, so the overs run out
    // whatever the verdict is.
    struct Case {
        const char* name;
        bool chase;  // the second innings' last ball: the match ends too
        WicketType verdict;
        int wickets;
    };
    const Case cases[] = {
        {"the first innings, out on review", false, WicketType::LBW, 1},
        {"the first innings, not out on review", false, WicketType::NotOut, 0},
        {"the chase, out on review", true, WicketType::LBW, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        Heard<OnTeamSessionComplete> inningsEnds;
        Heard<MatchCompletedEvent> matchEnds;
        Utils::EventAsync(SetBattingTeam(true, true));
        Drain();
        // The first innings makes 4 and the chase makes nothing, so the chase cannot be won early
        // and must reach its last ball.
        if (c.chase) {
            for (int i = 0; i < 6; ++i) {
                Deliver(i == 0 ? 4 : 0);
            }
            ASSERT_EQ(inningsEnds.count, 1);
            Utils::EventAsync(StartNextSessionInSessionManager());
            Drain();
            // The first innings' end is taken out of the count, so the checks below see the
            // chase's end alone.
            inningsEnds.count = 0;
        }
        // Five dots leave exactly one ball of the over for the review.
        for (int i = 0; i < 5; ++i) {
            Deliver(0);
        }
        BallData b;
        b.SetBallData(M().activeBowlerID(), BallType::Valid, false);
        b.battingInfo->batsmanID = M().activeBatsmanID();
        b.SetWicketsInfo(WicketType::LBW, M().activeBatsmanID(), -1);
        b.wicketInfo->isUnderReview = true;
        Utils::EventAsync(MarkerPositionEvent());
        Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
        controller.ScoreHeldDelivery();
        Drain();
        EXPECT_EQ(inningsEnds.count, 0) << "the decision is not made yet";
        EXPECT_EQ(matchEnds.count, 0);
        BallData reviewed = *M().ballDataBeforeProcess;
        reviewed.wicketInfo->wicketType = c.verdict;
        Utils::EventAsync(ReviewStatusUpdatedEvent(reviewed));
        Drain();
        EXPECT_EQ(inningsEnds.count, 1);
        // After the first innings the match still has a chase to come; only the end of the chase
        // completes it.
        EXPECT_EQ(matchEnds.count, c.chase ? 1 : 0);
        ASSERT_TRUE(M().GetBattingTeamInfo());
        EXPECT_EQ(M().GetBattingTeamInfo()->totalWicketsFallen(), c.wickets);
        // Pairs with the Start at the top of the loop, so the next case begins from a released
        // controller.
        controller.Release();
    }
}

// A match resumed from its save goes on with the innings it was saved in; the next innings is
// a new one, not a resumed one (its reviews are its own).
TEST_F(Controller, OnlyTheInningsTheSaveWasMadeInIsResumed) {
    Start(1);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Deliver(1);
    // Saved after one ball of six, so the five dots bowled after loading complete this same
    // innings.
    const std::string saved = M().SerializeData();
    controller.Release();

    std::vector<bool> resumed;
    // Subscribed after the release, so the list holds only innings started from the save onwards.
    Heard<OnTeamSessionStartedEvent> started(
        [&](OnTeamSessionStartedEvent& e) { resumed.push_back(e.isResumedInnings); });
    controller.Initialize();
    // The saved text goes in with the reset and is sent again once the sessions are ready; the
    // resumed innings is checked after both.
    Utils::EventAsync(SessionControllerReset(saved));
    for (int i = 0; i < 8 && !controller.Manager()->isInitSessionsDone; ++i) {
        Drain();
        controller.Update();
    }
    ASSERT_TRUE(controller.Manager()->isInitSessionsDone);
    Utils::EventAsync(LoadSavedGameState(saved));
    Drain();
    ASSERT_EQ(resumed, std::vector<bool>{true});
    for (int i = 0; i < 5; ++i) {
        Deliver(0);
    }
    Utils::EventAsync(StartNextSessionInSessionManager());
    Drain();
    // The first entry is the innings from the save, the second the one begun after it.
    EXPECT_EQ(resumed, (std::vector<bool>{true, false}));
}

// The ball-data state's hand-off is a call: the held delivery is scored at the controller's
// next tick with nothing drained from the bus in between, once, and its snapshot waits for the
// drain as every snapshot does.
TEST_F(Controller, AHandedOverDeliveryIsScoredAtTheNextTickWithoutTheBus) {
    Start(20);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Heard<MatchDataAfterBallCompleteEvent> snapshots;
    BallData b;
    b.SetBallData(M().activeBowlerID(), BallType::Valid, false);
    b.battingInfo->batsmanID = M().activeBatsmanID();
    b.SetScoreInfo(4, 0, ByesType::None);
    Utils::EventAsync(MarkerPositionEvent());
    Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
    // Drained on purpose: neither the bus nor a plain update may score a ball that has not been
    // handed over.
    Drain();
    EXPECT_FALSE(controller.HeldDeliveryScored()) << "held, not scored, until the flow says";
    controller.Update();
    EXPECT_FALSE(controller.HeldDeliveryScored());

    // This only asks for the scoring, which the update below carries out.
    controller.ScoreHeldDeliveryNextTick();
    EXPECT_FALSE(controller.HeldDeliveryScored());
    controller.Update();
    EXPECT_TRUE(controller.HeldDeliveryScored());
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 4);
    // The score is already 4 at this point, but the snapshot event is still waiting in the queue.
    EXPECT_EQ(snapshots.count, 0);
    Drain();
    EXPECT_EQ(snapshots.count, 1);
    // A further tick without a new hand-off must leave both the score and the snapshot count
    // alone.
    controller.Update();
    Drain();
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 4) << "one hand-off, one scoring";
    EXPECT_EQ(snapshots.count, 1);
}

// Nothing is drained after these requests: each callback must run before EventAsync returns, which
// the count of 3 confirms. The callbacks also write to local variables by reference.
TEST_F(Controller, RequestsAreAnsweredDuringDelivery) {
    Start(20);
    Utils::EventAsync(SetBattingTeam(true, true));
    Drain();
    Deliver(4);
    Deliver(0, WicketType::Bowled);
    int answered = 0;
    Utils::EventAsync(
        GetLastBatsmanGotOutInfoEvent([&](const GameLogic::BatsmanInfo* out, const GameLogic::MatchData* m) {
            ++answered;
            ASSERT_NE(out, nullptr);
            // The striker who hit the 4 keeps the strike, so he is the one bowled by the next ball
            // and his 4 runs show in the answer.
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
        EXPECT_EQ(over.size(), 2u);
    }));
    std::string saved;
    Utils::EventAsync(SaveSessionManagerGameState([&](const std::string& text) { saved = text; }));
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(saved, M().ToJson());
}

// ---- revive: a delivery is scored once; a revive replaces it ----

// Everything a delivery can change, as one text: the saved match plus the lists it leaves out.
std::string Figures(GameLogic::SessionManager& m) {
    // Two matches can be compared by comparing these texts. A list that is absent adds nothing, so
    // it reads the same as an empty one.
    std::string s = m.ToJson();
    if (m.partnershipGraphData) {
        for (const auto& p : *m.partnershipGraphData) {
            s += "\npartnership " + p.ToString();
        }
    }
    if (m.overEconomyData) {
        for (const auto& o : *m.overEconomyData) {
            s += "\nover " + std::to_string(o.runsScored) + "/" + std::to_string(o.wicketsFallenCount);
        }
    }
    if (m.prevOverBallsData) {
        for (const auto& b : *m.prevOverBallsData) {
            s += "\nprevious over " + b.ToString();
        }
    }
    for (const auto& side : m.GetTeamSessions()) {
        for (const auto& p : side->playerSessions) {
            if (p->batsmanBallDataList) {
                // Only the number of recorded shots goes in, which is enough to notice a shot left
                // over from a replaced ball.
                s += "\nshots " + std::to_string(p->playerID) + ":" +
                     std::to_string(p->batsmanBallDataList->size());
            }
        }
    }
    s += "\nout " + std::to_string(m.lastBatsmanGotOutID) + " in " +
         std::to_string(m.lastBatsmanEnteredToCreaseID);
    return s;
}

// Splits Deliver into its parts, so that a revive can be sent either before or after the scoring
// of a ball.
class Revive : public Controller {
protected:
    // A fresh 20-over match, the user batting, `dots` dot balls bowled.
    void NewInnings(int dots, int overs = 20) {
        // Reseeding makes the random draws of every new innings the same, so two matches given the
        // same balls can be compared as text.
        engine::Random::InitState(7);
        Start(overs);
        Utils::EventAsync(SetBattingTeam(true, true));
        Drain();
        for (int i = 0; i < dots; ++i) {
            Deliver(0);
        }
    }
    // Builds a ball without sending it. With runnerOut the wicket goes to the batsman at the other
    // end instead of the striker.
    BallData Make(int runs, BallType type, int extras, WicketType wicket, bool runnerOut) {
        BallData b;
        b.SetBallData(M().activeBowlerID(), type, false);
        b.battingInfo->batsmanID = M().activeBatsmanID();
        b.SetScoreInfo(runs, extras, ByesType::None);
        if (wicket != WicketType::None) {
            b.SetWicketsInfo(wicket, runnerOut ? M().activeRunnerID() : M().activeBatsmanID(), 203);
        }
        return b;
    }
    // What the ball-data state makes of a revived delivery.
    static BallData Revived(const BallData& original) {
        // The wicket is removed and the ball made legal, while its runs and extras stay as they
        // were.
        BallData b = original;
        b.wicketInfo->wicketType = WicketType::None;
        b.ballType = BallType::Valid;
        return b;
    }
    // Leaves the ball held but not scored; Process does the scoring.
    void Complete(const BallData& b) {
        Utils::EventAsync(MarkerPositionEvent());
        Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
        Drain();
    }
    void Process() {
        controller.ScoreHeldDelivery();
        Drain();
    }
    // `processed` is what the sender says about the scoring. It has to agree with what really
    // happened, or the revive is refused.
    void SendRevive(const BallData& b, bool processed) {
        Utils::EventAsync(GameEvents::Ball::ReviveBallDataEvent(b, processed));
        Drain();
    }
};

struct ReviveCase {
    const char* name;
    int dots;  // bowled before the delivery
    int runs;
    BallType type;
    int extras;
    WicketType wicket;
    bool runnerOut;
    bool scoredFirst;        // the scoring took the delivery before the revive
    bool nextBatsmanChosen;  // and the user picked the incoming batsman
};

// Each case plays two matches with the same seed and the same dots. The first receives only the
// revived ball and gives the expected figures; the second receives the original ball and then the
// revive, and must end with the same figures.
TEST_F(Revive, TheFiguresAreThoseOfAMatchWithOnlyTheRevivedBall) {
    const ReviveCase cases[] = {
        {"caught, revived before scoring", 2, 0, BallType::Valid, 0, WicketType::Caught, false, false, false},
        {"bowled, revived after scoring", 2, 0, BallType::Valid, 0, WicketType::Bowled, false, true, false},
        {"striker run out after a run, next batsman chosen", 3, 1, BallType::Valid, 0, WicketType::Runout,
         false, true, true},
        {"runner run out on the over's last ball", 5, 0, BallType::Valid, 0, WicketType::Runout, true, true,
         false},
        {"run out off a no-ball, revived as a legal ball", 1, 1, BallType::HighNoBall, 1, WicketType::Runout,
         false, true, false},
    };
    for (const ReviveCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewInnings(c.dots);
        const BallData reference = Revived(Make(c.runs, c.type, c.extras, c.wicket, c.runnerOut));
        Complete(reference);
        Process();
        const std::string expected = Figures(M());
        const int expectedStriker = M().activeBatsmanID();
        const int bowlerBalls = M().BowlingSession()
                                    ->GetPlayerSession(reference.bowlingInfo->bowlerId)
                                    ->bowlingInfo->BallsBowled();

        NewInnings(c.dots);
        const BallData original = Make(c.runs, c.type, c.extras, c.wicket, c.runnerOut);
        Complete(original);
        if (c.scoredFirst) {
            Process();
            ASSERT_EQ(M().BattingSession()->wicketsFallen, 1);
            // If the wicket had changed nothing in the figures, the comparison at the end would
            // prove nothing.
            ASSERT_NE(Figures(M()), expected);
            if (c.nextBatsmanChosen) {
                // The new batsman has already come in, so the revive must also undo this choice
                // and bring the first striker back.
                Utils::EventAsync(SetBatsmanAndRunnerIDsEvent(108, M().activeRunnerID()));
                Drain();
            }
            SendRevive(Revived(original), true);
        } else {
            // Here the revive replaces the held ball first, and the scoring that follows takes the
            // replacement.
            SendRevive(Revived(original), false);
            Process();
        }
        EXPECT_EQ(M().BattingSession()->wicketsFallen, 0);
        EXPECT_TRUE(M().BattingSession()->fallOfWickets.empty());
        EXPECT_EQ(M().activeBatsmanID(), expectedStriker);
        EXPECT_EQ(M().BowlingSession()
                      ->GetPlayerSession(original.bowlingInfo->bowlerId)
                      ->bowlingInfo->BallsBowled(),
                  bowlerBalls);
        EXPECT_EQ(Figures(M()), expected);
    }
}

// Each case leads to a refusal for a different reason, told apart by its log message, and the
// figures must not move. In the last one five dots and a wicket use up a one-over innings, so
// there is no going back into it.
TEST_F(Revive, RevivesThatHaveNothingToReplaceAreLoggedAndIgnored) {
    struct RefusedCase {
        const char* name;
        int overs;
        int dots;
        bool score;       // the delivery is scored before the revive
        bool reviveOnce;  // a first revive already replaced it
        bool flag;        // what the revive says of the scoring
        const char* log;
    };
    const RefusedCase cases[] = {
        {"no delivery yet", 20, 0, false, false, false, "no delivery to replace"},
        {"revived twice", 20, 1, true, true, true, "already revived"},
        {"it names a delivery not yet scored", 20, 1, true, false, false, "Revive ignored: it names"},
        {"the wicket ended the innings", 1, 5, true, false, true, "ended the innings"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewInnings(c.dots, c.overs);
        BallData out = Make(0, BallType::Valid, 0, WicketType::Bowled, false);
        // Zero dots also stands for no delivery at all: the ball is then built only to have
        // something to name in the revive.
        if (c.dots > 0) {
            Complete(out);
            if (c.score) {
                Process();
            }
            if (c.reviveOnce) {
                SendRevive(Revived(out), true);
            }
        }
        // Taken after the setup, including a first revive that succeeded, so only the refused one
        // is measured.
        const std::string before = Figures(M());
        logs.Clear();
        SendRevive(Revived(out), c.flag);
        EXPECT_TRUE(logs.Contains(c.log));
        EXPECT_EQ(Figures(M()), before);
    }
}

TEST_F(Revive, ARepeatedRequestScoresNothingAgain) {
    NewInnings(1);
    const std::string once = Figures(M());
    // NewInnings has already scored its ball, so this asks for the same delivery a second time.
    Process();
    EXPECT_EQ(Figures(M()), once);
    EXPECT_TRUE(logs.Contains("already scored"));
}

}  // namespace
}  // namespace ScoringTest

namespace ScoringTest {
namespace {

// After a scene change has emptied the bus, a controller made for the next scene must still
// take its listeners away when it goes; a listener left behind would call a freed object.
TEST(SessionsControllerLifetime, LeavesTheBusAfterASceneChangeEmptiedIt) {
    EventManager& bus = EventManager::Instance();
    bus.Release();
    ASSERT_TRUE(EventManager::IsDestroyed());
    {
        // The controller is destroyed at the end of this block without a call to Release, so its
        // destructor alone has to remove the listeners.
        ControlLayer::SessionsController controller;
        controller.Initialize();
        // Shows that the listener was really there, without which the check after the block would
        // pass for nothing.
        ASSERT_TRUE(bus.HasListeners<SetBowlerIDEvent>());
    }
    EXPECT_FALSE(bus.HasListeners<SetBowlerIDEvent>());
    bus.Release();
}

}  // namespace
}  // namespace ScoringTest
