/*
 * Turns team records into usable squads, jersey colours and competition groups. A team's squad
 * starts from the text in its record and is then replaced by the user's saved order if one exists
 * and parses; both texts go through ParseSquadText. InitPropertites runs these steps in that order
 * and has to be called before playersList() reflects the record. Separately,
 * TeamModeTypeDataManager indexes a list of records once and answers group questions from that
 * index.
 */
#include "data/records/team_data.h"

#include <charconv>

#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"

namespace Cricket::DataLayer {

using GameConsts::TeamType;

// All or nothing: one bad piece discards the whole list. Since "-" is the separator, a negative id
// can't be written: "-5" begins with an empty piece and fails, as do "1--2" and "1-". Spaces and a
// leading "+" are refused too.
std::optional<std::vector<int>> ParseSquadText(std::string_view text, std::string* error) {
    std::vector<int> ids;
    // Without this return the loop would meet one empty piece and report an error for an empty
    // squad.
    if (text.empty()) {
        return ids;
    }
    size_t start = 0;
    while (true) {
        // For "12-7" the first pass finds the dash at 2 and takes "12"; the next starts at 3,
        // finds no dash and takes the rest, "7".
        size_t end = text.find('-', start);
        std::string_view piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int value = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops quietly at the first character it can't use, so "7x" would read as 7;
        // comparing `ptr` with the end refuses it. A number too large for int is caught through
        // `ec`.
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) {
            if (error) {
                *error = "Input string was not in a correct format: '" + std::string(piece) + "'";
            }
            return std::nullopt;
        }
        ids.push_back(value);
        if (end == std::string_view::npos) {
            break;
        }
        // After a trailing dash this equals the text's length, which find and substr accept; the
        // piece is then empty and is refused above.
        start = end + 1;
    }
    return ids;
}

// The inverse of ParseSquadText for ids of zero and up; an empty list gives the empty text.
std::string SquadText(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) {
            text += '-';
        }
        text += std::to_string(ids[i]);
    }
    return text;
}

void TeamData::InitPropertites() {
    // Counts pieces as dashes plus one, so "1-2-3" gives 3. Ten or fewer is only logged, and the
    // squad is still built.
    size_t pieces = PlayerIDs.empty() ? 0 : 1;
    for (char c : PlayerIDs) {
        pieces += c == '-' ? 1 : 0;
    }
    if (pieces <= 10) {
        engine::Debug::LogDebug("In-correct number of players configured for country :" + TeamName +
                                " Please check in TeamProperties JSON file. Only 11 IDs should be there....");
    }
    // Content is checked when it is read, so the squad text parses here.
    playersList_ = ParseSquadText(PlayerIDs).value_or(std::vector<int>{});
    // Has to come after the assignment above: the saved order replaces the whole list, and the
    // reverse order would overwrite it with the built-in squad.
    LoadUserSavedPlayerIDs();
}

void TeamData::LoadUserSavedPlayerIDs() {
    // Team 4 reads "teamSquadCust4". Changing the prefix or a team's index detaches the orders
    // users have already saved.
    std::string key = "teamSquadCust" + std::to_string(TeamIndex);
    // The save controller is created after the data layer, so at start-up nobody answers the save
    // request yet: the squad is then read from the store directly, as the request would have.
    if (!EventManager::Instance().HasListeners<GameEvents::PlayerPrefs::SaveManagerEventString>()) {
        callBackCustomOrder(SaveManager::GetString(key, ""));
        return;
    }
    // The callback holds a bare `this`, so the record must stay alive at the same address until
    // the callback has run.
    Utils::EventAsync(GameEvents::PlayerPrefs::SaveManagerEventString(
        [this](std::string text) { callBackCustomOrder(text); }, key, ""));
}

void TeamData::callBackCustomOrder(const std::string& text) {
    // Empty is the default given with both reads, so it means nothing was saved and the current
    // squad stays.
    if (text.empty()) {
        return;
    }
    std::string error;
    std::optional<std::vector<int>> ids = ParseSquadText(text, &error);
    if (!ids) {
        engine::Debug::LogDebug("TeamData - Exception in converting user saved list to int. Exception : " +
                                error);
        // A saved text that doesn't parse leaves the squad as it was. The list is replaced only
        // once the whole text has been read.
        return;
    }
    playersList_ = std::move(*ids);
}

// Returns a pointer into this record, so the caller can set the flag as well as read it, for as
// long as the record lives.
bool* TeamData::MembershipFlag(TeamType type) {
    switch (type) {
        case TeamType::International:
            return &International;
        case TeamType::AsiaCup:
            return &AsiaCup;
        case TeamType::ZIZ:
            return &ZIZ;
        case TeamType::BigBash:
            return &BigBash;
        case TeamType::StarEleven:
            return &StarEleven;
        // These two have no stored flag. They are listed instead of using a default, so a compiler
        // can warn when a new group is not handled.
        case TeamType::None:
        case TeamType::All:
            break;
    }
    return nullptr;
}

// Looks at PlayerIDs alone. An empty text passes, because it parses to an empty list.
bool TeamData::Validate(std::string& error) const {
    std::string why;
    if (!ParseSquadText(PlayerIDs, &why)) {
        error = "team " + std::to_string(TeamIndex) + " PlayerIDs: " + why;
        return false;
    }
    return true;
}

// False only for a null team, with `jersey` untouched. True doesn't mean the colours parsed, and
// the two texture paths are left for the caller to fill.
bool TeamJerseyData::FillTeamJerseyData(const TeamData* team, TeamJerseyData& jersey) {
    if (team == nullptr) {
        return false;
    }
    jersey.teamIndex = team->TeamIndex;
    jersey.teamName = team->TeamName;
    auto fill = [](const std::string& text, engine::Color& color) {
        engine::Color parsed;
        // The "#" is added here, so the record's colour text is expected without it. Parsing into
        // a local keeps a failed parse from disturbing the jersey's colour.
        if (engine::ColorUtility::TryParseHtmlString("#" + text, parsed)) {
            color = parsed;
        }
    };
    fill(team->JerseyMat, jersey.jerseyMat);
    fill(team->PadsColor, jersey.padsColor);
    fill(team->PantColor, jersey.pantColor);
    fill(team->PatternColor, jersey.patternColor);
    return true;
}

const std::vector<TeamType>& TeamTypesInGroupOrder() {
    static const std::vector<TeamType> order{TeamType::All, TeamType::International, TeamType::AsiaCup,
                                             TeamType::ZIZ, TeamType::BigBash,       TeamType::StarEleven,
                                             TeamType::None};
    return order;
}

// Without a list `teams` stays unset and every lookup finds nothing. The map sorts by index, so
// `order` separately keeps the sequence of the incoming list.
TeamModeTypeDataManager::TeamModeTypeDataManager(std::optional<std::vector<TeamModeTypeData>> list) {
    if (!list) {
        return;
    }
    teams.emplace();
    for (auto& record : *list) {
        // The first record of an index wins. Indexes 5, 2, 5 give the order 5, 2; pushing the
        // repeat as well would list team 5 twice in its groups.
        if (teams->emplace(record.TeamIndex, record).second) {
            order.push_back(record.TeamIndex);
        }
    }
}

// The pointer refers into the manager's own map and must not outlive the manager.
const TeamModeTypeData* TeamModeTypeDataManager::Find(int teamIndex) const {
    if (!teams) {
        return nullptr;
    }
    auto it = teams->find(teamIndex);
    return it == teams->end() ? nullptr : &it->second;
}

// A group gets a key only with its first member, so look groups up with find and treat a missing
// key as empty. A record with only AsiaCup set appears under All and AsiaCup. Teams within a group
// keep the order of the incoming list.
TeamTypeDict TeamModeTypeDataManager::GetTeamTypeDict() const {
    TeamTypeDict dict;
    for (int index : order) {
        // Can't fail: `order` holds only indexes that were inserted into the map, and it is empty
        // when `teams` is unset.
        const TeamModeTypeData& r = teams->at(index);
        for (TeamType type : TeamTypesInGroupOrder()) {
            bool member = false;
            switch (type) {
                case TeamType::All:
                    member = true;
                    break;
                case TeamType::International:
                    member = r.International;
                    break;
                case TeamType::AsiaCup:
                    member = r.AsiaCup;
                    break;
                case TeamType::ZIZ:
                    member = r.ZIZ;
                    break;
                case TeamType::BigBash:
                    member = r.BigBash;
                    break;
                case TeamType::StarEleven:
                    member = r.StarEleven;
                    break;
                case TeamType::None:
                    break;
            }
            if (member) {
                dict[type].push_back(index);
            }
        }
    }
    return dict;
}

// An unknown team gives false, the same as a known team outside the group. The four lookups below
// work the same way.
bool TeamModeTypeDataManager::IsInternational(int teamIndex) const {
    const TeamModeTypeData* r = Find(teamIndex);
    return r != nullptr && r->International;
}
bool TeamModeTypeDataManager::IsAisaCup(int teamIndex) const {
    const TeamModeTypeData* r = Find(teamIndex);
    return r != nullptr && r->AsiaCup;
}
bool TeamModeTypeDataManager::IsZIZ(int teamIndex) const {
    const TeamModeTypeData* r = Find(teamIndex);
    return r != nullptr && r->ZIZ;
}
bool TeamModeTypeDataManager::IsBigBash(int teamIndex) const {
    const TeamModeTypeData* r = Find(teamIndex);
    return r != nullptr && r->BigBash;
}
bool TeamModeTypeDataManager::IsStarEleven(int teamIndex) const {
    const TeamModeTypeData* r = Find(teamIndex);
    return r != nullptr && r->StarEleven;
}

}  // namespace Cricket::DataLayer
