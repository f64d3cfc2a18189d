/*
 * Defines the numbered vocabularies that the match flow, its state commands and the cutscene types
 * header build on. Each list is written once as a macro of name and number pairs, handed to
 * CRICKET_ENUM and then undefined, so the list macro does not leak into the files that include
 * this one. GameCommandType doubles as an array index in CommandLists, so its numbers have to
 * start at 0 and run without gaps. A spin test on raw bowling style numbers closes the header.
 */
#pragma once

#include <cstdint>

#include "ball/records/ball_types.h"
#include "data/records/player_enums.h"
#include "foundation/bus/enum_list.h"

// Enumerations of the match flow and its state commands, shared by the state-command table, the
// match states and the actors. Their numbers are stored in content, so a value never changes.
namespace GameConsts {

// The match states; a match-flow state behaviour holds one.
#define GAME_CONSTS_IN_GAME_STATE_TYPE(X) \
    X(None, 0)                            \
    X(Initial, 1)                         \
    X(TeamIntro, 2)                       \
    X(BatsmanIntro, 3)                    \
    X(BatsmanExit, 4)                     \
    X(Toss, 5)                            \
    X(GamePlay, 6)                        \
    X(Umpire, 7)                          \
    X(Replay, 8)                          \
    X(WagonWheel, 9)                      \
    X(PostMatchScene, 10)                 \
    X(Cheerleaders, 11)                   \
    X(ThirdUmpire, 12)                    \
    X(Celebrations, 13)                   \
    X(ProcessBallData, 14)                \
    X(Hawkeye, 15)                        \
    X(UI, 16)                             \
    X(OverEconomyStats, 17)               \
    X(BatsmanStats, 18)                   \
    X(BowlerStats, 19)                    \
    X(FieldingPreset, 20)                 \
    X(AutoSession, 21)                    \
    X(Manhattan, 22)                      \
    X(PartnerShipStats, 23)               \
    X(BatsmanTaunting, 24)                \
    X(FielderTaunting, 25)                \
    X(OnPitchStats, 26)                   \
    X(BatsmanAtCrease, 27)                \
    X(Highlights, 28)                     \
    X(BowlerTaunting, 29)                 \
    X(Prematch, 30)                       \
    X(UmpireIntro, 31)                    \
    X(NationalAnthem, 32)                 \
    X(PlayerTaunts, 33)                   \
    X(PlayingPlayerState, 34)             \
    X(TestTaunt, 35)                      \
    X(CountDownStartMatch, 36)            \
    X(GlobeAnimation, 37)                 \
    X(BowlerPractice, 38)                 \
    X(BallIntervalCutscenesEmpty, 39)     \
    X(FielderEncouragingCrowd, 40)        \
    X(CaptainToBowler, 41)                \
    X(FieldSetup, 42)                     \
    X(Dugout, 43)                         \
    X(BatsmenChat, 44)                    \
    X(BatsmanAppreciation, 45)            \
    X(BatsmanScoreCelebrations, 46)       \
    X(DuckOut, 47)                        \
    X(BowlingTeamCelebration, 48)         \
    X(BowlingTeamDisappoinment, 49)       \
    X(FielderDisappointment, 50)          \
    X(RainInterruption, 51)               \
    X(DRS, 52)                            \
    X(TeamWalkState, 53)                  \
    X(DrinksBreak, 54)                    \
    X(ManOfTheMatchState, 55)             \
    X(SituationalCutscenesEmpty, 56)      \
    X(StadiumIntro, 57)                   \
    X(MatchIntro, 58)                     \
    X(BowlerWalkBack, 59)                 \
    X(ListOfTeamPlayersIntro, 60)         \
    X(UserTeamLoseDisappointment, 61)     \
    X(MatchCompleteTeamCelebration, 62)   \
    X(SessionComplete, 63)                \
    X(MissCatchByFielderState, 64)        \
    X(BattingControlSelection, 65)        \
    X(WinLoseGameState, 66)               \
    X(MatchDetails, 67)                   \
    X(PowerPlayGameState, 68)             \
    X(FreeHitGameState, 69)               \
    X(SessionCompleteUI, 70)              \
    X(LBWReplayGameState, 71)             \
    X(AssistCatchGameState, 72)           \
    X(ThirdUmpireReply, 73)
// The numbers run from 0 to 73 without a gap, so a new state can take 74 at the end; inserting one
// in the middle and renumbering would change what stored content refers to. Many names also appear
// in CutSceneType under other numbers: TeamIntro is 2 here but 7 there, and 7 here is Umpire.
// Convert between the two by name, never by casting the number.
CRICKET_ENUM(InGameStateType, std::int32_t, GAME_CONSTS_IN_GAME_STATE_TYPE)
#undef GAME_CONSTS_IN_GAME_STATE_TYPE

#define GAME_CONSTS_STATE_OPERATION(X) \
    X(Enter, 0)                        \
    X(Exit, 1)
CRICKET_ENUM(StateOperation, std::int32_t, GAME_CONSTS_STATE_OPERATION)
#undef GAME_CONSTS_STATE_OPERATION

#define GAME_CONSTS_CAMERA_STATES(X) \
    X(None, 0)                       \
    X(Default, 1)                    \
    X(AutoCamera, 2)                 \
    X(OrthoCamera, 3)                \
    X(ThirdPerson, 4)
CRICKET_ENUM(CameraStates, std::int32_t, GAME_CONSTS_CAMERA_STATES)
#undef GAME_CONSTS_CAMERA_STATES

// Index of a command list inside a state's entering and exiting lists.
#define GAME_CONSTS_GAME_COMMAND_TYPE(X) \
    X(GameObject, 0)                     \
    X(Umpire, 1)                         \
    X(Camera, 2)                         \
    X(Player, 3)                         \
    X(UI, 4)
CRICKET_ENUM(GameCommandType, std::int32_t, GAME_CONSTS_GAME_COMMAND_TYPE)
#undef GAME_CONSTS_GAME_COMMAND_TYPE

// Side of the stumps a bowler runs in from, or a non-striker stands on.
#define GAME_CONSTS_PLAYER_SIDE(X) \
    X(Left, 0)                     \
    X(Right, 1)
CRICKET_ENUM(PlayerSide, std::int32_t, GAME_CONSTS_PLAYER_SIDE)
#undef GAME_CONSTS_PLAYER_SIDE

inline constexpr int BattingStyleLeftHand = static_cast<int>(BattingStyle::LeftHand);

// True for the bowling styles whose names carry "Spin" (off, leg and the spin variations).
constexpr bool IsSpinBowlingStyle(int style) {
    // Works on the plain number, so the caller casts its enum first and an unknown or negative
    // value simply gives false. The styles do not lie together: 5 to 10 form one block with both
    // ends included, while 19 and 23 stand alone. So 10 and 19 give true, and 4, 11, 18 and 20
    // give false. A spin style added under another number has to be added here too, since nothing
    // ties this test to the names.
    return (style >= 5 && style <= 10) || style == 19 || style == 23;
}

}  // namespace GameConsts
