#include "screens/ingame/hud/match_strips.h"

#include <gtest/gtest.h>

#include <string>

#include "ball/records/ball_data.h"
#include "match/scoring/statistics_records.h"

namespace Presentation {
namespace {

struct Outcome {
    const char* name;
    GameConsts::BallType type;
    int bat;
    int extras;
    GameConsts::ByesType byes;
    GameConsts::WicketType wicket;
    const char* text;
};

class BallOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(BallOutcome, SaysWhatTheBallCameTo) {
    const Outcome& o = GetParam();
    BallData ball;
    ball.ballType = o.type;
    ball.SetScoreInfo(o.bat, o.extras, o.byes);
    ball.SetWicketsInfo(o.wicket, 3, -1);
    EXPECT_EQ(BallOutcomeText(ball), o.text);
}

using BT = GameConsts::BallType;
using BY = GameConsts::ByesType;
using WT = GameConsts::WicketType;
INSTANTIATE_TEST_SUITE_P(
    Balls, BallOutcome,
    ::testing::Values(Outcome{"Dot", BT::Valid, 0, 0, BY::None, WT::None, "dot ball"},
                      Outcome{"Single", BT::Valid, 1, 0, BY::None, WT::None, "1 run"},
                      Outcome{"Three", BT::Valid, 3, 0, BY::None, WT::None, "3 runs"},
                      Outcome{"Four", BT::Valid, 4, 0, BY::None, WT::None, "FOUR"},
                      Outcome{"Six", BT::Valid, 6, 0, BY::None, WT::None, "SIX"},
                      Outcome{"Wide", BT::Wide, 0, 1, BY::None, WT::None, "wide"},
                      Outcome{"WideRunTwo", BT::Wide, 0, 3, BY::None, WT::None, "wide, 2 more runs"},
                      Outcome{"NoBallFour", BT::LegNoBall, 4, 1, BY::None, WT::None, "no ball, 4 runs"},
                      Outcome{"Byes", BT::Valid, 0, 2, BY::Bye, WT::None, "2 byes"},
                      Outcome{"LegBye", BT::Valid, 0, 1, BY::LegBye, WT::None, "1 leg bye"},
                      Outcome{"Bowled", BT::Valid, 0, 0, BY::None, WT::Bowled, "OUT (bowled)"},
                      Outcome{"RunOutAfterOne", BT::Valid, 1, 0, BY::None, WT::Runout,
                              "OUT (run out), 1 run"},
                      Outcome{"NotOut", BT::Valid, 0, 0, BY::None, WT::NotOut, "dot ball"}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

GameLogic::MatchData Scoring(const char* side, std::int16_t runs, std::uint8_t wickets, float overs,
                             float limit) {
    GameLogic::MatchData data;
    data.battingTeamShortName = side;
    data.battingTeamScore = runs;
    data.battingTeamWicketsFallenCount = wickets;
    data.oversBowled = overs;
    data.totalOvers = limit;
    return data;
}

TEST(ScoreLine, ScoreOverAndLastBall) {
    GameLogic::MatchData data = Scoring("MOR", 45, 2, 4.3f, 5);
    EXPECT_EQ(ScoreLineText(data, "FOUR"), "MOR 45/2   Over 4.3 of 5   Last ball: FOUR");
    data.totalOvers = 0;  // a Test day's open end
    EXPECT_EQ(ScoreLineText(data, ""), "MOR 45/2   Over 4.3");
}

// After lunch a Test's scoring counts the session's overs from nought against the session's
// thirty; the line goes on with the innings' overs, as a Test scoreboard does.
TEST(ScoreLine, ATestShowsTheInningsOversAndNoLimit) {
    GameLogic::MatchData data = Scoring("SUN", 112, 3, 0, 30);
    struct Case {
        float session;
        int innings;
        const char* line;
    };
    for (const Case& c : {Case{0.1f, 30, "SUN 112/3   Over 30.1"}, Case{4.5f, 34, "SUN 112/3   Over 34.5"},
                          Case{5.0f, 35, "SUN 112/3   Over 35.0"}, Case{0.0f, 0, "SUN 112/3   Over 0.0"}}) {
        data.oversBowled = c.session;
        EXPECT_EQ(ScoreLineText(TestInningsFigures(data, c.innings), ""), c.line) << c.session;
    }
}

}  // namespace
}  // namespace Presentation
