/*
 * Checks a parsed reward table from the outside in: the table asks each mode entry, and the entry
 * asks each of its rewards. The first failure ends the walk with its reason in `error`; on success
 * `error` is not written.
 */
#include "data/records/reward_data.h"

#include <cmath>

namespace Cricket::DataLayer {

bool RewardData::Validate(std::string& error) const {
    if (!GameConsts::IsDefinedRewardType(static_cast<int>(RewardType))) {
        error = "RewardType is not a reward type";
    } else if (!GameConsts::IsDefinedRewardMultiplierType(static_cast<int>(MutiplierType))) {
        error = "MutiplierType is not a multiplier type";
    } else if (!std::isfinite(MultiplierValue) || MultiplierValue < 0) {
        error = "MultiplierValue must be a number of at least 0";
    } else if (RewardValue < 0) {
        error = "RewardValue is negative";
    } else {
        return true;
    }
    return false;
}

bool RewardDataContainer::Validate(std::string& error) const {
    if (!GameConsts::IsDefined<GameConsts::GameMode>(static_cast<int>(GameMode))) {
        error = "GameMode is not a game mode";
        return false;
    }
    if (Experience < 0 || NumberOfGames < 0 || EnergyCost < 0) {
        error = "Experience, NumberOfGames and EnergyCost must not be negative";
        return false;
    }
    // Both ends pass. NaN fails every comparison, so the two range tests alone would let it
    // through; isfinite is what refuses it.
    if (!std::isfinite(GameLossExpDivisor) || GameLossExpDivisor < 0 || GameLossExpDivisor > 1) {
        error = "GameLossExpDivisor must be a factor from 0 to 1";
        return false;
    }
    for (const RewardData& reward : RewardDataList) {
        if (!reward.Validate(error)) {
            return false;
        }
    }
    return true;
}

bool RewardInfo::Validate(std::string& error) const {
    for (size_t i = 0; i < rewardInfo.size(); ++i) {
        if (!rewardInfo[i].Validate(error)) {
            // The index tells which entry failed: a bad factor in the third one reads
            // "rewardInfo[2]: GameLossExpDivisor must be a factor from 0 to 1".
            error = "rewardInfo[" + std::to_string(i) + "]: " + error;
            return false;
        }
    }
    return true;
}

}  // namespace Cricket::DataLayer
