// The authored Test-match graph: a result that comes after the innings ended, and no rain stop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/in_game_events.h"
#include "match/match_flow_test_support.h"

namespace {

namespace IGE = GameEvents::InGameEvents;

class TestMatchFlow : public match_test::MatchFlowFixture {
protected:
    bool IsHub(const std::string& state) const {
        for (const auto& s : controllerAsset->layers[0].states) {
            if (s.name == state) {
                return !s.behaviours.empty() && s.behaviours[0].type == "EmptyGameState";
            }
        }
        return false;
    }
    std::string Complete() {
        const std::string from = ActiveState();
        Utils::EventAsync(GameEvents::GameStateCompleted());
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            if (ActiveState() != from && !IsHub(ActiveState())) {
                break;
            }
        }
        return ActiveState();
    }
    void CompleteThrough(const std::vector<std::string>& expected) {
        for (const std::string& state : expected) {
            ASSERT_EQ(Complete(), state);
        }
    }
    void ToPlay() {
        StartMatch(AuthoredGraph("TestMatchModeController"));
        Frames(1);
        ASSERT_EQ(ActiveState(), "StadiumIntro");
        CompleteThrough({"MatchIntro", "Prematch", "UmpireIntro", "Toss", "NationalAnthem", "TeamList",
                         "TeamWalk", "TeamIntro", "SelectStart", "OpenersIntro", "CountDown", "GamePlay"});
    }
};

TEST_F(TestMatchFlow, ResultAfterTheInningsEndedLeavesTheSessionScreen) {
    ToPlay();
    Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
    Utils::EventAsync(IGE::OnTeamSessionComplete());
    CompleteThrough({"ProcessBallData", "Umpire", "SessionComplete", "SessionCompleteUI"});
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
    Manager().SetHKBallIntervalCutScenesState(20);
    EXPECT_EQ(Complete(), "GamePlay");
}

}  // namespace
