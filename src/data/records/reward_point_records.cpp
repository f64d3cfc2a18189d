/*
 * Checks the reward-point missions and the milestone unlocks after parsing. Daily and weekly
 * missions share one helper for their common fields and another that walks a list; the milestone
 * list also checks the order between neighbours. Each check stops at the first failure and leaves
 * the reason in `error`.
 */
#include "data/records/reward_point_records.h"

#include <cmath>

namespace Cricket::DataLayer {

namespace {

// The bounds are the lowest and highest RewardPointsTaskProgress, Incomplete (0) and Collected
// (3). A progress added to the enum is refused until the upper bound is raised too.
bool ValidProgress(RewardPointsTaskProgress p) {
    const int v = static_cast<int>(p);
    return v >= 0 && v <= 3;
}

// Zero passes for all three numbers. The mission number goes into the message: progress 4 in
// mission 7 gives "mission 7: rewardPointsTaskProgress is not a progress".
bool ValidMission(int number, int target, int points, RewardPointsTaskProgress progress, std::string& error) {
    if (number < 0 || target < 0 || points < 0) {
        error = "mission " + std::to_string(number) + ": numbers must not be negative";
        return false;
    }
    if (!ValidProgress(progress)) {
        error = "mission " + std::to_string(number) + ": rewardPointsTaskProgress is not a progress";
        return false;
    }
    return true;
}

// An empty list passes.
template <class T>
bool ValidateAll(const std::vector<T>& items, std::string& error) {
    for (const T& item : items) {
        if (!item.Validate(error)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool RewardListItem::Validate(std::string& error) const {
    return ValidMission(challengeNumber, challengePresetValue, rewardPointsValue, rewardPointsTaskProgress,
                        error);
}

bool RewardListItemWeekly::Validate(std::string& error) const {
    if (!ValidMission(challengeNumber, challengePresetValue, rewardPointsValue, rewardPointsTaskProgress,
                      error)) {
        return false;
    }
    if (!GameConsts::IsDefinedUnlockType(static_cast<int>(itemType))) {
        error = "mission " + std::to_string(challengeNumber) + ": itemType is not an unlock type";
        return false;
    }
    return true;
}

bool DailyRPObjectives::Validate(std::string& error) const {
    return ValidateAll(RewardList, error);
}

bool WeeklyRPObjectives::Validate(std::string& error) const {
    return ValidateAll(RewardList, error);
}

bool RewardUnlockObject::Validate(std::string& error) const {
    for (GameConsts::UnlockType type : {FreeUnlockType1, FreeUnlockType2, GoldenPassUnlockType1,
                                        GoldenPassUnlockType2, GoldenPassUnlockType3}) {
        if (!GameConsts::IsDefinedUnlockType(static_cast<int>(type))) {
            error = "milestone " + std::to_string(Milestone) + ": an unlock type is not defined";
            return false;
        }
    }
    // isfinite is needed because NaN < 0 is false.
    if (!std::isfinite(Milestone) || Milestone < 0) {
        error = "a milestone number is not valid";
        return false;
    }
    return true;
}

bool RewardUnlockItems::Validate(std::string& error) const {
    for (size_t i = 0; i < RewardObjectsList.size(); ++i) {
        if (!RewardObjectsList[i].Validate(error)) {
            return false;
        }
        // Equal neighbours are refused as well: 10, 20, 20 fails at the third entry. The test on i
        // keeps i - 1 from wrapping below zero at the first entry, and both numbers are known to
        // be finite here, since each entry was validated before this comparison.
        if (i > 0 && !(RewardObjectsList[i].Milestone > RewardObjectsList[i - 1].Milestone)) {
            error = "milestones are not in rising order";
            return false;
        }
    }
    return true;
}

}  // namespace Cricket::DataLayer
