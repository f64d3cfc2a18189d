#pragma once

#include <string>
#include <vector>

#include "data/records/player_data.h"
#include "data/records/store_data.h"

namespace Cricket::DataLayer {

enum class PlayerStatus : int { FREE = 0, SELECTED = 1, READY_TO_BUY = 2, LOCKED = 3 };

// One store player offered to the custom team.
struct PlayerStat {
    std::string playerId;
    bool hasPlayerData = false;
    PlayerData playerData;
    StorePlayer playerStoreData;
    PlayerStatus playerStatus = PlayerStatus::LOCKED;
};

}  // namespace Cricket::DataLayer

namespace GameLogic {

// The pool of store players the custom team is picked from. It is filled by a chain of requests
// that starts with the custom team's index by name; while nobody answers that, the pool stays empty.
class CustomTeamManager {
public:
    // Experience points per user level.
    static constexpr int ExperiencePerLevel = 500;

    CustomTeamManager();
    CustomTeamManager(const CustomTeamManager&) = delete;
    CustomTeamManager& operator=(const CustomTeamManager&) = delete;

    // Every player of the pool for 0, else those of that country.
    std::vector<Cricket::DataLayer::PlayerStat> GetAvailableCustomTeamPlayers(int teamIndex) const;

    std::string teamName = "MyTeam";
    int teamIndex = -1;
    std::vector<Cricket::DataLayer::PlayerStat> pool;

private:
    void BuildPool(int index);
};

}  // namespace GameLogic
