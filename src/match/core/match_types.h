#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bus/enum_list.h"
#include "match/core/match_state_types.h"

// Types of neighbouring subsystems that match records carry by reference only. Their owners
// define them; here they are names.
class IActor;
class GameRules;
class CricketBall;

namespace engine {
class Transform;
}  // namespace engine

namespace GameLogic {
class MatchIntroData;
struct RecordedMatchData;
}  // namespace GameLogic

namespace GameConsts {

// The cutscene kinds; the numbers are stored in content and recordings.
#define GAME_CONSTS_CUT_SCENE_TYPE(X)   \
    X(None, 0)                          \
    X(Prematch, 1)                      \
    X(NationalAnthem, 2)                \
    X(BatsmanIntro, 3)                  \
    X(BatsmanGettingReady, 4)           \
    X(TossSequence, 5)                  \
    X(UmpireIntro, 6)                   \
    X(TeamIntro, 7)                     \
    X(FieldSetup, 8)                    \
    X(BatsmanExit, 9)                   \
    X(Celebration50, 10)                \
    X(Celebration100, 11)               \
    X(BowlingTeamCelebration, 12)       \
    X(BowlingTeamDisappointment, 13)    \
    X(RainInterruption, 14)             \
    X(ManOfTheMatch, 15)                \
    X(Dugout, 16)                       \
    X(DRSAppealBatsman, 17)             \
    X(DRSAppealBowler, 18)              \
    X(Duckout, 19)                      \
    X(TeamlistAnimation, 20)            \
    X(GlobeAnimation, 21)               \
    X(BatsmenChat, 22)                  \
    X(DrinksBreak, 23)                  \
    X(CaptainTalkingToBowler, 24)       \
    X(FielderEncouragingCrowd, 25)      \
    X(FielderDisappointment, 26)        \
    X(FieldersGettingReady, 27)         \
    X(BowlerPractice, 28)               \
    X(BowlerPickingCap, 29)             \
    X(BatsmanAppreciation, 30)          \
    X(BatsmanTaunt, 31)                 \
    X(BowlerTaunt, 32)                  \
    X(FielderTaunt, 33)                 \
    X(UmpireDecision, 34)               \
    X(TossSequenceBat, 35)              \
    X(TossSequenceBall, 36)             \
    X(PlayerTaunts, 37)                 \
    X(TestTaunt, 38)                    \
    X(CountDownStartMatch, 39)          \
    X(OnPitchStats, 40)                 \
    X(Cheerleader, 41)                  \
    X(TeamWalkState, 42)                \
    X(StadiumIntro, 43)                 \
    X(MatchIntro, 44)                   \
    X(BowlerWalkBackTaunt, 45)          \
    X(BattingUserTeamLoseMatch, 46)     \
    X(BowlingUserTeamLoseMatch, 47)     \
    X(MatchCompleteTeamCelebration, 48) \
    X(SessionComplete, 49)              \
    X(MissCatchByFielder, 50)           \
    X(WinLoseGameState, 51)             \
    X(MatchDetails, 52)                 \
    X(PowerPlayGameState, 53)           \
    X(FreeHitGameState, 54)             \
    X(AssistCatchGameState, 55)         \
    X(LBWReplayGameState, 56)
CRICKET_ENUM(CutSceneType, std::int32_t, GAME_CONSTS_CUT_SCENE_TYPE)
#undef GAME_CONSTS_CUT_SCENE_TYPE

// Who reviews a decision.
enum class ReviewMode : std::int32_t { None = 0, LBW = 1, RunOut = 2, BackCatch = 3, Stumping = 4 };

// A day of a Test match.
enum class TestMatchDayType : std::int32_t { Day1 = 0, Day2 = 1, Day3 = 2, Day4 = 3, Day5 = 4 };

}  // namespace GameConsts

namespace GameLogic {

// The result of a finished match or challenge, carried by the match-completed event (a
// match's is the scoring's CricketMatchCompleted).
class GameCompletedBase {
public:
    virtual ~GameCompletedBase() = default;
    bool isDraw = false;
    // Equal totals at the end: neither side won.
    bool isTie = false;
    bool isUserWon = false;
    // Names the match: its rewards are paid once per identity.
    std::string matchId;
};

}  // namespace GameLogic
