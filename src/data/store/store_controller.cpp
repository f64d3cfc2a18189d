/*
 * Answers the store's bus requests from a StoreManager that is built once the data layer holds a
 * catalogue, and passes purchases on as priced events. The second job works on two saved id lists:
 * the squad as it was before lending, and the players lent for one match. The squad has to be
 * saved before a lent player enters it. After the match the refresh compares the current squad
 * with both lists, swaps lent players out and only then empties the lent list.
 */
#include "data/store/store_controller.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"

namespace ControlLayer {

namespace Store = GameEvents::Store;
namespace SI = GameEvents::Data::StoreInfo;

namespace {

// The non-empty pieces of an id list joined by "-".
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // After the last dash find gives npos, which min turns into the text's size, so the final
    // piece is taken too and start then passes the end. "12--7" gives 12 and 7; an empty text
    // gives no ids.
    while (start <= text.size()) {
        const size_t at = std::min(text.find('-', start), text.size());
        if (at > start) {
            ids.push_back(text.substr(start, at - start));
        }
        start = at + 1;
    }
    return ids;
}

// Reverses SplitIds for ids that hold no dash. An empty list becomes an empty string, which
// readers of the saved lists take as nothing stored.
std::string JoinIds(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) {
        out += (out.empty() ? "" : "-") + id;
    }
    return out;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A player id as the lists hold it: a positive decimal number without sign or padding.
bool IsPlayerIdText(const std::string& text) {
    // Converting back and comparing rejects what parsing alone lets through: "007" reads as 7 but
    // prints as "7". "12a" stops before the end, "-3" is not positive, and an empty or overflowing
    // text sets ec.
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0 &&
           std::to_string(value) == text;
}

}  // namespace

void StoreController::Initialize() {
    RegisterEvents();
    bool held = false;
    // The callback writes to a local that is read right after, so this relies on EventAsync
    // delivering during the call.
    Utils::EventAsync(SI::GetCompleteStoreData(
        [&held](const Cricket::DataLayer::StoreData* data) { held = held || data != nullptr; }));
    if (held && !storeManager) {
        storeManager = std::make_unique<GameLogic::StoreManager>();
    }
}

void StoreController::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&StoreController::OnDataInitializationDone, &StoreController::OnGetStoreCategories,
                       &StoreController::OnGetStoreSubCategoryPlayers,
                       &StoreController::OnGetStoreCategoryWithSubCategoryType,
                       &StoreController::OnGetStorePlayerItemInformation,
                       &StoreController::OnGetBatInformation, &StoreController::OnGetStoreImage,
                       &StoreController::OnGetGameComboEvent, &StoreController::OnCheckStoreInitStatusEvent,
                       &StoreController::OnUnlockPlayerForOneMatch,
                       &StoreController::OnRefreshUnlockedPlayersForOneMatch,
                       &StoreController::OnBuyStoreItem, &StoreController::OnSaveOriginalCustomPlayerList>(
                this);
}

void StoreController::UnRegisterEvents() {
    // The manager is kept, so Manager() still gives the catalogue copy after the controller stops
    // listening.
    subscriptions.Reset();
}

// An existing manager is not replaced by a later announcement, so pointers taken from Manager() or
// from its lists do not dangle.
void StoreController::OnDataInitializationDone(GameEvents::DataInitializationDoneEvent&) {
    if (!storeManager) {
        storeManager = std::make_unique<GameLogic::StoreManager>();
    }
}

// Without a manager the callback is not run at all, so an asker must cope with silence. The other
// catalogue getters follow the same rule.
void StoreController::OnGetStoreCategories(Store::GetStoreCategories& e) {
    if (storeManager && e.callback) {
        e.callback(storeManager->GetStoreCategories());
    }
}

void StoreController::OnGetStoreSubCategoryPlayers(Store::GetStoreSubCategoryPlayers& e) {
    if (storeManager && e.callback) {
        e.callback(storeManager->GetStoreSubCategoryPlayers());
    }
}

void StoreController::OnGetStoreCategoryWithSubCategoryType(Store::GetStoreCategoryWithSubCategoryType& e) {
    if (storeManager && e.callback) {
        e.callback(storeManager->GetStoreCategoryWithSubCategory());
    }
}

void StoreController::OnGetStorePlayerItemInformation(Store::GetStorePlayerItemInformation& e) {
    if (storeManager && e.callback) {
        e.callback(storeManager->GetStorePlayerinformation(e.itemID));
    }
}

void StoreController::OnGetBatInformation(Store::GetBatInformation& e) {
    if (storeManager && e.callback) {
        e.callback(storeManager->GetStoreBatInformation(e.batID));
    }
}

void StoreController::OnGetStoreImage(Store::GetStoreImage& e) {
    if (storeManager && e.callback) {
        const auto texture = GameLogic::DecodeStorePicture(storeManager->GetStoreImage(e.imageName),
                                                           e.imageName, "StoreController");
        // The texture is owned by this call and freed when it ends: a receiver must finish with
        // the pointer inside its callback, and must accept null when there was no usable picture.
        e.callback(texture.get());
    }
}

void StoreController::OnGetGameComboEvent(Store::GetGameComboEvent& e) {
    if (storeManager && e.callback) {
        e.callback(storeManager->GetGameCombo());
    }
}

void StoreController::OnCheckStoreInitStatusEvent(SI::CheckStoreInitStatusEvent& e) {
    if (e.callback) {
        // Replies even without a manager. A manager that was given no catalogue also counts as not
        // initialized.
        e.callback(storeManager != nullptr && storeManager->IsInitialized());
    }
}

void StoreController::OnUnlockPlayerForOneMatch(Store::UnlockPlayerForOneMatch& e) {
    // The id is joined into a dash-separated list, so text with a dash or padding would come back
    // from SplitIds as other ids.
    if (!IsPlayerIdText(e.p_ID)) {
        engine::Debug::LogError("StoreController: refused one-match unlock of \"" + e.p_ID + "\"");
        return;
    }
    std::vector<std::string> unlocked = SplitIds(SaveManager::GetString(PLAYERUNLOCK_ON_VIDEO, ""));
    // Whole ids: 12 is not in "112".
    if (Contains(unlocked, e.p_ID)) {
        return;
    }
    // Only the loan is recorded here; the squad itself is not touched.
    unlocked.push_back(e.p_ID);
    SaveManager::SetString(PLAYERUNLOCK_ON_VIDEO, JoinIds(unlocked));
    engine::Debug::LogDebug("StoreController:" + e.p_ID + " with " + e.replacedPlayer);
}

// The price comes from the catalogue copy, not from the request. Whatever happens, a given
// callback is told the outcome; an unknown id counts as not bought.
void StoreController::OnBuyStoreItem(Store::BuyStoreItem& e) {
    using Kind = GameEvents::PurchaseItemEvent::Kind;
    const Cricket::DataLayer::StoreData* data = storeManager ? storeManager->GetCompleteStoreData() : nullptr;
    std::optional<std::pair<Kind, int>> found;
    auto look = [&](const auto& items, Kind kind) {
        for (const auto& item : items) {
            // The first match wins, so an id used in two lists is sold from the one searched
            // earlier: bats, balls, themes, then players.
            if (!found && item.ItemID == e.itemID) {
                found = std::pair{kind, item.Price};
            }
        }
    };
    if (data != nullptr) {
        look(data->StoreBats, Kind::Item);
        look(data->StoreBalls, Kind::Item);
        look(data->StoreThemes, Kind::Item);
        look(data->StorePlayers, Kind::StorePlayer);
    }
    bool bought = false;
    if (!found) {
        engine::Debug::LogError("StoreController: no item " + std::to_string(e.itemID) + " to buy");
    } else {
        // bought stays false unless the purchase handler answers during this call, since the local
        // is read straight afterwards.
        Utils::EventAsync(GameEvents::PurchaseItemEvent(
            found->first, e.itemID, static_cast<float>(found->second), [&bought](bool ok) { bought = ok; }));
        engine::Debug::Log("StoreController: item " + std::to_string(e.itemID) + " for " +
                           std::to_string(found->second) + " coins: " + (bought ? "bought" : "not bought"));
    }
    if (e.callback) {
        e.callback(bought);
    }
}

void StoreController::FetchCustomTeam() {
    // Cleared before asking, so a null reply leaves an empty list and not the previous squad.
    customactivePlayersInMyTeam.clear();
    Utils::EventAsync(GameEvents::Data::TeamInfo::GetTeamPlayersData(
        CustomTeamIndex, false, [this](const GameEvents::Data::TeamInfo::PlayerList* players) {
            if (players == nullptr) {
                return;
            }
            for (const auto* player : *players) {
                if (player != nullptr) {
                    customactivePlayersInMyTeam.push_back(std::to_string(player->ID));
                }
            }
        }));
}

void StoreController::OnSaveOriginalCustomPlayerList(Store::SaveOriginalCustomPlayerList&) {
    // A saved squad is not overwritten: a second save during a loan would make the lent player
    // part of the original. An empty squad joins to an empty string, so it counts as unsaved and
    // the next request tries again.
    if (!SaveManager::GetString(ORIGINAL_CUSTOM_TEAM, "").empty()) {
        return;
    }
    FetchCustomTeam();
    const std::string text = JoinIds(customactivePlayersInMyTeam);
    SaveManager::SetString(ORIGINAL_CUSTOM_TEAM, text);
    engine::Debug::LogDebug("ORIGINAL: " + text);
}

// Puts absent originals back into the slots of lent players. With original 1-2-3, lent 9 and squad
// 1-9-3, the missing list is 2, so 9 becomes 2 and the squad is 1-2-3 again.
void StoreController::OnRefreshUnlockedPlayersForOneMatch(Store::RefreshUnlockedPlayersForOneMatch&) {
    const std::vector<std::string> base = SplitIds(SaveManager::GetString(ORIGINAL_CUSTOM_TEAM, ""));
    const std::vector<std::string> unlocked = SplitIds(SaveManager::GetString(PLAYERUNLOCK_ON_VIDEO, ""));
    FetchCustomTeam();
    std::vector<std::string> missing;
    for (const std::string& id : base) {
        if (!Contains(customactivePlayersInMyTeam, id)) {
            missing.push_back(id);
        }
    }
    for (std::string& id : customactivePlayersInMyTeam) {
        // A newcomer who is not on the lent list is a regular change to the squad and stays. Each
        // original is handed out once, in its saved order.
        if (!Contains(base, id) && Contains(unlocked, id) && !missing.empty()) {
            engine::Debug::LogDebug("SWAPPING: " + id + " AND " + missing.front());
            id = missing.front();
            missing.erase(missing.begin());
        }
    }
    bool lentStay = false;
    for (const std::string& id : customactivePlayersInMyTeam) {
        // Lent players can outnumber the missing originals: original 1-2 with squad 1-2-9 leaves
        // nobody to swap in for 9.
        lentStay = lentStay || (!Contains(base, id) && Contains(unlocked, id));
    }
    const std::string key = "teamSquadCust" + std::to_string(CustomTeamIndex);
    const bool stored = SaveManager::SetString(key, JoinIds(customactivePlayersInMyTeam));
    // Sent after the squad is written, so a listener that reads the key gets the new ids.
    Utils::EventAsync(GameEvents::Data::TeamInfo::RefreshTeamPlayerIDs(CustomTeamIndex));
    // The list names the players still to hand back: it is emptied only once the squad is its own.
    if (!stored || lentStay) {
        engine::Debug::LogError(
            "StoreController: the squad was not restored; the one-match players stay listed");
        return;
    }
    SaveManager::SetString(PLAYERUNLOCK_ON_VIDEO, "");
}

}  // namespace ControlLayer
