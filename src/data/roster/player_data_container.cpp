/*
 * Keeps the players in memory, laying saved edits over the built-in roster, and serves lookups and
 * bus requests from there. Both read paths end in LoadData, which fills a map for lookup by id and
 * a separate list that preserves roster order. The two change together, so each id in the list has
 * a map entry. Accepted edits go to memory and to the save store.
 */
#include "data/roster/player_data_container.h"

#include "engine/log/debug.h"

namespace Cricket::DataLayer {

namespace PI = GameEvents::Data::PlayerInfo;

void PlayerDataContainer::ReadAssetBundle(const DataBundle& bundle) {
    std::optional<GameContent> content = ReadGameContentBundle(bundle, "PlayerDataManager");
    if (!content) {
        MarkLoadFailed();
        return;
    }
    LoadData(&*content);
}

void PlayerDataContainer::ReadLocal() {
    GameContent content;
    // LoadLocalContent has already logged and marked the failure, and players loaded earlier stay
    // in place.
    if (!LoadLocalContent("GameData/GameContent", content)) {
        return;
    }
    LoadData(&content);
}

void PlayerDataContainer::LoadData(const GameContent* content) {
    players.clear();
    order.clear();
    if (content == nullptr || !content->PlayerInfo) {
        engine::Debug::LogError("PlayerDataManager - no players in the game content !!");
        MarkLoadFailed();
        return;
    }
    for (const PlayerData& builtIn : *content->PlayerInfo) {
        PlayerData player = builtIn;
        std::string key = SaveKey(builtIn.ID);
        // A saved record replaces the built-in one only if it carries the same id. If
        // "PlayerTeamData12" held player 15, entry 12 would otherwise describe someone else.
        if (ReadSavedRecord(key, "PlayerDataManager", player) && player.ID != builtIn.ID) {
            engine::Debug::LogError("PlayerDataManager - saved data under " + key + " holds player " +
                                    std::to_string(player.ID) + ", keeping the built-in record");
            player = builtIn;
        }
        // For a repeated id the first record stays, and order is left alone so that the player is
        // not listed twice.
        if (players.emplace(builtIn.ID, std::move(player)).second) {
            order.push_back(builtIn.ID);
        }
    }
}

void PlayerDataContainer::RegisterListners() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&PlayerDataContainer::OnGetAllPlayersData, &PlayerDataContainer::OnEditPlayerData>(
                this);
}

void PlayerDataContainer::DeRegisterListners() {
    subscriptions.Reset();
}

// The pointer leads into the map: an edit changes the record behind it in place, but a new
// LoadData clears the map and ends its validity.
const PlayerData* PlayerDataContainer::GetPlayerData(int id) const {
    auto it = players.find(id);
    return it == players.end() ? nullptr : &it->second;
}

std::vector<const PlayerData*> PlayerDataContainer::GetPlayerData(const std::vector<int>& ids) const {
    std::vector<const PlayerData*> out;
    out.reserve(ids.size());
    for (int id : ids) {
        out.push_back(GetPlayerData(id));
    }
    return out;
}

std::vector<int> PlayerDataContainer::GetAllPlayersByType(GameConsts::PlayerType type) const {
    std::vector<int> out;
    for (int id : order) {
        if (players.at(id).Type == type) {
            out.push_back(id);
        }
    }
    return out;
}

std::vector<const PlayerData*> PlayerDataContainer::GetAllPlayersData() const {
    std::vector<const PlayerData*> out;
    out.reserve(order.size());
    for (int id : order) {
        out.push_back(&players.at(id));
    }
    return out;
}

std::string PlayerDataContainer::GetPlayerName(int id) const {
    const PlayerData* player = GetPlayerData(id);
    return player == nullptr ? "Player Name Not Found" : player->PlayerName;
}

void PlayerDataContainer::OnGetAllPlayersData(PI::GetAllPlayersData& e) {
    if (e.callBack) {
        e.callBack(GetAllPlayersData());
    }
}

void PlayerDataContainer::OnEditPlayerData(PI::EditPlayerData& e) {
    auto it = players.find(e.playerData.ID);
    if (it == players.end()) {
        engine::Debug::LogDebug("Player ID not found");
        return;
    }
    std::string error;
    // Checked before anything changes, so a rejected edit leaves both memory and the saved copy as
    // they were.
    if (!e.playerData.Validate(error)) {
        engine::Debug::LogError("PlayerDataManager - edited player " + std::to_string(e.playerData.ID) +
                                " not saved : " + error);
        return;
    }
    it->second = e.playerData;
    SaveRecord(SaveKey(e.playerData.ID), e.playerData);
}

}  // namespace Cricket::DataLayer
