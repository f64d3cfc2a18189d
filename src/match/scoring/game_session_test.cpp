/*
 * Covers the session base class without a manager, which none of the methods used here needs, and
 * the reading of ground dimensions from JSON. The session tests write straight into the records
 * that SetSessionAvailable creates, then check the overs derived from them. Order matters in those
 * tests, because making a session available can drop the other record and moves commonStats.
 */
#include "match/scoring/game_session.h"

#include <gtest/gtest.h>

#include "ball/records/ground_data.h"
#include "engine/json/value.h"

namespace {

using GameLogic::GameSession;
using GameLogic::SessionStatus;
using GameLogic::SessionType;

TEST(GameSessionTest, OversAreWrittenAsOversAndBalls) {
    GameSession session(nullptr);
    session.SetSessionAvailable(SessionType::Batting, true);
    struct Case {
        int balls;
        float overs;
    };
    for (const Case c : {Case{0, 0.0f}, Case{6, 1.0f}, Case{11, 1.5f}, Case{15, 2.3f}}) {
        session.battingInfo->ballsFaced = static_cast<std::int16_t>(c.balls);
        EXPECT_FLOAT_EQ(session.GetOversFaced(), c.overs) << c.balls;
    }
    // Passing false keeps the batting record, as for a side. 3 overs and 4 balls are then 3.4 as
    // overs and 3 * 6 + 4 = 22 as balls.
    session.SetSessionAvailable(SessionType::Bowling, false);
    session.bowlingInfo->oversBowled = 3;
    session.bowlingInfo->noOfBallsBowledInCurrentOver = 4;
    EXPECT_FLOAT_EQ(session.GetOversBowled(), 3.4f);
    EXPECT_EQ(session.GetOversBowledInBalls(), 22);
}

TEST(GameSessionTest, OverCompletionIsReportedOncePerOver) {
    GameSession session(nullptr);
    session.SetSessionAvailable(SessionType::Bowling, true);
    // The first call only stores the present count of 0, so the over added next has something to
    // differ from.
    EXPECT_FALSE(session.IsOverCompleted());
    session.bowlingInfo->oversBowled = 1;
    EXPECT_TRUE(session.IsOverCompleted());
    EXPECT_FALSE(session.IsOverCompleted());
}

// The same two calls in opposite order: batting last leaves one record, bowling last leaves both.
TEST(GameSessionTest, AvailabilityKeepsOrDropsTheOtherRecord) {
    GameSession team(nullptr);
    team.SetSessionAvailable(SessionType::Bowling, false);
    team.SetSessionAvailable(SessionType::Batting, false);
    EXPECT_EQ(team.bowlingInfo, nullptr) << "made available to bat drops the bowling figures";

    GameSession other(nullptr);
    other.SetSessionAvailable(SessionType::Batting, false);
    other.SetSessionAvailable(SessionType::Bowling, false);
    EXPECT_NE(other.battingInfo, nullptr);
    EXPECT_NE(other.bowlingInfo, nullptr);

    other.StartSession(SessionType::Bowling);
    EXPECT_EQ(other.commonStats->sessionStatus, SessionStatus::Active);
    other.EndSession(SessionType::Bowling);
    // Asks about batting although bowling was ended: the argument is ignored and the status of the
    // bowling record decides.
    EXPECT_TRUE(other.IsSessionEnded(SessionType::Batting)) << "answers from the record made available last";
    EXPECT_EQ(other.activeSession, SessionType::None);
}

TEST(GroundDataTest, DefaultsAreSymmetricAndReadChecksContent) {
    GroundData ground;
    EXPECT_FLOAT_EQ(ground.batsmanSideCreaseLine, -ground.bowlerSideCreaseLine);
    EXPECT_FLOAT_EQ(ground.offWicketWideLine, -ground.legWicketWideLine);
    EXPECT_LT(ground.shortLength, ground.goodLength);
    EXPECT_LT(ground.fullLength, ground.yorker);
    EXPECT_GT(ground.yorker, ground.batsmanSideCreaseLine);

    std::string error;
    EXPECT_TRUE(ground.Read(engine::json::Parse(R"({"fourRadius": 20.5, "doubleRadius": 8})"), error))
        << error;
    EXPECT_FLOAT_EQ(ground.fourRadius, 20.5f);
    EXPECT_FLOAT_EQ(ground.doubleRadius, 8.0f);

    // A string for a number, the number 30 and an array at the top level are each refused, and
    // fourRadius must keep the value read before.
    for (const char* bad : {R"({"fourRadius": "far"})", R"({"fourRadius": 30})", "[1]"}) {
        GroundData before = ground;
        EXPECT_FALSE(ground.Read(engine::json::Parse(bad), error)) << bad;
        EXPECT_FLOAT_EQ(ground.fourRadius, before.fourRadius);
    }
}

}  // namespace
