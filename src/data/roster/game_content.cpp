/*
 * Checks a roster for bad or repeated records and reads one from a content bundle. Validation
 * stops at the first problem and names its position in the list, while bundle reading logs the
 * reason and returns nothing when no roster can be had.
 */
#include "data/roster/game_content.h"

#include <set>

#include "data/records/record_io.h"
#include "data/roster/data_content.h"
#include "engine/log/debug.h"

namespace Cricket::DataLayer {

bool GameContent::Validate(std::string& error) const {
    // An absent list passes here; PlayerDataContainer::LoadData is where missing players count as
    // a failure.
    if (PlayerInfo) {
        std::set<int> ids;
        for (size_t i = 0; i < PlayerInfo->size(); ++i) {
            const PlayerData& p = (*PlayerInfo)[i];
            std::string why;
            if (!p.Validate(why)) {
                error = "PlayerInfo[" + std::to_string(i) + "]: " + why;
                return false;
            }
            // insert reports false when the id is already in the set. Ids 4, 7, 4 fail at the
            // third record with "PlayerInfo[2]: player id 4 is used twice".
            if (!ids.insert(p.ID).second) {
                error = "PlayerInfo[" + std::to_string(i) + "]: player id " + std::to_string(p.ID) +
                        " is used twice";
                return false;
            }
        }
    }
    if (TeamInfo) {
        // Team indexes get their own set, so a team may share a number with a player.
        std::set<int> indexes;
        for (size_t i = 0; i < TeamInfo->size(); ++i) {
            const TeamData& t = (*TeamInfo)[i];
            std::string why;
            if (!t.Validate(why)) {
                error = "TeamInfo[" + std::to_string(i) + "]: " + why;
                return false;
            }
            if (!indexes.insert(t.TeamIndex).second) {
                error = "TeamInfo[" + std::to_string(i) + "]: team index " + std::to_string(t.TeamIndex) +
                        " is used twice";
                return false;
            }
        }
    }
    return true;
}

}  // namespace Cricket::DataLayer

namespace Cricket::DataLayer {

std::optional<GameContent> ReadGameContentBundle(const DataBundle& bundle, std::string_view owner) {
    std::vector<std::string> assets = bundle.LoadAllAssets("GameContent");
    if (assets.empty()) {
        engine::Debug::LogDebug(std::string(owner) +
                                " - Typeof 'GameContent' is not found in asset bundle !!");
        return std::nullopt;
    }
    // Extra copies are logged but do not fail the read; the order of the bundle decides which one
    // counts.
    if (assets.size() > 1) {
        engine::Debug::LogError(
            std::string(owner) +
            " - Typeof 'GameContent' is having multiple copies in asset bundle !! Loading "
            "with first copy");
    }
    GameContent content;
    std::string error;
    if (!ParseRecord(assets.front(), content, error)) {
        engine::Debug::LogError(std::string(owner) + " - GameContent of the bundle is not valid : " + error);
        return std::nullopt;
    }
    return content;
}

}  // namespace Cricket::DataLayer
