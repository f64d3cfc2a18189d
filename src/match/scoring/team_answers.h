#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "foundation/bus/event_manager.h"

namespace ScoringTest {

// Two teams' players answered from memory in place of the data layer, for the scoring's tests, its
// fuzz targets and the scorebook. The rosters (and names) are the caller's and must outlive this; a
// team not in them is answered with no list. A team without a name is "Team N", short "TN"; a named
// team answers its name for both.
class TeamAnswers {
public:
    using Rosters = std::map<int, std::vector<Cricket::DataLayer::PlayerData>>;
    using Names = std::map<int, std::string>;

    explicit TeamAnswers(Rosters& rosters) : TeamAnswers(rosters, kNoNames) {}
    TeamAnswers(Rosters& rosters, const Names& names) : rosters(rosters), names(names) {
        using T = TeamAnswers;
        subscriptions = EventManager::Instance()
                            .Subscribe<&T::OnPlayers, &T::OnIds, &T::OnName, &T::OnShortName, &T::OnFlag,
                                       &T::OnLooks, &T::OnTeamLook, &T::OnUmpire>(this);
    }
    TeamAnswers(const TeamAnswers&) = delete;
    TeamAnswers& operator=(const TeamAnswers&) = delete;

private:
    void OnPlayers(GameEvents::Data::TeamInfo::GetTeamPlayersData& e) {
        const auto it = rosters.find(e.teamIndex);
        GameEvents::Data::TeamInfo::PlayerList list;
        if (it != rosters.end()) {
            for (const auto& p : it->second) {
                list.push_back(&p);
            }
        }
        e.callBack(it != rosters.end() ? &list : nullptr);
    }
    void OnIds(GameEvents::Data::TeamInfo::GetTeamPlayerIDs& e) {
        std::vector<int> ids;
        if (const auto it = rosters.find(e.teamIndex); it != rosters.end()) {
            for (const auto& p : it->second) {
                ids.push_back(p.ID);
            }
        }
        e.callBack(&ids);
    }
    void OnName(GameEvents::Data::TeamInfo::GetTeamName& e) {
        const auto it = names.find(e.teamIndex);
        e.callBack(it != names.end() ? it->second : "Team " + std::to_string(e.teamIndex));
    }
    void OnShortName(GameEvents::Data::TeamInfo::GetTeamShortName& e) {
        const auto it = names.find(e.teamIndex);
        e.callBack(it != names.end() ? it->second : "T" + std::to_string(e.teamIndex));
    }
    void OnFlag(GameEvents::Data::TeamInfo::GetFlagData& e) {
        Cricket::DataLayer::TeamFlagData flag;
        flag.teamIndex = e.teamIndex;
        e.callBack(&flag);
    }
    void OnLooks(GameEvents::Data::PlayerVisualInfo::GetPlayersVisualData& e) {
        std::vector<Cricket::DataLayer::CharacterVisualData> looks(e.IDs.size());
        std::vector<const Cricket::DataLayer::CharacterVisualData*> list;
        for (std::size_t i = 0; i < e.IDs.size(); ++i) {
            looks[i].characterID = e.IDs[i];
            list.push_back(&looks[i]);
        }
        e.callBack(&list);
    }
    void OnTeamLook(GameEvents::Data::PlayerVisualInfo::GetTeamVisualData& e) {
        Cricket::DataLayer::TeamVisualData look;
        look.teamID = e.ID;
        e.callBack(&look);
    }
    void OnUmpire(GameEvents::Data::PlayerVisualInfo::GetUmpireVisualData& e) {
        Cricket::DataLayer::CharacterVisualData look;
        e.callBack(&look);
    }

    static inline const Names kNoNames;

    Rosters& rosters;
    const Names& names;
    EventManager::Subscriptions subscriptions;
};

}  // namespace ScoringTest
