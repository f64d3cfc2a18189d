#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "data/roster/game_content.h"
#include "data/roster/i_data_container.h"
#include "foundation/bus/event_manager.h"

namespace Cricket::DataLayer {

// Every player by id, in roster order; a player the user edited is the saved copy, kept under
// "PlayerTeamData" + id.
class PlayerDataContainer : public IDataContainer {
    DATA_CONTAINER(PlayerDataContainer)
public:
    using IDataContainer::IDataContainer;

    std::string AssetBundleKey() const override { return "GameContent"; }
    void ReadAssetBundle(const DataBundle& bundle) override;
    void ReadLocal() override;
    void RegisterListners() override;
    void DeRegisterListners() override;

    void LoadData(const GameContent* content);

    const PlayerData* GetPlayerData(int id) const;
    // One entry per id, in order; null for an unknown id.
    std::vector<const PlayerData*> GetPlayerData(const std::vector<int>& ids) const;
    std::vector<int> GetAllPlayersByType(GameConsts::PlayerType type) const;
    std::vector<const PlayerData*> GetAllPlayersData() const;
    std::string GetPlayerName(int id) const;

    static std::string SaveKey(int id) { return "PlayerTeamData" + std::to_string(id); }

private:
    void OnGetAllPlayersData(GameEvents::Data::PlayerInfo::GetAllPlayersData& e);
    void OnEditPlayerData(GameEvents::Data::PlayerInfo::EditPlayerData& e);

    std::map<int, PlayerData> players;
    std::vector<int> order;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Cricket::DataLayer
