#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Enumerations of the profile and the economy. Saved texts carry some of them by name (the
// profile statistics) and content carries them by number, so names and numbers never change.
namespace GameConsts {

enum class UserStats : std::int32_t {
    Coins = 0,
    Energy = 1,
    TotalRuns = 2,
    FoursCount = 3,
    SixesCount = 4,
    WicketsTaken = 5,
    TrophiesWon = 6,
    HalfCenturiesCount = 7,
    CenturiesCount = 8,
    HighestScore = 9,
    Experience = 10,
    HattrickCount = 11,
    Revive = 12,
};
inline constexpr int UserStatsCount = 13;

enum class UserStatsModeSpecific : std::int32_t { TotalMatchesPlayed = 0, TotalVictories = 1 };
inline constexpr int UserStatsModeSpecificCount = 2;

enum class RewardType : std::int32_t { SoftCurrency = 0, HardCurrency = 1, GameMode = 2, Energy = 3 };
inline constexpr int RewardTypeCount = 4;

enum class RewardMultiplierType : std::int32_t { None = 0, Over = 1, Chapter = 2, Bet = 3 };
inline constexpr int RewardMultiplierTypeCount = 4;

enum class UnlockType : std::int32_t {
    PlayerUnlock = 0,
    StadiumUnlock = 1,
    TauntUnlock = 2,
    UmpireUnlock = 3,
    CheerleaderUnlock = 4,
    FeatureUnlock = 5,
    Coins = 6,
    Diamond = 7,
    None = 8,
};
inline constexpr int UnlockTypeCount = 9;

inline constexpr std::array<std::string_view, UserStatsCount> UserStatsNames = {
    "Coins",          "Energy",       "TotalRuns",   "FoursCount",
    "SixesCount",     "WicketsTaken", "TrophiesWon", "HalfCenturiesCount",
    "CenturiesCount", "HighestScore", "Experience",  "HattrickCount",
    "Revive",
};

constexpr std::string_view EnumName(UserStats value) {
    const auto i = static_cast<std::size_t>(value);
    return i < UserStatsNames.size() ? UserStatsNames[i] : std::string_view{};
}

constexpr std::string_view EnumName(UserStatsModeSpecific value) {
    return value == UserStatsModeSpecific::TotalMatchesPlayed ? "TotalMatchesPlayed" : "TotalVictories";
}

// True when the number names a value (each of these enumerations is contiguous from 0).
constexpr bool IsDefinedRewardType(int v) {
    return v >= 0 && v < RewardTypeCount;
}
constexpr bool IsDefinedRewardMultiplierType(int v) {
    return v >= 0 && v < RewardMultiplierTypeCount;
}
constexpr bool IsDefinedUnlockType(int v) {
    return v >= 0 && v < UnlockTypeCount;
}

}  // namespace GameConsts
