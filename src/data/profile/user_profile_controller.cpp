/*
 * Turns game events into calls on one player profile and one energy manager, and answers the
 * askers through the callbacks their events carry. RegisterEvents connects the handlers; the
 * profile itself is built by the profile init event, and the energy manager as soon as both the
 * profile and an energy key are known, in whichever order the two init events arrive. Until the
 * profile exists, handlers generally return without answering, but a purchase or a change of the
 * Coins statistic is still answered with false. Coins are not changed through the statistics here:
 * rewards, purchases and balance queries go to the coin ledger. Equipped items live as plain
 * fields of the profile manager, and scene loads reload them when reset flags were raised earlier.
 */
#include "data/profile/user_profile_controller.h"

#include <algorithm>

#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"

namespace ControlLayer {

using namespace GameEvents;
using Cricket::DataLayer::StoreCategoryType;

// An empty `given` leaves the tuning open until the first profile init event fills it from the
// globals; a given one is used as it is.
UserProfileController::UserProfileController(std::optional<Tuning> given) : tuning(std::move(given)) {}

void UserProfileController::RegisterEvents() {
    // Each handler's parameter type selects the event it receives, so a new handler stays silent
    // until it is listed here. The returned subscriptions are bound to `this` and must be kept for
    // as long as events should arrive.
    subscriptions =
        EventManager::Instance()
            .Subscribe<
                &UserProfileController::OnUserProfileInitEvent,
                &UserProfileController::OnUserProfileGameModeEvent,
                &UserProfileController::OnUserProfileEvent, &UserProfileController::OnUserProfileRewardEvent,
                &UserProfileController::OnGetUserStatsEvent,
                &UserProfileController::OnGetUserStatsGameModeEvent,
                &UserProfileController::OnEnergyManagerInitEvent, &UserProfileController::OnLoadEquippedItems,
                &UserProfileController::OnGetUserEquippedBatEvent,
                &UserProfileController::OnGetUserEquippedBallEvent,
                &UserProfileController::OnGetUserEquippedThemeEvent,
                &UserProfileController::OnSetUserEquippedBatEvent,
                &UserProfileController::OnSetUserEquippedBallEvent,
                &UserProfileController::OnSetUserEquippedThemeEvent,
                &UserProfileController::OnUpdateEnergyEvent,
                &UserProfileController::OnCheckEnergyBeforeDelegateInvokeEvent,
                &UserProfileController::OnEquippedItemForOneMatchEvent,
                &UserProfileController::OnGetEquippedItemForOneMatchEvent,
                &UserProfileController::OnGetUserUnlockedItemEventByID,
                &UserProfileController::OnGetUserUnlockedItemEvent,
                &UserProfileController::OnSetUserUnlockedItemEvent,
                &UserProfileController::OnGetItemUnlockStateEvent,
                &UserProfileController::OnSetUnlockedStorePlayerEvent,
                &UserProfileController::OnPurchaseItemEvent,
                &UserProfileController::OnGetUnlockedStorePlayerEvent,
                &UserProfileController::OnGetTimeToRegen,
                &UserProfileController::OnResetEquippedItemOnNextLevelLoadEvent,
                &UserProfileController::OnLoadSceneEvent>(this);
}

void UserProfileController::UnRegisterEvents() {
    subscriptions.Reset();
}

void UserProfileController::Release() {
    // The subscriptions end before the profile goes, so no event finds the profile half torn down.
    // With profileManager null, a later init event can build a new one.
    UnRegisterEvents();
    profileManager.reset();
}

void UserProfileController::Update() {
    if (energyManager) {
        energyManager->Update();
    }
}

void UserProfileController::OnUserProfileInitEvent(UserProfileInitEvent& e) {
    // A repeated init event must not replace the live profile: its in-memory state, such as items
    // equipped for one match, would be lost.
    if (profileManager) {
        return;
    }
    // Filled once and then kept, so a second init after Release works with the same numbers.
    // Without a Globals instance the first run grants 0 coins.
    if (!tuning) {
        Tuning fromGlobals;
        const Globals* globals = Globals::Instance();
        fromGlobals.defaultCoins = globals ? globals->defaultCoins : 0;
        fromGlobals.energy = GameLogic::EnergyManager::Settings::FromGlobals();
        tuning = std::move(fromGlobals);
    }
    profileManager = std::make_unique<GameLogic::UserProfileManager>(
        e.userStatsType, e.gameModeEnumType, e.modeSpecificStatsType, tuning->defaultCoins);
    // An energyKey other than -1 means the energy init event came first and left its key waiting.
    // The manager can be made only now, because its starting value is read from the profile built
    // just above.
    if (energyKey != -1 && !energyManager) {
        CreateEnergyManager();
    }
    // The profile manager's constructor loads only the statistics texts, so the unlocked and
    // equipped items are loaded separately here.
    profileManager->LoadUserUnlockedItems();
    profileManager->LoadUserEquippedItems();
    profileManager->LoadUnlockedStorePlayer();
}

// Needs a live profileManager and a valid energyKey, since it reads the starting energy from that
// statistic without checking either. Both callers make sure of this first.
void UserProfileController::CreateEnergyManager() {
    energyManager = std::make_unique<GameLogic::EnergyManager>(profileManager->GetPlayerDataForKey(energyKey),
                                                               tuning->energy, tuning->clock);
}

void UserProfileController::OnEnergyManagerInitEvent(EnergyManagerInitEvent& e) {
    if (!profileManager) {
        // Too early to read the stored energy: the key is parked and OnUserProfileInitEvent
        // finishes the work.
        energyKey = e.energyKey;
        return;
    }
    // Once a manager exists, later init events change nothing, not even the key.
    if (!energyManager) {
        energyKey = e.energyKey;
        CreateEnergyManager();
    }
}

void UserProfileController::OnUserProfileGameModeEvent(UserProfileGameModeEvent& e) {
    if (profileManager) {
        profileManager->SetGameModeSpecificData(e.gameMode, e.keyIndex, e.value, e.replaceExistingValue);
    }
}

void UserProfileController::OnUserProfileEvent(UserProfileEvent& e) {
    // Checked before the profile is, so the refusal is logged and answered even when no profile is
    // loaded. Letting it through would give the statistic a value that differs from the ledger's
    // balance.
    if (e.keyIndex == static_cast<int>(GameConsts::UserStats::Coins)) {
        engine::Debug::LogError(
            "UserProfileController -- refused a change of the Coins statistic: coins "
            "change through the coin ledger");
        if (e.saved) {
            e.saved(false);
        }
        return;
    }
    if (profileManager) {
        const bool saved = profileManager->SetplayerData(e.keyIndex, e.value, e.replaceExistingValue);
        if (e.saved) {
            e.saved(saved);
        }
    }
}

void UserProfileController::OnUserProfileRewardEvent(UserProfileRewardEvent& e) {
    if (!profileManager) {
        return;
    }
    auto answer = [&e](GrantResult result) {
        if (e.callback) {
            e.callback(result);
        }
    };
    // The match id forms the paid mark. Without it, all nameless rewards would share the mark
    // "match:" and could not be told apart.
    if (e.matchId.empty()) {
        engine::Debug::LogError("UserProfileController -- refused a match reward that names no match");
        answer(GrantResult::NotPaid);
        return;
    }
    float coins = 0;
    int energy = 0;
    // Sums the amounts per reward type and ignores other types. Negative energy amounts count as
    // 0, so 5, -3 and 2 give 7, while coins are added as they come, so 100 and -20 give 80.
    for (const auto& [type, amount] : e.rewardData.rewardValData) {
        if (type == GameConsts::RewardType::Energy) {
            energy = std::max(energy, 0) + std::max(amount, 0);
        } else if (type == GameConsts::RewardType::SoftCurrency) {
            coins += static_cast<float>(amount);
        }
    }
    // The coins carry the match's paid mark; the energy comes with them, so it is paid once too.
    GrantResult result = GrantResult::NotPaid;
    // The callback writes to the local `result`, which is read right below, so the grant must be
    // answered before EventAsync returns. An unanswered grant leaves NotPaid. For the match id
    // "17-4" the mark is "match:17-4".
    Utils::EventAsync(
        GrantIngameCurrency(coins, "match:" + e.matchId, [&result](GrantResult r) { result = r; }));
    if (result == GrantResult::Granted && energy > 0 && energyManager) {
        energyManager->AddEnergy(energy);
    }
    answer(result);
}

void UserProfileController::OnGetUserStatsEvent(GetUserStatsEvent& e) {
    if (!profileManager || !e.Callback) {
        return;
    }
    // The values are written into the event's own pairs, and the same list is then handed to the
    // callback.
    for (auto& pair : e.KeyPairs) {
        // The coins are the ledger's balance: one number wherever they are asked for.
        if (pair.key == GameConsts::UserStats::Coins) {
            // With nobody answering, the balance reads as 0. The cast drops any fraction: 12.9
            // becomes 12.
            const float coins = EventManager::Instance().Ask(FetchCurrentIngameCurrency{}).value_or(0);
            pair.val = static_cast<int>(coins);
        } else {
            pair.val = profileManager->GetPlayerDataForKey(static_cast<int>(pair.key));
        }
    }
    e.Callback(e.KeyPairs);
}

void UserProfileController::OnGetUserStatsGameModeEvent(GetUserStatsGameModeEvent& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->GetGameModeDataForKey(e.keyIndex, e.gameMode));
    }
}

void UserProfileController::OnLoadEquippedItems(LoadEquippedItems&) {
    if (profileManager) {
        profileManager->LoadUserEquippedItems();
    }
}

void UserProfileController::OnGetUserEquippedBatEvent(GetUserEquippedBatEvent& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->EquippedBatID);
    }
}

void UserProfileController::OnGetUserEquippedBallEvent(GetUserEquippedBallEvent& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->EquippedBallID);
    }
}

void UserProfileController::OnGetUserEquippedThemeEvent(GetUserEquippedThemeEvent& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->EquippedTheme);
    }
}

void UserProfileController::OnSetUserEquippedBatEvent(SetUserEquippedBatEvent& e) {
    if (profileManager) {
        const int before = profileManager->EquippedBatID;
        profileManager->EquippedBatID = e.batID;
        // An item for one match is never saved by this call; it only changes the field. Otherwise
        // a failed save puts the old id back, so memory does not claim an item the store lacks.
        if (!e.isForOneMatch && !profileManager->SaveUserEquippedItems()) {
            profileManager->EquippedBatID = before;
        }
    }
}

void UserProfileController::OnSetUserEquippedBallEvent(SetUserEquippedBallEvent& e) {
    if (profileManager) {
        const int before = profileManager->EquippedBallID;
        profileManager->EquippedBallID = e.ballID;
        if (!e.isForOneMatch && !profileManager->SaveUserEquippedItems()) {
            profileManager->EquippedBallID = before;
        }
    }
}

void UserProfileController::OnSetUserEquippedThemeEvent(SetUserEquippedThemeEvent& e) {
    if (profileManager) {
        const int before = profileManager->EquippedTheme;
        profileManager->EquippedTheme = e.themeID;
        // Themes have no one-match variant here, so each change is saved at once and undone when
        // the save fails.
        if (!profileManager->SaveUserEquippedItems()) {
            profileManager->EquippedTheme = before;
        }
    }
}

void UserProfileController::OnUpdateEnergyEvent(UpdateEnergyEvent& e) {
    if (!profileManager || !energyManager) {
        return;
    }
    // The sign picks the direction: 3 adds 3, -5 consumes 5. Zero takes the consuming branch with
    // an amount of 0.
    if (e.energy > 0) {
        energyManager->AddEnergy(e.energy);
    } else {
        energyManager->ConsumeEnergy(-e.energy);
    }
}

void UserProfileController::OnCheckEnergyBeforeDelegateInvokeEvent(CheckEnergyBeforeDelegateInvokeEvent& e) {
    if (!profileManager || !energyManager) {
        return;
    }
    const int required = e.requiredEnergy();
    // The order matters: a negative requirement or too little energy stops before ConsumeEnergy is
    // reached. With 3 left and 5 required, nothing is spent and `consumed` is false.
    const bool consumed = required >= 0 && energyManager->RemainingEnergy() >= required &&
                          energyManager->ConsumeEnergy(required);
    // The action runs in both cases and learns from `consumed` whether the energy was paid, so it
    // must check the flag itself.
    if (e.actionToInvoke()) {
        e.actionToInvoke()(consumed);
    }
}

void UserProfileController::OnEquippedItemForOneMatchEvent(EquippedItemForOneMatchEvent& e) {
    if (!profileManager) {
        return;
    }
    // These choices are held in memory only and nothing is saved here. Other categories are
    // ignored.
    switch (e.categoryType) {
        case StoreCategoryType::StorePlayer:
            profileManager->EquippedPlayer = e.itemID;
            break;
        case StoreCategoryType::StoreStadium:
            profileManager->EquippedStadium = e.itemID;
            break;
        case StoreCategoryType::StoreOver:
            profileManager->EquippedOver = e.itemID;
            break;
        default:
            break;
    }
}

void UserProfileController::OnGetEquippedItemForOneMatchEvent(GetEquippedItemForOneMatchEvent& e) {
    if (!profileManager || !e.itemID) {
        return;
    }
    switch (e.categoryType) {
        case StoreCategoryType::StorePlayer:
            e.itemID(profileManager->EquippedPlayer);
            break;
        case StoreCategoryType::StoreStadium:
            e.itemID(profileManager->EquippedStadium);
            break;
        case StoreCategoryType::StoreOver:
            e.itemID(profileManager->EquippedOver);
            break;
        // For other categories the callback is not called, so the asker gets no answer rather than
        // a default id.
        default:
            break;
    }
}

void UserProfileController::OnGetUserUnlockedItemEventByID(GetUserUnlockedItemEventByID& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->IsItemUnlocked(e.ID));
    }
}

void UserProfileController::OnGetUserUnlockedItemEvent(GetUserUnlockedItemEvent& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->GetUserUnlockedItemList());
    }
}

void UserProfileController::OnSetUserUnlockedItemEvent(SetUserUnlockedItemEvent& e) {
    if (profileManager) {
        profileManager->UnlockItem(e.itemID);
    }
}

void UserProfileController::OnGetItemUnlockStateEvent(GetItemUnlockStateEvent& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->IsItemUnlocked(e.itemID));
    }
}

void UserProfileController::OnSetUnlockedStorePlayerEvent(SetUnlockedStorePlayerEvent& e) {
    if (profileManager) {
        profileManager->UnlockStorePlayer(e.itemID);
    }
}

void UserProfileController::OnPurchaseItemEvent(PurchaseItemEvent& e) {
    // A missing profile counts as a failed purchase, so the buyer still gets an answer. Any kind
    // other than StorePlayer is bought as an ordinary item.
    const bool bought = profileManager != nullptr && (e.kind == PurchaseItemEvent::Kind::StorePlayer
                                                          ? profileManager->BuyStorePlayer(e.itemID, e.price)
                                                          : profileManager->BuyItem(e.itemID, e.price));
    if (e.callback) {
        e.callback(bought);
    }
}

void UserProfileController::OnGetUnlockedStorePlayerEvent(GetUnlockedStorePlayerEvent& e) {
    if (profileManager && e.callback) {
        e.callback(profileManager->GetUnlockedStorePlayerList());
    }
}

void UserProfileController::OnGetTimeToRegen(Energy::GetTimeToRegen& e) {
    if (profileManager && energyManager && e.callback()) {
        e.callback()(static_cast<float>(energyManager->RemainingEnergy()), energyManager->GetTimeToRegen());
    }
}

void UserProfileController::OnResetEquippedItemOnNextLevelLoadEvent(
    ResetEquippedItemOnNextLevelLoadEvent& e) {
    if (!profileManager) {
        return;
    }
    // Only marks the reloads; OnLoadSceneEvent performs them. Sending `reset` as false cancels
    // marks not yet used.
    profileManager->ResetEquippedBatOnLevelLoad = e.reset;
    profileManager->ResetEquippedBallOnLevelLoad = e.reset;
    profileManager->ResetEquippedThemeOnLevelLoad = e.reset;
    profileManager->ResetEquippedplayerOnLevelLoad = e.reset;
    profileManager->ResetEquippedStadiumOnLevelLoad = e.reset;
    profileManager->ResetEquippedOverOnLevelLoad = e.reset;
}

void UserProfileController::OnLoadSceneEvent(LoadSceneEvent&) {
    if (!profileManager) {
        return;
    }
    GameLogic::UserProfileManager& p = *profileManager;
    // Each flag works once: it is cleared along with its reload, so the next scene load leaves the
    // equipped items alone unless a new reset event arrives.
    for (bool* flag :
         {&p.ResetEquippedBatOnLevelLoad, &p.ResetEquippedBallOnLevelLoad, &p.ResetEquippedThemeOnLevelLoad,
          &p.ResetEquippedStadiumOnLevelLoad, &p.ResetEquippedOverOnLevelLoad}) {
        if (*flag) {
            *flag = false;
            p.LoadUserEquippedItems();
        }
    }
    // Kept out of the loop because this flag reloads the unlocked store players, not the equipped
    // items.
    if (p.ResetEquippedplayerOnLevelLoad) {
        p.ResetEquippedplayerOnLevelLoad = false;
        p.LoadUnlockedStorePlayer();
    }
}

}  // namespace ControlLayer
