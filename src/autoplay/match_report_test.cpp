#include "autoplay/match_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameLogic {
namespace {

InningsCard Card(const std::string& team, int runs, int wickets) {
    InningsCard c;
    c.team = team;
    c.runs = runs;
    c.wickets = wickets;
    c.balls = 120;
    return c;
}

TEST(MatchReport, ResultNamesTheMarginAsCricketDoes) {
    struct Case {
        const char* what;
        std::vector<InningsCard> innings;
        bool multiInnings;
        const char* winner;
        bool tie;
        bool draw;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"defended", {Card("A", 150, 7), Card("B", 140, 10)}, false, "A", false, false, "A won by 10 runs"},
        {"chased", {Card("A", 150, 7), Card("B", 151, 4)}, false, "B", false, false, "B won by 6 wickets"},
        {"one run", {Card("A", 150, 7), Card("B", 149, 10)}, false, "A", false, false, "A won by 1 run"},
        {"last pair", {Card("A", 150, 7), Card("B", 151, 9)}, false, "B", false, false, "B won by 1 wicket"},
        {"tied", {Card("A", 150, 7), Card("B", 150, 10)}, false, "", true, false, "Match tied"},
        {"innings win",
         {Card("A", 400, 10), Card("B", 150, 10), Card("B", 180, 10)},
         true,
         "A",
         false,
         false,
         "A won by an innings and 70 runs"},
        {"fourth-innings chase",
         {Card("A", 300, 10), Card("B", 250, 10), Card("A", 200, 10), Card("B", 251, 3)},
         true,
         "B",
         false,
         false,
         "B won by 7 wickets"},
        {"fourth innings short",
         {Card("A", 300, 10), Card("B", 250, 10), Card("A", 200, 10), Card("B", 230, 10)},
         true,
         "A",
         false,
         false,
         "A won by 20 runs"},
        {"drawn", {Card("A", 300, 10), Card("B", 250, 6)}, true, "", false, true, "Match drawn"},
    };
    for (const Case& c : cases) {
        MatchReport r;
        r.completed = true;
        r.innings = c.innings;
        r.multiInnings = c.multiInnings;
        r.winner = c.winner;
        r.isTie = c.tie;
        r.isDraw = c.draw;
        EXPECT_EQ(ResultText(r), c.expected) << c.what;
    }
}

TEST(MatchReport, TossNamesTheWinnerAndTheChoice) {
    MatchReport r;
    r.innings = {Card("A", 150, 7), Card("B", 140, 10)};
    r.tossKnown = true;
    // The user's side A bats first: it won and batted, or lost and was put in.
    r.userBatsFirst = true;
    r.userWonToss = true;
    EXPECT_EQ(TossText(r), "A won the toss and chose to bat");
    r.userWonToss = false;
    EXPECT_EQ(TossText(r), "B won the toss and chose to bowl");
    r.userBatsFirst = false;
    EXPECT_EQ(TossText(r), "A won the toss and chose to bat");
    r.userWonToss = true;
    EXPECT_EQ(TossText(r), "B won the toss and chose to bowl");
}

TEST(MatchReport, OversCountSixBallsEach) {
    EXPECT_EQ(OversText(0), "0.0");
    EXPECT_EQ(OversText(5), "0.5");
    EXPECT_EQ(OversText(6), "1.0");
    EXPECT_EQ(OversText(125), "20.5");
}

}  // namespace
}  // namespace GameLogic
