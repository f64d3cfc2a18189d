#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

// The clip index of each sound within its playlist list.
namespace GameConsts {

// Effects. The first four are the playlist's own; the ball on the pads, on the boards and the
// fielders' appeal follow them.
#define GAME_CONSTS_IN_GAME_SFX_SOUNDS(X) \
    X(ButtonClick, 0)                     \
    X(BatHit, 1)                          \
    X(BowlerRunComplete, 2)               \
    X(StumpHit, 3)                        \
    X(PadHit, 4)                          \
    X(BoundaryBoards, 5)                  \
    X(Appeal, 6)
CRICKET_ENUM(InGameSFXSoundsEnum, std::int32_t, GAME_CONSTS_IN_GAME_SFX_SOUNDS)
#undef GAME_CONSTS_IN_GAME_SFX_SOUNDS

#define GAME_CONSTS_IN_GAME_CROWD_SOUNDS(X) \
    X(CrowdNoiseBG, 0)                      \
    X(CrowdCheerBoundary, 1)                \
    X(CrowdClap, 2)                         \
    X(WicketTaken, 3)                       \
    X(CrowdNoiseBowlingRun, 4)              \
    X(CrowdNoiceOnTakingRun, 5)             \
    X(Loud_CrowdNoiseBG, 6)
CRICKET_ENUM(InGameCrowdSoundsEnum, std::int32_t, GAME_CONSTS_IN_GAME_CROWD_SOUNDS)
#undef GAME_CONSTS_IN_GAME_CROWD_SOUNDS

#define GAME_CONSTS_MENU_SFX_SOUNDS(X) X(ButtonClick, 0)
CRICKET_ENUM(Tembolo_MenuSFXSoundsEnum, std::int32_t, GAME_CONSTS_MENU_SFX_SOUNDS)
#undef GAME_CONSTS_MENU_SFX_SOUNDS

#define GAME_CONSTS_MENU_BGM_SOUNDS(X) \
    X(BackgroundMusic, 0)              \
    X(Tempbg, 1)
CRICKET_ENUM(Tembolo_MenuBGMSoundsEnum, std::int32_t, GAME_CONSTS_MENU_BGM_SOUNDS)
#undef GAME_CONSTS_MENU_BGM_SOUNDS

#define GAME_CONSTS_IN_GAME_COMMENTARY_SOUNDS(X) \
    X(BallMiss, 0)                               \
    X(BatsmanIntro, 1)                           \
    X(Bowled, 2)                                 \
    X(Catch, 3)                                  \
    X(Defence, 4)                                \
    X(DotBall, 5)                                \
    X(Fielding, 6)                               \
    X(Four, 7)                                   \
    X(FreeHit, 8)                                \
    X(Hattrik, 9)                                \
    X(Idle, 10)                                  \
    X(Intro, 11)                                 \
    X(LBW, 12)                                   \
    X(OneRun, 13)                                \
    X(RunOut, 14)                                \
    X(Six, 15)                                   \
    X(ThreeRun, 16)                              \
    X(TwoRun, 17)                                \
    X(Wide, 18)                                  \
    X(CancelSecondRun, 19)                       \
    X(DuckOut, 20)                               \
    X(BodyHit, 21)                               \
    X(BallOverTheplayer, 22)                     \
    X(DrinkBreckAudio, 23)                       \
    X(bowlerTakeFiveWicket, 24)                  \
    X(SpecialCatch, 25)                          \
    X(CatchDrop, 26)                             \
    X(Matchcompleted, 27)                        \
    X(MissFielding, 28)                          \
    X(FrontFootShot, 29)                         \
    X(KeeperWiped, 30)                           \
    X(DrinksBreak, 31)                           \
    X(BowlerWalkBack, 32)                        \
    X(BowllingDRS, 33)                           \
    X(BattingDRS, 34)                            \
    X(DugOut, 35)                                \
    X(Taunts, 36)                                \
    X(CaptainTalkToBowler, 37)                   \
    X(CatchCall, 38)                             \
    X(TeamIntro, 39)                             \
    X(TwoBatsmanIntro, 40)                       \
    X(TossIntro, 41)                             \
    X(TossUmpireGivecoin, 42)                    \
    X(TossSelectHead, 43)                        \
    X(TossSelectTails, 44)                       \
    X(PlayerTossTheCoin, 45)                     \
    X(TossSelectBatting, 46)                     \
    X(TossSelectBowling, 47)                     \
    X(UmpireIntro, 48)                           \
    X(BatsmanExit, 49)                           \
    X(LeftArmerBowler, 50)                       \
    X(RightArmerBowler, 51)                      \
    X(SpinnerEntry, 52)                          \
    X(PlayerWagonWheel, 53)                      \
    X(OverCompletedHighScore, 54)                \
    X(BowlingTeamCelebration, 55)                \
    X(EdgeOut, 56)                               \
    X(EdgeDrop, 57)                              \
    X(OutLowScore, 58)                           \
    X(YesCall, 59)                               \
    X(NoCall, 60)                                \
    X(LoudAppeal, 61)                            \
    X(BatsmanGettingReady, 62)                   \
    X(OverCompletedLowScore, 63)                 \
    X(OverCompletedMidScore, 64)                 \
    X(NewBowler, 65)                             \
    X(DRSLegalDelivery, 66)                      \
    X(DRSWicketsHitting, 67)                     \
    X(DRSWicketsMissing, 68)                     \
    X(LBWOriginalDecision, 69)                   \
    X(LBWPitching, 70)                           \
    X(LBWImpact, 71)                             \
    X(isTargetInsideInnerCircle, 72)             \
    X(isTargetOutsideInnerCircle, 73)            \
    X(SpecialBowlingTeamCelebration1, 74)        \
    X(SpecialBowlingTeamCelebration2, 75)        \
    X(SwingAndMissBall, 76)                      \
    X(FirstBall, 77)                             \
    X(isEdgeCatchSlip, 78)                       \
    X(BattingTaunts, 79)                         \
    X(RainInterruptBatsManChatting, 80)          \
    X(RainInterruptUmpireChatting, 81)           \
    X(RainInterruptAllPlayerLeaving, 82)         \
    X(BatsmanCelebration50, 83)                  \
    X(BatsmanCelebration100, 84)
CRICKET_ENUM(InGameCommentarySoundsEnum, std::int32_t, GAME_CONSTS_IN_GAME_COMMENTARY_SOUNDS)
#undef GAME_CONSTS_IN_GAME_COMMENTARY_SOUNDS

}  // namespace GameConsts
