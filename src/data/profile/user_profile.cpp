/*
 * Stores match records and keeps the user's profile: statistics, counters per game mode, unlocked
 * ids and equipped items. The constructor loads the two profile texts and grants the first-run
 * coins, while the unlocked and equipped items wait for their own load calls. A changed statistic
 * is saved at once and put back if the save fails; unlocking and buying likewise change the list
 * in memory only after success. The Set methods for unlocked ids touch memory alone and need the
 * matching Save call.
 */
#include "data/profile/user_profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "data/records/profile_events.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"

namespace Cricket::DataLayer {

// Only computes the number; it is used up when Store writes it, so a match that was not stored
// leaves its serial free. A stored 41 gives 42, a negative value counts as 0 and gives 1, and the
// largest int starts again at 1 instead of overflowing.
int MatchStats::NextSerial() {
    const int stored = std::max(SaveManager::GetInt(SerialKey, 0), 0);
    return stored == std::numeric_limits<int>::max() ? 1 : stored + 1;
}

std::string MatchStats::NewMatchId(int serial) {
    // The serial keeps two matches apart within one millisecond, the time across a lost serial.
    return std::to_string(engine::Time::UtcNowMilliseconds()) + "-" + std::to_string(serial);
}

// The finished keys are deleted, and the record and its serial written, in one batch. The old keys
// therefore do not disappear unless the new record is stored, and the serial does not advance
// without its record.
bool MatchStats::Store(const MatchStats& record, int serial, const std::vector<std::string>& finished) {
    auto batch = SaveManager::BeginBatch();
    for (const std::string& key : finished) {
        SaveManager::DeleteKey(key);
    }
    SaveManager::SetString(RecordKey, engine::json::ToJson(record));
    SaveManager::SetInt(SerialKey, serial);
    if (!batch.Commit()) {
        engine::Debug::LogError("MatchStats - the reward record of match " + record.matchId +
                                " was not stored; its rewards cannot be paid");
        // Tells listeners at once which match has no stored record, before the caller gets the
        // false.
        Utils::EventSync(GameEvents::MatchRecordNotStored(record.matchId));
        return false;
    }
    return true;
}

// Zero is allowed in every count. The check stops at the first negative one, and `error` is left
// untouched when the record is valid.
bool MatchStats::Validate(std::string& error) const {
    for (int count : {runouts, runsIn123, fours, sixes, dotBalls, wicketsTaken, maidenOvers, hattricksTaken,
                      TotalTeamScore, claimCoins}) {
        if (count < 0) {
            error = "a match count is negative";
            return false;
        }
    }
    return true;
}

}  // namespace Cricket::DataLayer

namespace GameLogic {

namespace {

using engine::format::Split;

void LogPieceError(std::string_view key, std::string_view message) {
    engine::Debug::LogError("failed to load player profile data for Key: " + std::string(key) +
                            "\nException: " + std::string(message));
}

// A statistic named by its UserStats name or number.
std::optional<int> StatIndex(std::string_view key) {
    // Names are tried first; a key that is no name may be a plain number. That number is not
    // checked against the range here, so callers must do it before using it as an index.
    for (int i = 0; i < GameConsts::UserStatsCount; ++i) {
        if (GameConsts::EnumName(static_cast<GameConsts::UserStats>(i)) == key) {
            return i;
        }
    }
    return engine::format::ParseInt(key);
}

// Like StatIndex, a numeric key can come back negative or too large, and the caller has to refuse
// it.
std::optional<int> ModeIndex(std::string_view key) {
    for (int i = 0; i < GameConsts::GameModeCount; ++i) {
        if (GameConsts::EnumName(static_cast<GameConsts::GameMode>(i)) == key) {
            return i;
        }
    }
    return engine::format::ParseInt(key);
}

// The unlocked ids of a stored list: positive, each once, in stored order; other pieces skipped.
std::vector<int> ReadIdList(const std::string& text) {
    // Example: "5,x,5,-2,9" gives 5 and 9, since x is no number, the second 5 is a repeat and -2
    // is not positive.
    std::vector<int> ids;
    for (std::string_view piece : Split(text, ',')) {
        const std::optional<int> id = engine::format::ParseInt(piece);
        if (id && *id > 0 && std::find(ids.begin(), ids.end(), *id) == ids.end()) {
            ids.push_back(*id);
        }
    }
    return ids;
}

// The reverse of ReadIdList: 5 and 9 give "5,9", and an empty list gives an empty text.
std::string JoinIds(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) {
        out += (out.empty() ? "" : ",") + std::to_string(id);
    }
    return out;
}

// The loaders skip what they cannot read, so the next save would overwrite the damaged pieces for
// good. The raw text is copied first; a later damaged load replaces the earlier copy.
void KeepUnreadable(const char* backupKey, std::string_view text) {
    SaveManager::SetString(backupKey, text);
    engine::Debug::LogError(
        std::string("UserProfileManager -- stored profile text is damaged; a copy is kept under ") +
        backupKey);
}

}  // namespace

// playerProfile is sized from the three members set before it. Members are initialised in the
// order the class declares them, so the sizes must stay declared ahead of it.
UserProfileManager::UserProfileManager(GameConsts::UserStats, GameConsts::GameMode,
                                       GameConsts::UserStatsModeSpecific, int defaultCoins)
    : userStatsEnumSize(GameConsts::UserStatsCount),
      gameModesEnumSize(GameConsts::GameModeCount),
      modeSpecificEnumSize(GameConsts::UserStatsModeSpecificCount),
      playerProfile(userStatsEnumSize, gameModesEnumSize, modeSpecificEnumSize) {
    LoadCurrentProfile();
    // Only the presence of the key counts, not its value.
    if (SaveManager::HasKey(FirstTimeKey)) {
        return;
    }
    // The flag only after the grant: a grant already paid (the flag's write was lost) is refused
    // by the ledger, so the coins arrive exactly once.
    GameEvents::GrantResult result = GameEvents::GrantResult::NotPaid;
    // A negative default is raised to 0. The answer is read right after the call, so the handler
    // has to reply before the call returns.
    Utils::EventAsync(GameEvents::GrantIngameCurrency(static_cast<float>(std::max(defaultCoins, 0)),
                                                      FirstRunRewardId,
                                                      [&result](GameEvents::GrantResult r) { result = r; }));
    if (result == GameEvents::GrantResult::NotPaid) {
        engine::Debug::LogError(
            "UserProfileManager -- the first-run coins were not granted; tried again at "
            "the next start");
        return;
    }
    SaveManager::SetString(FirstTimeKey, "No");
}

// Pieces that can be read take effect even when others are damaged. The profile is not cleared
// first, so a statistic missing from the text keeps the value it had.
void UserProfileManager::LoadCurrentProfile() {
    const std::string stats = SaveManager::GetString(UserDataKey, "");
    if (!LoadPlayerDataFromJsonString(stats)) {
        KeepUnreadable(UserDataBackupKey, stats);
    }
    const std::string modes = SaveManager::GetString(ModeDataKey, "");
    if (!LoadModeSpecificDataFromString(modes)) {
        KeepUnreadable(ModeDataBackupKey, modes);
    }
}

bool UserProfileManager::SaveCurrentProfile() {
    // Both texts go into one batch, so the saved statistics and mode counters belong to the same
    // state of the profile.
    auto batch = SaveManager::BeginBatch();
    SaveManager::SetString(UserDataKey, GetStringFromPlayerData());
    SaveManager::SetString(ModeDataKey, GetStringFromModeSpecificData());
    if (!batch.Commit()) {
        engine::Debug::LogError("UserProfileManager -- the profile was not saved");
        return false;
    }
    return true;
}

// Despite the name, the text is not JSON but a list like "Name:3,Other:7". An empty text is a new
// profile and counts as success; a bad piece is logged and skipped, and makes the result false
// while the rest still loads.
bool UserProfileManager::LoadPlayerDataFromJsonString(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    bool clean = true;
    for (std::string_view piece : Split(text, ',')) {
        const size_t colon = piece.find(':');
        // Without a colon, `colon` is npos and the key is the whole piece; the value is then
        // missing and the piece is reported as not a whole number.
        const std::string_view key = piece.substr(0, colon);
        // Covers the empty piece left by a stray comma, which is ignored without counting as
        // damage.
        if (key.empty()) {
            continue;
        }
        const std::optional<int> index = StatIndex(key);
        const std::optional<int> value = colon == std::string_view::npos
                                             ? std::nullopt
                                             : engine::format::ParseInt(piece.substr(colon + 1));
        // The range test comes before the value test, and it protects the index into playerData
        // below, because a numeric key can be any int.
        if (!index || *index < 0 || *index >= userStatsEnumSize) {
            LogPieceError(key, "not a statistic");
            clean = false;
        } else if (!value) {
            // Without a colon, colon + 1 would wrap round to 0 and quote the whole piece as the
            // value; starting at the piece's end quotes an empty text instead.
            LogPieceError(key, "not a whole number: \"" +
                                   std::string(piece.substr(colon == std::string_view::npos ? piece.size()
                                                                                            : colon + 1)) +
                                   "\"");
            clean = false;
        } else {
            playerProfile.playerData[static_cast<size_t>(*index)] = *value;
        }
    }
    return clean;
}

// Rows are separated by '|' and counters by ',', as in "ModeA:1,0|ModeB:0,4". Counters have no
// names: their position in the row is their index, so reordering them would change the meaning of
// saved text.
bool UserProfileManager::LoadModeSpecificDataFromString(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    bool clean = true;
    for (std::string_view piece : Split(text, '|')) {
        const size_t colon = piece.find(':');
        const std::string_view key = piece.substr(0, colon);
        if (key.empty()) {
            continue;
        }
        const std::optional<int> mode = ModeIndex(key);
        // Has to pass before the row is looked up, since the mode may be a number outside the
        // table. A row without a colon holds no counters and is refused too.
        if (!mode || *mode < 0 || *mode >= gameModesEnumSize || colon == std::string_view::npos) {
            LogPieceError(key, "not a game mode row");
            clean = false;
            continue;
        }
        std::vector<int>& row = playerProfile.modeSpecificPlayerData[static_cast<size_t>(*mode)];
        const std::vector<std::string_view> values = Split(piece.substr(colon + 1), ',');
        for (size_t column = 0; column < values.size(); ++column) {
            const std::optional<int> value = engine::format::ParseInt(values[column]);
            // The row stops at the first bad counter, and what was read before it stays. With
            // three columns, "4,x,6" sets the first to 4 and leaves the other two as they were. A
            // row that is too short is no error and leaves the last columns alone.
            if (column >= row.size() || !value) {
                LogPieceError(key, column >= row.size() ? "too many counters" : "not a whole number");
                clean = false;
                break;
            }
            row[column] = *value;
        }
    }
    return clean;
}

// Every statistic is written, zeros included, and by name, so the loader finds it again even if
// its number has changed.
std::string UserProfileManager::GetStringFromPlayerData() const {
    std::string out;
    for (int i = 0; i < userStatsEnumSize; ++i) {
        out += (i ? "," : "") + std::string(GameConsts::EnumName(static_cast<GameConsts::UserStats>(i))) +
               ":" + std::to_string(playerProfile.playerData[static_cast<size_t>(i)]);
    }
    return out;
}

// Writes the form that LoadModeSpecificDataFromString reads, with every mode and every column in
// order.
std::string UserProfileManager::GetStringFromModeSpecificData() const {
    std::string out;
    for (int mode = 0; mode < gameModesEnumSize; ++mode) {
        out += (mode ? "|" : "") +
               std::string(GameConsts::EnumName(static_cast<GameConsts::GameMode>(mode))) + ":";
        const std::vector<int>& row = playerProfile.modeSpecificPlayerData[static_cast<size_t>(mode)];
        for (size_t column = 0; column < row.size(); ++column) {
            out += (column ? "," : "") + std::to_string(row[column]);
        }
    }
    return out;
}

// The pointer leads into playerProfile itself, so a write through it changes the profile without
// saving it; Change does both. Null means the key is out of range, which is already logged.
int* UserProfileManager::Stat(int key) {
    if (key < 0 || key >= userStatsEnumSize) {
        engine::Debug::LogError("UserProfileManager -- no statistic " + std::to_string(key));
        return nullptr;
    }
    return &playerProfile.playerData[static_cast<size_t>(key)];
}

// Both indexes are checked here, for the writable overload as well, which forwards to this one.
const int* UserProfileManager::ModeStat(int gameMode, int key) const {
    if (gameMode < 0 || gameMode >= gameModesEnumSize || key < 0 || key >= modeSpecificEnumSize) {
        engine::Debug::LogError("UserProfileManager -- no counter " + std::to_string(key) + " for mode " +
                                std::to_string(gameMode));
        return nullptr;
    }
    return &playerProfile.modeSpecificPlayerData[static_cast<size_t>(gameMode)][static_cast<size_t>(key)];
}

int* UserProfileManager::ModeStat(int gameMode, int key) {
    // Casting the const away is allowed because this overload runs on a profile that is not const;
    // only the lookup goes through the const version.
    return const_cast<int*>(std::as_const(*this).ModeStat(gameMode, key));
}

namespace {

// The sum is made in 64 bits, where two ints cannot overflow, and then limited to the int range:
// 2147483647 + 5 stays 2147483647.
int AddClamped(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// `value` set or added (without overflow), then saved; put back when the save failed.
template <class Save>
bool Change(int* slot, int value, bool replace, Save save) {
    // Stat and ModeStat give null for an unknown key and have logged it, so the change only has to
    // fail.
    if (slot == nullptr) {
        return false;
    }
    // The old value is kept so that memory matches the save again when saving fails.
    const int before = *slot;
    *slot = replace ? value : AddClamped(before, value);
    if (!save()) {
        *slot = before;
        return false;
    }
    return true;
}

}  // namespace

// With replaceExistingValue the value is stored as it is, otherwise it is added to the old one.
// One change writes the whole profile, so many calls in a row mean as many saves.
bool UserProfileManager::SetplayerData(int keyIndex, int value, bool replaceExistingValue) {
    return Change(Stat(keyIndex), value, replaceExistingValue, [this] { return SaveCurrentProfile(); });
}

bool UserProfileManager::SetGameModeSpecificData(int gameMode, int keyIndex, int value,
                                                 bool replaceExisitingValue) {
    return Change(ModeStat(gameMode, keyIndex), value, replaceExisitingValue,
                  [this] { return SaveCurrentProfile(); });
}

// Unlike Stat, this logs nothing for an unknown key and returns 0, so a 0 does not prove that the
// statistic exists.
int UserProfileManager::GetPlayerDataForKey(int key) const {
    return key >= 0 && key < userStatsEnumSize ? playerProfile.playerData[static_cast<size_t>(key)] : 0;
}

// The result has one value per key in the same order, repeated and unknown keys included, so
// callers can match the two by position.
std::vector<int> UserProfileManager::GetPlayerDataForKeys(const std::vector<int>& keys) const {
    std::vector<int> out;
    for (int key : keys) {
        out.push_back(GetPlayerDataForKey(key));
    }
    return out;
}

std::vector<int> UserProfileManager::GetGameModeDataForMode(const std::vector<int>& keys,
                                                            int gameMode) const {
    std::vector<int> out;
    for (int key : keys) {
        // An unknown mode or key gives 0 here too, but ModeStat logs an error for it.
        const int* counter = ModeStat(gameMode, key);
        out.push_back(counter ? *counter : 0);
    }
    return out;
}

std::vector<int> UserProfileManager::GetGameModeDataForKey(int key, const std::vector<int>& gameModes) const {
    std::vector<int> modes = gameModes;
    // An empty list asks for all modes; the results then come in the order of the mode numbers.
    if (modes.empty()) {
        for (int mode = 0; mode < gameModesEnumSize; ++mode) {
            modes.push_back(mode);
        }
    }
    std::vector<int> out;
    for (int mode : modes) {
        const int* counter = ModeStat(mode, key);
        out.push_back(counter ? *counter : 0);
    }
    return out;
}

void UserProfileManager::LoadUserUnlockedItems() {
    // Creates the entry on first use, so the key exists from then on.
    if (!SaveManager::HasKey(UnlockedItemsKey)) {
        SaveManager::SetString(UnlockedItemsKey, "");
    }
    const std::string text = SaveManager::GetString(UnlockedItemsKey, "");
    // Replaces the list in memory, so ids added with SetUserUnlockedItem but not saved are dropped
    // by a reload.
    unlockedItemList.clear();
    if (text.empty()) {
        engine::Debug::LogDebug("UserProfileManager -- LoadPlayerUnlockedItems -- No data");
        return;
    }
    unlockedItemList = ReadIdList(text);
}

bool UserProfileManager::SaveUserUnlockedItem() {
    // An empty list writes nothing and counts as success; the stored text stays as it is.
    if (unlockedItemList.empty()) {
        return true;
    }
    const std::string text = JoinIds(unlockedItemList);
    engine::Debug::LogDebug("UserProfileManager -- SavePlayerUnlockedItem:" + text);
    if (!SaveManager::SetString(UnlockedItemsKey, text)) {
        engine::Debug::LogError("UserProfileManager -- the unlocked items were not saved");
        return false;
    }
    return true;
}

void UserProfileManager::SetUserUnlockedItem(int itemID) {
    if (!IsItemUnlocked(itemID)) {
        unlockedItemList.push_back(itemID);
    }
}

// Unlocks without payment. An id that is already held succeeds without a write. Otherwise the
// longer list is saved first and taken into memory only on success: with 5 and 9 held, unlocking
// 12 saves "5,9,12".
bool UserProfileManager::Unlock(std::vector<int>& list, const char* key, int itemID) {
    if (std::find(list.begin(), list.end(), itemID) != list.end()) {
        return true;
    }
    std::vector<int> next = list;
    next.push_back(itemID);
    if (!SaveManager::SetString(key, JoinIds(next))) {
        engine::Debug::LogError(std::string("UserProfileManager -- ") + key + " were not saved; item " +
                                std::to_string(itemID) + " stays locked");
        return false;
    }
    list = std::move(next);
    return true;
}

bool UserProfileManager::Buy(std::vector<int>& list, const char* key, int itemID, float price) {
    // Unlike Unlock, an id already held is a failure here, so that nobody is charged for it twice.
    // Ids below 1 are refused because ReadIdList would drop them at the next load.
    if (itemID <= 0 || std::find(list.begin(), list.end(), itemID) != list.end()) {
        engine::Debug::Log("UserProfileManager -- refused buying item " + std::to_string(itemID) +
                           ": it is held already or no item");
        return false;
    }
    std::vector<int> next = list;
    next.push_back(itemID);
    bool bought = false;
    // The write of the new list is handed over with the price, so that the payment's handler runs
    // it. `next` must be complete before this call because the callback refers to it, and `bought`
    // stays false if no answer comes.
    Utils::EventAsync(GameEvents::CutIngameCurrency(
        price, [&bought](bool spent) { bought = spent; },
        [&] { SaveManager::SetString(key, JoinIds(next)); }));
    if (!bought) {
        // Too few coins is the buyer's own refusal; a store that failed has said so itself.
        engine::Debug::Log("UserProfileManager -- item " + std::to_string(itemID) + " was not bought");
        return false;
    }
    list = std::move(next);
    engine::Debug::Log("UserProfileManager -- bought item " + std::to_string(itemID));
    return true;
}

bool UserProfileManager::UnlockItem(int itemID) {
    return Unlock(unlockedItemList, UnlockedItemsKey, itemID);
}

bool UserProfileManager::BuyItem(int itemID, float price) {
    return Buy(unlockedItemList, UnlockedItemsKey, itemID, price);
}

// Store players have a list and a key of their own, so the same number can be held as an item and
// as a store player independently.
bool UserProfileManager::UnlockStorePlayer(int itemID) {
    return Unlock(unlockedStorePlayerList, UnlockedStorePlayerKey, itemID);
}

bool UserProfileManager::BuyStorePlayer(int itemID, float price) {
    return Buy(unlockedStorePlayerList, UnlockedStorePlayerKey, itemID, price);
}

// Looks only at the items in memory: ids that are saved but not yet loaded, and store players, are
// not found.
bool UserProfileManager::IsItemUnlocked(int itemID) const {
    return std::find(unlockedItemList.begin(), unlockedItemList.end(), itemID) != unlockedItemList.end();
}

// Works as LoadUserUnlockedItems does, for the store players' own key and list.
void UserProfileManager::LoadUnlockedStorePlayer() {
    if (!SaveManager::HasKey(UnlockedStorePlayerKey)) {
        SaveManager::SetString(UnlockedStorePlayerKey, "");
    }
    const std::string text = SaveManager::GetString(UnlockedStorePlayerKey, "");
    unlockedStorePlayerList.clear();
    if (text.empty()) {
        engine::Debug::LogDebug("UserProfileManager -- LoadUnlockedStorePlayer -- No data");
        return;
    }
    unlockedStorePlayerList = ReadIdList(text);
}

bool UserProfileManager::SaveUnlockedStorePlayer() {
    if (unlockedStorePlayerList.empty()) {
        return true;
    }
    const std::string text = JoinIds(unlockedStorePlayerList);
    engine::Debug::LogDebug("UserProfileManager -- SaveUnlockedStorePlayer:" + text);
    if (!SaveManager::SetString(UnlockedStorePlayerKey, text)) {
        engine::Debug::LogError("UserProfileManager -- the unlocked store players were not saved");
        return false;
    }
    return true;
}

// Changes memory only; SaveUnlockedStorePlayer has to follow for the id to last. UnlockStorePlayer
// does both in one step.
void UserProfileManager::SetUnlockedStorePlayer(int itemID) {
    if (std::find(unlockedStorePlayerList.begin(), unlockedStorePlayerList.end(), itemID) ==
        unlockedStorePlayerList.end()) {
        unlockedStorePlayerList.push_back(itemID);
    }
}

void UserProfileManager::LoadUserEquippedItems() {
    // Returns the stored number or, on first use, stores the default and returns it.
    auto load = [](const char* key, int fallback) {
        if (SaveManager::HasKey(key)) {
            return SaveManager::GetInt(key, fallback);
        }
        SaveManager::SetInt(key, fallback);
        return fallback;
    };
    EquippedBatID = load("equippedBat", DefaultBat);
    EquippedBallID = load("equippedBowl", DefaultBall);
    EquippedTheme = load("equippedTheme", DefaultTheme);
    // The stadium and the over have no stored value: they start at 0 on each load, and
    // SaveUserEquippedItems leaves them out.
    EquippedStadium = 0;
    EquippedOver = 0;
}

bool UserProfileManager::SaveUserEquippedItems() {
    // The three choices are written together, so a failed save does not leave a mix of old and new
    // equipment.
    auto batch = SaveManager::BeginBatch();
    SaveManager::SetInt("equippedBat", EquippedBatID);
    SaveManager::SetInt("equippedBowl", EquippedBallID);
    SaveManager::SetInt("equippedTheme", EquippedTheme);
    if (!batch.Commit()) {
        engine::Debug::LogError("UserProfileManager -- the equipped items were not saved");
        return false;
    }
    return true;
}

}  // namespace GameLogic
