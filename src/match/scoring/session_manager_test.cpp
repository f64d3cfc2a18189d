#include "match/scoring/session_manager.h"

#include <functional>
#include <optional>

#include "foundation/bus/settings_events.h"
#include "foundation/content/content_assets.h"
#include "match/scoring/scoring_test_support.h"
#include "match/scoring/session_events.h"
#include "match/scoring/team_session_info.h"

namespace ScoringTest {
namespace {

using Scoring = Fixture;

struct DeliveryCase {
    const char* name;
    BallType type;
    int bat;
    int extras;
    ByesType byes;
    // Expected, for the side, the striker and the bowler.
    int teamRuns, teamLegalBalls, teamFours;
    int strikerRuns, strikerBalls, strikerFours;
    int bowlerRuns, bowlerBalls, bowlerDots;
    int wides, noBalls, byeRuns, legByeRuns;
    bool strikeChanges;
};

// The Laws: byes and leg byes are not the bowler's and not the batsman's; wides and no-balls are
// the bowler's; strike moves on an odd number of runs actually run, never on a penalty run.
TEST_F(Scoring, OneDeliveryIsScoredByTheLaws) {
    const DeliveryCase cases[] = {
        {"dot", BallType::Valid, 0, 0, ByesType::None, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, false},
        {"single", BallType::Valid, 1, 0, ByesType::None, 1, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, true},
        {"four", BallType::Valid, 4, 0, ByesType::None, 4, 1, 1, 4, 1, 1, 4, 1, 0, 0, 0, 0, 0, false},
        {"six", BallType::Valid, 6, 0, ByesType::None, 6, 1, 0, 6, 1, 0, 6, 1, 0, 0, 0, 0, 0, false},
        {"five, a run and four overthrows, is no four", BallType::Valid, 5, 0, ByesType::None, 5, 1, 0, 5, 1,
         0, 5, 1, 0, 0, 0, 0, 0, true},
        {"four byes", BallType::Valid, 0, 4, ByesType::Bye, 4, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 4, 0, false},
        {"one leg bye", BallType::Valid, 0, 1, ByesType::LegBye, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, true},
        {"wide", BallType::Wide, 0, 1, ByesType::None, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, false},
        {"wide and a run", BallType::Wide, 0, 2, ByesType::Bye, 2, 0, 0, 0, 0, 0, 2, 0, 0, 2, 0, 0, 0, true},
        {"wide to the boundary", BallType::Wide, 0, 5, ByesType::Bye, 5, 0, 0, 0, 0, 0, 5, 0, 0, 5, 0, 0, 0,
         false},
        {"no-ball and a single", BallType::LegNoBall, 1, 1, ByesType::None, 2, 0, 0, 1, 1, 0, 2, 0, 0, 0, 1,
         0, 0, true},
        {"no-ball hit for four", BallType::HighNoBall, 4, 1, ByesType::None, 5, 0, 1, 4, 1, 1, 5, 0, 0, 0, 1,
         0, 0, false},
        {"no-ball and a leg bye", BallType::LegNoBall, 0, 2, ByesType::LegBye, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0,
         1, 0, 1, true},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch(20);
        const int striker = manager->activeBatsmanID();
        const int bowler = manager->activeBowlerID();
        Score(Ball(c.bat, c.extras, c.type, c.byes));
        const auto& team = *Bat().battingInfo;
        const auto& s = *Player(Bat(), striker).battingInfo;
        const auto& b = *Player(Bowl(), bowler).bowlingInfo;
        EXPECT_EQ(team.runsScored, c.teamRuns);
        EXPECT_EQ(team.ballsFaced, c.teamLegalBalls);
        EXPECT_EQ(team.foursScored, c.teamFours);
        EXPECT_EQ(s.runsScored, c.strikerRuns);
        EXPECT_EQ(s.ballsFaced, c.strikerBalls);
        EXPECT_EQ(s.foursScored, c.strikerFours);
        EXPECT_EQ(b.runsGiven, c.bowlerRuns);
        EXPECT_EQ(b.BallsBowled(), c.bowlerBalls);
        EXPECT_EQ(b.dotBallsBowled, c.bowlerDots);
        EXPECT_EQ(Bat().runsScoredByWides, c.wides);
        EXPECT_EQ(Bat().runsScoredByNoBalls, c.noBalls);
        EXPECT_EQ(Bat().runsScoredByByes, c.byeRuns);
        EXPECT_EQ(Bat().runsScoredByLegByes, c.legByeRuns);
        EXPECT_EQ(Bowl().bowlingInfo->runsGiven, c.teamRuns) << "the side concedes every run";
        EXPECT_EQ(manager->activeBatsmanID() != striker, c.strikeChanges);
    }
}

TEST_F(Scoring, StrikeAtTheEndOfAnOver) {
    struct Run {
        const char* name;
        int bat;
        int byes;
        bool striker;
    };
    for (const Run& r : {Run{"one run off the last ball", 1, 0, true}, Run{"dot ball", 0, 0, false},
                         Run{"two byes", 0, 2, false}}) {
        SCOPED_TRACE(r.name);
        NewMatch(20);
        Dots(5);
        const int striker = manager->activeBatsmanID();
        Score(Ball(r.bat, r.byes, BallType::Valid, r.byes ? ByesType::Bye : ByesType::None));
        EXPECT_EQ(manager->activeBatsmanID() == striker, r.striker);
        EXPECT_EQ(Bowl().bowlingInfo->oversBowled, 1);
    }
}

TEST_F(Scoring, MaidensCountOnlyWhatTheBowlerConceded) {
    struct Case {
        const char* name;
        int byes;
        bool wide;
        int maidens;
        WicketType wicket = WicketType::None;
        int runsBeforeTheWicket = 0;
    };
    std::vector<bool> maidenEvents;
    const auto overs = EventManager::Instance().Subscribe<GameEvents::InGameEvents::OverCompletedEvent>(
        [&](GameEvents::InGameEvents::OverCompletedEvent& e) { maidenEvents.push_back(e.isMaidenOver); });
    for (const Case c :
         {Case{"six dots", 0, false, 1}, Case{"byes do not spoil it", 4, false, 1},
          Case{"a wide does", 0, true, 0}, Case{"a wicket does not", 0, false, 1, WicketType::Bowled},
          Case{"nor a catch taken after a run", 0, false, 1, WicketType::Caught, 1}}) {
        SCOPED_TRACE(c.name);
        maidenEvents.clear();
        NewMatch(20);
        const int bowler = manager->activeBowlerID();
        if (c.wide) {
            Score(Ball(0, 1, BallType::Wide));
        }
        Score(Ball(0, c.byes, BallType::Valid, c.byes ? ByesType::Bye : ByesType::None));
        if (c.wicket != WicketType::None) {
            BallData out = Wicket(c.wicket, manager->activeBatsmanID(), 205);
            out.scoreInfo.playerScored = static_cast<std::int16_t>(c.runsBeforeTheWicket);
            Score(out);
            Dots(4);
        } else {
            Dots(5);
        }
        Drain();
        EXPECT_EQ(Player(Bowl(), bowler).bowlingInfo->maidenOversBowled, c.maidens);
        ASSERT_EQ(maidenEvents.size(), 1u);
        EXPECT_EQ(maidenEvents[0], c.maidens == 1);
    }
}

TEST_F(Scoring, RatesNeverDivideByZero) {
    GameLogic::BattingStats bat;
    EXPECT_EQ(bat.strikeRate(), 0.0f);
    bat.runsScored = 30;
    bat.ballsFaced = 20;
    EXPECT_FLOAT_EQ(bat.strikeRate(), 150.0f);
    GameLogic::BowlingStats bowl;
    EXPECT_EQ(bowl.economyRate(), 0.0f);
    bowl.runsGiven = 10;
    bowl.noOfBallsBowledInCurrentOver = 4;
    EXPECT_FLOAT_EQ(bowl.economyRate(), 15.0f) << "runs per over from balls, in floating point";
}

TEST_F(Scoring, MilestonesAnswerOncePerStep) {
    GameLogic::BattingStats s;
    s.runsScored = 48;
    EXPECT_FALSE(s.isNextHalfCenturyTargetReachedBatsman());
    s.runsScored = 52;
    EXPECT_TRUE(s.isNextHalfCenturyTargetReachedBatsman());
    EXPECT_FALSE(s.isNextHalfCenturyTargetReachedBatsman());
    s.runsScored = 98;
    EXPECT_FALSE(s.isNextHalfCenturyTargetReachedBatsman());
    s.runsScored = 100;
    EXPECT_TRUE(s.isNextHalfCenturyTargetReachedBatsman());
}

TEST_F(Scoring, WicketsAndTheNextBatsman) {
    NewMatch(20);
    const int striker = manager->activeBatsmanID();
    const int runner = manager->activeRunnerID();
    const int bowler = manager->activeBowlerID();

    // A catch without a catcher gets one of entries 1 to 5 of the fielding side.
    Score(Wicket(WicketType::Caught, striker, -1));
    const int catcher = manager->ballDataBeforeProcess->wicketInfo->caughtByID;
    const auto& ids = Bowl().playerIDs;
    EXPECT_NE(std::find(ids.begin() + 1, ids.begin() + 6, catcher), ids.begin() + 6);
    EXPECT_EQ(manager->activeBatsmanID(), 103) << "the next in the order takes the striker's place";
    EXPECT_EQ(manager->lastBatsmanGotOutID, striker);
    EXPECT_EQ(Player(Bat(), striker).battingInfo->wicketInfo.wicketType, WicketType::Caught);

    // A run out of the non-striker: the side's wickets, not the bowler's.
    Score(Wicket(WicketType::Runout, runner));
    EXPECT_EQ(manager->activeRunnerID(), 104);
    EXPECT_EQ(Player(Bowl(), bowler).bowlingInfo->wicketsTaken(), 1);
    EXPECT_EQ(Bowl().bowlingInfo->wicketsTaken(), 2);
    EXPECT_EQ(Bat().wicketsFallen, 2);
    EXPECT_EQ(Bat().fallOfWickets, (std::vector<std::int16_t>{0, 0}));
}

// Strike after a dismissal: after a catch the new batsman faces unless the over ended (no runs
// score off a catch); after a run-out he goes to the end whose wicket was broken and the not-out
// batsman stays at the end he reached.
TEST_F(Scoring, StrikeAfterADismissalFollowsTheEnds) {
    using GameConsts::WicketSide;
    struct Case {
        const char* name;
        WicketType type;
        bool strikerOut;
        std::optional<WicketSide> end;
        int runs;
        bool lastBallOfTheOver;
        // Expected: the new batsman faces next; the side's runs.
        bool newBatsmanFaces;
        int teamRuns;
    };
    const Case cases[] = {
        {"caught after a run", WicketType::Caught, true, std::nullopt, 1, false, true, 0},
        {"caught after a run off the over's last ball", WicketType::Caught, true, std::nullopt, 1, true,
         false, 0},
        {"striker run out at his end", WicketType::Runout, true, WicketSide::KeeperEnd, 0, false, true, 0},
        {"striker run out having crossed", WicketType::Runout, true, WicketSide::BowlerEnd, 0, false, false,
         0},
        {"non-striker run out at his end", WicketType::Runout, false, WicketSide::BowlerEnd, 0, false, false,
         0},
        {"non-striker run out having crossed", WicketType::Runout, false, WicketSide::KeeperEnd, 0, false,
         true, 0},
        {"striker run out going for a second", WicketType::Runout, true, WicketSide::KeeperEnd, 1, false,
         true, 1},
        {"striker run out having crossed off the over's last ball", WicketType::Runout, true,
         WicketSide::BowlerEnd, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch(20);
        if (c.lastBallOfTheOver) {
            Dots(5);
        }
        const int striker = manager->activeBatsmanID();
        const int runner = manager->activeRunnerID();
        const int out = c.strikerOut ? striker : runner;
        const int notOut = c.strikerOut ? runner : striker;
        BallData ball = Wicket(c.type, out, c.type == WicketType::Caught ? 205 : -1);
        ball.scoreInfo.playerScored = static_cast<std::int16_t>(c.runs);
        ball.wicketInfo->runOutEnd = c.end;
        Score(ball);
        const int incoming = 103;
        EXPECT_EQ(manager->activeBatsmanID(), c.newBatsmanFaces ? incoming : notOut);
        EXPECT_EQ(manager->activeRunnerID(), c.newBatsmanFaces ? notOut : incoming);
        EXPECT_EQ(Bat().battingInfo->runsScored, c.teamRuns);
    }
}

// A run-out referred to the third umpire is applied after the delivery was scored: the ends
// still decide who faces.
TEST_F(Scoring, AReferredRunOutPlacesTheBatsmenByTheEnds) {
    NewMatch(20);
    const int striker = manager->activeBatsmanID();
    const int runner = manager->activeRunnerID();
    BallData ball = Wicket(GameConsts::WicketType::Runout, striker);
    ball.wicketInfo->isUnderReview = true;
    ball.wicketInfo->runOutEnd = GameConsts::WicketSide::BowlerEnd;
    Score(ball);
    EXPECT_EQ(Bat().wicketsFallen, 0) << "not before the review";
    manager->ReviewStatusUpdated(ball);
    EXPECT_EQ(Bat().wicketsFallen, 1);
    EXPECT_EQ(manager->activeBatsmanID(), runner);
    EXPECT_EQ(manager->activeRunnerID(), 103);
}

// A wicket on the last ball of an over, given on review: the umpires' copy of the ball already
// names the next over's bowler, but the wicket and the ball are the bowler who bowled it.
TEST_F(Scoring, AReviewedWicketIsTheBowlerWhoBowledTheBall) {
    NewMatch(20);
    const int bowler = manager->activeBowlerID();
    Dots(5);
    BallData ball = Wicket(GameConsts::WicketType::LBW, manager->activeBatsmanID());
    ball.wicketInfo->isUnderReview = true;
    Score(ball);
    const int next = manager->activeBowlerID();
    ASSERT_NE(next, bowler);
    ball.bowlingInfo->bowlerId = next;
    manager->ReviewStatusUpdated(ball);
    EXPECT_EQ(Bat().wicketsFallen, 1);
    EXPECT_EQ(Player(Bowl(), bowler).bowlingInfo->wicketsTaken(), 1);
    EXPECT_EQ(Player(Bowl(), next).bowlingInfo->wicketsTaken(), 0);
    EXPECT_EQ(manager->ballDataBeforeProcess->bowlingInfo->bowlerId, bowler);
}

// A ball caught off the edge that was also appealed for lbw: the lbw review's verdict comes after
// the catch was scored. Not out or out, the batsman stays out, caught, and the ball takes one
// wicket.
TEST_F(Scoring, AReviewAfterAWicketGivenOutrightLeavesItAsScored) {
    for (WicketType verdict : {WicketType::NotOut, WicketType::LBW}) {
        SCOPED_TRACE(static_cast<int>(verdict));
        NewMatch(20);
        const int striker = manager->activeBatsmanID();
        BallData ball = Wicket(WicketType::Caught, striker, 205);
        Score(ball);
        ASSERT_EQ(Bat().wicketsFallen, 1);
        BallData reviewed = ball;
        reviewed.wicketInfo->wicketType = verdict;
        manager->ReviewStatusUpdated(reviewed);
        EXPECT_EQ(Bat().wicketsFallen, 1);
        EXPECT_EQ(manager->ballDataBeforeProcess->wicketInfo->wicketType, WicketType::Caught);
        EXPECT_EQ(manager->ballDataBeforeProcess->wicketInfo->caughtByID, 205);
        EXPECT_NE(manager->activeBatsmanID(), striker);
    }
}

// Leg byes run after an lbw turned down, taken off by the review that gives it out: the delivery
// is scored again without them, so the side's total, its leg byes and the ends are as if they
// were never run.
TEST_F(Scoring, LegByesAReviewCancelsComeOffTheScoreAndLeaveTheEnds) {
    for (const bool lastBallOfTheOver : {false, true}) {
        SCOPED_TRACE(lastBallOfTheOver ? "the over's last ball" : "mid-over");
        NewMatch(20);
        if (lastBallOfTheOver) {
            Dots(5);
        }
        const int striker = manager->activeBatsmanID();
        const int runner = manager->activeRunnerID();
        BallData ball = Ball(0, 1, BallType::Valid, ByesType::LegBye);
        ball.wicketInfo->wicketType = WicketType::NotOut;
        ball.wicketInfo->batsmanID = striker;
        ball.wicketInfo->isUnderReview = true;
        Score(ball);
        ASSERT_EQ(Bat().runsScoredByLegByes, 1);
        BallData reviewed = ball;
        reviewed.wicketInfo->wicketType = WicketType::LBW;
        reviewed.scoreInfo.extrasScored = 0;
        reviewed.scoreInfo.byesType = ByesType::None;
        manager->ReviewStatusUpdated(reviewed);
        EXPECT_EQ(Bat().battingInfo->runsScored, 0);
        EXPECT_EQ(Bat().runsScoredByLegByes, 0);
        EXPECT_EQ(Bat().wicketsFallen, 1);
        EXPECT_EQ(Bowl().GetOversBowledInBalls(), lastBallOfTheOver ? 6 : 1) << "the ball is still bowled";
        EXPECT_EQ(manager->ballDataBeforeProcess->scoreInfo.extrasScored, 0);
        // The new batsman takes the striker's end; the over's end alone moves the strike.
        const int incoming = 103;
        EXPECT_EQ(manager->activeBatsmanID(), lastBallOfTheOver ? runner : incoming);
        EXPECT_EQ(manager->activeRunnerID(), lastBallOfTheOver ? incoming : runner);
    }
}

TEST_F(Scoring, TheTenthWicketEndsTheInningsWithoutAPlayerOut) {
    NewMatch(20);
    int playerOuts = 0;
    const auto outs = EventManager::Instance().Subscribe<GameEvents::InGameEvents::PlayerOut>(
        [&](GameEvents::InGameEvents::PlayerOut&) { ++playerOuts; });
    Score(Ball(7));
    bool ended = false;
    for (int i = 0; i < 10; ++i) {
        ended = Score(Wicket(WicketType::Bowled, manager->activeBatsmanID()));
        Drain();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(playerOuts, 9);
    EXPECT_EQ(Bat().activeBatsmanID, -1);
    EXPECT_EQ(manager->noOfSessionsCompleted, 1);
    ASSERT_TRUE(manager->GetTargetScoreInfo());
    EXPECT_EQ(manager->GetTargetScoreInfo()->targetScore, 8);
    EXPECT_EQ(manager->GetTargetScoreInfo()->wicketsFallen, 10);
}

TEST_F(Scoring, TheChaseEndsAtTheTargetAndTheResultFollowsTheRuns) {
    using Kind = GameLogic::MatchResult::Kind;
    struct Case {
        const char* name;
        int chaseRuns;
        bool tie;
        bool userWon;
        Kind kind;
        int margin;
        const char* text;
    };
    for (const Case c :
         {Case{"chase reached", 11, false, false, Kind::Wickets, 10, "Team 2 won by 10 wickets"},
          Case{"level scores", 10, true, false, Kind::Tie, 0, "Match tied"},
          Case{"short", 9, false, true, Kind::Runs, 1, "Team 1 won by 1 run"}}) {
        SCOPED_TRACE(c.name);
        NewMatch(1);
        Score(Ball(4));
        Score(Ball(6));
        Dots(3);
        EXPECT_TRUE(Score(Ball(0))) << "the first innings ends with its overs";
        EXPECT_EQ(manager->GetTargetScoreInfo()->targetScore, 11);
        manager->setBattingTeam(false);
        EXPECT_FALSE(manager->Result().IsDecided()) << "no result before the chase is over";
        int runs = 0;
        bool ended = false;
        for (int ball = 0; ball < 6 && !ended; ++ball) {
            const int r = std::min(6, c.chaseRuns - runs);
            runs += r;
            ended = Score(Ball(r));
        }
        EXPECT_TRUE(ended);
        EXPECT_TRUE(manager->checkMatchCompleted());
        const GameLogic::MatchResult result = manager->Result();
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.margin, c.margin);
        EXPECT_EQ(result.Text(), c.text);
        bool isUserWon = true;
        std::shared_ptr<GameLogic::TeamSessionInfo> winner, loser;
        EXPECT_EQ(manager->FillWinningAndLoosingTeamsInfo(isUserWon, winner, loser), c.tie);
        EXPECT_EQ(isUserWon, c.userWon);
        EXPECT_EQ(winner == nullptr, c.tie) << "a tie has no winner";
    }
}

TEST_F(Scoring, RainSetsATargetOnceBeforeAnyInningsIsComplete) {
    NewMatch(20);
    Score(Ball(4));
    manager->RainInterrupt = true;
    EXPECT_TRUE(manager->checkSessionCompleted());
    const int target = manager->GetTargetScoreInfo()->targetScore;
    EXPECT_GE(target, 24);
    EXPECT_LE(target, 38);
    EXPECT_FALSE(manager->checkSessionCompleted());
    EXPECT_EQ(manager->GetTargetScoreInfo()->targetScore, target);
    EXPECT_EQ(manager->noOfSessionsCompleted, 1);
}

TEST_F(Scoring, ATeamIndexOfZeroNeverLoads) {
    engine::CapturingLogSink logs;
    GameLogic::SessionManager m(0, 2, 20, false);
    Drain();
    m.Update();
    EXPECT_FALSE(m.isInitSessionsDone);
    EXPECT_TRUE(
        logs.Contains(engine::LogLevel::Error,
                      "SessionManager - Can't Init because atleast one of the teams Index is LessThanOrEqual "
                      "to 0. TeamA : 0. TeamB : 2"));
}

TEST_F(Scoring, OverRecordsAndOverLists) {
    NewMatch(20);
    Score(Ball(4));
    Dots(5);
    Score(Wicket(WicketType::Bowled, manager->activeBatsmanID()));
    Score(Ball(1));
    Dots(4);
    ASSERT_TRUE(manager->overEconomyData);
    ASSERT_EQ(manager->overEconomyData->size(), 2u);
    EXPECT_EQ((*manager->overEconomyData)[0].runsScored, 4);
    EXPECT_EQ((*manager->overEconomyData)[1].runsScored, 1);
    EXPECT_EQ((*manager->overEconomyData)[1].wicketsFallenCount, 1);
    EXPECT_EQ(manager->prevOverBallsData->size(), 6u);
    EXPECT_TRUE(manager->currentOverBallsData->empty());

    // A review that turns the over's last ball into a wicket rewrites the previous over's entry.
    BallData reviewed = *manager->ballDataBeforeProcess;
    reviewed.SetWicketsInfo(WicketType::LBW, manager->activeRunnerID(), -1);
    manager->ReviewStatusUpdated(reviewed);
    EXPECT_EQ(manager->prevOverBallsData->back().wicketInfo->wicketType, WicketType::LBW);
    EXPECT_EQ(Bat().wicketsFallen, 2);
}

TEST_F(Scoring, PartnershipsFollowTheBatsmen) {
    NewMatch(20);
    const int striker = manager->activeBatsmanID();
    const int runner = manager->activeRunnerID();
    Score(Ball(2));
    const auto& first = manager->partnershipGraphData->back();
    EXPECT_EQ(first.batsman1_ScoreInfo.playerID, striker);
    EXPECT_EQ(first.batsman2_ScoreInfo.playerID, runner);
    EXPECT_EQ(first.batsman1_ScoreInfo.runsScored, 2);
    Score(Ball(0, 1, BallType::Wide));
    EXPECT_EQ(manager->partnershipGraphData->back().extrasScore, 1);
    EXPECT_EQ(manager->partnershipGraphData->back().batsman1_ScoreInfo.ballsFaced, 1);
    Score(Wicket(WicketType::Bowled, striker));
    const auto& next = manager->partnershipGraphData->back();
    EXPECT_EQ(manager->partnershipGraphData->size(), 2u);
    EXPECT_EQ(next.batsman1_ScoreInfo.playerID, -1);
    EXPECT_EQ(next.batsman2_ScoreInfo.playerID, runner);
    Score(Ball(1));
    EXPECT_EQ(manager->partnershipGraphData->back().batsman1_ScoreInfo.playerID, 103);
}

TEST_F(Scoring, SimulatedInningsSpacesWicketsOverTheDeliveriesLeft) {
    NewMatch(10);
    manager->StartAutoSession(0.0f);
    EXPECT_EQ(manager->numBallsPerWicket, 6) << "60 deliveries for 10 wickets";
    // Each made-up delivery is queued; the controller's part is played here by hand.
    GameLogic::SessionManager& m = *manager;
    const auto scored = EventManager::Instance().Subscribe<GameEvents::Ball::BallCompleted>(
        [&m](GameEvents::Ball::BallCompleted& e) {
            m.onBallCompleted(e.Balldata());
            m.onProcessBallData(true);
            m.checkSessionCompleted();
        });
    bool completed = false;
    const auto autoEnded =
        EventManager::Instance().Subscribe<GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted>(
            [&](auto&) { completed = true; });
    for (int frame = 0; frame < 1000 && !completed; ++frame) {
        m.Update();
        Drain();
    }
    EXPECT_TRUE(completed);
    EXPECT_FALSE(m.isAutoSessionInProgress);
    EXPECT_EQ(m.noOfSessionsCompleted, 1);
    const auto& side = *m.sessions[0];
    EXPECT_EQ(side.wicketsFallen, 10);
    EXPECT_EQ(side.battingInfo->ballsFaced, 60) << "the last wicket falls on the last ball, not after 20";
}

}  // namespace
}  // namespace ScoringTest

namespace ScoringTest {
namespace {

TEST_F(Scoring, TheStatisticsSwitchesDecideWhichListsAreKept) {
    // The switches come from the content system on first use.
    GameLogic::StatStatesGlobals::SetInstance(nullptr);
    const auto content =
        EventManager::Instance().Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
                EXPECT_EQ(e.assetRelativePath, "CommonResources/GlobalConfigStatStates");
                auto asset = std::make_shared<Content::ScriptableObjectAsset>();
                asset->text = R"({"manhattanState":false,"partnershipState":false,"wagonWheelState":false,)"
                              R"("hawkeyeState":false,"overEconomyState":false})";
                e.callback(asset);
            });
    GameLogic::SessionManager& m = NewMatch(20);
    Score(Ball(2));
    EXPECT_FALSE(m.currentOverBallsData);
    EXPECT_FALSE(m.overEconomyData);
    EXPECT_FALSE(m.partnershipGraphData);
    EXPECT_FALSE(Player(Bat(), 101).batsmanBallDataList) << "no shot records without the wagon wheel";
    EXPECT_EQ(Bat().battingInfo->runsScored, 2) << "the figures do not depend on the lists";
}

}  // namespace
}  // namespace ScoringTest

namespace ScoringTest {
namespace {

using ChallengeStart = Fixture;

TEST_F(ChallengeStart, TheFewestShotsForAScore) {
    struct Case {
        int score;
        int balls;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{9, 3}, Case{13, 3}, Case{20, 4}, Case{10, 2}}) {
        EXPECT_EQ(GameLogic::SessionManager::MinimumBallsRequiredToScore(c.score), c.balls) << c.score;
    }
}

TEST_F(ChallengeStart, TwoOversThirtyRunsNoWicket) {
    GameLogic::SessionManager& m = NewMatch(20);
    const int striker = m.activeBatsmanID();
    const int other = m.activeRunnerID();
    GameLogic::ChallengeStartState c;
    c.oversBowled = 2;
    c.teamScore = 30;
    c.playerScore = 20;
    c.runnerScore = 10;
    c.PlayerId = striker;
    m.SetChallengeInitialState(c);
    EXPECT_EQ(Bat().battingInfo->runsScored, 30);
    EXPECT_EQ(Bat().battingInfo->ballsFaced, 12);
    EXPECT_EQ(Bat().wicketsFallen, 0);
    EXPECT_EQ(Player(Bat(), striker).battingInfo->runsScored, 20);
    EXPECT_EQ(Player(Bat(), striker).battingInfo->ballsFaced, 7) << "4 planned and 3 of the 6 spare";
    EXPECT_EQ(Player(Bat(), other).battingInfo->runsScored, 10);
    EXPECT_EQ(Player(Bat(), other).battingInfo->ballsFaced, 5);
    EXPECT_EQ(m.activeBatsmanID(), striker) << "the challenge's player faces the first real ball";
}

TEST_F(ChallengeStart, WicketsAreDismissedBatsmenWithTheirShare) {
    GameLogic::SessionManager& m = NewMatch(20);
    GameLogic::ChallengeStartState c;
    c.oversBowled = 10;
    c.teamScore = 80;
    c.wicketsFallen = 2;
    c.playerScore = 30;
    c.runnerScore = 20;
    m.SetChallengeInitialState(c);
    EXPECT_EQ(Bat().battingInfo->runsScored, 80);
    EXPECT_EQ(Bat().wicketsFallen, 2);
    EXPECT_EQ(Bat().battingInfo->ballsFaced, 60);
    EXPECT_EQ(Player(Bat(), 101).battingInfo->runsScored + Player(Bat(), 102).battingInfo->runsScored, 30);
}

TEST_F(ChallengeStart, AScoreOutOfReachStartsFromNothing) {
    GameLogic::SessionManager& m = NewMatch(20);
    GameLogic::ChallengeStartState c;
    c.oversBowled = 1;
    c.teamScore = 60;
    c.playerScore = 40;
    c.runnerScore = 20;
    m.SetChallengeInitialState(c);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Not enough balls to score"));
    EXPECT_EQ(Bat().battingInfo->runsScored, 0);
}

}  // namespace
}  // namespace ScoringTest

namespace ScoringTest {
namespace {

using PlayerChoice = Fixture;

// Answers the settings a manager asks for at its making with the Test match mode.
class TestMode {
public:
    TestMode()
        : subscription(EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(
              [](GameEvents::GameSettingsEvent& e) {
                  if (!e.IsGetEvent()) {
                      return;
                  }
                  for (auto& p : e.KeyPairs) {
                      if (p.key == GameConsts::GameSettingType::GameMode) {
                          p.val = static_cast<int>(GameConsts::GameMode::TestMatch);
                      }
                  }
                  e.Callback(e.KeyPairs);
              })) {}

private:
    EventManager::Subscription subscription;
};

std::vector<int> Order(const Sessions::TeamSession& side) {
    std::vector<int> ids;
    for (const Sessions::PlayerSession* p : *side.bowlersOrderByWeight) {
        ids.push_back(p->playerID);
    }
    return ids;
}

TEST_F(PlayerChoice, TheBowlingOrderGoesByStyleAndIsFilledToFive) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, BowlingStyle>> bowlers;  // player index, style
        std::vector<int> order;
    };
    const Case cases[] = {
        {"six bowlers, no extra",
         {{5, BowlingStyle::LeftArmPace},
          {6, BowlingStyle::RightArmMedium},
          {7, BowlingStyle::RightArmPace},
          {8, BowlingStyle::LeftArmMedium},
          {9, BowlingStyle::RightArmOffSpin},
          {10, BowlingStyle::RightArmMedium}},
         {207, 211, 209, 208, 206, 210}},
        {"three bowlers and two extras",
         {{8, BowlingStyle::RightArmLegSpin},
          {9, BowlingStyle::RightArmMedium},
          {10, BowlingStyle::LeftArmPace}},
         {210, 211, 209, 201, 202}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& p : teams->players[2]) {
            p.Type = PlayerType::Batsman;
        }
        for (const auto& [index, style] : c.bowlers) {
            teams->players[2][static_cast<std::size_t>(index)].Type = PlayerType::Bowler;
            teams->players[2][static_cast<std::size_t>(index)].Bowling = style;
        }
        NewMatch(20);
        EXPECT_EQ(Order(Bowl()), c.order);
        EXPECT_EQ(manager->activeBowlerID(), c.order.front());
    }
}

TEST_F(PlayerChoice, TheOpenersBowlTheFirstFifthAndFinishTheInnings) {
    // A 5-over innings: after the first over 1 of 5 is bowled and the second opener's one over
    // is less than the four left, so the third in the order bowls the second over.
    NewMatch(5);
    const std::vector<int> order = Order(Bowl());
    Dots(6);
    EXPECT_EQ(manager->activeBowlerID(), order[2]);

    // A 10-over innings before over 9 with both openers on one over: their two spare overs cover
    // the two left, so an opener bowls.
    NewMatch(10);
    auto& side = Bowl();
    side.bowlingInfo->oversBowled = 8;
    const auto& bowlers = *side.bowlersOrderByWeight;
    for (std::size_t i = 0; i < bowlers.size(); ++i) {
        bowlers[i]->bowlingInfo->oversBowled = i < 2 ? 1 : 2;
        if (i >= 2) {
            bowlers[i]->bowlingInfo->sessionStatus = GameLogic::SessionStatus::InActive;
        }
    }
    EXPECT_EQ(side.GetFirstAvailablePlayer(GameLogic::SessionType::Bowling, bowlers[0]->playerID),
              bowlers[1]->playerID);

    // Nobody left in the order: the first player not in it is added and bowls.
    bowlers[1]->bowlingInfo->sessionStatus = GameLogic::SessionStatus::InActive;
    EXPECT_EQ(side.GetFirstAvailablePlayer(GameLogic::SessionType::Bowling, bowlers[0]->playerID), 201);
    EXPECT_EQ(side.bowlersOrderByWeight->size(), 6u);
}

TEST_F(PlayerChoice, ABowlerStopsAtHisQuota) {
    struct Case {
        int overs;
        int quota;
    };
    for (const Case c : {Case{10, 2}, Case{3, 1}}) {
        SCOPED_TRACE(c.overs);
        NewMatch(c.overs);
        const int bowler = manager->activeBowlerID();
        for (int over = 0; over < c.quota; ++over) {
            if (over > 0) {
                Dots(6);  // another bowler's over between two of his
            }
            EXPECT_TRUE(manager->SetActiveBowlerID(bowler));
            Dots(6);
        }
        EXPECT_TRUE(Player(Bowl(), bowler).IsSessionEnded(GameLogic::SessionType::Bowling));
    }
}

// ICC playing conditions: a bowler may bowl a fifth of the overs; where that is not whole, the
// overs left over go one each to as few bowlers as they need. Each over asks for the bowlers
// named, in turn, until one is accepted ("B>C": B is refused, C bowls).
TEST_F(PlayerChoice, TheOversLeftOverByTheFifthsGoOneEachToAsFewBowlersAsTheyNeed) {
    struct Case {
        int overs;
        std::vector<std::string> asks;
    };
    const Case cases[] = {
        {6, {"A", "B", "A", "B>C", "B>D", "A>E"}},
        {7, {"A", "B", "A", "B", "A>C", "B>D", "C>E"}},
        {9, {"A", "B", "A", "B", "C", "D", "C", "D", "E"}},
        {10, {"A", "B", "A", "B", "A>C"}},
        {4, {"A", "B", "A>C", "B>D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.overs) + " overs");
        NewMatch(c.overs);
        const std::vector<int> order = Order(Bowl());
        for (std::size_t over = 0; over < c.asks.size(); ++over) {
            const std::string& ask = c.asks[over];
            for (std::size_t k = 0; k < ask.size(); k += 2) {
                const int id = order[static_cast<std::size_t>(ask[k] - 'A')];
                const bool last = k + 1 >= ask.size();
                EXPECT_EQ(manager->SetActiveBowlerID(id), last)
                    << "over " << over + 1 << ", bowler " << ask[k];
            }
            Dots(6);
        }
    }
}

// Law 17.6: no bowler bowls two overs running, nor parts of two; Law 17.8: a bowler is changed in
// mid-over only when he cannot go on. Refused where the bowler is set, whoever sets him.
TEST_F(PlayerChoice, TheBowlerIsSetByTheLaws) {
    struct Case {
        const char* name;
        std::function<void()> before;
        // Who is asked for: the last over's bowler, or a fresh one; and whether the one on
        // cannot go on.
        bool lastOversBowler;
        bool cannotGoOn;
        bool accepted;
    };
    const Case cases[] = {
        {"a fresh bowler for the next over", [this] { Dots(6); }, false, false, true},
        {"the last over's bowler again", [this] { Dots(6); }, true, false, false},
        {"a change in mid-over", [this] { Dots(3); }, false, false, false},
        {"a change after a wide only", [this] { Score(Ball(0, 1, BallType::Wide)); }, false, false, false},
        {"a change in mid-over when he cannot go on", [this] { Dots(3); }, false, true, true},
        {"the last over's bowler to finish a hurt bowler's over", [this] { Dots(9); }, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch(20);
        const int first = manager->activeBowlerID();
        c.before();
        const int on = manager->activeBowlerID();
        int asked = first;
        if (!c.lastOversBowler) {
            for (int id : Bowl().playerIDs) {
                if (id != first && id != on) {
                    asked = id;
                    break;
                }
            }
        }
        EXPECT_EQ(manager->SetActiveBowlerID(asked, c.cannotGoOn), c.accepted);
        EXPECT_EQ(manager->activeBowlerID(), c.accepted ? asked : on);
    }

    // The bowler who took over a hurt bowler's over may not bowl the next one, nor may the hurt one.
    NewMatch(20);
    const int hurt = manager->activeBowlerID();
    Dots(2);
    const int substitute = Bowl().playerIDs[1];
    ASSERT_TRUE(manager->SetActiveBowlerID(substitute, true));
    Dots(4);
    EXPECT_FALSE(manager->SetActiveBowlerID(hurt));
    EXPECT_FALSE(manager->SetActiveBowlerID(substitute));
    EXPECT_TRUE(manager->SetActiveBowlerID(Bowl().playerIDs[2]));
}

// Law 17.1: an over is six legal balls of the side, whoever bowls them; after a bowler finished
// another's over (Law 17.8) the later overs are still six balls, and a shared over is a maiden for
// neither bowler.
TEST_F(PlayerChoice, AnOverIsSixBallsOfTheSideWhoeverBowlsThem) {
    NewMatch(20);
    std::vector<int> overEnds;  // the side's legal balls when each over ended
    std::size_t heard = 0;
    const auto listening = EventManager::Instance().Subscribe<GameEvents::InGameEvents::OverCompletedEvent>(
        [&](GameEvents::InGameEvents::OverCompletedEvent&) { ++heard; });
    const auto dots = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Score(Ball(0));
            Drain();
            if (heard > overEnds.size()) {
                overEnds.push_back(Bowl().GetOversBowledInBalls());
            }
        }
    };
    const int hurt = manager->activeBowlerID();
    std::vector<int> others;
    for (int id : Bowl().playerIDs) {
        if (id != hurt) {
            others.push_back(id);
        }
    }
    const int substitute = others[0];
    const int third = others[1];
    dots(2);
    ASSERT_TRUE(manager->SetActiveBowlerID(substitute, true));
    dots(4);
    // Each bowler below bowls a whole over; the first two had bowled 2 and 4 balls of the first.
    for (int bowler : {third, hurt, substitute, third}) {
        EXPECT_TRUE(manager->SetActiveBowlerID(bowler)) << "over " << overEnds.size() + 1;
        dots(6);
    }
    EXPECT_EQ(overEnds, (std::vector<int>{6, 12, 18, 24, 30}));
    struct Figures {
        int id, balls, maidens;
    };
    for (const Figures f : {Figures{hurt, 8, 1}, Figures{substitute, 10, 1}, Figures{third, 12, 2}}) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(Player(Bowl(), f.id).bowlingInfo->BallsBowled(), f.balls);
        EXPECT_EQ(Player(Bowl(), f.id).bowlingInfo->maidenOversBowled, f.maidens);
    }
}

// ICC playing conditions: a bowler's limit is a fifth of the overs, and a part over he bowled
// (he began it and could not go on, or finished another's) counts as an over towards it.
TEST_F(PlayerChoice, APartOverCountsAsAnOverTowardsTheLimit) {
    struct Case {
        const char* name;
        bool began;  // he began the shared over, else he finished it
    };
    for (const Case c : {Case{"he began the part over", true}, Case{"he finished the part over", false}}) {
        SCOPED_TRACE(c.name);
        NewMatch(20);  // a limit of 4
        const std::vector<int> order = Order(Bowl());
        const int began = order[0];
        const int finisher = order[1];
        const int him = c.began ? began : finisher;
        Dots(2);
        ASSERT_TRUE(manager->SetActiveBowlerID(finisher, true));
        Dots(4);
        // Three whole overs more, another bowler's between each: 18 or 22 balls of his own.
        for (int over = 0; over < 3; ++over) {
            ASSERT_TRUE(manager->SetActiveBowlerID(order[2 + over % 3]));
            Dots(6);
            ASSERT_TRUE(manager->SetActiveBowlerID(him));
            Dots(6);
        }
        EXPECT_TRUE(Player(Bowl(), him).IsSessionEnded(GameLogic::SessionType::Bowling))
            << "four overs towards his limit";
        ASSERT_TRUE(manager->SetActiveBowlerID(order[2]));
        Dots(6);
        EXPECT_FALSE(manager->SetActiveBowlerID(him)) << "a fifth over is refused";
        // Nor does the computer give him one, over after over, to the end of the innings.
        for (int over = 0; over < 8; ++over) {
            EXPECT_NE(manager->activeBowlerID(), him) << "over " << Bowl().bowlingInfo->oversBowled + 1;
            Dots(6);
        }
    }
}

// A Test's captain rotates his attack in spells from each end: the side's main bowlers share the
// overs, a pace bowler's spell runs to about eight overs, a spinner's longer.
TEST_F(PlayerChoice, ATestAttackRotatesItsBowlersInSpells) {
    teams->players[2][10].Bowling = BowlingStyle::RightArmOffSpin;
    TestMode test;
    NewMatch(150);
    ASSERT_TRUE(manager->IsTestMatch());
    const int spinner = 211;
    std::vector<int> overBowlers;  // the bowler of each over, by the computer's choice
    std::map<int, int> overs;
    for (int over = 0; over < 150; ++over) {
        overBowlers.push_back(manager->activeBowlerID());
        ++overs[manager->activeBowlerID()];
        Dots(6);
    }
    EXPECT_GE(overs.size(), 4u);
    for (const auto& [id, count] : overs) {
        EXPECT_LE(count, 150 * 2 / 5) << id << " bowled " << count << " of 150 overs";
    }
    // A spell: his overs from one end, every other over of the side.
    std::vector<int> spell(overBowlers.size(), 1);
    for (std::size_t k = 0; k < overBowlers.size(); ++k) {
        if (k >= 1) {
            EXPECT_NE(overBowlers[k], overBowlers[k - 1]) << "two overs running, over " << k + 1;
        }
        if (k >= 2 && overBowlers[k] == overBowlers[k - 2]) {
            spell[k] = spell[k - 2] + 1;
        }
        EXPECT_LE(spell[k], overBowlers[k] == spinner ? 14 : 8)
            << overBowlers[k] << "'s spell, over " << k + 1;
    }
}

// The style order puts the spinners before the quicks' later actions; a Test side still gives
// the new ball to its quicks, and brings the spinners on after their spells. Limited overs keep
// the style order.
TEST_F(PlayerChoice, ATestSideGivesTheNewBallToItsQuicks) {
    const std::pair<int, BowlingStyle> attack[] = {{6, BowlingStyle::RightArmOffSpin},
                                                   {7, BowlingStyle::LeftArmLegSpin},
                                                   {8, BowlingStyle::RightArmPaceVariationTwo},
                                                   {9, BowlingStyle::LeftArmPaceVariationTwo},
                                                   {10, BowlingStyle::RightArmPaceVariationThree}};
    for (auto& p : teams->players[2]) {
        p.Type = PlayerType::Batsman;
    }
    for (const auto& [index, style] : attack) {
        teams->players[2][static_cast<std::size_t>(index)].Type = PlayerType::Bowler;
        teams->players[2][static_cast<std::size_t>(index)].Bowling = style;
    }
    NewMatch(20);
    EXPECT_EQ(Order(Bowl()), (std::vector<int>{207, 208, 209, 210, 211}));
    {
        TestMode test;
        NewMatch(150);
        ASSERT_TRUE(manager->IsTestMatch());
        EXPECT_EQ(Order(Bowl()), (std::vector<int>{209, 210, 211, 207, 208}));
        std::vector<int> firstOvers;
        for (int over = 0; over < 16; ++over) {
            firstOvers.push_back(manager->activeBowlerID());
            Dots(6);
        }
        for (int over = 0; over < 12; ++over) {
            EXPECT_GE(firstOvers[static_cast<std::size_t>(over)], 209)
                << "over " << over + 1 << " to a spinner";
        }
        EXPECT_NE(std::find(firstOvers.begin(), firstOvers.end(), 207), firstOvers.end())
            << "the spinners come on once the openers' spells are done";
    }
}

TEST_F(PlayerChoice, KeeperAndFielders) {
    NewMatch(20);
    std::optional<PlayerData> keeper;
    std::vector<PlayerData> fielders;
    std::optional<Cricket::DataLayer::CharacterVisualData> keeperLook;
    std::vector<Cricket::DataLayer::CharacterVisualData> fielderLooks;
    EXPECT_EQ(manager->activeKeeperID(), -1) << "no player is marked keeper";
    manager->FillFieldersData(keeper, fielders, keeperLook, fielderLooks);
    EXPECT_FALSE(keeper);
    ASSERT_EQ(fielders.size(), 9u);
    EXPECT_EQ(fielders.front().ID, 201);
    EXPECT_EQ(fielders.back().ID, 210)
        << "the first nine but the bowler (" << manager->activeBowlerID() << ")";

    teams->players[2][3].Type = PlayerType::WicketKeeper;
    NewMatch(20);
    EXPECT_EQ(manager->activeKeeperID(), 204);
    manager->setActiveKeeperID(105);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                              "SessionManager - Bowling team doesn't contain given Keeper ID : 105"));
    EXPECT_EQ(manager->activeKeeperID(), 204);
    manager->FillFieldersData(keeper, fielders, keeperLook, fielderLooks);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->ID, 204);
    EXPECT_EQ(fielders.size(), 9u);
}

TEST_F(PlayerChoice, TheViewShowsBothSidesFigures) {
    NewMatch(20);
    auto bat = manager->GetBattingTeamInfo();
    auto bowl = manager->GetBowlingTeamInfo();
    EXPECT_TRUE(bat->allBowlersInfo().empty()) << "a side that bats has no bowling order";
    EXPECT_EQ(bowl->allBowlersInfo().size(), 5u);
    EXPECT_EQ(bat->getBatsmanInfo(-1), nullptr);

    const std::vector<int> runs = {3, 5, 1, 2, 0, 4};
    for (int r : runs) {
        // Fresh batsmen come in on strike after each wicket.
        Score(Ball(r % 2 == 0 ? r : r + 1));
        Score(Wicket(WicketType::Bowled, manager->activeBatsmanID()));
    }
    const auto& all = bat->allBatsmansInfo();
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0]->playerID, 101);
    EXPECT_EQ(all[10]->playerID, 111);
    const auto top = bat->allBatsmansInfoTopOrder(4, true);
    ASSERT_EQ(top.size(), 4u);
    std::vector<int> topRuns;
    for (const auto& t : top) {
        topRuns.push_back(t->battingInfo->runsScored);
    }
    EXPECT_EQ(topRuns, (std::vector<int>{6, 4, 4, 2}));
    EXPECT_EQ(bat->allBatsmansInfoTopOrder(40, true).size(), 11u);
    EXPECT_TRUE(bat->allBatsmansInfoTopOrder(0, true).empty());

    Bowl().AddExtraBowler();
    EXPECT_EQ(bowl->allBowlersInfo().size(), 6u) << "the bowlers follow the order as it grows";
}

}  // namespace
}  // namespace ScoringTest
