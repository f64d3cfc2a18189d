/*
 * Declares the controller that owns the profile manager and the energy manager and connects them
 * to the event bus. Initialize only calls RegisterEvents; from there requests come in as events,
 * with one private handler per event type. Both managers sit in unique_ptr members and are lent
 * out as raw pointers through the two accessors. The optional tuning given at construction is kept
 * as a member.
 */
#pragma once

#include <memory>
#include <optional>

#include "data/economy/energy_manager.h"
#include "data/profile/user_profile.h"
#include "data/records/profile_events.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"

namespace ControlLayer {

// The application controller of the user profile: answers the profile, item and energy requests
// and ticks the one energy manager of the run.
class UserProfileController : public IController {
public:
    // The tuning the profile is made with: the global tuning unless given.
    struct Tuning {
        // Leaving out the whole Tuning and leaving out this field are different cases: a Tuning
        // built with only its energy set still carries 0 here.
        int defaultCoins = 0;
        GameLogic::EnergyManager::Settings energy;
        // GameClock() is evaluated for each Tuning made without a clock of its own, so a caller
        // can supply another time source by setting this field.
        GameLogic::EnergyManager::Clock clock = GameLogic::EnergyManager::GameClock();
    };

    // Explicit, so a bare Tuning does not turn into a controller by accident.
    explicit UserProfileController(std::optional<Tuning> tuning = std::nullopt);

    void Initialize() override { RegisterEvents(); }
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // The controller keeps ownership: callers must not delete the pointer or hold it longer than
    // the manager lives. It is null while profileManager is empty.
    GameLogic::UserProfileManager* ProfileManager() { return profileManager.get(); }
    GameLogic::EnergyManager* Energy() { return energyManager.get(); }

private:
    void CreateEnergyManager();

    void OnUserProfileInitEvent(GameEvents::UserProfileInitEvent& e);
    void OnUserProfileGameModeEvent(GameEvents::UserProfileGameModeEvent& e);
    void OnUserProfileEvent(GameEvents::UserProfileEvent& e);
    void OnUserProfileRewardEvent(GameEvents::UserProfileRewardEvent& e);
    void OnGetUserStatsEvent(GameEvents::GetUserStatsEvent& e);
    void OnGetUserStatsGameModeEvent(GameEvents::GetUserStatsGameModeEvent& e);
    void OnEnergyManagerInitEvent(GameEvents::EnergyManagerInitEvent& e);
    void OnLoadEquippedItems(GameEvents::LoadEquippedItems& e);
    void OnGetUserEquippedBatEvent(GameEvents::GetUserEquippedBatEvent& e);
    void OnGetUserEquippedBallEvent(GameEvents::GetUserEquippedBallEvent& e);
    void OnGetUserEquippedThemeEvent(GameEvents::GetUserEquippedThemeEvent& e);
    void OnSetUserEquippedBatEvent(GameEvents::SetUserEquippedBatEvent& e);
    void OnSetUserEquippedBallEvent(GameEvents::SetUserEquippedBallEvent& e);
    void OnSetUserEquippedThemeEvent(GameEvents::SetUserEquippedThemeEvent& e);
    void OnUpdateEnergyEvent(GameEvents::UpdateEnergyEvent& e);
    void OnCheckEnergyBeforeDelegateInvokeEvent(GameEvents::CheckEnergyBeforeDelegateInvokeEvent& e);
    void OnEquippedItemForOneMatchEvent(GameEvents::EquippedItemForOneMatchEvent& e);
    void OnGetEquippedItemForOneMatchEvent(GameEvents::GetEquippedItemForOneMatchEvent& e);
    void OnGetUserUnlockedItemEventByID(GameEvents::GetUserUnlockedItemEventByID& e);
    void OnGetUserUnlockedItemEvent(GameEvents::GetUserUnlockedItemEvent& e);
    void OnSetUserUnlockedItemEvent(GameEvents::SetUserUnlockedItemEvent& e);
    void OnGetItemUnlockStateEvent(GameEvents::GetItemUnlockStateEvent& e);
    void OnSetUnlockedStorePlayerEvent(GameEvents::SetUnlockedStorePlayerEvent& e);
    void OnPurchaseItemEvent(GameEvents::PurchaseItemEvent& e);
    void OnGetUnlockedStorePlayerEvent(GameEvents::GetUnlockedStorePlayerEvent& e);
    void OnGetTimeToRegen(GameEvents::Energy::GetTimeToRegen& e);
    void OnResetEquippedItemOnNextLevelLoadEvent(GameEvents::ResetEquippedItemOnNextLevelLoadEvent& e);
    void OnLoadSceneEvent(GameEvents::LoadSceneEvent& e);

    // The starting -1 keeps the initial state distinct from a key of 0.
    int energyKey = -1;
    std::unique_ptr<GameLogic::UserProfileManager> profileManager;
    std::unique_ptr<GameLogic::EnergyManager> energyManager;
    std::optional<Tuning> tuning;
    // Declared last and therefore destroyed first, while both managers still exist. Moving it
    // above them would reverse that order.
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
