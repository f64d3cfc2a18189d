/*
 * Declares each enumeration from a single list of name and number pairs, which CRICKET_ENUM
 * receives together with the type's name and its 32-bit storage. Keeping both in one list means
 * the names written to logs and the limits checked against packets follow the declared values. In
 * each list the numbers run from 0 without a gap, but 0 does not mean "none" everywhere: it is
 * High in BallHeight, ShortLength in BallLengthType and GROUNDED in ShotType, so a zeroed field
 * can already name a real value. ShotTiming, ShotType and BattingAnimation are also tied to packet
 * limits by static assertions in batting_packet_text.cpp, so raising their highest number stops
 * the build until those limits follow.
 */
#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

// The ball's vocabulary: its states, the delivery's length, line and height, the shot's type,
// timing, edge and animation, and the steps of the batting and bowling tutorials the mechanics
// follow. Saved data, packets and records carry the number, so the values are fixed.
namespace GameConsts {

// The list is one macro, so each line but the last must end in a backslash. To append an entry
// after AssistThrow, give that line a backslash first, or the new X(...) falls outside the macro.
// Do not put a // comment between the entries: lines are joined before comments are removed, so it
// would swallow the rest of the list. Take the next free number, here 17, and leave the others
// alone; inserting in the middle would shift values already stored. The same holds for the lists
// below.
#define GAME_CONSTS_BALL_STATE(X) \
    X(None, 0)                    \
    X(PlayerHand, 1)              \
    X(Bowling, 2)                 \
    X(Stopped, 3)                 \
    X(BatHit, 4)                  \
    X(Throw, 5)                   \
    X(DropCatch, 6)               \
    X(BoundaryCollision, 7)       \
    X(PlayerCollision, 8)         \
    X(StadiumCollision, 9)        \
    X(StumpCollision, 10)         \
    X(KeeperMiss, 11)             \
    X(PlayerBottomCollision, 12)  \
    X(PickUpDropCatch, 13)        \
    X(CelebrationThrow, 14)       \
    X(FielderMiss, 15)            \
    X(AssistThrow, 16)
// The list is passed by its macro name and expanded here, so the #undef has to come after this
// line; it keeps the helper name from leaking into files that include this header. The
// enumerations below repeat the pattern. Do not cast between similar ones: BallHeight counts down
// from High (0) to Low (2), while BallHeightType counts up from Low (1) to High (4), so a Low cast
// across by number becomes MidLow. In BattingTutorialState, COMPLETED (13) is not the last value:
// five bowling steps follow it up to 18, so a test for "at least COMPLETED" also matches those.
CRICKET_ENUM(BallState, std::int32_t, GAME_CONSTS_BALL_STATE)
#undef GAME_CONSTS_BALL_STATE

#define GAME_CONSTS_SHOT_TIMING(X) \
    X(NONE, 0)                     \
    X(EARLY, 1)                    \
    X(GOOD, 2)                     \
    X(PERFECT, 3)                  \
    X(LATE_BUT_GOOD, 4)            \
    X(LATE, 5)                     \
    X(MISS, 6)                     \
    X(POWER_SHOT, 7)
CRICKET_ENUM(ShotTiming, std::int32_t, GAME_CONSTS_SHOT_TIMING)
#undef GAME_CONSTS_SHOT_TIMING

#define GAME_CONSTS_EDGE_TYPE(X) \
    X(None, 0)                   \
    X(FirstSlipFielder, 1)       \
    X(SecondSlipFielder, 2)      \
    X(AboveSlipFielder, 3)       \
    X(Keeper, 4)                 \
    X(AboveKeeper, 5)            \
    X(LoftWithinInnerCircle, 6)  \
    X(LoftOutSideInnerCircle, 7) \
    X(LoftCrossBoundary, 8)      \
    X(MissingStumpsAndRunTowardsBoundary, 9)
CRICKET_ENUM(EdgeType, std::int32_t, GAME_CONSTS_EDGE_TYPE)
#undef GAME_CONSTS_EDGE_TYPE

#define GAME_CONSTS_BALL_HEIGHT(X) \
    X(High, 0)                     \
    X(Mid, 1)                      \
    X(Low, 2)
CRICKET_ENUM(BallHeight, std::int32_t, GAME_CONSTS_BALL_HEIGHT)
#undef GAME_CONSTS_BALL_HEIGHT

#define GAME_CONSTS_BALL_HEIGHT_TYPE(X) \
    X(None, 0)                          \
    X(Low, 1)                           \
    X(MidLow, 2)                        \
    X(MidHigh, 3)                       \
    X(High, 4)
CRICKET_ENUM(BallHeightType, std::int32_t, GAME_CONSTS_BALL_HEIGHT_TYPE)
#undef GAME_CONSTS_BALL_HEIGHT_TYPE

#define GAME_CONSTS_BALL_LENGTH_TYPE(X) \
    X(ShortLength, 0)                   \
    X(GoodLength, 1)                    \
    X(FullLength, 2)                    \
    X(FullToss, 3)
CRICKET_ENUM(BallLengthType, std::int32_t, GAME_CONSTS_BALL_LENGTH_TYPE)
#undef GAME_CONSTS_BALL_LENGTH_TYPE

#define GAME_CONSTS_BALL_DELIVERY_TYPE(X) \
    X(OffSide, 0)                         \
    X(Straight, 1)                        \
    X(OnSide, 2)
CRICKET_ENUM(BallDeliveryType, std::int32_t, GAME_CONSTS_BALL_DELIVERY_TYPE)
#undef GAME_CONSTS_BALL_DELIVERY_TYPE

#define GAME_CONSTS_SHOT_PREDICTION_TYPE(X) \
    X(InnerCircle, 0)                       \
    X(Four, 1)                              \
    X(Six, 2)                               \
    X(LongShot, 3)                          \
    X(LeftStraightShot, 4)                  \
    X(RightStraightShot, 5)                 \
    X(FourLeftStraightShot, 6)              \
    X(FourRightStraightShot, 7)             \
    X(SixLeftStraightShot, 8)               \
    X(SixRightStraightShot, 9)              \
    X(SlipAndKeeperShot, 10)
CRICKET_ENUM(ShotPredictionType, std::int32_t, GAME_CONSTS_SHOT_PREDICTION_TYPE)
#undef GAME_CONSTS_SHOT_PREDICTION_TYPE

#define GAME_CONSTS_SHOT_TYPE(X) \
    X(GROUNDED, 0)               \
    X(LOFT, 1)
CRICKET_ENUM(ShotType, std::int32_t, GAME_CONSTS_SHOT_TYPE)
#undef GAME_CONSTS_SHOT_TYPE

#define GAME_CONSTS_BATTING_ANIMATION(X) \
    X(None, 0)                           \
    X(Cut, 1)                            \
    X(LateCut, 2)                        \
    X(Defence, 3)                        \
    X(Straight, 4)                       \
    X(DeepPoint, 5)                      \
    X(OnDrive, 6)                        \
    X(Flick, 7)                          \
    X(Hook, 8)                           \
    X(LegGlance, 9)                      \
    X(LongOff, 10)                       \
    X(LongOn, 11)                        \
    X(OffDrive, 12)                      \
    X(SquareLeg, 13)                     \
    X(Special, 14)                       \
    X(Duck, 15)                          \
    X(Leave, 16)                         \
    X(SwitchShots, 17)                   \
    X(SquareCut, 18)                     \
    X(Sweep, 19)                         \
    X(reverseSweep, 20)                  \
    X(CoverDrive, 21)                    \
    X(Pull, 22)                          \
    X(Scoop, 23)                         \
    X(UpperCut, 24)                      \
    X(Hurt, 25)                          \
    X(BallMiss, 26)
CRICKET_ENUM(BattingAnimation, std::int32_t, GAME_CONSTS_BATTING_ANIMATION)
#undef GAME_CONSTS_BATTING_ANIMATION

#define GAME_CONSTS_BATTING_TUTORIAL_STATE(X)   \
    X(NONE, 0)                                  \
    X(START, 1)                                 \
    X(WAITING_FOR_POSITION_HINT, 2)             \
    X(SHOW_BATSMAN_POSITION_HINT, 3)            \
    X(BATSMNA_POSITION_CONTINUE_BTN_CLICKED, 4) \
    X(WAITING_FOR_LOFT_HINT, 5)                 \
    X(SHOW_LOFT_HINT, 6)                        \
    X(LOFT_HINT_BTN_CLICKED, 7)                 \
    X(Front_Foot_Hint, 8)                       \
    X(Defend_Hint, 9)                           \
    X(WAITING_FOR_TIMING_HINT, 10)              \
    X(SHOW_TIMING_HINT, 11)                     \
    X(TIMING_HINT_COMPLETED, 12)                \
    X(COMPLETED, 13)                            \
    X(Bowling_Tutorial_Start, 14)               \
    X(Bowling_Tutorial_Speed, 15)               \
    X(Bowling_Tutorial_Spin, 16)                \
    X(Bowling_Tutorial_Field, 17)               \
    X(Bowling_Tutorial_Manual, 18)
CRICKET_ENUM(BattingTutorialState, std::int32_t, GAME_CONSTS_BATTING_TUTORIAL_STATE)
#undef GAME_CONSTS_BATTING_TUTORIAL_STATE

#define GAME_CONSTS_BOWLING_TUTORIAL_STATE(X) \
    X(NONE, 0)                                \
    X(START, 1)                               \
    X(WAITING_FOR_ROUND_THE_WICKET_HINT, 2)   \
    X(SHOW_ROUND_THE_WICKET_HINT, 3)          \
    X(ROUND_THE_WICKET_HINT_CLICKED, 4)       \
    X(WAITING_FOR_FIELDING_PRESET_HINT, 5)    \
    X(SHOW_FIELDING_PRESET_HINT, 6)           \
    X(FIELDING_PRESET_HINT_CLICKED, 7)        \
    X(WAITING_FOR_MARKER_HINT, 8)             \
    X(SHOW_MARKER_HINT, 9)                    \
    X(MARKER_HINT_CLICKED, 10)                \
    X(WAITING_FOR_SPEED_HINT, 11)             \
    X(SHOW_SPEED_HINT, 12)                    \
    X(SPEED_HINT_CLICKED, 13)                 \
    X(WAITING_FOR_SPIN_HINT, 14)              \
    X(SHOW_SPIN_HINT, 15)                     \
    X(SPIN_HINT_CLICKED, 16)                  \
    X(COMPLETED, 17)
CRICKET_ENUM(BowlingTutorialState, std::int32_t, GAME_CONSTS_BOWLING_TUTORIAL_STATE)
#undef GAME_CONSTS_BOWLING_TUTORIAL_STATE

// The two ends of the pitch by their wickets.
#define GAME_CONSTS_WICKET_SIDE(X) \
    X(KeeperEnd, 0)                \
    X(BowlerEnd, 1)
CRICKET_ENUM(WicketSide, std::int32_t, GAME_CONSTS_WICKET_SIDE)
#undef GAME_CONSTS_WICKET_SIDE

}  // namespace GameConsts
