/*
 * Builds the team tables from game content and answers team queries, both directly and over the
 * event bus. Either reader ends in LoadData, which copies the teams into a map by index, notes
 * their content order and sorts the indexes into groups. The getters return pointers into those
 * tables or records built on the spot, and the handlers wrap the getters and pass the result to
 * the event's callback. Player records are not kept here but fetched from the player container
 * through the controller.
 */
#include "data/roster/team_data_container.h"

#include "data/roster/player_data_container.h"
#include "engine/log/debug.h"

namespace Cricket::DataLayer {

namespace TI = GameEvents::Data::TeamInfo;
using GameConsts::TeamType;

void TeamDataContainer::ReadAssetBundle(const DataBundle& bundle) {
    std::optional<GameContent> content = ReadGameContentBundle(bundle, "TeamDataManager");
    if (!content) {
        MarkLoadFailed();
        return;
    }
    LoadData(&*content);
}

void TeamDataContainer::ReadLocal() {
    GameContent content;
    if (!LoadLocalContent("GameData/GameContent", content)) {
        return;
    }
    // The content dies when this method returns, which is fine because LoadData copies what it
    // keeps.
    LoadData(&content);
}

// Both checks come before any table is touched, so a failed reload leaves the earlier teams in
// place. A successful one destroys the old map, and with it the targets of pointers handed out by
// GetTeam and Teams.
void TeamDataContainer::LoadData(const GameContent* content) {
    if (content == nullptr) {
        engine::Debug::LogDebug("TeamDataManager - gameContent is NULL !! Can't create Teams info !!");
        MarkLoadFailed();
        return;
    }
    if (!content->TeamInfo) {
        engine::Debug::LogError("TeamDataManager - teamsData is NULL !!");
        MarkLoadFailed();
        return;
    }
    teamsDict.emplace();
    teamsTypeDict.emplace();
    order.clear();
    // Missing umpire data is tolerated and gives an empty list, unlike missing teams, which fail
    // the load.
    UmpireNames = content->UmpireInfo.value_or(std::vector<UmpireData>{});
    for (const TeamData& builtIn : *content->TeamInfo) {
        // The first team with an index wins. Skipping a repeat before the steps below keeps the
        // order list and the group lists free of duplicates.
        auto [it, added] = teamsDict->emplace(builtIn.TeamIndex, builtIn);
        if (!added) {
            continue;
        }
        order.push_back(builtIn.TeamIndex);
        // Works on the map's copy, since the content itself is const.
        it->second.InitPropertites();
        ReadTeamType(it->second);
    }
}

// Adds the team's index to each group it belongs to. LoadData must have created the group table
// first, because it is dereferenced unchecked.
void TeamDataContainer::ReadTeamType(TeamData& team) {
    for (TeamType type : TeamTypesInGroupOrder()) {
        if (type == TeamType::None) {
            continue;
        }
        bool* flag = team.MembershipFlag(type);
        // All needs no flag and takes every team; for other types a null flag pointer counts as
        // not a member. A group's entry is created by its first member, so a group without teams
        // has no entry at all.
        if (type == TeamType::All || (flag != nullptr && *flag)) {
            (*teamsTypeDict)[type].push_back(team.TeamIndex);
        }
    }
}

void TeamDataContainer::RegisterListners() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&TeamDataContainer::OnGetTeamName, &TeamDataContainer::OnGetTeamShortName,
                       &TeamDataContainer::OnGetFlagData, &TeamDataContainer::OnGetTeamIndexesOfTeamType,
                       &TeamDataContainer::OnGetFlagsOfTeamType, &TeamDataContainer::OnGetTeamPlayerIDs,
                       &TeamDataContainer::OnGetTeamPlayersData, &TeamDataContainer::OnGetTeamJerseyData,
                       &TeamDataContainer::OnGetTeamCaptainID, &TeamDataContainer::OnRefreshTeamPlayerIDs,
                       &TeamDataContainer::OnGetPlayerData, &TeamDataContainer::OnGetUmpireNameEvent,
                       &TeamDataContainer::OnIsStrongOpponent>(this);
}

void TeamDataContainer::DeRegisterListners() {
    subscriptions.Reset();
}

// Null both before a load and for an unknown index. The pointer aims into the map and stays good
// until the next successful load.
const TeamData* TeamDataContainer::GetTeam(int teamIndex) const {
    if (!teamsDict) {
        return nullptr;
    }
    auto it = teamsDict->find(teamIndex);
    return it == teamsDict->end() ? nullptr : &it->second;
}

const std::vector<int>* TeamDataContainer::GetTeamPlayerIds(int teamIndex, bool onlyElevenPlayers,
                                                            std::vector<int>& firstEleven) const {
    const TeamData* team = GetTeam(teamIndex);
    if (team == nullptr) {
        return nullptr;
    }
    const std::vector<int>& list = team->playersList();
    // Ten or fewer players cannot fill an eleven, so the whole list is lent as it is. With 15
    // players the first 11 are copied into the caller's buffer and that is returned; exactly 11
    // also takes the copying path, with equal contents.
    if (!onlyElevenPlayers || list.size() <= 10) {
        return &list;
    }
    firstEleven.assign(list.begin(),
                       list.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(11, list.size())));
    return &firstEleven;
}

// An unknown team gives an empty string, which the caller cannot tell from a team whose name is
// empty.
std::string TeamDataContainer::GetTeamName(int teamIndex) const {
    const TeamData* team = GetTeam(teamIndex);
    return team == nullptr ? std::string() : team->TeamName;
}

std::string TeamDataContainer::GetTeamShortName(int teamIndex) const {
    const TeamData* team = GetTeam(teamIndex);
    return team == nullptr ? std::string() : team->TeamNameShort;
}

TeamFlagData TeamDataContainer::SetTeamFlagDataSprites(const TeamData& team) const {
    TeamFlagData flag;
    flag.teamIndex = team.TeamIndex;
    flag.teamName = team.TeamName;
    // Both sprites come from the same sheet and differ only by name. Just the path and names are
    // recorded here.
    flag.flagSprite = SpriteRef{team.FlagSheetPath, team.FlagName};
    flag.flagSpriteSmall = SpriteRef{team.FlagSheetPath, team.FlagNameSmall};
    return flag;
}

TeamJerseyData TeamDataContainer::SetTeamJersyDataTextures(const TeamData& team) const {
    TeamJerseyData jersey;
    TeamJerseyData::FillTeamJerseyData(&team, jersey);
    // Set after the fill, so these two names have the last word.
    jersey.nationTex = team.NationTexName;
    jersey.patternTex = team.PatternTexName;
    return jersey;
}

std::optional<TeamFlagData> TeamDataContainer::GetTeamFlag(int teamIndex) const {
    const TeamData* team = GetTeam(teamIndex);
    if (team == nullptr) {
        return std::nullopt;
    }
    return SetTeamFlagDataSprites(*team);
}

// Null means the tables are not loaded or no team is in the group, so a list that is returned is
// not empty.
const std::vector<int>* TeamDataContainer::GetAvailableTeams(TeamType teamType) const {
    if (!teamsTypeDict) {
        return nullptr;
    }
    auto it = teamsTypeDict->find(teamType);
    return it == teamsTypeDict->end() ? nullptr : &it->second;
}

std::optional<std::vector<TeamFlagData>> TeamDataContainer::GetTeamFlag(TeamType teamType) const {
    const std::vector<int>* indexes = GetAvailableTeams(teamType);
    if (indexes == nullptr) {
        return std::nullopt;
    }
    return GetTeamFlag(*indexes);
}

// Unknown indexes are dropped, so the result can be shorter than the request: asking for 1, 99 and
// 2 without a team 99 gives two flags. Match flags by their teamIndex, not by position.
std::vector<TeamFlagData> TeamDataContainer::GetTeamFlag(const std::vector<int>& teamIndexes) const {
    std::vector<TeamFlagData> flags;
    for (int index : teamIndexes) {
        if (const TeamData* team = GetTeam(index)) {
            flags.push_back(SetTeamFlagDataSprites(*team));
        }
    }
    return flags;
}

std::vector<const PlayerData*> TeamDataContainer::GetPlayersData(const std::vector<int>& ids) const {
    auto* players = Controller != nullptr ? Controller->GetIDataContainers<PlayerDataContainer>() : nullptr;
    if (players == nullptr) {
        // With no player container to ask, the answer still has one null per id, so it lines up
        // with the request. Callers must check each element.
        return std::vector<const PlayerData*>(ids.size(), nullptr);
    }
    return players->GetPlayerData(ids);
}

std::optional<TeamJerseyData> TeamDataContainer::GetTeamJerseyData(int teamIndex) const {
    const TeamData* team = GetTeam(teamIndex);
    if (team == nullptr) {
        return std::nullopt;
    }
    return SetTeamJersyDataTextures(*team);
}

std::vector<TeamFlagData> TeamDataContainer::GetTeamFlagAll() const {
    return GetTeamFlag(order);
}

std::vector<TeamJerseyData> TeamDataContainer::GetTeamJerseyDataAll() const {
    std::vector<TeamJerseyData> out;
    // Before the first load the order list is empty, so the loop never reaches the empty optional.
    // Afterwards each listed index has its map entry.
    for (int index : order) {
        out.push_back(SetTeamJersyDataTextures(teamsDict->at(index)));
    }
    return out;
}

std::vector<const TeamData*> TeamDataContainer::Teams() const {
    std::vector<const TeamData*> out;
    for (int index : order) {
        out.push_back(&teamsDict->at(index));
    }
    return out;
}

void TeamDataContainer::OnGetTeamName(TI::GetTeamName& e) {
    if (e.callBack) {
        e.callBack(GetTeamName(e.teamIndex));
    }
}

void TeamDataContainer::OnIsStrongOpponent(TI::IsStrongOpponentEvent& e) {
    bool strong = false;
    if (teamsDict) {
        for (const auto& [index, team] : *teamsDict) {
            // Full and short names both match, exactly and with case. The map runs by ascending
            // index, so if teams 2 and 5 share a name, team 2 decides.
            if (team.TeamName == e.teamName || team.TeamNameShort == e.teamName) {
                strong = team.strongOpponent;
                break;
            }
        }
    }
    // Answered in every case: false when no team matches or nothing is loaded.
    e.Answer(strong);
}

void TeamDataContainer::OnGetTeamShortName(TI::GetTeamShortName& e) {
    if (e.callBack) {
        e.callBack(GetTeamShortName(e.teamIndex));
    }
}

void TeamDataContainer::OnGetFlagData(TI::GetFlagData& e) {
    if (e.callBack) {
        // The record lives on this stack frame, so the callback has to copy whatever it wants to
        // keep.
        std::optional<TeamFlagData> flag = GetTeamFlag(e.teamIndex);
        e.callBack(flag ? &*flag : nullptr);
    }
}

void TeamDataContainer::OnGetTeamIndexesOfTeamType(TI::GetTeamIndexesOfTeamType& e) {
    if (e.callBack) {
        e.callBack(GetAvailableTeams(e.teamsType));
    }
}

void TeamDataContainer::OnGetFlagsOfTeamType(TI::GetFlagsOfTeamType& e) {
    if (e.callBack) {
        std::optional<std::vector<TeamFlagData>> flags = GetTeamFlag(e.teamsType);
        e.callBack(flags ? &*flags : nullptr);
    }
}

void TeamDataContainer::OnGetTeamPlayerIDs(TI::GetTeamPlayerIDs& e) {
    if (e.callBack) {
        // The pointer passed on may aim at this local buffer, so it must not be stored beyond the
        // callback.
        std::vector<int> eleven;
        e.callBack(GetTeamPlayerIds(e.teamIndex, e.onlyElevenPlayers, eleven));
    }
}

void TeamDataContainer::OnGetTeamPlayersData(TI::GetTeamPlayersData& e) {
    if (!e.callBack) {
        return;
    }
    std::vector<int> eleven;
    const std::vector<int>* ids = GetTeamPlayerIds(e.teamIndex, e.onlyElevenPlayers, eleven);
    if (ids == nullptr) {
        // An unknown team is reported as null, whereas a known team with no players gives an empty
        // list.
        e.callBack(nullptr);
        return;
    }
    std::vector<const PlayerData*> players = GetPlayersData(*ids);
    e.callBack(&players);
}

void TeamDataContainer::OnGetTeamJerseyData(TI::GetTeamJerseyData& e) {
    if (e.callBack) {
        std::optional<TeamJerseyData> jersey = GetTeamJerseyData(e.teamIndex);
        e.callBack(jersey ? &*jersey : nullptr);
    }
}

void TeamDataContainer::OnGetTeamCaptainID(TI::GetTeamCaptainID& e) {
    if (!e.callback) {
        return;
    }
    const TeamData* team = GetTeam(e.teamIndex);
    // Here an unknown team is logged and the callback is not run, so a caller must not count on
    // being called back.
    if (team == nullptr) {
        engine::Debug::LogError("TeamDataManager - no team " + std::to_string(e.teamIndex) +
                                " for its captain");
        return;
    }
    e.callback(team->CaptainID);
}

void TeamDataContainer::OnRefreshTeamPlayerIDs(TI::RefreshTeamPlayerIDs& e) {
    if (!teamsDict) {
        return;
    }
    auto it = teamsDict->find(e.teamIndex);
    if (it != teamsDict->end()) {
        // Updates the stored team in place, so pointers to it stay valid. The group lists are not
        // rebuilt.
        it->second.LoadUserSavedPlayerIDs();
    }
}

void TeamDataContainer::OnGetPlayerData(GameEvents::Data::PlayerInfo::GetPlayerData& e) {
    if (e.callBack) {
        // This player event is answered by the team container, which only forwards the ids; no
        // team lookup is involved.
        std::vector<const PlayerData*> players = GetPlayersData(e.playerIds);
        e.callBack(&players);
    }
}

void TeamDataContainer::OnGetUmpireNameEvent(TI::GetUmpireNameEvent& e) {
    if (e.callBack) {
        e.callBack(UmpireNames);
    }
}

}  // namespace Cricket::DataLayer
