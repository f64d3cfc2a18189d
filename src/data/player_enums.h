#pragma once

#include <cstdint>

// Enumerations of players and teams. Their numbers are stored in content and saved records, so a
// value never changes once given.
namespace GameConsts {

enum class PlayerType : std::int32_t { None = 0, Batsman = 1, Bowler = 2, AllRounder = 3, WicketKeeper = 4 };

enum class BattingStyle : std::int32_t { None = 0, RightHand = 1, LeftHand = 2 };

enum class BowlingStyle : std::int32_t {
    None = 0,
    RightArmMedium = 1,
    LeftArmMedium = 2,
    RightArmPace = 3,
    LeftArmPace = 4,
    RightArmOffSpin = 5,
    RightArmLegSpin = 6,
    LeftArmOffSpin = 7,
    LeftArmLegSpin = 8,
    RightArmSpinVariationTwo = 9,
    LeftArmSpinVariationTwo = 10,
    RightArmPaceVariationTwo = 11,
    LeftArmPaceVariationTwo = 12,
    RightArmPaceVariationThree = 13,
    LeftArmPaceVariationThree = 14,
    RightArmPaceVariationFour = 15,
    LeftArmPaceVariationFour = 16,
    RightArmKovrin = 17,
    LeftArmDalmuth = 18,
    RightArmPellizarOffSpin = 19,
    RightArmStrenvik = 20,
    RightArmOstrevan = 21,
    RightArmQuessan = 22,
    RightArmVelmoLegSpin = 23,
};

enum class PlayerHeight : std::int32_t { Short = 0, Medium = 1, Long = 2 };

// Competition groups; each value but None and All names the TeamData flag that selects its teams.
enum class TeamType : std::int32_t {
    None = -1,
    All = 0,
    International = 1,
    AsiaCup = 2,
    ZIZ = 50,
    BigBash = 51,
    StarEleven = 100,
};

constexpr bool IsDefinedPlayerType(int v) {
    return v >= 0 && v <= 4;
}
constexpr bool IsDefinedBattingStyle(int v) {
    return v >= 0 && v <= 2;
}
constexpr bool IsDefinedBowlingStyle(int v) {
    return v >= 0 && v <= 23;
}
constexpr bool IsDefinedPlayerHeight(int v) {
    return v >= 0 && v <= 2;
}

}  // namespace GameConsts
