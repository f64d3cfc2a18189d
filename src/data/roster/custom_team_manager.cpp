/*
 * Builds the list of store players for the custom team by joining the store catalogue, the roster,
 * the user's experience and the unlocked items. Construction asks for the team's index, and the
 * answer triggers the build; later queries filter the stored list by country.
 */
#include "data/roster/custom_team_manager.h"

#include <algorithm>

#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "data/records/store_events.h"
#include "foundation/bus/utils.h"

namespace GameLogic {

using namespace Cricket::DataLayer;

CustomTeamManager::CustomTeamManager() {
    Utils::EventAsync(
        GameEvents::Data::TeamInfo::GetTeamIndexByName(teamName, [this](int index) { BuildPool(index); }));
}

void CustomTeamManager::BuildPool(int index) {
    teamIndex = index;
    int experience = 0;
    // The answers land in locals captured by reference and are used right below, so this relies on
    // the callbacks running before EventAsync returns.
    Utils::EventAsync(GameEvents::GetUserStatsEvent(
        [&](GameEvents::GetUserStatsEvent::Pairs& pairs) {
            experience = pairs.empty() ? 0 : pairs.front().val;
        },
        {GameConsts::UserStats::Experience}));
    // Integer division makes level 1 cover 0 to 499 points; 1250 points give 1250 / 500 + 1 = 3.
    // Negative experience counts as 0.
    const int level = std::max(experience, 0) / ExperiencePerLevel + 1;

    std::vector<StorePlayer> storePlayers;
    Utils::EventAsync(GameEvents::Store::GetStoreSubCategoryPlayers(
        [&](const std::vector<StorePlayer>& players) { storePlayers = players; }));
    std::vector<const PlayerData*> allPlayers;
    Utils::EventAsync(GameEvents::Data::PlayerInfo::GetAllPlayersData(
        [&](const GameEvents::Data::PlayerInfo::PlayerList& players) { allPlayers = players; }));
    std::vector<int> unlocked;
    Utils::EventAsync(
        GameEvents::GetUnlockedStorePlayerEvent([&](const std::vector<int>& ids) { unlocked = ids; }));

    pool.clear();
    for (const StorePlayer& item : storePlayers) {
        PlayerStat stat;
        stat.playerId = std::to_string(item.PlayerId);
        stat.playerStoreData = item;
        for (const PlayerData* player : allPlayers) {
            if (player != nullptr && player->ID == item.PlayerId) {
                stat.playerData = *player;
                stat.hasPlayerData = true;
            }
        }
        if (level < item.LevelRequired) {
            stat.playerStatus = PlayerStatus::LOCKED;
        } else if (item.Price <= 0) {
            stat.playerStatus = PlayerStatus::FREE;
        } else {
            stat.playerStatus = PlayerStatus::READY_TO_BUY;
        }
        // Unlocks are matched by store item id, not player id, and come last so that an unlocked
        // item is FREE whatever the level and price rules said.
        if (std::find(unlocked.begin(), unlocked.end(), item.ItemID) != unlocked.end()) {
            stat.playerStatus = PlayerStatus::FREE;
        }
        pool.push_back(std::move(stat));
    }
}

std::vector<PlayerStat> CustomTeamManager::GetAvailableCustomTeamPlayers(int index) const {
    if (index == 0) {
        return pool;
    }
    std::vector<PlayerStat> out;
    for (const PlayerStat& stat : pool) {
        // Without a roster record there is no country to compare, so such a player appears only in
        // the unfiltered list for 0.
        if (stat.hasPlayerData && stat.playerData.Country == index) {
            out.push_back(stat);
        }
    }
    return out;
}

}  // namespace GameLogic
