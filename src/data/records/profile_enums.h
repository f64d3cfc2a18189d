/*
 * Defines the statistics, rewards, reward multipliers and unlock kinds of the profile and economy,
 * and checks for three of them. Each is a list of name and number pairs expanded by CRICKET_ENUM,
 * so names and numbers are kept in one place. The checks take a raw int, so content can be tested
 * before it is used as an enumeration.
 */
#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

// Enumerations of the profile and the economy. Saved texts carry some of them by name (the
// profile statistics) and content carries them by number, so names and numbers never change.
namespace GameConsts {

// A new statistic belongs at the end with number 13, since renaming or renumbering a row would
// break saved texts or content.
#define GAME_CONSTS_USER_STATS(X) \
    X(Coins, 0)                   \
    X(Energy, 1)                  \
    X(TotalRuns, 2)               \
    X(FoursCount, 3)              \
    X(SixesCount, 4)              \
    X(WicketsTaken, 5)            \
    X(TrophiesWon, 6)             \
    X(HalfCenturiesCount, 7)      \
    X(CenturiesCount, 8)          \
    X(HighestScore, 9)            \
    X(Experience, 10)             \
    X(HattrickCount, 11)          \
    X(Revive, 12)
CRICKET_ENUM(UserStats, std::int32_t, GAME_CONSTS_USER_STATS)
#undef GAME_CONSTS_USER_STATS

#define GAME_CONSTS_USER_STATS_MODE_SPECIFIC(X) \
    X(TotalMatchesPlayed, 0)                    \
    X(TotalVictories, 1)
CRICKET_ENUM(UserStatsModeSpecific, std::int32_t, GAME_CONSTS_USER_STATS_MODE_SPECIFIC)
#undef GAME_CONSTS_USER_STATS_MODE_SPECIFIC

#define GAME_CONSTS_REWARD_TYPE(X) \
    X(SoftCurrency, 0)             \
    X(HardCurrency, 1)             \
    X(GameMode, 2)                 \
    X(Energy, 3)
CRICKET_ENUM(RewardType, std::int32_t, GAME_CONSTS_REWARD_TYPE)
#undef GAME_CONSTS_REWARD_TYPE

#define GAME_CONSTS_REWARD_MULTIPLIER_TYPE(X) \
    X(None, 0)                                \
    X(Over, 1)                                \
    X(Chapter, 2)                             \
    X(Bet, 3)
CRICKET_ENUM(RewardMultiplierType, std::int32_t, GAME_CONSTS_REWARD_MULTIPLIER_TYPE)
#undef GAME_CONSTS_REWARD_MULTIPLIER_TYPE

#define GAME_CONSTS_UNLOCK_TYPE(X) \
    X(PlayerUnlock, 0)             \
    X(StadiumUnlock, 1)            \
    X(TauntUnlock, 2)              \
    X(UmpireUnlock, 3)             \
    X(CheerleaderUnlock, 4)        \
    X(FeatureUnlock, 5)            \
    X(Coins, 6)                    \
    X(Diamond, 7)                  \
    X(None, 8)
CRICKET_ENUM(UnlockType, std::int32_t, GAME_CONSTS_UNLOCK_TYPE)
#undef GAME_CONSTS_UNLOCK_TYPE

constexpr bool IsDefinedRewardType(int v) {
    // True for 0 to 3. Numbers do not carry over between enumerations: Energy is 3 here but 1 in
    // UserStats.
    return IsDefined<RewardType>(v);
}
constexpr bool IsDefinedRewardMultiplierType(int v) {
    // None, at 0, counts as defined, so a reward without a multiplier passes.
    return IsDefined<RewardMultiplierType>(v);
}
constexpr bool IsDefinedUnlockType(int v) {
    // None is 8 here, not 0: a zeroed value passes as PlayerUnlock, so "no unlock" has to be
    // written out.
    return IsDefined<UnlockType>(v);
}

}  // namespace GameConsts
