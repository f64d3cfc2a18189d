/*
 * Turns the stored record of the last match into coins, and locks again the items that were
 * unlocked for one match. Open reads the record, works out the total and counts the match; Collect
 * then asks for payment through bus events and marks the record, while Unclaimed answers from the
 * save alone, without an opened object. The relocking functions share one pattern: read the names
 * under a lock key, set the lock on the matching stored items, and delete the key in the same
 * batch.
 */
#include "data/profile/coin_rewards.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/economy/currency_ledger.h"
#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "data/records/record_io.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/save/save_manager.h"

namespace GameLogic {

// Must run before Collect, which refuses without a record. The object is reset to its defaults
// first, so opening again starts from the save and not from the sums of an earlier opening.
bool CoinRewards::Open() {
    *this = CoinRewards{};
    haveRecord = Cricket::DataLayer::ReadSavedRecord(StatsKey, "CoinRewardsUI", record);
    // Read before the record is checked, so the number of matches is right even when Open returns
    // false.
    numberOfMatches = SaveManager::GetInt("TotalMatchesPlayed", 0);
    if (!haveRecord) {
        return false;
    }
    sixesScored = record.sixes;
    foursScored = record.fours;
    WicketsTaken = record.wicketsTaken;
    runouts = record.runouts;
    dotBalls = record.dotBalls;
    maidenOvers = record.maidenOvers;
    Hattricks = record.hattricksTaken;
    // A tie is stored together with a win, so it earns the win bonus and adds to TotalWins below.
    hasWon = record.winOrTie;
    winPoints = hasWon ? WinPoints : LossPoints;
    // winPoints has to be set before this, because WinCoins reads it. Example: 2 sixes, 3 fours, 1
    // wicket and 10 dot balls are 16 feats, 16 * 8 = 128 coins; a win adds 8 * 8 = 64 for 192, a
    // loss 2 * 8 = 16 for 144.
    totalCoins =
        Coins(runouts + foursScored + sixesScored + dotBalls + WicketsTaken + maidenOvers + Hattricks) +
        WinCoins();
    alreadyPaid = record.coinsGranted;
    claimOwed = ClaimOwed(record);
    if (claimOwed > 0) {
        engine::Debug::Log("CoinRewardsUI - the game over's claim of " + std::to_string(claimOwed) +
                           " coins was never paid; it is paid with these");
        totalCoins += claimOwed;
    }
    if (!record.statsCounted) {
        // The counters and the record's mark in one write, the mark last: a match is counted once.
        Cricket::DataLayer::MatchStats counted = record;
        // The mark is set on a copy, and `record` takes it over only after the commit. Collect
        // later saves `record`, so after a failed commit it must still say the match is uncounted,
        // or the match would be lost from the counters.
        counted.statsCounted = true;
        auto batch = SaveManager::BeginBatch();
        SaveManager::SetInt("TotalMatchesPlayed", numberOfMatches + 1);
        if (hasWon) {
            SaveManager::SetInt("TotalWins", SaveManager::GetInt("TotalWins", 0) + 1);
        }
        Cricket::DataLayer::SaveRecord(StatsKey, counted);
        if (batch.Commit()) {
            record = counted;
            numberOfMatches += 1;
        } else {
            engine::Debug::LogError(
                "CoinRewardsUI - the match was not counted; it is counted when the screen "
                "opens again");
        }
    }
    return true;
}

// The ledger decides, not a flag in the record. A record without a match id owes nothing, since
// there is no name to look the payment up by.
int CoinRewards::ClaimOwed(const Cricket::DataLayer::MatchStats& stored) {
    if (stored.claimCoins <= 0 || stored.matchId.empty()) {
        return 0;
    }
    // The name the match's reward is paid under (the profile's), the game over's claim.
    return Cricket::DataLayer::CurrencyLedger::Acquire()->IsPaid("match:" + stored.matchId)
               ? 0
               : stored.claimCoins;
}

// True only when coins were granted by this call. If the claim turns out to be paid already, the
// debt is cleared but the result is false; on NotPaid the debt stays for another try.
bool CoinRewards::PayClaim() {
    if (claimOwed <= 0) {
        return false;
    }
    // Under the match's id, as the game over pays it: whichever comes first pays, once.
    RewardValData reward;
    reward.rewardValData[GameConsts::RewardType::SoftCurrency] = claimOwed;
    GameEvents::GrantResult paid = GameEvents::GrantResult::NotPaid;
    // The callback writes to a local variable that is read right after, so this relies on the
    // handler answering before the call returns. Without an answer the result stays NotPaid.
    Utils::EventAsync(GameEvents::UserProfileRewardEvent(reward, record.matchId,
                                                         [&paid](GameEvents::GrantResult r) { paid = r; }));
    if (paid == GameEvents::GrantResult::NotPaid) {
        return false;
    }
    claimOwed = 0;
    return paid == GameEvents::GrantResult::Granted;
}

bool CoinRewards::Collect() {
    if (!haveRecord) {
        return false;
    }
    if (record.matchId.empty()) {
        engine::Debug::LogError("CoinRewardsUI - the match record names no match; its coins are not paid");
        return false;
    }
    const int claim = claimOwed;
    const bool claimPaid = PayClaim();
    const int featCoins = totalCoins - claim;
    if (alreadyPaid || featCoins <= 0) {
        return claimPaid;
    }
    // The ledger stores the coins with the match's paid mark, and refuses a second payment.
    GameEvents::GrantResult result = GameEvents::GrantResult::NotPaid;
    // The "coins:" prefix gives this payment its own name in the ledger, apart from the claim's
    // "match:" name, so paying one does not block the other.
    Utils::EventAsync(GameEvents::GrantIngameCurrency(static_cast<float>(featCoins),
                                                      "coins:" + record.matchId,
                                                      [&result](GameEvents::GrantResult r) { result = r; }));
    if (result == GameEvents::GrantResult::NotPaid) {
        return false;
    }
    // Reached also when the ledger had paid this match earlier: the record then catches up with
    // the ledger, though the return value does not report those coins as paid now.
    alreadyPaid = true;
    record.coinsGranted = true;
    Cricket::DataLayer::SaveRecord(StatsKey, record);
    return result == GameEvents::GrantResult::Granted || claimPaid;
}

bool CoinRewards::Unclaimed() {
    if (SaveManager::GetString(StatsKey, "").empty()) {
        return false;
    }
    Cricket::DataLayer::MatchStats stored;
    if (!Cricket::DataLayer::ReadSavedRecord(StatsKey, "CoinRewardsUI", stored) || stored.matchId.empty()) {
        return false;
    }
    if (ClaimOwed(stored) > 0) {
        return true;
    }
    // Both are asked because Collect saves the record's mark after the grant. If that save is
    // lost, the ledger still knows that the coins were paid.
    return !stored.coinsGranted &&
           !Cricket::DataLayer::CurrencyLedger::Acquire()->IsPaid("coins:" + stored.matchId);
}

}  // namespace GameLogic

namespace KVX20 {

using engine::json::Value;

namespace {

// The string list under `member` of a stored lock record; none when the text is not such a record.
std::optional<std::vector<std::string>> ReadNames(const std::string& text, std::string_view member) {
    // Entries that are not strings are skipped. An empty list is still a valid record, whose lock
    // key gets deleted, while nullopt makes the callers keep the key.
    std::optional<Value> parsed = engine::json::TryParse(text);
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Value& item : (*parsed)[member].Items()) {
        if (const std::string* name = item.TryString()) {
            names.push_back(*name);
        }
    }
    return names;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// `items` (an array) with isLocked set on each object whose `idMember` is listed.
Value LockListed(const Value& items, std::string_view idMember, const std::vector<std::string>& names) {
    Value out = Value::MakeArray();
    for (const Value& item : items.Items()) {
        Value copy = item;
        const Value& id = item[idMember];
        // A taunt names its timeline either directly or as an object with a name.
        const std::string name = id.IsObject() ? id["name"].AsString() : id.AsString();
        // The flag is only ever set to true: an item that is not listed keeps the value it has,
        // and every entry keeps its place in the array.
        if (item.IsObject() && Listed(names, name)) {
            copy.Set("isLocked", true);
        }
        out.Append(std::move(copy));
    }
    return out;
}

// The lock key goes in the same write as the items it names, after them: an unlock is never
// forgotten while its items are still stored as unlocked.
void DeleteAfter(SaveManager::Batch& batch, const char* lockKey) {
    // The caller must have an open batch that already holds its item writes; the deletion joins
    // them and one commit stores both.
    SaveManager::DeleteKey(lockKey);
    if (!batch.Commit()) {
        engine::Debug::LogError(std::string("CoinRewardsUI - ") + lockKey +
                                " was not applied; it is tried again next time");
    }
}

void RelockStadiums() {
    if (!SaveManager::HasKey("LockUnlockStadiumName")) {
        return;
    }
    // The member name is part of the stored format and has to stay spelled exactly like this to
    // match existing records.
    const auto slots = ReadNames(SaveManager::GetString("LockUnlockStadiumName", ""), "slotNmaes");
    auto batch = SaveManager::BeginBatch();
    if (slots) {
        std::vector<Cricket::DataLayer::CustomizableStadiumSlot> all;
        // The slots are copied out first, so the saving events below are sent from the function's
        // own list and not from inside the callback.
        Utils::EventAsync(GameEvents::Data::StadiumInfo::GetAllStadiumSlotsEvent(
            [&](const std::vector<Cricket::DataLayer::CustomizableStadiumSlot>& held) { all = held; }));
        for (auto& slot : all) {
            if (Listed(*slots, slot.slotID)) {
                slot.isLocked = true;
                Utils::EventAsync(GameEvents::Data::StadiumInfo::SaveStadiumSlotEvent(slot.slotID, slot));
            }
        }
    } else {
        engine::Debug::LogError("CoinRewardsUI - LockUnlockStadiumName is not a lock record; it is kept");
        return;
    }
    DeleteAfter(batch, "LockUnlockStadiumName");
}

void RelockTaunts() {
    if (!SaveManager::HasKey("LockUnlockTauntName")) {
        return;
    }
    const auto taunts = ReadNames(SaveManager::GetString("LockUnlockTauntName", ""), "TauntName");
    std::optional<Value> list = engine::json::TryParse(SaveManager::GetString("TauntListData", ""));
    if (!list || !list->IsObject()) {
        // A text that parsed to something other than an object is dropped here, so that it cannot
        // pass the test for a usable list below if the asset does not load either.
        list.reset();
        Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
            "", "Cutscenes/DataObjs/TauntList", [&](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
                if (asset != nullptr && asset->Json().IsObject()) {
                    list = asset->Json();
                }
            }));
    }
    auto batch = SaveManager::BeginBatch();
    if (taunts && list) {
        // When the list came from the asset, this write stores a full copy of it under
        // TauntListData, which later calls read instead of the asset.
        list->Set("tauntData", LockListed((*list)["tauntData"], "playable", *taunts));
        SaveManager::SetString("TauntListData", engine::json::Dump(*list));
    } else {
        engine::Debug::LogError(
            "CoinRewardsUI - taunts could not be locked again; LockUnlockTauntName is kept");
        return;
    }
    DeleteAfter(batch, "LockUnlockTauntName");
}

// The menu is nested: menuItems holds containers, each container holds items, and an item is
// matched by its presetID. Both keys must exist; with only one of them nothing is changed and a
// lock key stays.
void RelockParts(const char* menuKey, const char* lockKey) {
    if (!SaveManager::HasKey(menuKey) || !SaveManager::HasKey(lockKey)) {
        return;
    }
    const auto parts = ReadNames(SaveManager::GetString(lockKey, ""), "CharacterPrts");
    std::optional<Value> menu = engine::json::TryParse(SaveManager::GetString(menuKey, ""));
    auto batch = SaveManager::BeginBatch();
    if (parts && menu && menu->IsObject()) {
        // Items are read as constants, so a new array is built from changed copies and then
        // replaces the old one; containers that are not objects are carried over unchanged.
        Value containers = Value::MakeArray();
        for (const Value& container : (*menu)["menuItems"].Items()) {
            Value copy = container;
            if (container.IsObject()) {
                copy.Set("items", LockListed(container["items"], "presetID", *parts));
            }
            containers.Append(std::move(copy));
        }
        menu->Set("menuItems", std::move(containers));
        SaveManager::SetString(menuKey, engine::json::Dump(*menu));
    } else {
        engine::Debug::LogError(std::string("CoinRewardsUI - ") + lockKey +
                                " could not be applied; it is kept");
        return;
    }
    DeleteAfter(batch, lockKey);
}

}  // namespace

// Each step commits a batch of its own, so one that fails keeps its lock key for the next call
// without holding back the others.
void RelockOneMatchUnlocks() {
    RelockStadiums();
    RelockTaunts();
    RelockParts("characterMenuData", "LockUnLOckPlayer");
    RelockParts("cheerleaderMenuData", "LockUnLOckCheerleader");
    RelockParts("UmpireMenuData", "LockUnLOckUmpire");
}

}  // namespace KVX20
