/*
 * Checks the scripted challenge start on a fresh match from the shared fixture: the shot count by
 * itself, then whole starts with and without wickets, and one that cannot be reached. The
 * deliveries are partly random, so the tests compare totals, balls faced and wickets, which the
 * plan fixes, and not single balls.
 */
#include "match/scoring/scoring_test_support.h"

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

// 20 needs 4 balls (6, 6, 6, 2) and 10 needs 2 (6, 4), which leaves 6 of the 12 to share equally.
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
    // Only the sum is checked, as the split between the two depends on their batting stars.
    EXPECT_EQ(Player(Bat(), 101).battingInfo->runsScored + Player(Bat(), 102).battingInfo->runsScored, 30);
}

// 60 runs need at least ten balls and one over has six, so the first check refuses before anything
// is scored.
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
