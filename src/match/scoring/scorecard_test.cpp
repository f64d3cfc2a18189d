#include "match/scoring/scorecard.h"

#include "match/scoring/scoring_test_support.h"

namespace ScoringTest {
namespace {

using GameLogic::InningsCard;
using ScorecardTest = Fixture;

std::vector<int> Batters(const InningsCard& card) {
    std::vector<int> ids;
    for (const auto& row : card.batting) {
        ids.push_back(row.playerID);
    }
    return ids;
}

std::vector<int> Bowlers(const InningsCard& card) {
    std::vector<int> ids;
    for (const auto& row : card.bowling) {
        ids.push_back(row.playerID);
    }
    return ids;
}

// The card of an innings is read from the scoring's records: batsmen in the order they came in
// (the user may send anyone), bowlers in the order they came on (not the order the computer
// picks them from), how each batsman got out, extras by kind and the fall of wickets.
TEST_F(ScorecardTest, TheCardIsTheInningsAsTheScoringRecordedIt) {
    GameLogic::SessionManager& m = NewMatch(2);
    // The user opens the bowling with 209, who comes after 207 in the order bowlers are picked in.
    m.SetActiveBowlerID(209);
    Score(Ball(4));
    Score(Ball(0, 1, BallType::Wide));
    Score(Ball(1, 1, BallType::LegNoBall));  // one run: 102 faces
    Score(Ball(0, 2, BallType::Valid, ByesType::Bye));
    Score(Ball(0, 1, BallType::Valid, ByesType::LegBye));  // 101 faces again
    Score(Wicket(WicketType::Caught, 101, 203));
    // The user sends in 106 ahead of 103.
    m.SetActiveBatsmanIDs(106, 102);
    Score(Ball(6));
    Score(Wicket(WicketType::Bowled, 106));  // the over's sixth ball: 103 comes in, 102 faces

    const InningsCard card = InningsCard::Of(*m.GetBattingTeamInfo(), *m.GetBowlingTeamInfo());
    EXPECT_EQ(card.team, "Team 1");
    EXPECT_EQ(card.teamIndex, 1);
    EXPECT_EQ(card.runs, 16);
    EXPECT_EQ(card.wickets, 2);
    EXPECT_EQ(card.balls, 6);
    EXPECT_EQ(card.extras.wides, 1);
    EXPECT_EQ(card.extras.noBalls, 1);
    EXPECT_EQ(card.extras.byes, 2);
    EXPECT_EQ(card.extras.legByes, 1);
    EXPECT_EQ(card.extras.Total(), 5);
    EXPECT_EQ(card.fallOfWickets, (std::vector<GameLogic::FallOfWicket>{{10, 4}, {16, 6}}));
    EXPECT_EQ(card.FallOfWicketsText(), "1-10 (0.4 ov), 2-16 (1.0 ov)");
    EXPECT_EQ(card.TotalText(), "Team 1 16/2 (1.0 ov)");
    // 103 came in at the second wicket and has not faced: on the card, last.
    EXPECT_EQ(Batters(card), (std::vector<int>{101, 102, 106, 103}));
    ASSERT_EQ(card.batting.size(), 4u);
    const GameLogic::BattingRow& first = card.batting[0];
    EXPECT_EQ(first.name, "P101");
    EXPECT_EQ(first.howOut, "c P203 b P209");
    EXPECT_TRUE(first.IsOut());
    EXPECT_EQ(first.runs, 5);
    EXPECT_EQ(first.balls, 3) << "the no-ball was faced, the wide was not";
    EXPECT_EQ(first.fours, 1);
    EXPECT_EQ(card.batting[1].howOut, "not out");
    EXPECT_EQ(card.batting[1].runs, 0) << "byes and leg byes are not the batsman's";
    EXPECT_EQ(card.batting[1].balls, 2);
    EXPECT_EQ(card.batting[2].howOut, "b P209");
    EXPECT_EQ(card.batting[2].sixes, 1);
    EXPECT_EQ(card.batting[3].howOut, "not out");
    EXPECT_EQ(card.batting[3].balls, 0);

    // The computer picks 207 for the next over: he came on second.
    ASSERT_EQ(m.activeBowlerID(), 207);
    Score(Ball(2));
    const InningsCard later = InningsCard::Of(*m.GetBattingTeamInfo(), *m.GetBowlingTeamInfo());
    EXPECT_EQ(Bowlers(later), (std::vector<int>{209, 207}));
    ASSERT_EQ(later.bowling.size(), 2u);
    EXPECT_EQ(later.bowling[0].name, "P209");
    EXPECT_EQ(later.bowling[0].balls, 6);
    EXPECT_EQ(later.bowling[0].runs, 13) << "wides and no-balls are the bowler's, byes are not";
    EXPECT_EQ(later.bowling[0].wickets, 2);
    EXPECT_EQ(later.bowling[1].balls, 1);
    EXPECT_EQ(later.bowling[1].runs, 2);
}

// The rules name no fielder for a stumping; the card names the fielding side's keeper (Law 39).
TEST_F(ScorecardTest, AStumpingNamesTheKeeper) {
    teams->players[2][7].Type = GameConsts::PlayerType::WicketKeeper;
    GameLogic::SessionManager& m = NewMatch(2);
    m.SetActiveBowlerID(209);
    Score(Wicket(WicketType::Stumped, 101));
    const InningsCard card = InningsCard::Of(*m.GetBattingTeamInfo(), *m.GetBowlingTeamInfo());
    ASSERT_FALSE(card.batting.empty());
    EXPECT_EQ(card.batting[0].howOut, "st P208 b P209");
}

// The card keeps the score and the over at each wicket, as it fell: a wicket off a wide is
// not one of the over's balls; runs completed before a run-out count. A batter who retires hurt
// is not out and no wicket falls (Law 25.4.2); he comes back at the next wicket and his line is
// his whole innings. One who retires out is out, a wicket of the side but not the bowler's
// (Law 25.4.3). The fall of wickets survives the innings being saved and restored.
TEST_F(ScorecardTest, TheFallOfWicketsAndRetirements) {
    teams->players[2][7].Type = GameConsts::PlayerType::WicketKeeper;
    GameLogic::SessionManager& m = NewMatch(20);
    m.SetActiveBowlerID(209);
    Score(Ball(4));
    Score(Ball(1));  // 102 faces
    BallData stumpedOffWide = Wicket(WicketType::Stumped, 102);
    stumpedOffWide.ballType = BallType::Wide;
    stumpedOffWide.scoreInfo.extrasScored = 1;
    Score(stumpedOffWide);  // 1-6 after two balls; 103 comes in
    ASSERT_EQ(m.activeBatsmanID(), 103);
    BallData retires = Ball(2);
    retires.SetWicketsInfo(WicketType::RetiredHurt, 103, -1);
    Score(retires);  // 103 leaves after his two; 104 comes in and faces
    ASSERT_EQ(m.activeBatsmanID(), 104);
    BallData runOut = Ball(1);
    runOut.SetWicketsInfo(WicketType::Runout, 101, 205);
    Score(runOut);  // the run counts: 2-9 after four balls
    // 103 comes back at the fall of the wicket, in place of 101.
    m.SetActiveBatsmanIDs(m.activeBatsmanID() == 104 ? 104 : 103, m.activeBatsmanID() == 104 ? 103 : 104);
    Score(Ball(1));
    Score(Ball(0));  // the over's sixth ball
    BallData retiresOut = Ball(0);
    retiresOut.SetWicketsInfo(WicketType::RetiredOut, 104, -1);
    Score(retiresOut);

    const std::string text = m.ToJson();
    manager = std::make_unique<GameLogic::SessionManager>(text);
    Loaded(*manager);
    const InningsCard card = InningsCard::Of(*manager->GetBattingTeamInfo(), *manager->GetBowlingTeamInfo());
    EXPECT_EQ(card.runs, 10);
    EXPECT_EQ(card.wickets, 3);
    EXPECT_EQ(card.FallOfWicketsText(), "1-6 (0.2 ov), 2-9 (0.4 ov), 3-10 (1.1 ov)");
    struct Line {
        int id;
        const char* howOut;
        bool out;
        int runs;
    };
    const Line lines[] = {{101, "run out (P205)", true, 5},
                          {102, "st P208 b P209", true, 0},
                          {103, "not out", false, 3},
                          {104, "retired out", true, 1}};
    ASSERT_EQ(Batters(card), (std::vector<int>{101, 102, 103, 104, 105}));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const GameLogic::BattingRow& row = card.batting[i];
        EXPECT_EQ(row.howOut, lines[i].howOut) << row.playerID;
        EXPECT_EQ(row.IsOut(), lines[i].out) << row.playerID;
        EXPECT_EQ(row.runs, lines[i].runs) << row.playerID;
    }
    ASSERT_FALSE(card.bowling.empty());
    EXPECT_EQ(card.bowling[0].wickets, 1) << "only the stumping is the bowler's";

    // A batter who retires hurt and does not come back stays "retired hurt", not out.
    BallData hurt = Ball(0);
    hurt.SetWicketsInfo(WicketType::RetiredHurt, manager->activeBatsmanID(), -1);
    const int hurtID = manager->activeBatsmanID();
    Score(hurt);
    const InningsCard after = InningsCard::Of(*manager->GetBattingTeamInfo(), *manager->GetBowlingTeamInfo());
    EXPECT_EQ(after.wickets, 3);
    EXPECT_EQ(after.fallOfWickets.size(), 3u);
    for (const GameLogic::BattingRow& row : after.batting) {
        if (row.playerID == hurtID) {
            EXPECT_EQ(row.howOut, "retired hurt");
            EXPECT_FALSE(row.IsOut());
        }
    }
}

// A saved innings restored into a new run of the scoring lists the players it restored first,
// in the side's order, then those who come in or on afterwards.
TEST_F(ScorecardTest, ARestoredInningsKeepsItsPlayersFirst) {
    GameLogic::SessionManager& m = NewMatch(20);
    m.SetActiveBowlerID(210);
    Score(Ball(1));
    Score(Wicket(WicketType::Bowled, m.activeBatsmanID()));
    const std::string text = m.ToJson();

    manager = std::make_unique<GameLogic::SessionManager>(text);
    Loaded(*manager);
    for (int ball = 0; ball < 4; ++ball) {
        Score(Ball(0));  // the restored over ends before the bowler changes (no change mid-over)
    }
    const int bowler = manager->activeBowlerID() == 207 ? 208 : 207;
    manager->SetActiveBowlerID(bowler);
    Score(Wicket(WicketType::Bowled, manager->activeBatsmanID()));
    const InningsCard card = InningsCard::Of(*manager->GetBattingTeamInfo(), *manager->GetBowlingTeamInfo());
    EXPECT_EQ(Batters(card), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(Bowlers(card), (std::vector<int>{210, bowler}));
    EXPECT_EQ(card.runs, 1);
    EXPECT_EQ(card.wickets, 2);
}

TEST(Scorecard, OversCountSixBallsEachAndAnInningsIsPutInItsPlace) {
    EXPECT_EQ(GameLogic::OversText(0), "0.0");
    EXPECT_EQ(GameLogic::OversText(5), "0.5");
    EXPECT_EQ(GameLogic::OversText(6), "1.0");
    EXPECT_EQ(GameLogic::OversText(125), "20.5");

    GameLogic::Scorecard card;
    InningsCard first;
    first.runs = 10;
    card.Put(0, first);
    first.runs = 30;
    card.Put(0, first);  // a later run of play of the same innings
    InningsCard second;
    second.runs = 5;
    card.Put(1, second);
    ASSERT_EQ(card.innings.size(), 2u);
    EXPECT_EQ(card.innings[0].runs, 30);
    EXPECT_EQ(card.innings[1].runs, 5);
}

}  // namespace
}  // namespace ScoringTest
