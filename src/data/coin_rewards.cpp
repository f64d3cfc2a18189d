#include "data/coin_rewards.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/coin_animation.h"
#include "data/data_events.h"
#include "data/profile_events.h"
#include "data/record_io.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/ui/graphic.h"
#include "foundation/content_assets.h"
#include "foundation/save_manager.h"
#include "foundation/utils.h"

namespace GameLogic {

bool CoinRewards::Open() {
    *this = CoinRewards{};
    haveRecord = Cricket::DataLayer::ReadSavedRecord(StatsKey, "CoinRewardsUI", record);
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
    hasWon = record.winOrTie;
    winPoints = hasWon ? WinPoints : LossPoints;
    totalCoins =
        Coins(runouts + foursScored + sixesScored + dotBalls + WicketsTaken + maidenOvers + Hattricks) +
        WinCoins();
    alreadyPaid = record.coinsGranted;
    if (!record.statsCounted) {
        // Marked before counting: a crash in between loses a count rather than doubling it.
        record.statsCounted = true;
        Cricket::DataLayer::SaveRecord(StatsKey, record);
        numberOfMatches += 1;
        SaveManager::SetInt("TotalMatchesPlayed", numberOfMatches);
        if (hasWon) {
            SaveManager::SetInt("TotalWins", SaveManager::GetInt("TotalWins", 0) + 1);
        }
    }
    return true;
}

bool CoinRewards::Collect() {
    if (!haveRecord || alreadyPaid || totalCoins <= 0) {
        return false;
    }
    // The same order as counting: the record is marked paid before the coins are granted.
    record.coinsGranted = true;
    Cricket::DataLayer::SaveRecord(StatsKey, record);
    alreadyPaid = true;
    Utils::EventAsync(GameEvents::GrantIngameCurrency(static_cast<float>(totalCoins)));
    return true;
}

}  // namespace GameLogic

namespace KVX20 {

using engine::json::Value;

namespace {

void SetText(engine::ui::Text* text, int value) {
    if (text != nullptr) {
        text->SetText(std::to_string(value));
    }
}

// The string list under `member` of a stored lock record; none when the text is not such a record.
std::optional<std::vector<std::string>> ReadNames(const std::string& text, std::string_view member) {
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
        if (item.IsObject() && Listed(names, name)) {
            copy.Set("isLocked", true);
        }
        out.Append(std::move(copy));
    }
    return out;
}

void RelockStadiums() {
    if (!SaveManager::HasKey("LockUnlockStadiumName")) {
        return;
    }
    const auto slots = ReadNames(SaveManager::GetString("LockUnlockStadiumName", ""), "slotNmaes");
    if (slots) {
        std::vector<Cricket::DataLayer::CustomizableStadiumSlot> all;
        Utils::EventAsync(GameEvents::Data::StadiumInfo::GetAllStadiumSlotsEvent(
            [&](const std::vector<Cricket::DataLayer::CustomizableStadiumSlot>& held) { all = held; }));
        for (auto& slot : all) {
            if (Listed(*slots, slot.slotID)) {
                slot.isLocked = true;
                Utils::EventAsync(GameEvents::Data::StadiumInfo::SaveStadiumSlotEvent(slot.slotID, slot));
            }
        }
    } else {
        engine::Debug::LogError("CoinRewardsUI - LockUnlockStadiumName is not a lock record");
    }
    SaveManager::DeleteKey("LockUnlockStadiumName");
}

void RelockTaunts() {
    if (!SaveManager::HasKey("LockUnlockTauntName")) {
        return;
    }
    const auto taunts = ReadNames(SaveManager::GetString("LockUnlockTauntName", ""), "TauntName");
    std::optional<Value> list = engine::json::TryParse(SaveManager::GetString("TauntListData", ""));
    if (!list || !list->IsObject()) {
        list.reset();
        Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
            "", "Cutscenes/DataObjs/TauntList", [&](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
                if (asset != nullptr && asset->Json().IsObject()) {
                    list = asset->Json();
                }
            }));
    }
    if (taunts && list) {
        list->Set("tauntData", LockListed((*list)["tauntData"], "playable", *taunts));
        SaveManager::SetString("TauntListData", engine::json::Dump(*list));
    } else {
        engine::Debug::LogError("CoinRewardsUI - taunts could not be locked again");
    }
    SaveManager::DeleteKey("LockUnlockTauntName");
}

void RelockParts(const char* menuKey, const char* lockKey) {
    if (!SaveManager::HasKey(menuKey) || !SaveManager::HasKey(lockKey)) {
        return;
    }
    const auto parts = ReadNames(SaveManager::GetString(lockKey, ""), "CharacterPrts");
    std::optional<Value> menu = engine::json::TryParse(SaveManager::GetString(menuKey, ""));
    if (parts && menu && menu->IsObject()) {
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
        engine::Debug::LogError(std::string("CoinRewardsUI - ") + lockKey + " could not be applied");
    }
    SaveManager::DeleteKey(lockKey);
}

}  // namespace

void RelockOneMatchUnlocks() {
    RelockStadiums();
    RelockTaunts();
    RelockParts("characterMenuData", "LockUnLOckPlayer");
    RelockParts("cheerleaderMenuData", "LockUnLOckCheerleader");
    RelockParts("UmpireMenuData", "LockUnLOckUmpire");
}

// A trace of the balance after the screen's changes.
void CoinRewardsUI::LogCurrency() {
    if (std::optional<float> value = EventManager::Instance().Ask(GameEvents::FetchCurrentIngameCurrency{})) {
        engine::Debug::Log("Currency New Value: " + std::to_string(*value));
    }
}

void CoinRewardsUI::OnEnable() {
    LogCurrency();
    rewards.Open();
    ShowTexts();
    RelockOneMatchUnlocks();
}

void CoinRewardsUI::ShowTexts() {
    const GameLogic::CoinRewards& r = rewards;
    SetText(sixPoints, r.sixesScored);
    SetText(fourPoints, r.foursScored);
    SetText(WicketPoints, r.WicketsTaken);
    SetText(RunoutPoints, r.runouts);
    SetText(DotBallPoints, r.dotBalls);
    SetText(MaidenOverPoints, r.maidenOvers);
    SetText(hattrickPoints, r.Hattricks);
    SetText(WinPoints, r.winPoints);
    SetText(RunoutCoins, r.Coins(r.runouts));
    SetText(fourCoins, r.Coins(r.foursScored));
    SetText(sixCoins, r.Coins(r.sixesScored));
    SetText(DotBallCoins, r.Coins(r.dotBalls));
    SetText(WicketCoins, r.Coins(r.WicketsTaken));
    SetText(MaidenOverCoins, r.Coins(r.maidenOvers));
    SetText(hattrickCoins, r.Coins(r.Hattricks));
    SetText(WinCoins, r.WinCoins());
    SetText(TotalCoins, r.totalCoins);
}

void CoinRewardsUI::OnClick(const std::string& buttonName) {
    if (buttonName != "NextScreen") {
        return;
    }
    if (auto* effect = gameObject()->GetComponent<Presentation::CoinAdditionNew>()) {
        effect->OnButtonClicked();
    }
    rewards.Collect();
    LogCurrency();
    std::optional<Value> notification =
        engine::json::TryParse(SaveManager::GetString("Allow_Notification", "{}"));
    Value record = notification && notification->IsObject() ? *notification : Value::MakeObject();
    record.Set("forMenuUI", true);
    SaveManager::SetString("Allow_Notification", engine::json::Dump(record));
}

}  // namespace KVX20
