#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/store_events.h"
#include "data/store/store_manager.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"

namespace ControlLayer {

// The store's scene controller: builds the catalogue copy once the data layer is ready, answers
// the store requests, and hands back custom-team players that were lent for one match.
class StoreController : public IController {
public:
    static constexpr const char* PLAYERUNLOCK_ON_VIDEO = "PLAYERUNLOCK_ON_VIDEO";
    static constexpr const char* ORIGINAL_CUSTOM_TEAM = "ORIGINAL_CUSTOM_TEAM";
    static constexpr int CustomTeamIndex = 12;

    // Builds the catalogue at once when the data layer already holds it (a screen made after the
    // data-ready announcement would otherwise wait for the next one).
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    const GameLogic::StoreManager* Manager() const { return storeManager.get(); }

private:
    void OnDataInitializationDone(GameEvents::DataInitializationDoneEvent& e);
    void OnGetStoreCategories(GameEvents::Store::GetStoreCategories& e);
    void OnGetStoreSubCategoryPlayers(GameEvents::Store::GetStoreSubCategoryPlayers& e);
    void OnGetStoreCategoryWithSubCategoryType(GameEvents::Store::GetStoreCategoryWithSubCategoryType& e);
    void OnGetStorePlayerItemInformation(GameEvents::Store::GetStorePlayerItemInformation& e);
    void OnGetBatInformation(GameEvents::Store::GetBatInformation& e);
    void OnGetStoreImage(GameEvents::Store::GetStoreImage& e);
    void OnGetGameComboEvent(GameEvents::Store::GetGameComboEvent& e);
    void OnCheckStoreInitStatusEvent(GameEvents::Data::StoreInfo::CheckStoreInitStatusEvent& e);
    void OnUnlockPlayerForOneMatch(GameEvents::Store::UnlockPlayerForOneMatch& e);
    void OnBuyStoreItem(GameEvents::Store::BuyStoreItem& e);
    void OnRefreshUnlockedPlayersForOneMatch(GameEvents::Store::RefreshUnlockedPlayersForOneMatch& e);
    void OnSaveOriginalCustomPlayerList(GameEvents::Store::SaveOriginalCustomPlayerList& e);

    void FetchCustomTeam();

    std::unique_ptr<GameLogic::StoreManager> storeManager;
    std::vector<std::string> customactivePlayersInMyTeam;
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
