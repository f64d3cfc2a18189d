/*
 * Holds the reward table as three nested records, and apart from it the flat answer for one match.
 * Each Fields hands its members by reference with their names to a visitor, so a new member must
 * be listed there to be visited.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/profile_enums.h"
#include "foundation/bus/game_consts.h"

// The reward table (content "GameData/Rewards/RewardInfo") and the answer of a reward request.
namespace Cricket::DataLayer {

struct RewardData {
    GameConsts::RewardType RewardType = GameConsts::RewardType::SoftCurrency;
    GameConsts::RewardMultiplierType MutiplierType = GameConsts::RewardMultiplierType::None;
    float MultiplierValue = 0;
    int RewardValue = 0;

    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("RewardType", RewardType);
        v("MutiplierType", MutiplierType);
        v("MultiplierValue", MultiplierValue);
        v("RewardValue", RewardValue);
    }
};

struct RewardDataContainer {
    GameConsts::GameMode GameMode = GameConsts::GameMode::None;
    int NumberOfGames = 0;
    int Experience = 0;
    // Validate holds this to a factor from 0 to 1: 0.5 is accepted, 2 is refused.
    float GameLossExpDivisor = 0;
    int EnergyCost = 0;
    // May be empty; Validate then has no reward to refuse.
    std::vector<RewardData> RewardDataList;

    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("GameMode", GameMode);
        v("NumberOfGames", NumberOfGames);
        v("Experience", Experience);
        v("GameLossExpDivisor", GameLossExpDivisor);
        v("EnergyCost", EnergyCost);
        v("RewardDataList", RewardDataList);
    }
};

struct RewardInfo {
    std::vector<RewardDataContainer> rewardInfo;

    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("rewardInfo", rewardInfo);
    }
};

}  // namespace Cricket::DataLayer

// The rewards of one match, by kind.
struct RewardValData {
    // A map keeps one amount per kind, so a second amount of the same kind has to be added to the
    // first; insert would leave the first unchanged.
    std::map<GameConsts::RewardType, int> rewardValData;
};
