/*
 * Holds the missions and milestone unlocks as plain records, grouped in lists that are checked as
 * a whole. Validate on a list reaches down to its entries, so one bad entry refuses the complete
 * list. Fields names each member for a visitor, which gets it by reference.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/profile_enums.h"

// Records of the reward-point missions and milestone unlocks (content under
// "GameData/RewardPointsData/"). The missions themselves run in the modes layer.
namespace Cricket::DataLayer {

// The numbers do not follow the course of a mission: InProgress (2) is greater than Complete (1),
// so test for a value by equality and not with < or >. ValidProgress accepts exactly this range, 0
// to 3.
enum class RewardPointsTaskProgress : int { Incomplete = 0, Complete = 1, InProgress = 2, Collected = 3 };

struct RewardListItem {
    using RewardPointsTaskProgress = ::Cricket::DataLayer::RewardPointsTaskProgress;
    // Must not be negative, and names the mission in error messages. Validate looks at one mission
    // at a time, so two missions with the same number are not refused.
    int challengeNumber = 0;
    std::string challengePreset;
    int challengePresetValue = 0;
    std::string challengeName;
    int rewardPointsValue = 0;
    RewardPointsTaskProgress rewardPointsTaskProgress = RewardPointsTaskProgress::Incomplete;
    // Validate sets no range for this; it is carried as read.
    int dailyMissionDate = 0;

    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("challengeNumber", challengeNumber);
        v("challengePreset", challengePreset);
        v("challengePresetValue", challengePresetValue);
        v("challengeName", challengeName);
        v("rewardPointsValue", rewardPointsValue);
        v("rewardPointsTaskProgress", rewardPointsTaskProgress);
        v("dailyMissionDate", dailyMissionDate);
    }
};

// Repeats the daily mission's common fields instead of inheriting them, so a change to those has
// to be made in both structs and both Fields. Validate runs the same common check first and then
// tests itemType.
struct RewardListItemWeekly {
    using RewardPointsTaskProgress = ::Cricket::DataLayer::RewardPointsTaskProgress;
    int challengeNumber = 0;
    std::string challengePreset;
    int challengePresetValue = 0;
    std::string challengeName;
    int rewardPointsValue = 0;
    int week = 0;
    RewardPointsTaskProgress rewardPointsTaskProgress = RewardPointsTaskProgress::Incomplete;
    GameConsts::UnlockType itemType = GameConsts::UnlockType::None;

    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("challengeNumber", challengeNumber);
        v("challengePreset", challengePreset);
        v("challengePresetValue", challengePresetValue);
        v("challengeName", challengeName);
        v("rewardPointsValue", rewardPointsValue);
        v("week", week);
        v("rewardPointsTaskProgress", rewardPointsTaskProgress);
        v("itemType", itemType);
    }
};

// Uses the same field name, RewardList, as the weekly lists, so that name does not tell the two
// forms apart; the caller picks the type.
struct DailyRPObjectives {
    std::vector<RewardListItem> RewardList;
    bool Validate(std::string& error) const;
    template <class V>
    void Fields(V& v) {
        v("RewardList", RewardList);
    }
};

// The weekly lists; the seasonal and stadium objective lists have the same form.
struct WeeklyRPObjectives {
    std::vector<RewardListItemWeekly> RewardList;
    bool Validate(std::string& error) const;
    template <class V>
    void Fields(V& v) {
        v("RewardList", RewardList);
    }
};

// Validate checks the five unlock types and the milestone number but not the unlock texts, so an
// empty text is accepted beside a defined type.
struct RewardUnlockObject {
    // Must be finite and at least 0. In a RewardUnlockItems list it must also be greater than the
    // one before it.
    float Milestone = 0;
    std::string FreeUnlock1;
    std::string FreeUnlock2;
    std::string GoldenPassUnlock1;
    std::string GoldenPassUnlock2;
    std::string GoldenPassUnlock3;
    GameConsts::UnlockType FreeUnlockType1 = GameConsts::UnlockType::None;
    GameConsts::UnlockType FreeUnlockType2 = GameConsts::UnlockType::None;
    GameConsts::UnlockType GoldenPassUnlockType1 = GameConsts::UnlockType::None;
    GameConsts::UnlockType GoldenPassUnlockType2 = GameConsts::UnlockType::None;
    GameConsts::UnlockType GoldenPassUnlockType3 = GameConsts::UnlockType::None;

    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("Milestone", Milestone);
        v("FreeUnlock1", FreeUnlock1);
        v("FreeUnlock2", FreeUnlock2);
        v("GoldenPassUnlock1", GoldenPassUnlock1);
        v("GoldenPassUnlock2", GoldenPassUnlock2);
        v("GoldenPassUnlock3", GoldenPassUnlock3);
        v("FreeUnlockType1", FreeUnlockType1);
        v("FreeUnlockType2", FreeUnlockType2);
        v("GoldenPassUnlockType1", GoldenPassUnlockType1);
        v("GoldenPassUnlockType2", GoldenPassUnlockType2);
        v("GoldenPassUnlockType3", GoldenPassUnlockType3);
    }
};

// One entry per milestone, in milestone order.
struct RewardUnlockItems {
    // Validate accepts 0, 10, 20 but refuses 10, 10 and 20, 10. It does not sort, so the content
    // must already be in order. An empty list passes.
    std::vector<RewardUnlockObject> RewardObjectsList;
    bool Validate(std::string& error) const;
    template <class V>
    void Fields(V& v) {
        v("RewardObjectsList", RewardObjectsList);
    }
};

}  // namespace Cricket::DataLayer
