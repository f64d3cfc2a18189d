#include "match/scoring/test_match_controller.h"

#include <array>
#include <optional>

#include "foundation/bus/settings_events.h"
#include "foundation/save/save_manager.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/scoring/scoring_test_support.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_own_events.h"
#include "match/scoring/sessions_controller.h"

namespace ScoringTest {
namespace {

using namespace GameEvents::InGameEvents;
using GameLogic::TestMatchData;
using GameLogic::TestMatchManager;
using Day = TestMatchData::DayType;

constexpr const char* kSave = "TestMacthSaveData";

// Answers the match settings the controller asks for.
class Settings {
public:
    Settings() : subscription(EventManager::Instance().Subscribe<&Settings::OnSettings>(this)) {}
    int overs = 20;
    int isSavedSession = 0;

private:
    void OnSettings(GameEvents::GameSettingsEvent& e) {
        if (!e.IsGetEvent()) {
            return;
        }
        for (auto& p : e.KeyPairs) {
            switch (p.key) {
                case GameConsts::GameSettingType::TeamA:
                    p.val = 1;
                    break;
                case GameConsts::GameSettingType::TeamB:
                    p.val = 2;
                    break;
                case GameConsts::GameSettingType::Overs:
                    p.val = overs;
                    break;
                case GameConsts::GameSettingType::IsSavedSession:
                    p.val = isSavedSession;
                    break;
                case GameConsts::GameSettingType::GameMode:
                    p.val = static_cast<int>(GameConsts::GameMode::TestMatch);
                    break;
                default:
                    break;
            }
        }
        e.Callback(e.KeyPairs);
    }

    EventManager::Subscription subscription;
};

// A Test match scene reduced to its two controllers, with deliveries scored as the rules do.
class TestMatch : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        settings = std::make_unique<Settings>();
        auto& bus = EventManager::Instance();
        heard += bus.Subscribe<MatchCompletedEvent>(
            [this](MatchCompletedEvent& e) { results.push_back(e.matchCompletedData); });
        heard += bus.Subscribe<OnTeamSessionComplete>([this](OnTeamSessionComplete&) { ++runEnds; });
        heard += bus.Subscribe<CanShowFollowOnEvent>(
            [this](CanShowFollowOnEvent& e) { followOnOffers.push_back(e.canShowFollowOnOptions); });
    }
    void TearDown() override {
        test.reset();
        sessions.reset();
        settings.reset();
        Fixture::TearDown();
    }

    // A new scene: both controllers made and the first run's scoring loaded.
    void Launch(int isSavedSession) {
        test.reset();
        sessions.reset();
        settings->isSavedSession = isSavedSession;
        sessions = std::make_unique<ControlLayer::SessionsController>();
        sessions->Initialize();
        test = std::make_unique<ControlLayer::TestMatchController>();
        test->Initialize();
        Loaded();
    }
    void Loaded() {
        for (int i = 0; i < 8 && !(sessions->Manager() && sessions->Manager()->isInitSessionsDone); ++i) {
            Drain();
            sessions->Update();
        }
        if (!(sessions->Manager() && sessions->Manager()->isInitSessionsDone)) {
            for (const auto& l : logs.Lines()) {
                ADD_FAILURE() << l.message;
            }
        }
        ASSERT_TRUE(sessions->Manager() && sessions->Manager()->isInitSessionsDone);
        Drain();
    }
    // The toss: the user's side (team 1) bats first or not.
    void Toss(bool userBats) {
        Utils::EventSync(SetBattingTeam(userBats, userBats));
        Drain();
    }
    void NextRun() {
        Utils::EventSync(StartNextSession());
        Drain();
        Loaded();
    }

    GameLogic::SessionManager& M() { return *sessions->Manager(); }
    TestMatchManager& T() { return *test->Manager(); }

    void Deliver(int bat, bool wicket = false) {
        BallData b;
        b.SetBallData(M().activeBowlerID(), BallType::Valid, false);
        b.battingInfo->batsmanID = M().activeBatsmanID();
        b.SetScoreInfo(bat, 0, ByesType::None);
        if (wicket) {
            b.SetWicketsInfo(WicketType::Bowled, M().activeBatsmanID(), -1);
        }
        Utils::EventSync(MarkerPositionEvent());
        Utils::EventSync(GameEvents::Ball::BallCompleted(b));
        Drain();
        sessions->ScoreHeldDelivery();
        Drain();
    }
    // Scores `runs` in sixes and ones, then loses every wicket: the run ends with the innings.
    void AllOutFor(int runs) {
        const int before = runEnds;
        for (; runs >= 6; runs -= 6) {
            Deliver(6);
        }
        if (runs > 0) {
            Deliver(runs);
        }
        for (int i = 0; i < 10 && runEnds == before; ++i) {
            Deliver(0, true);
        }
        ASSERT_EQ(runEnds, before + 1);
    }
    // Dot balls until the run's overs are used up.
    void PlayOutRun() {
        const int before = runEnds;
        for (int i = 0; i < 6 * 60 && runEnds == before; ++i) {
            Deliver(0);
        }
        ASSERT_EQ(runEnds, before + 1);
    }

    std::unique_ptr<Settings> settings;
    std::unique_ptr<ControlLayer::SessionsController> sessions;
    std::unique_ptr<ControlLayer::TestMatchController> test;
    std::vector<std::shared_ptr<GameLogic::GameCompletedBase>> results;
    std::vector<bool> followOnOffers;
    int runEnds = 0;
    EventManager::Subscriptions heard;
};

const GameLogic::CricketMatchCompleted& Result(const std::shared_ptr<GameLogic::GameCompletedBase>& r) {
    return dynamic_cast<const GameLogic::CricketMatchCompleted&>(*r);
}

TEST_F(TestMatch, ProDaysAreThreeSixOverRunsAndTheDayTurnsAfterStumps) {
    settings->overs = 20;
    Launch(0);
    Toss(true);
    EXPECT_EQ(T().testMatchModeType, TestMatchData::TestMatchModeType::Pro);
    EXPECT_EQ(M().numberOfOversInMatch, 6);
    const TestMatchData::InningsBreakType breaks[] = {TestMatchData::InningsBreakType::LunchBreak,
                                                      TestMatchData::InningsBreakType::TeaBreak,
                                                      TestMatchData::InningsBreakType::StumpsCallOff};
    Utils::EventSync(StartNextSession());
    Drain();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 1) << "no new run while one is being played";
    for (auto expected : breaks) {
        PlayOutRun();
        EXPECT_EQ(T().inningsBreakType, expected);
        EXPECT_EQ(T().currentDay, Day::Day1);
        NextRun();
        EXPECT_EQ(M().numberOfOversInMatch, 6);
    }
    // 18 overs were bowled, not the 20 of the setting: the day still ends at stumps.
    EXPECT_EQ(T().currentDay, Day::Day2);
    EXPECT_EQ(T().oversBowledInCurrentInnings, 18);
    EXPECT_EQ(T().currentInningsCount, 0);
    GameConsts::TestMatchDayType day{};
    int innings = -1;
    Utils::EventAsync(TestMatchInfoEvent([&](GameConsts::TestMatchDayType d, int i) {
        day = d;
        innings = i;
    }));
    EXPECT_EQ(day, GameConsts::TestMatchDayType::Day2);
    EXPECT_EQ(innings, 0);
    EXPECT_TRUE(results.empty());
}

// An innings that ends inside a session leaves the rest of it to the next innings, less the two
// overs a change of innings takes; too little left, and the session ends with the innings.
TEST_F(TestMatch, AnInningsEndedInsideASessionLeavesTheRestToTheNext) {
    struct Case {
        int dotOvers;  // played before the wickets fall
        int nextRunOvers;
        TestMatchData::InningsBreakType breakAfter;
    };
    using Break = TestMatchData::InningsBreakType;
    // Six overs a session; ten wickets in a row take a further over and four balls.
    const Case cases[] = {{0, 3, Break::None}, {2, 1, Break::None}, {3, 6, Break::LunchBreak}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dot overs " + std::to_string(c.dotOvers));
        settings->overs = 20;
        Launch(0);
        Toss(true);
        for (int i = 0; i < 6 * c.dotOvers; ++i) {
            Deliver(0);
        }
        AllOutFor(0);
        EXPECT_EQ(T().inningsBreakType, c.breakAfter);
        EXPECT_EQ(T().SessionGoesOn(), c.breakAfter == Break::None);
        NextRun();
        EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
        EXPECT_EQ(M().numberOfOversInMatch, c.nextRunOvers);
        if (c.breakAfter == Break::None) {
            // The second innings plays out the session and goes on after lunch with a whole one.
            PlayOutRun();
            EXPECT_EQ(T().inningsBreakType, Break::LunchBreak);
            EXPECT_EQ(T().oversBowledInCurrentInnings, c.nextRunOvers);
            NextRun();
            EXPECT_EQ(M().numberOfOversInMatch, 6);
            EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
        }
        EXPECT_TRUE(results.empty());
    }
}

TEST(TestMatchFollowOn, ThresholdsFollowTheLengthOfTheMatch) {
    struct Case {
        Day lastDay;
        int first, second;
        bool applies;
    };
    const Case cases[] = {
        {Day::Day5, 400, 200, true},
        {Day::Day5, 400, 201, false},
        {Day::Day5, 400, 199, true},
        {Day::Day4, 300, 150, true},
        {Day::Day4, 300, 151, false},
        {Day::Day3, 300, 150, true},
        {Day::Day2, 200, 100, true},
        {Day::Day2, 200, 101, false},
        {Day::Day1, 100, 25, true},
        {Day::Day1, 100, 26, false},
        // Only the side batting first may make the other follow on.
        {Day::Day5, 200, 400, false},
        {Day::Day1, 25, 100, false},
    };
    for (const Case& c : cases) {
        TestMatchManager m(1, 2, 90, false, TestMatchData::TestMatchModeType::Pro);
        m.maxPermittedDays = c.lastDay;
        m.inningsWiseData[0] = TestMatchData::TestMatchInningsData{};
        m.inningsWiseData[0]->score = static_cast<std::int16_t>(c.first);
        m.inningsWiseData[1] = TestMatchData::TestMatchInningsData{};
        m.inningsWiseData[1]->score = static_cast<std::int16_t>(c.second);
        m.currentInningsCount = 2;
        EXPECT_EQ(m.CheckForFollowOn(), c.applies)
            << m.MatchDays() << " days, " << c.first << " against " << c.second;
        m.currentInningsCount = 3;
        EXPECT_FALSE(m.CheckForFollowOn()) << "only right after the second innings";
    }
}

TEST_F(TestMatch, FollowedOnSideStillBehindLosesByAnInnings) {
    settings->overs = 60;  // 20-over runs
    Launch(0);
    Toss(true);
    AllOutFor(250);
    NextRun();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
    AllOutFor(40);  // 210 behind: the user may enforce the follow-on, and it stands
    EXPECT_TRUE(results.empty()) << "the side following on bats again first";
    ASSERT_EQ(followOnOffers, std::vector<bool>{true});
    ASSERT_TRUE(T().inningsWiseData[1]);
    EXPECT_FALSE(T().inningsWiseData[1]->isFollowOn);
    NextRun();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2) << "the same side follows on";
    AllOutFor(100);  // 140 in all against 250
    Drain();
    ASSERT_EQ(results.size(), 1u);
    const auto& r = Result(results[0]);
    EXPECT_FALSE(r.isDraw);
    EXPECT_FALSE(r.isTie);
    EXPECT_TRUE(r.isUserWon);
    ASSERT_TRUE(r.winningTeam && r.loosingTeam);
    EXPECT_EQ(r.winningTeam->teamIndex(), 1);
    EXPECT_EQ(r.loosingTeam->teamIndex(), 2);
    EXPECT_EQ(T().currentInningsCount, 3);
    EXPECT_TRUE(T().inningsWiseData[2]->isFollowOn);
    EXPECT_FALSE(SaveManager::HasKey(kSave)) << "a finished match is not resumed";
}

TEST_F(TestMatch, TheComputerDecidesItsFollowOnAtOnce) {
    settings->overs = 60;
    Launch(0);
    Toss(false);
    AllOutFor(250);
    NextRun();
    AllOutFor(50);  // exactly 200 behind
    ASSERT_EQ(followOnOffers, std::vector<bool>{false}) << "no choice for the user";
    // An answer still counts before the next innings, across a restart too.
    const bool followOn = !T().isFollowOnInnings;
    Utils::EventSync(ImposeFollowOnDecisionEvent(followOn));
    Drain();
    Launch(1);
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), followOn ? 1 : 2);
    Utils::EventSync(ImposeFollowOnDecisionEvent(!followOn));
    Drain();
    EXPECT_EQ(T().isFollowOnInnings, followOn) << "too late once the innings is under way";
}

TEST_F(TestMatch, EqualAggregatesAfterFourInningsTie) {
    settings->overs = 60;
    Launch(0);
    Toss(false);  // the computer's side bats first
    AllOutFor(30);
    NextRun();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 1);
    AllOutFor(40);
    EXPECT_TRUE(followOnOffers.empty()) << "no lead";
    NextRun();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
    AllOutFor(25);  // 55 against 40: a target of 16
    NextRun();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 1);
    AllOutFor(15);  // 55 each
    Drain();
    ASSERT_EQ(results.size(), 1u);
    const auto& r = Result(results[0]);
    EXPECT_TRUE(r.isTie);
    EXPECT_FALSE(r.isDraw);
    EXPECT_FALSE(r.isUserWon);
    EXPECT_FALSE(r.winningTeam);
    EXPECT_EQ(T().currentInningsCount, 4);
}

// Every way a Test can finish, decided from the game's own records of the innings: the kind of
// result, the winner, the margin and its text, and the scorecard it was decided on.
TEST_F(TestMatch, TheResultAndItsScorecardComeFromTheInnings) {
    using Kind = GameLogic::MatchResult::Kind;
    struct Case {
        const char* what;
        int overs;  // a day's overs
        bool userBats;
        std::vector<int> allOutFor;  // the innings, each all out for this many
        int chase;                   // then a fourth innings that reaches this many; -1 for none
        int runsPlayedOut;           // then runs of play with no runs and no wickets
        Kind kind;
        int winner;
        int margin;
        const char* text;
        std::vector<bool> followOn;
    };
    const Case cases[] = {
        {"follow-on, still behind",
         60,
         true,
         {250, 40, 100},
         -1,
         0,
         Kind::InningsAndRuns,
         1,
         110,
         "Team 1 won by an innings and 110 runs",
         {false, false, true}},
        {"fourth innings short",
         60,
         true,
         {30, 20, 10, 15},
         -1,
         0,
         Kind::Runs,
         1,
         5,
         "Team 1 won by 5 runs",
         {false, false, false, false}},
        {"fourth-innings chase",
         60,
         true,
         {30, 20, 10},
         21,
         0,
         Kind::Wickets,
         2,
         10,
         "Team 2 won by 10 wickets",
         {false, false, false, false}},
        {"level aggregates",
         60,
         false,
         {30, 40, 25, 15},
         -1,
         0,
         Kind::Tie,
         0,
         0,
         "Match tied",
         {false, false, false, false}},
        {"undecided at stumps on the last day",
         3,
         true,
         {},
         -1,
         15,
         Kind::Draw,
         0,
         0,
         "Match drawn",
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        followOnOffers.clear();
        runEnds = 0;
        settings->overs = c.overs;
        Launch(0);
        Toss(c.userBats);
        std::vector<int> totals;
        for (int runs : c.allOutFor) {
            if (!totals.empty()) {
                NextRun();
            }
            AllOutFor(runs);
            totals.push_back(runs);
        }
        if (c.chase >= 0) {
            NextRun();
            for (int runs = 0; runs < c.chase; runs += 6) {
                Deliver(std::min(6, c.chase - runs));
            }
            totals.push_back(c.chase);
        }
        for (int run = 0; run < c.runsPlayedOut; ++run) {
            if (run > 0) {
                NextRun();
            }
            PlayOutRun();
        }
        if (c.runsPlayedOut > 0) {
            totals.push_back(0);
        }
        Drain();
        ASSERT_EQ(results.size(), 1u);
        const auto& r = Result(results[0]);
        EXPECT_EQ(r.result.kind, c.kind);
        EXPECT_EQ(r.result.winnerTeam, c.winner);
        EXPECT_EQ(r.result.margin, c.margin);
        EXPECT_EQ(r.result.Text(), c.text);
        EXPECT_EQ(r.isTie, r.result.isTie());
        EXPECT_EQ(r.isDraw, r.result.isDraw());
        EXPECT_EQ(T().Result().kind, c.kind) << "the manager's own records say the same";
        ASSERT_EQ(r.scorecard.innings.size(), totals.size());
        for (std::size_t i = 0; i < totals.size(); ++i) {
            SCOPED_TRACE(i);
            const GameLogic::InningsCard& card = r.scorecard.innings[i];
            EXPECT_EQ(card.runs, totals[i]);
            EXPECT_EQ(card.followOn, c.followOn[i]);
            EXPECT_FALSE(card.batting.empty());
            EXPECT_FALSE(card.bowling.empty());
        }
    }
    // The drawn match's one innings went on over all fifteen runs of play.
    EXPECT_EQ(Result(results[0]).scorecard.innings[0].balls, 15 * 6);
}

TEST_F(TestMatch, FourthInningsEndsWhenTheTargetIsPassed) {
    settings->overs = 60;
    Launch(0);
    Toss(true);
    AllOutFor(30);
    NextRun();
    AllOutFor(20);
    NextRun();
    AllOutFor(10);  // the computer needs 21
    NextRun();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
    Deliver(6);
    Deliver(6);
    Deliver(6);
    EXPECT_TRUE(results.empty());
    Deliver(3);
    Drain();
    ASSERT_EQ(results.size(), 1u);
    const auto& r = Result(results[0]);
    EXPECT_FALSE(r.isTie || r.isDraw || r.isUserWon);
    EXPECT_EQ(r.winningTeam->teamIndex(), 2);
    EXPECT_EQ(T().inningsWiseData[3]->score, 21);
    EXPECT_EQ(runEnds, 4) << "the run ends once";
}

// The batting side's captain closes a big first innings at the end of the over that passes 650,
// when it is the computer's: its own side, or the user's when the computer bats for him. The
// innings is booked as declared, the next one starts in the same session, and a restart keeps it.
TEST_F(TestMatch, TheComputersCaptainDeclaresABigInningsAtTheEndOfAnOver) {
    struct Case {
        const char* what;
        bool userBats;
        // Answered as the autoplay does when it bats for the person; unanswered: he bats.
        std::optional<bool> personBats;
        bool declares;
    };
    const Case cases[] = {
        {"the computer's side", false, std::nullopt, true},
        {"the user's side, the person batting", true, std::nullopt, false},
        {"the user's side, the person only bowling", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings->overs = 90;  // 30-over sessions
        Launch(0);
        EventManager::Subscription persons;
        if (c.personBats) {
            persons = EventManager::Instance().Subscribe<IsPersonsHalfEvent>(
                [&c](IsPersonsHalfEvent& e) { e.Answer(e.batting ? *c.personBats : true); });
        }
        int declarations = 0;
        EventManager::Subscription heardDeclaring = EventManager::Instance().Subscribe<DeclareCurrentInnings>(
            [&declarations](DeclareCurrentInnings&) { ++declarations; });
        Toss(c.userBats);
        const int before = runEnds;
        // 648 in 18 overs of sixes; the nineteenth passes 650.
        for (int ball = 0; ball < 6 * 19 && runEnds == before; ++ball) {
            Deliver(6);
        }
        if (!c.declares) {
            EXPECT_EQ(runEnds, before) << "the person's own innings goes on";
            EXPECT_EQ(declarations, 0);
            continue;
        }
        ASSERT_EQ(runEnds, before + 1) << "the innings ends with the over";
        EXPECT_EQ(declarations, 1);
        ASSERT_TRUE(T().inningsWiseData[0]);
        EXPECT_EQ(T().inningsWiseData[0]->score, 684);
        EXPECT_EQ(T().inningsWiseData[0]->inningsEndType, TestMatchData::InningsEndType::Declared);
        EXPECT_EQ(T().GetScorecard().innings.at(0).TotalText(),
                  std::string(c.userBats ? "Team 1" : "Team 2") + " 684/0 dec (19.0 ov)");
        EXPECT_TRUE(T().SessionGoesOn()) << "eleven overs of the session are left";
        Launch(1);
        EXPECT_EQ(M().GetCurrentBattingTeamIndex(), c.userBats ? 2 : 1) << "the other side bats next";
        EXPECT_EQ(M().numberOfOversInMatch, 9) << "the session's eleven overs less the changeover";
        const GameLogic::Scorecard card = T().GetScorecard();
        ASSERT_FALSE(card.innings.empty());
        EXPECT_TRUE(card.innings[0].declared) << "the saved innings' totals keep the declaration";
        EXPECT_TRUE(results.empty());
    }
}

// A lead that is enough only when the session's last over ends is declared at the interval: the
// next run, after lunch, is the other side's innings.
TEST_F(TestMatch, AnInningsIsDeclaredAtTheIntervalWhenItsLastOverMakesTheLead) {
    settings->overs = 90;
    Launch(0);
    Toss(false);
    for (int ball = 0; ball < 6 * 18; ++ball) {
        Deliver(6);  // 648
    }
    for (int ball = 0; ball < 6 * 11 + 5; ++ball) {
        Deliver(0);
    }
    EXPECT_EQ(runEnds, 0) << "648 is not yet enough";
    Deliver(6);
    ASSERT_EQ(runEnds, 1);
    EXPECT_EQ(T().inningsBreakType, TestMatchData::InningsBreakType::LunchBreak);
    ASSERT_TRUE(T().inningsWiseData[0]);
    EXPECT_EQ(T().inningsWiseData[0]->inningsEndType, TestMatchData::InningsEndType::Declared);
    EXPECT_EQ(T().inningsWiseData[0]->score, 654);
    NextRun();
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 1);
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 0);
    EXPECT_EQ(M().numberOfOversInMatch, 30);
}

TEST_F(TestMatch, StumpsOnTheLastDayWithInningsToPlayIsADraw) {
    settings->overs = 3;  // 1-over runs
    Launch(0);
    Toss(true);
    for (int run = 0; run < 15; ++run) {
        PlayOutRun();
        Drain();
        if (run < 14) {
            EXPECT_TRUE(results.empty()) << "run " << run;
            NextRun();
        }
    }
    EXPECT_EQ(T().currentDay, Day::Day5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]->isDraw);
    EXPECT_FALSE(results[0]->isTie);
    EXPECT_FALSE(SaveManager::HasKey(kSave));
}

// A run that ends on its overs leaves the innings on: the next run must find both sides in play,
// the batsmen at the crease, the others not out waiting and every bowler free to bowl, or the
// simulated innings and the choice of bowler would see an innings that is over.
TEST_F(TestMatch, TheNextRunOfAnInningsFindsBothSidesInPlay) {
    settings->overs = 6;
    Launch(0);
    Toss(true);
    Deliver(4);
    Deliver(0, true);
    PlayOutRun();
    for (int run = 0; run < 2; ++run) {
        NextRun();
        const Sessions::TeamSession& bat = *M().BattingSession();
        const Sessions::TeamSession& bowl = *M().BowlingSession();
        ASSERT_TRUE(bat.commonStats && bat.commonStats->isSessionActive());
        ASSERT_TRUE(bowl.commonStats && bowl.commonStats->isSessionActive());
        int waiting = 0;
        for (const auto& p : bat.playerSessions) {
            const bool atCrease = p->playerID == bat.activeBatsmanID || p->playerID == bat.runnerBatsmanID;
            const bool out = p->battingInfo->wicketInfo.wicketType != WicketType::None;
            if (atCrease) {
                EXPECT_EQ(p->battingInfo->sessionStatus, GameLogic::SessionStatus::Active);
            } else if (!out) {
                EXPECT_EQ(p->battingInfo->sessionStatus, GameLogic::SessionStatus::Available);
                ++waiting;
            }
        }
        EXPECT_EQ(waiting, 8);
        for (const auto& p : bowl.playerSessions) {
            EXPECT_NE(p->bowlingInfo->sessionStatus, GameLogic::SessionStatus::InActive) << p->playerID;
        }
        // A Test sets no over limit: a bowler with two runs behind him may still bowl.
        EXPECT_GE(M().BowlerQuota(), 90);
        PlayOutRun();
    }
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 4);
    EXPECT_EQ(M().GetBattingTeamWicketsFallenCount(), 1);
}

// Every run of an innings bowls from the side's bowlers: nobody is held to the overs of one run,
// the order and every bowler's figures carry over from run to run, and a resumed run starts with a
// bowler who did not bowl the last over.
TEST_F(TestMatch, EveryRunBowlsFromTheSidesBowlers) {
    settings->overs = 6;  // runs of two overs
    Launch(0);
    Toss(true);
    const auto orderOf = [](const Sessions::TeamSession& side) {
        std::vector<int> ids;
        for (const Sessions::PlayerSession* p : *side.bowlersOrderByWeight) {
            ids.push_back(p->playerID);
        }
        return ids;
    };
    const std::vector<int> order = orderOf(*M().BowlingSession());
    int lastOversBowler = -1;
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        if (run > 0) {
            NextRun();
            EXPECT_NE(M().activeBowlerID(), -1);
            EXPECT_NE(M().activeBowlerID(), lastOversBowler);
            EXPECT_EQ(orderOf(*M().BowlingSession()), order);
        }
        PlayOutRun();
        lastOversBowler = M().BowlingSession()->previousBowlerID;
    }
    const Sessions::TeamSession& bowl = *M().BowlingSession();
    int balls = 0;
    for (const auto& p : bowl.playerSessions) {
        if (p->bowlingInfo && p->bowlingInfo->BallsBowled() > 0) {
            EXPECT_TRUE(p->IsBowler()) << p->playerID << " bowled";
            EXPECT_NE(std::find(order.begin(), order.end(), p->playerID), order.end());
            balls += p->bowlingInfo->BallsBowled();
        }
    }
    EXPECT_EQ(balls, 4 * 12);
    EXPECT_EQ(M().BattingSession()->battingInfo->ballsFaced, 4 * 12);
}

// After an interval the run goes on with the innings as it stood: its start is announced once,
// as a resumed innings, with the batters that were on (the strike as it was) and the bowler of
// the next over, never the side's first two batters and first bowler.
TEST_F(TestMatch, ARunAfterAnIntervalStartsWithThePlayersThatWereOn) {
    settings->overs = 6;  // runs of two overs
    Launch(0);
    Toss(true);
    std::vector<std::array<int, 3>> announced;
    std::vector<bool> resumed;
    const auto heardStarts =
        EventManager::Instance().Subscribe<OnTeamSessionStartedEvent>([&](OnTeamSessionStartedEvent& e) {
            const GameLogic::MatchData& d = *e.matchData;
            announced.push_back({d.activeBatsmanInfo ? d.activeBatsmanInfo->playerID : -1,
                                 d.activeRunnerInfo ? d.activeRunnerInfo->playerID : -1,
                                 d.activeBowlerInfo ? d.activeBowlerInfo->playerID : -1});
            resumed.push_back(e.isResumedInnings);
        });
    // A bowler from the end of the order opens; the card lists the bowlers as they came on.
    ASSERT_TRUE(M().SetActiveBowlerID(M().BowlingSession()->playerIDs.back()));
    Deliver(0, true);  // the first opener goes: the third batter comes in
    Deliver(1);        // and the strike changes
    PlayOutRun();
    const std::vector<int> cameIn = M().BattingSession()->battingOrder;
    const std::vector<int> cameOn = M().BowlingSession()->bowlingOrder;
    ASSERT_EQ(cameOn.size(), 2u);
    ASSERT_GT(cameOn[0], cameOn[1]);
    const std::array<int, 3> on{M().activeBatsmanID(), M().activeRunnerID(), M().activeBowlerID()};
    const int lastOversBowler = M().BowlingSession()->previousBowlerID;
    ASSERT_NE(on[2], lastOversBowler);
    NextRun();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], on) << "striker, non-striker, bowler";
    EXPECT_TRUE(resumed[0]);
    const std::array<int, 3> scoring{M().activeBatsmanID(), M().activeRunnerID(), M().activeBowlerID()};
    EXPECT_EQ(scoring, on);
    EXPECT_EQ(M().BattingSession()->battingOrder, cameIn);
    EXPECT_EQ(M().BowlingSession()->bowlingOrder, cameOn);
}

TEST_F(TestMatch, ARestartResumesTheSavedMatch) {
    settings->overs = 60;
    Launch(0);
    Toss(true);
    AllOutFor(30);
    // Between innings: the next launch starts the second innings with the other side.
    ASSERT_TRUE(SaveManager::HasKey(kSave));
    Launch(1);
    EXPECT_TRUE(T().isItSavedSession);
    EXPECT_EQ(T().currentInningsCount, 1);
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 0);
    // The first innings ended in its third over: the morning session goes on with the second,
    // for what is left of its 20 overs less the two a change of innings takes.
    EXPECT_EQ(T().inningsBreakType, TestMatchData::InningsBreakType::None);
    EXPECT_EQ(M().numberOfOversInMatch, 16);

    // In the middle of an innings: the next launch goes on with its runs and wickets.
    Deliver(4);
    Deliver(0, true);
    Deliver(6);
    PlayOutRun();
    Launch(1);
    EXPECT_EQ(T().currentInningsCount, 1);
    ASSERT_TRUE(T().inningsWiseData[0]);
    EXPECT_EQ(T().inningsWiseData[0]->score, 30);
    EXPECT_EQ(T().inningsWiseData[0]->battingTeamIndex, 1);
    EXPECT_EQ(T().inningsBreakType, TestMatchData::InningsBreakType::LunchBreak);
    EXPECT_EQ(T().oversBowledInCurrentInnings, 16);
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 10);
    EXPECT_EQ(M().GetBattingTeamWicketsFallenCount(), 1);
    EXPECT_EQ(M().numberOfOversInMatch, 20) << "a whole session after lunch";
    // It scores on from there, with its overs counted afresh.
    Deliver(2);
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 12);
    PlayOutRun();
    EXPECT_EQ(T().inningsBreakType, TestMatchData::InningsBreakType::TeaBreak);
    NextRun();
    PlayOutRun();
    EXPECT_EQ(T().currentDay, Day::Day1);
    EXPECT_TRUE(T().isCurrentDayCompleted);
    // The card: the innings before the restart by its record's totals, this one in full.
    const GameLogic::Scorecard card = T().GetScorecard();
    ASSERT_EQ(card.innings.size(), 2u);
    EXPECT_EQ(card.innings[0].team, "Team 1");
    EXPECT_EQ(card.innings[0].runs, 30);
    EXPECT_TRUE(card.innings[0].AllOut());
    EXPECT_EQ(card.innings[0].balls, 15) << "five sixes and ten wickets";
    EXPECT_TRUE(card.innings[0].batting.empty());
    EXPECT_EQ(card.innings[1].team, "Team 2");
    EXPECT_EQ(card.innings[1].runs, 12);
    EXPECT_EQ(card.innings[1].wickets, 1);
    EXPECT_EQ(card.innings[1].batting.size(), 3u);
    // The next run in the same scene announces the innings going on, as it stood.
    std::vector<int> startedScores;
    EventManager::Subscription started =
        EventManager::Instance().Subscribe<OnTeamSessionStartedEvent>([&](OnTeamSessionStartedEvent& e) {
            startedScores.push_back(e.matchData ? e.matchData->battingTeamScore : -1);
        });
    NextRun();
    EXPECT_EQ(startedScores, std::vector<int>{12});
    EXPECT_EQ(T().currentDay, Day::Day2);
    EXPECT_EQ(M().GetCurrentBattingTeamIndex(), 2);
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 12);
    EXPECT_EQ(M().GetBattingTeamWicketsFallenCount(), 1);
    Deliver(1);
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 13);
    started.Reset();
    Launch(1);
    EXPECT_EQ(T().currentDay, Day::Day2);
    EXPECT_EQ(M().GetCurrentBattingTeamScore(), 12) << "saved at the end of the last run";

    // Asked to resume with nothing stored: a new match.
    SaveManager::DeleteKey(kSave);
    Launch(1);
    EXPECT_FALSE(T().isItSavedSession);
    EXPECT_EQ(T().currentInningsCount, 0);
}

TEST(TestMatchSavedText, DamagedRecordsChangeNothing) {
    engine::CapturingLogSink logs;
    TestMatchManager m(1, 2, 90, false, TestMatchData::TestMatchModeType::Pro);
    m.currentInningsCount = 1;
    m.inningsWiseData[0] = TestMatchData::TestMatchInningsData{};
    m.inningsWiseData[0]->battingTeamIndex = 1;
    m.inningsWiseData[0]->score = 77;
    const std::string good = m.ToJson();
    for (const std::string& bad :
         {std::string(), std::string("{"), std::string(R"({"currentDay": 9})"),
          std::string(R"({"inningsWiseData": ["{\"inningsCount\": 0, \"battingTeamIndex\": 5}"]})")}) {
        TestMatchManager other(1, 2, 90, false, TestMatchData::TestMatchModeType::Pro);
        EXPECT_FALSE(other.FromJson(bad)) << bad;
        EXPECT_EQ(other.currentDay, Day::Day1);
        EXPECT_FALSE(other.inningsWiseData[0]);
    }
    TestMatchManager copy(1, 2, 90, false, TestMatchData::TestMatchModeType::Classic);
    ASSERT_TRUE(copy.FromJson(good));
    EXPECT_EQ(copy.testMatchModeType, TestMatchData::TestMatchModeType::Pro);
    ASSERT_TRUE(copy.inningsWiseData[0]);
    EXPECT_EQ(copy.inningsWiseData[0]->score, 77);
    EXPECT_NE(good.find("\"oversBolwedInCurrentInnings\""), std::string::npos);
}

}  // namespace
}  // namespace ScoringTest
