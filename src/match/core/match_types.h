#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/game_consts.h"
#include "foundation/match_state_types.h"

// Types of neighbouring subsystems that match records carry by reference only. Their owners
// define them; here they are names.
class IActor;
class Stumps;
class GameRules;
class GameCamera;
class CricketBall;
class CricketChallenge;

namespace engine {
class Animator;
class Transform;
class Sprite;
}  // namespace engine

namespace GameLogic {
class TeamSessionInfo;
class BatsmanInfo;
class MatchData;
class MatchIntroData;
struct MiniBallData;
struct PartnershipGraphData;
struct BallProperties;
struct BatProperties;
struct RecordedMatchData;
}  // namespace GameLogic

namespace Sessions {
class TeamSession;
}

namespace GameConsts {

// The cutscene kinds; the numbers are stored in content and recordings.
enum class CutSceneType : std::int32_t {
    None = 0,
    Prematch = 1,
    NationalAnthem = 2,
    BatsmanIntro = 3,
    BatsmanGettingReady = 4,
    TossSequence = 5,
    UmpireIntro = 6,
    TeamIntro = 7,
    FieldSetup = 8,
    BatsmanExit = 9,
    Celebration50 = 10,
    Celebration100 = 11,
    BowlingTeamCelebration = 12,
    BowlingTeamDisappointment = 13,
    RainInterruption = 14,
    ManOfTheMatch = 15,
    Dugout = 16,
    DRSAppealBatsman = 17,
    DRSAppealBowler = 18,
    Duckout = 19,
    TeamlistAnimation = 20,
    GlobeAnimation = 21,
    BatsmenChat = 22,
    DrinksBreak = 23,
    CaptainTalkingToBowler = 24,
    FielderEncouragingCrowd = 25,
    FielderDisappointment = 26,
    FieldersGettingReady = 27,
    BowlerPractice = 28,
    BowlerPickingCap = 29,
    BatsmanAppreciation = 30,
    BatsmanTaunt = 31,
    BowlerTaunt = 32,
    FielderTaunt = 33,
    UmpireDecision = 34,
    TossSequenceBat = 35,
    TossSequenceBall = 36,
    PlayerTaunts = 37,
    TestTaunt = 38,
    CountDownStartMatch = 39,
    OnPitchStats = 40,
    Cheerleader = 41,
    TeamWalkState = 42,
    StadiumIntro = 43,
    MatchIntro = 44,
    BowlerWalkBackTaunt = 45,
    BattingUserTeamLoseMatch = 46,
    BowlingUserTeamLoseMatch = 47,
    MatchCompleteTeamCelebration = 48,
    SessionComplete = 49,
    MissCatchByFielder = 50,
    WinLoseGameState = 51,
    MatchDetails = 52,
    PowerPlayGameState = 53,
    FreeHitGameState = 54,
    AssistCatchGameState = 55,
    LBWReplayGameState = 56,
};
inline constexpr int CutSceneTypeCount = 57;

template <>
struct EnumRange<CutSceneType> {
    static constexpr int min = 0;
    static constexpr int max = 56;
};

// Who reviews a decision.
enum class ReviewMode : std::int32_t { None = 0, LBW = 1, RunOut = 2, BackCatch = 3, Stumping = 4 };

// A day of a Test match.
enum class TestMatchDayType : std::int32_t { Day1 = 0, Day2 = 1, Day3 = 2, Day4 = 3, Day5 = 4 };

}  // namespace GameConsts

namespace GameLogic {

// The result of a finished match or challenge, carried by the match-completed event.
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

class CricketMatchCompleted : public GameCompletedBase {
public:
    std::shared_ptr<const TeamSessionInfo> winningTeam;
    std::shared_ptr<const TeamSessionInfo> loosingTeam;
};

}  // namespace GameLogic
