#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "data/records/team_data.h"

namespace Cricket::DataLayer {

// The built-in roster: every player, team and umpire of the game.
struct GameContent {
    std::optional<std::vector<PlayerData>> PlayerInfo;
    std::optional<std::vector<TeamData>> TeamInfo;
    std::optional<std::vector<UmpireData>> UmpireInfo;

    // Every record valid, player ids and team indexes unique.
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("PlayerInfo", PlayerInfo);
        v("TeamInfo", TeamInfo);
        v("UmpireInfo", UmpireInfo);
    }
};

}  // namespace Cricket::DataLayer

namespace Cricket::DataLayer {

class DataBundle;

// The GameContent asset of a bundle, as the team and player containers read it: the first copy
// (an error is logged when there are several), nullopt (logged) when the bundle has none or it
// does not parse. `owner` prefixes the log lines ("PlayerDataManager").
std::optional<GameContent> ReadGameContentBundle(const DataBundle& bundle, std::string_view owner);

}  // namespace Cricket::DataLayer
