#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/profile_enums.h"
#include "data/records/reward_data.h"
#include "foundation/bus/game_consts.h"

namespace Cricket::DataLayer {

// The statistics of the user's last finished match, saved as JSON under "coinRewardStats" by the
// sessions controller. `matchId` names the match: its rewards are paid once per id. The coin-reward
// screen marks a record as counted (with the counters, in one write) and as paid.
struct MatchStats {
    static constexpr const char* SerialKey = "MatchSerial";
    static constexpr const char* RecordKey = "coinRewardStats";
    // The serial the next match takes: one past the stored one, where a negative stored serial
    // counts as 0 and the largest is followed by 1 again.
    static int NextSerial();
    // A match identity: the UTC milliseconds of now and the match's serial.
    static std::string NewMatchId(int serial);
    // The record and the serial of its match in one write; false (logged) when it did not reach
    // the store.
    // Stores the record and its serial, and removes the `finished` keys (the match's running save)
    // in the same write: a match is never both over and resumable.
    static bool Store(const MatchStats& record, int serial, const std::vector<std::string>& finished = {});

    int runouts = 0;
    int runsIn123 = 0;
    int fours = 0;
    int sixes = 0;
    int dotBalls = 0;
    int wicketsTaken = 0;
    int maidenOvers = 0;
    int hattricksTaken = 0;
    bool winOrTie = false;
    int TotalTeamScore = 0;
    bool UserBatFirst = false;
    bool statsCounted = false;
    bool coinsGranted = false;
    std::string matchId;
    // The coins the match's game over offers with its CLAIM (quick play's), paid under the
    // match's id: owed until the ledger holds that id.
    int claimCoins = 0;

    // Counts are never negative.
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("runouts", runouts);
        v("runsIn123", runsIn123);
        v("fours", fours);
        v("sixes", sixes);
        v("dotBalls", dotBalls);
        v("wicketsTaken", wicketsTaken);
        v("maidenOvers", maidenOvers);
        v("hattricksTaken", hattricksTaken);
        v("winOrTie", winOrTie);
        v("TotalTeamScore", TotalTeamScore);
        v("UserBatFirst", UserBatFirst);
        v("statsCounted", statsCounted);
        v("coinsGranted", coinsGranted);
        v("matchId", matchId);
        v("claimCoins", claimCoins);
    }
};

}  // namespace Cricket::DataLayer

namespace GameLogic {

// Lifetime statistics (one per UserStats value) and per-mode counters (rows per GameMode,
// columns per UserStatsModeSpecific).
struct UserProfile {
    UserProfile(int statsSize, int modesSize, int modeStatsSize)
        : playerData(static_cast<size_t>(statsSize), 0),
          modeSpecificPlayerData(static_cast<size_t>(modesSize),
                                 std::vector<int>(static_cast<size_t>(modeStatsSize), 0)) {}
    std::vector<int> playerData;
    std::vector<std::vector<int>> modeSpecificPlayerData;
};

// Owns the profile and its texts in the preference store. Stored texts are read by checked
// parsers: a bad piece is logged and skipped, and the unreadable text is kept under a backup key
// before anything can overwrite it. A change is kept only when its save reached the store.
class UserProfileManager {
public:
    static constexpr const char* UserDataKey = "USERDATA";
    static constexpr const char* ModeDataKey = "USERDATAMODESPECIFIC";
    static constexpr const char* UserDataBackupKey = "USERDATA_UNREADABLE";
    static constexpr const char* ModeDataBackupKey = "USERDATAMODESPECIFIC_UNREADABLE";
    static constexpr const char* FirstTimeKey = "playedForFirstTime";
    static constexpr const char* UnlockedItemsKey = "unlockedItems";
    static constexpr const char* UnlockedStorePlayerKey = "unlockedStorePlayer";
    // The paid mark of the first-run coins in the coin ledger.
    static constexpr const char* FirstRunRewardId = "firstRun:profile";
    static constexpr int DefaultBat = 100;
    static constexpr int DefaultBall = 0;
    static constexpr int DefaultTheme = 200;

    // Loads both texts, then on the first run grants `defaultCoins` to the coin balance (the one the
    // store spends from); the first-run flag is stored once the grant is.
    UserProfileManager(GameConsts::UserStats userStatsEnumType, GameConsts::GameMode gameModesEnumType,
                       GameConsts::UserStatsModeSpecific modeSpecificEnumType, int defaultCoins);

    void LoadCurrentProfile();
    // Both texts in one write; false when it did not reach the store.
    bool SaveCurrentProfile();
    // Both false when the text had pieces that did not read (each logged).
    bool LoadPlayerDataFromJsonString(std::string_view text);
    bool LoadModeSpecificDataFromString(std::string_view text);
    std::string GetStringFromPlayerData() const;
    std::string GetStringFromModeSpecificData() const;

    // Each saves at once; false (and the value as it was) when the save failed.
    bool SetplayerData(int keyIndex, int value, bool replaceExistingValue);
    bool SetGameModeSpecificData(int gameMode, int keyIndex, int value, bool replaceExisitingValue);

    int GetPlayerDataForKey(int key) const;
    std::vector<int> GetPlayerDataForKeys(const std::vector<int>& keys) const;
    std::vector<int> GetGameModeDataForMode(const std::vector<int>& keys, int gameMode) const;
    // One counter per listed mode; every mode in order for an empty list.
    std::vector<int> GetGameModeDataForKey(int key, const std::vector<int>& gameModes) const;
    void LoadAnExistingPlayerProfile(UserProfile profile) { playerProfile = std::move(profile); }
    const UserProfile& Profile() const { return playerProfile; }

    void LoadUserUnlockedItems();
    // False (logged) when the list did not reach the store.
    bool SaveUserUnlockedItem();
    void SetUserUnlockedItem(int itemID);
    // Unlocked and saved at once; false, and still locked, when the save failed.
    bool UnlockItem(int itemID);
    // The item unlocked and `price` coins spent in one write, through the coin ledger; false (and
    // nothing changed) when the item is held already, the coins are short or the write failed.
    bool BuyItem(int itemID, float price);
    const std::vector<int>& GetUserUnlockedItemList() const { return unlockedItemList; }
    bool IsItemUnlocked(int itemID) const;

    void LoadUnlockedStorePlayer();
    bool SaveUnlockedStorePlayer();
    void SetUnlockedStorePlayer(int itemID);
    bool UnlockStorePlayer(int itemID);
    bool BuyStorePlayer(int itemID, float price);
    const std::vector<int>& GetUnlockedStorePlayerList() const { return unlockedStorePlayerList; }

    void LoadUserEquippedItems();
    // The equipped bat, ball and theme in one write; false (logged) when it failed.
    bool SaveUserEquippedItems();

    int EquippedBatID = DefaultBat;
    int EquippedBallID = DefaultBall;
    int EquippedTheme = DefaultTheme;
    int EquippedPlayer = 0;
    int EquippedStadium = 0;
    int EquippedOver = 0;
    bool ResetEquippedBatOnLevelLoad = false;
    bool ResetEquippedBallOnLevelLoad = false;
    bool ResetEquippedThemeOnLevelLoad = false;
    bool ResetEquippedplayerOnLevelLoad = false;
    bool ResetEquippedStadiumOnLevelLoad = false;
    bool ResetEquippedOverOnLevelLoad = false;

    const int userStatsEnumSize;
    const int gameModesEnumSize;
    const int modeSpecificEnumSize;

private:
    int* Stat(int key);
    int* ModeStat(int gameMode, int key);
    const int* ModeStat(int gameMode, int key) const;
    bool Unlock(std::vector<int>& list, const char* key, int itemID);
    bool Buy(std::vector<int>& list, const char* key, int itemID, float price);

    UserProfile playerProfile;
    std::vector<int> unlockedItemList;
    std::vector<int> unlockedStorePlayerList;
};

}  // namespace GameLogic
