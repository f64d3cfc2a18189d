#include "match/scoring/match_result.h"

#include <gtest/gtest.h>

namespace {

using GameLogic::InningsTotal;
using GameLogic::MatchFormat;
using GameLogic::MatchResult;
using Kind = MatchResult::Kind;

// What the innings so far decide, where the game's records reach it only rarely: matches not
// yet settled, and settled before the last innings is over.
TEST(MatchResult, UnsettledInningsWaitForTheEndOfPlay) {
    const InningsTotal a{1, "A", 300, 10, true};
    const InningsTotal b{2, "B", 250, 10, true};
    struct Case {
        const char* what;
        MatchFormat format;
        std::vector<InningsTotal> innings;
        bool over;
        Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {"one innings played", MatchFormat::OneInningsEach, {a}, true, Kind::NoResult, "No result"},
        {"chase under way",
         MatchFormat::OneInningsEach,
         {a, {2, "B", 100, 3, false}},
         false,
         Kind::NoResult,
         "No result"},
        {"third innings ahead, a day to go",
         MatchFormat::TwoInningsEach,
         {a, b, {1, "A", 20, 10, true}},
         false,
         Kind::NoResult,
         "No result"},
        {"third innings ahead, play over",
         MatchFormat::TwoInningsEach,
         {a, b, {1, "A", 20, 10, true}},
         true,
         Kind::Draw,
         "Match drawn"},
        {"third innings cut off behind",
         MatchFormat::TwoInningsEach,
         {a, {2, "B", 100, 10, true}, {2, "B", 50, 4, false}},
         true,
         Kind::Draw,
         "Match drawn"},
        {"fourth innings passes the total",
         MatchFormat::TwoInningsEach,
         {a, b, {1, "A", 20, 10, true}, {2, "B", 71, 9, false}},
         false,
         Kind::Wickets,
         "B won by 1 wicket"},
        {"fourth innings level, play over",
         MatchFormat::TwoInningsEach,
         {a, b, {1, "A", 20, 10, true}, {2, "B", 70, 6, false}},
         true,
         Kind::Draw,
         "Match drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MatchResult r = MatchResult::Decide(c.format, c.innings, c.over);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.Text(), c.text);
        EXPECT_EQ(r.winnerTeam != 0, r.kind == Kind::Wickets);
    }
}

// A rain-shortened first innings sets the chase a target of its own: the chase wins by reaching
// it, and one that falls short loses by the runs it lacked of a tie, not by the first total.
TEST(MatchResult, ARainTargetDecidesTheChase) {
    struct Case {
        const char* what;
        std::vector<InningsTotal> innings;
        Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {"a rain target reached",
         {{1, "A", 18, 0, false}, {2, "B", 41, 1, true, 41}},
         Kind::Wickets,
         "B won by 9 wickets"},
        {"a rain target missed by more than the first total",
         {{1, "A", 18, 0, false}, {2, "B", 27, 1, false, 41}},
         Kind::Runs,
         "A won by 13 runs"},
        {"a rain target missed by one",
         {{1, "A", 18, 0, false}, {2, "B", 39, 4, false, 41}},
         Kind::Runs,
         "A won by 1 run"},
        {"a rain target tied", {{1, "A", 18, 0, false}, {2, "B", 40, 4, false, 41}}, Kind::Tie, "Match tied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MatchResult r = MatchResult::Decide(MatchFormat::OneInningsEach, c.innings, true);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.Text(), c.text);
    }
}

}  // namespace
