#pragma once

#include <cstdint>

#include "foundation/game_consts.h"

namespace GameConsts {

// The ball sub-states of the play state, in the order one delivery usually walks them.
enum class GamePlayStateType : std::int32_t {
    None = 0,
    MarkerPlacement = 1,
    SwingDirection = 2,
    TapToContinue = 3,
    BowlerRun = 4,
    Bowling = 5,
    BattingIdle = 6,
    BattingReady = 7,
    Batting = 8,
    Fielding = 9,
    Keeping = 10,
    MiniCatch = 11,
    WaitingForOpponent = 12,
};
inline constexpr int GamePlayStateTypeCount = 13;

// The user's bowling and batting control schemes.
enum class InputControlsType : std::int32_t { Swipe = 0, Tap = 1, JoyStick = 2 };

template <>
struct EnumRange<GamePlayStateType> {
    static constexpr int min = 0;
    static constexpr int max = 12;
};
template <>
struct EnumRange<InputControlsType> {
    static constexpr int min = 0;
    static constexpr int max = 2;
};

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
