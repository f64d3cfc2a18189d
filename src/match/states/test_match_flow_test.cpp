// The authored Test-match graph: a result that comes after the innings ended, and no rain stop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/core/in_game_events.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/session_events.h"

namespace {

namespace IGE = GameEvents::InGameEvents;

class TestMatchFlow : public match_test::MatchFlowFixture {
protected:
    // Walks the authored graph from StadiumIntro to GamePlay, the common starting point of both
    // tests. A failed ASSERT_EQ leaves only this helper, so the calling test still runs its
    // remaining lines.
    void ToPlay() {
        StartMatch(AuthoredGraph("TestMatchModeController"));
        Frames(1);
        ASSERT_EQ(ActiveState(), "StadiumIntro");
        CompleteThrough({"MatchIntro", "Prematch", "UmpireIntro", "Toss", "BattingControlSelection",
                         "NationalAnthem", "TeamList", "TeamWalk", "TeamIntro", "SelectStart", "OpenersIntro",
                         "CountDown", "GamePlay"});
    }
};

TEST_F(TestMatchFlow, ResultAfterTheInningsEndedLeavesTheSessionScreen) {
    ToPlay();
    Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
    // Raised before the ball's states are walked, so Umpire leads to SessionComplete here, where
    // the rain test goes on to SelectUI.
    Utils::EventAsync(IGE::OnTeamSessionComplete());
    CompleteThrough({"ProcessBallData", "Umpire", "SessionComplete", "SessionCompleteUI"});
    // Idle frames prove that the screen holds without a result, so the later move to WinLose comes
    // from MatchCompletedEvent.
    Frames(5);
    EXPECT_EQ(ActiveState(), "SessionCompleteUI");
    Utils::EventAsync(IGE::MatchCompletedEvent());
    Frames(2);
    EXPECT_EQ(ActiveState(), "WinLose");
}

TEST_F(TestMatchFlow, RainDoesNotStopATest) {
    ToPlay();
    Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
    CompleteThrough({"ProcessBallData", "Umpire", "SelectUI", "Situational", "BallInterval"});
    // Set while BallInterval is active, since the next Complete must still return to GamePlay.
    Manager().SetHKBallIntervalCutScenesState(20);
    EXPECT_EQ(Complete(), "GamePlay");
}

}  // namespace
