/*
 * Declares the team store: an optional map by index, an optional table of groups, the content
 * order and the umpire list. LoadData fills all four, and the getters read them, so before a load
 * lookups by index give null or empty results. Pointers and references handed out refer to the
 * container's own data and should not be held across a reload. The private handlers offer the same
 * answers to clients that know only the event bus.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "data/roster/game_content.h"
#include "data/roster/i_data_container.h"
#include "foundation/bus/event_manager.h"

namespace Cricket::DataLayer {

// Every team by index, grouped by competition, and the umpires' names.
class TeamDataContainer : public IDataContainer {
    DATA_CONTAINER(TeamDataContainer)
public:
    using IDataContainer::IDataContainer;

    std::string AssetBundleKey() const override { return "GameContent"; }
    void ReadAssetBundle(const DataBundle& bundle) override;
    void ReadLocal() override;
    void RegisterListners() override;
    void DeRegisterListners() override;

    // The content stays the caller's and is only read during the call. Null is accepted and counts
    // as a failed load.
    void LoadData(const GameContent* content);

    const TeamData* GetTeam(int teamIndex) const;
    // Null for an unknown team; the team's own list when all are asked for or it holds at most
    // ten; otherwise `firstEleven` filled with its first eleven.
    const std::vector<int>* GetTeamPlayerIds(int teamIndex, bool onlyElevenPlayers,
                                             std::vector<int>& firstEleven) const;
    std::string GetTeamName(int teamIndex) const;
    std::string GetTeamShortName(int teamIndex) const;
    std::optional<TeamFlagData> GetTeamFlag(int teamIndex) const;
    // Null when the group has no team.
    const std::vector<int>* GetAvailableTeams(GameConsts::TeamType teamType) const;
    // An empty optional means the group has no entry. The list overload below has no such signal
    // and simply leaves out teams it does not know.
    std::optional<std::vector<TeamFlagData>> GetTeamFlag(GameConsts::TeamType teamType) const;
    std::vector<TeamFlagData> GetTeamFlag(const std::vector<int>& teamIndexes) const;
    std::vector<const PlayerData*> GetPlayersData(const std::vector<int>& ids) const;
    std::optional<TeamJerseyData> GetTeamJerseyData(int teamIndex) const;
    // A reference to the member, so a reload changes what it shows.
    const std::vector<UmpireData>& GetUmpireName() const { return UmpireNames; }
    std::vector<TeamFlagData> GetTeamFlagAll() const;
    std::vector<TeamJerseyData> GetTeamJerseyDataAll() const;
    // The teams in content order.
    std::vector<const TeamData*> Teams() const;

private:
    void ReadTeamType(TeamData& team);
    // Despite its name it sets nothing in the container: it is const and returns a new record
    // built from the team.
    TeamFlagData SetTeamFlagDataSprites(const TeamData& team) const;
    TeamJerseyData SetTeamJersyDataTextures(const TeamData& team) const;

    void OnGetTeamName(GameEvents::Data::TeamInfo::GetTeamName& e);
    void OnIsStrongOpponent(GameEvents::Data::TeamInfo::IsStrongOpponentEvent& e);
    void OnGetTeamShortName(GameEvents::Data::TeamInfo::GetTeamShortName& e);
    void OnGetFlagData(GameEvents::Data::TeamInfo::GetFlagData& e);
    void OnGetTeamIndexesOfTeamType(GameEvents::Data::TeamInfo::GetTeamIndexesOfTeamType& e);
    void OnGetFlagsOfTeamType(GameEvents::Data::TeamInfo::GetFlagsOfTeamType& e);
    void OnGetTeamPlayerIDs(GameEvents::Data::TeamInfo::GetTeamPlayerIDs& e);
    void OnGetTeamPlayersData(GameEvents::Data::TeamInfo::GetTeamPlayersData& e);
    void OnGetTeamJerseyData(GameEvents::Data::TeamInfo::GetTeamJerseyData& e);
    void OnGetTeamCaptainID(GameEvents::Data::TeamInfo::GetTeamCaptainID& e);
    void OnRefreshTeamPlayerIDs(GameEvents::Data::TeamInfo::RefreshTeamPlayerIDs& e);
    void OnGetPlayerData(GameEvents::Data::PlayerInfo::GetPlayerData& e);
    void OnGetUmpireNameEvent(GameEvents::Data::TeamInfo::GetUmpireNameEvent& e);

    // Holds team indexes, not teams, so each one is looked up again in teamsDict.
    std::optional<TeamTypeDict> teamsTypeDict;
    std::optional<std::map<int, TeamData>> teamsDict;
    // Needed because the map sorts by index: content listing teams 5 and then 2 is iterated as 2,
    // 5 there but stays 5, 2 here. It holds each key of teamsDict exactly once.
    std::vector<int> order;
    std::vector<UmpireData> UmpireNames;
    // Reset by DeRegisterListners. The handlers are subscribed with `this`, so the container must
    // stay at its address while they are active.
    EventManager::Subscriptions subscriptions;
};

}  // namespace Cricket::DataLayer
