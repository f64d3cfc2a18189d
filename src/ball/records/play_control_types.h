#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

namespace GameConsts {

// The ball sub-states of the play state, in the order one delivery usually walks them.
#define GAME_CONSTS_GAME_PLAY_STATE_TYPE(X) \
    X(None, 0)                              \
    X(MarkerPlacement, 1)                   \
    X(SwingDirection, 2)                    \
    X(TapToContinue, 3)                     \
    X(BowlerRun, 4)                         \
    X(Bowling, 5)                           \
    X(BattingIdle, 6)                       \
    X(BattingReady, 7)                      \
    X(Batting, 8)                           \
    X(Fielding, 9)                          \
    X(Keeping, 10)                          \
    X(MiniCatch, 11)                        \
    X(WaitingForOpponent, 12)
CRICKET_ENUM(GamePlayStateType, std::int32_t, GAME_CONSTS_GAME_PLAY_STATE_TYPE)
#undef GAME_CONSTS_GAME_PLAY_STATE_TYPE

// The user's bowling and batting control schemes.
#define GAME_CONSTS_INPUT_CONTROLS_TYPE(X) \
    X(Swipe, 0)                            \
    X(Tap, 1)                              \
    X(JoyStick, 2)
CRICKET_ENUM(InputControlsType, std::int32_t, GAME_CONSTS_INPUT_CONTROLS_TYPE)
#undef GAME_CONSTS_INPUT_CONTROLS_TYPE

}  // namespace GameConsts

namespace GameLogic {

// What the batting mechanics may see of the play state: its ball sub-state, and the request
// that the shot is under way.
class IGamePlayState {
public:
    virtual ~IGamePlayState() = default;
    virtual GameConsts::GamePlayStateType CurrentSubState() const = 0;
    virtual void ChangeSubStateToBatting() = 0;
};

}  // namespace GameLogic
