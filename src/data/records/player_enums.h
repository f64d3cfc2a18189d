/*
 * Defines the roles, playing styles, height classes and competition groups used by player and team
 * records, with checks for numbers read from outside. Most enumerations are written once as a list
 * of name and number pairs, which CRICKET_ENUM turns into the type; TeamType is written out by
 * hand and has no check here.
 */
#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

// Enumerations of players and teams. Their numbers are stored in content and saved records, so a
// value never changes once given.
namespace GameConsts {

// Each X row is one enumerator with its number. The list macro is undefined right after use, so it
// does not reach files that include this one.
#define GAME_CONSTS_PLAYER_TYPE(X) \
    X(None, 0)                     \
    X(Batsman, 1)                  \
    X(Bowler, 2)                   \
    X(AllRounder, 3)               \
    X(WicketKeeper, 4)
CRICKET_ENUM(PlayerType, std::int32_t, GAME_CONSTS_PLAYER_TYPE)
#undef GAME_CONSTS_PLAYER_TYPE

#define GAME_CONSTS_BATTING_STYLE(X) \
    X(None, 0)                       \
    X(RightHand, 1)                  \
    X(LeftHand, 2)
CRICKET_ENUM(BattingStyle, std::int32_t, GAME_CONSTS_BATTING_STYLE)
#undef GAME_CONSTS_BATTING_STYLE

#define GAME_CONSTS_BOWLING_STYLE(X)  \
    X(None, 0)                        \
    X(RightArmMedium, 1)              \
    X(LeftArmMedium, 2)               \
    X(RightArmPace, 3)                \
    X(LeftArmPace, 4)                 \
    X(RightArmOffSpin, 5)             \
    X(RightArmLegSpin, 6)             \
    X(LeftArmOffSpin, 7)              \
    X(LeftArmLegSpin, 8)              \
    X(RightArmSpinVariationTwo, 9)    \
    X(LeftArmSpinVariationTwo, 10)    \
    X(RightArmPaceVariationTwo, 11)   \
    X(LeftArmPaceVariationTwo, 12)    \
    X(RightArmPaceVariationThree, 13) \
    X(LeftArmPaceVariationThree, 14)  \
    X(RightArmPaceVariationFour, 15)  \
    X(LeftArmPaceVariationFour, 16)   \
    X(RightArmKovrin, 17)             \
    X(LeftArmDalmuth, 18)             \
    X(RightArmPellizarOffSpin, 19)    \
    X(RightArmStrenvik, 20)           \
    X(RightArmOstrevan, 21)           \
    X(RightArmQuessan, 22)            \
    X(RightArmVelmoLegSpin, 23)
CRICKET_ENUM(BowlingStyle, std::int32_t, GAME_CONSTS_BOWLING_STYLE)
#undef GAME_CONSTS_BOWLING_STYLE

#define GAME_CONSTS_PLAYER_HEIGHT(X) \
    X(Short, 0)                      \
    X(Medium, 1)                     \
    X(Long, 2)
CRICKET_ENUM(PlayerHeight, std::int32_t, GAME_CONSTS_PLAYER_HEIGHT)
#undef GAME_CONSTS_PLAYER_HEIGHT

// Competition groups; each value but None and All names the TeamData flag that selects its teams.
enum class TeamType : std::int32_t {
    // Negative because 0 already means All; a zeroed TeamType therefore reads as every team, not
    // as no team.
    None = -1,
    All = 0,
    International = 1,
    AsiaCup = 2,
    // The numbers jump from 3 to 50 and from 51 to 100, so a loop counting through the range would
    // meet undefined values.
    ZIZ = 50,
    BigBash = 51,
    StarEleven = 100,
};

// Takes a plain int so that a stored number can be tested; None, at 0, is a defined value and
// passes.
constexpr bool IsDefinedPlayerType(int v) {
    return IsDefined<PlayerType>(v);
}
constexpr bool IsDefinedBattingStyle(int v) {
    return IsDefined<BattingStyle>(v);
}
// Accepts 0 to 23; 24 or -1 is refused.
constexpr bool IsDefinedBowlingStyle(int v) {
    return IsDefined<BowlingStyle>(v);
}
// There is no None here: 0 is Short, so a height left at zero passes as a short player.
constexpr bool IsDefinedPlayerHeight(int v) {
    return IsDefined<PlayerHeight>(v);
}

}  // namespace GameConsts
