/*
 * Holds the looks of players, teams, umpire and cheerleader, and answers bus requests to read or
 * change them. Loading takes built-in assets or a bundle and lays saved presets over them; players
 * and teams also keep a list of ids in asset order for the requests that return everything. A
 * change is validated first, then applied to the look held in memory and saved. Pointers passed to
 * callbacks lead into this memory or to locals of the handler, so a receiver that needs a look
 * later has to copy it.
 */
#include "data/roster/player_visual_data_container.h"

#include "data/records/character_part.h"
#include "engine/log/debug.h"
#include "foundation/save/save_manager.h"

namespace Cricket::DataLayer {

namespace VI = GameEvents::Data::PlayerVisualInfo;

namespace {

constexpr const char* kOwner = "PlayerDataManager";

// Returns false after logging the reason; the handlers that store a preset stop on false, so an
// invalid one reaches neither memory nor the save store.
bool CheckPreset(const CharacterPreset& preset, std::string_view what) {
    std::string error;
    if (!preset.Validate(error)) {
        engine::Debug::LogError(std::string(kOwner) + " - " + std::string(what) + " not saved : " + error);
        return false;
    }
    return true;
}

bool CheckPreset(const TeamPreset& preset, std::string_view what) {
    std::string error;
    if (!preset.Validate(error)) {
        engine::Debug::LogError(std::string(kOwner) + " - " + std::string(what) + " not saved : " + error);
        return false;
    }
    return true;
}

// Parses the first asset of the given kind. An empty result covers both a bundle without that kind
// and a first copy that does not parse; a further copy is not tried.
template <class T>
std::optional<T> FirstOfBundle(const DataBundle& bundle, std::string_view typeName, std::string_view owner) {
    std::vector<std::string> assets = bundle.LoadAllAssets(typeName);
    std::string type(typeName);
    if (assets.empty()) {
        engine::Debug::LogDebug(std::string(owner) + " - Typeof '" + type +
                                "' is not found in asset bundle !!");
        return std::nullopt;
    }
    if (assets.size() > 1) {
        engine::Debug::LogError(std::string(owner) + " - Typeof '" + type +
                                "' is having multiple copies in asset bundle !! Loading with first copy");
    }
    T asset;
    std::string error;
    if (!ParseRecord(assets.front(), asset, error)) {
        engine::Debug::LogError(std::string(owner) + " - " + type + " of the bundle is not valid : " + error);
        return std::nullopt;
    }
    return asset;
}

}  // namespace

void PlayerVisualDataContainer::ReadLocal() {
    CharacterVisualDataContainer players, umpire, cheerleader;
    TeamVisualDataContainer teams;
    // The four assets are read independently: a missing one marks the load as failed, yet the
    // others are still loaded. The parsed assets are locals, and the Load methods copy what they
    // keep.
    bool havePlayers = LoadLocalContent("Character/CharacterData/CharacterVisualData", players);
    bool haveUmpire = LoadLocalContent("Character/CharacterData/UmpireVisualData", umpire);
    bool haveCheerleader = LoadLocalContent("Character/CharacterData/CheerleaderVisualData", cheerleader);
    bool haveTeams = LoadLocalContent("Character/CharacterData/TeamVisualData", teams);
    LoadPlayers(havePlayers ? &players : nullptr);
    LoadTeams(haveTeams ? &teams : nullptr);
    umpireVisualData = LoadSingle(haveUmpire ? &umpire : nullptr, kUmpireKey);
    CheerleaderVisualData = LoadSingle(haveCheerleader ? &cheerleader : nullptr, kCheerleaderKey);
}

void PlayerVisualDataContainer::ReadAssetBundle(const DataBundle& bundle) {
    auto characters =
        FirstOfBundle<CharacterVisualDataContainer>(bundle, "CharacterVisualDataContainer", kOwner);
    auto teams = FirstOfBundle<TeamVisualDataContainer>(bundle, "TeamVisualDataContainer", kOwner);
    if (!characters || !teams) {
        MarkLoadFailed();
    }
    const CharacterVisualDataContainer* c = characters ? &*characters : nullptr;
    LoadPlayers(c);
    LoadTeams(teams ? &*teams : nullptr);
    // Umpire and cheerleader come from the same asset as the players, so without a saved look each
    // gets that list's first entry.
    umpireVisualData = LoadSingle(c, kUmpireKey);
    CheerleaderVisualData = LoadSingle(c, kCheerleaderKey);
}

// Returns on a missing asset or list before touching anything, so looks loaded earlier survive.
// Otherwise map and order list are rebuilt together, which lets later code call at() for ids from
// the order list.
void PlayerVisualDataContainer::LoadPlayers(const CharacterVisualDataContainer* asset) {
    if (asset == nullptr || !asset->visualDataSet) {
        return;
    }
    playerVisualData.emplace();
    playerOrder.clear();
    for (const CharacterVisualData& builtIn : *asset->visualDataSet) {
        CharacterVisualData look = builtIn;
        // Only the preset is read from the save, so the character id stays that of the asset.
        ReadSavedRecord(PlayerKey(builtIn.characterID), kOwner, look.visualPreset);
        if (playerVisualData->emplace(builtIn.characterID, std::move(look)).second) {
            playerOrder.push_back(builtIn.characterID);
        }
    }
}

void PlayerVisualDataContainer::LoadTeams(const TeamVisualDataContainer* asset) {
    if (asset == nullptr || !asset->visualDataSet) {
        return;
    }
    teamVisualData.emplace();
    teamOrder.clear();
    for (const TeamVisualData& builtIn : *asset->visualDataSet) {
        TeamVisualData kit = builtIn;
        ReadSavedRecord(TeamKey(builtIn.teamID), kOwner, kit.visualPreset);
        if (teamVisualData->emplace(builtIn.teamID, std::move(kit)).second) {
            teamOrder.push_back(builtIn.teamID);
        }
    }
}

// Chooses one look: the saved preset if there is one, else the first of the asset. The asset is
// checked before that, so a saved preset is not even read when the asset or its list is missing.
// An empty list is an error only without a saved preset.
std::optional<CharacterVisualData> PlayerVisualDataContainer::LoadSingle(
    const CharacterVisualDataContainer* asset, std::string_view key) {
    if (asset == nullptr || !asset->visualDataSet) {
        return std::nullopt;
    }
    CharacterPreset saved;
    if (ReadSavedRecord(key, kOwner, saved)) {
        return CharacterVisualData{0, std::move(saved)};
    }
    if (asset->visualDataSet->empty()) {
        engine::Debug::LogError(std::string(kOwner) + " - no look for " + std::string(key));
        return std::nullopt;
    }
    return asset->visualDataSet->front();
}

void PlayerVisualDataContainer::RegisterListners() {
    subscriptions = EventManager::Instance()
                        .Subscribe<&PlayerVisualDataContainer::OnGetAllPlayersVisualData,
                                   &PlayerVisualDataContainer::OnGetPlayerVisualData,
                                   &PlayerVisualDataContainer::OnGetDefaultPlayerVisualData,
                                   &PlayerVisualDataContainer::OnGetPlayersVisualData,
                                   &PlayerVisualDataContainer::OnGetAllTeamsVisualData,
                                   &PlayerVisualDataContainer::OnGetTeamVisualData,
                                   &PlayerVisualDataContainer::OnGetUmpireVisualData,
                                   &PlayerVisualDataContainer::OnGetCheerleaderVisualData,
                                   &PlayerVisualDataContainer::OnSetCharacterVisualData,
                                   &PlayerVisualDataContainer::OnSetTeamVisualData,
                                   &PlayerVisualDataContainer::OnSetUmpireVisualData,
                                   &PlayerVisualDataContainer::OnSetCheerleaderVisualData>(this);
}

void PlayerVisualDataContainer::DeRegisterListners() {
    subscriptions.Reset();
}

const CharacterVisualData* PlayerVisualDataContainer::GetPlayerVisualData(int id) const {
    if (!playerVisualData) {
        return nullptr;
    }
    auto it = playerVisualData->find(id);
    return it == playerVisualData->end() ? nullptr : &it->second;
}

std::vector<const CharacterVisualData*> PlayerVisualDataContainer::GetPlayerVisualData(
    const std::vector<int>& ids) const {
    std::vector<const CharacterVisualData*> out;
    for (int id : ids) {
        out.push_back(GetPlayerVisualData(id));
    }
    return out;
}

const TeamVisualData* PlayerVisualDataContainer::GetTeamVisualData(int id) const {
    if (!teamVisualData) {
        return nullptr;
    }
    auto it = teamVisualData->find(id);
    return it == teamVisualData->end() ? nullptr : &it->second;
}

std::vector<const TeamVisualData*> PlayerVisualDataContainer::GetTeamVisualData(
    const std::vector<int>& ids) const {
    std::vector<const TeamVisualData*> out;
    for (int id : ids) {
        out.push_back(GetTeamVisualData(id));
    }
    return out;
}

void PlayerVisualDataContainer::OnGetAllPlayersVisualData(VI::GetAllPlayersVisualData& e) {
    if (!e.callBack) {
        return;
    }
    std::vector<const CharacterVisualData*> all;
    // Without loaded looks the order list is empty, so the unset map is not dereferenced and the
    // callback gets an empty list.
    for (int id : playerOrder) {
        all.push_back(&playerVisualData->at(id));
    }
    e.callBack(all);
}

void PlayerVisualDataContainer::OnGetPlayerVisualData(VI::GetPlayerVisualData& e) {
    if (!e.callBack) {
        return;
    }
    // A saved look is read from the store on every request, so it wins even for a player the
    // built-in looks lack.
    CharacterPreset saved;
    if (ReadSavedRecord(PlayerKey(e.ID), kOwner, saved)) {
        // This look is a local, so the pointer is valid only during the callback.
        CharacterVisualData fresh{e.ID, std::move(saved)};
        e.callBack(&fresh);
        return;
    }
    e.callBack(GetPlayerVisualData(e.ID));
}

void PlayerVisualDataContainer::OnGetDefaultPlayerVisualData(VI::GetDefaultPlayerVisualData& e) {
    if (e.callBack) {
        // Player 1 serves as the default look; the callback gets null when that id is not loaded.
        e.callBack(GetPlayerVisualData(1));
    }
}

void PlayerVisualDataContainer::OnGetPlayersVisualData(VI::GetPlayersVisualData& e) {
    if (e.callBack) {
        // These looks come from memory, not from the store, and the list itself lives only until
        // the handler returns.
        std::vector<const CharacterVisualData*> looks = GetPlayerVisualData(e.IDs);
        e.callBack(&looks);
    }
}

void PlayerVisualDataContainer::OnGetAllTeamsVisualData(VI::GetAllTeamsVisualData& e) {
    if (!e.callBack) {
        return;
    }
    std::vector<const TeamVisualData*> all;
    for (int id : teamOrder) {
        all.push_back(&teamVisualData->at(id));
    }
    e.callBack(all);
}

void PlayerVisualDataContainer::OnGetTeamVisualData(VI::GetTeamVisualData& e) {
    if (e.callBack) {
        e.callBack(GetTeamVisualData(e.ID));
    }
}

void PlayerVisualDataContainer::OnGetUmpireVisualData(VI::GetUmpireVisualData& e) {
    if (!e.callBack) {
        return;
    }
    // The shirt colour is saved under a key of its own and merged into the look in memory on
    // request; the umpire preset in the store is not rewritten. A bad colour or a short part list
    // is logged, and the look is still sent without the change.
    if (umpireVisualData && SaveManager::HasKey(kUmpireShirtKey)) {
        std::string shirt = SaveManager::GetString(kUmpireShirtKey, "");
        std::vector<std::string>& parts = umpireVisualData->visualPreset.partIDs;
        if (!IsColorText(shirt)) {
            engine::Debug::LogError(std::string(kOwner) + " - saved umpire shirt colour '" + shirt +
                                    "' is not a colour");
        } else if (parts.size() < 7) {
            engine::Debug::LogError(std::string(kOwner) +
                                    " - umpire look has no shirt entry for the saved colour");
        } else {
            // Cuts at the first '!' before appending, so repeated requests do not pile up colours:
            // "x!old" with "new" gives "x!new". Without a '!' find returns npos, the entire entry
            // is kept, and "x" becomes "x!new". Index 6 is why seven parts are required above.
            parts[6] = parts[6].substr(0, parts[6].find('!')) + "!" + shirt;
        }
    }
    e.callBack(UmpireVisualData());
}

void PlayerVisualDataContainer::OnGetCheerleaderVisualData(VI::GetCheerleaderVisualData& e) {
    if (e.callBack) {
        e.callBack(CheerleaderData());
    }
}

void PlayerVisualDataContainer::OnSetCharacterVisualData(VI::SetCharacterVisualData& e) {
    if (!CheckPreset(e.preset, "look of player " + std::to_string(e.playerID))) {
        return;
    }
    // Memory is updated only for a loaded player, but the save is written regardless;
    // OnGetPlayerVisualData reads the save first and so finds it.
    if (playerVisualData) {
        auto it = playerVisualData->find(e.playerID);
        if (it != playerVisualData->end()) {
            it->second.visualPreset = e.preset;
        }
    }
    SaveRecord(PlayerKey(e.playerID), e.preset);
}

void PlayerVisualDataContainer::OnSetTeamVisualData(VI::SetTeamVisualData& e) {
    if (!CheckPreset(e.preset, "kit of team " + std::to_string(e.teamID))) {
        return;
    }
    // OnGetTeamVisualData answers from memory alone, so a loaded kit has to change here as well as
    // in the save.
    if (teamVisualData) {
        auto it = teamVisualData->find(e.teamID);
        if (it != teamVisualData->end()) {
            it->second.visualPreset = e.preset;
        }
    }
    SaveRecord(TeamKey(e.teamID), e.preset);
}

void PlayerVisualDataContainer::OnSetUmpireVisualData(VI::SetUmpireVisualData& e) {
    if (!CheckPreset(e.preset, "umpire look")) {
        return;
    }
    // An umpire without a loaded look gets an entry here, so the new preset can be held in memory
    // at once. A separately saved shirt colour is still laid over it on the next request.
    if (!umpireVisualData) {
        umpireVisualData.emplace();
    }
    umpireVisualData->visualPreset = e.preset;
    SaveRecord(kUmpireKey, e.preset);
}

void PlayerVisualDataContainer::OnSetCheerleaderVisualData(VI::SetCheerleaderVisualData& e) {
    if (!CheckPreset(e.preset, "cheerleader look")) {
        return;
    }
    // Unlike for players and teams, a missing look is created, since there is no id that could be
    // unknown.
    if (!CheerleaderVisualData) {
        CheerleaderVisualData.emplace();
    }
    CheerleaderVisualData->visualPreset = e.preset;
    SaveRecord(kCheerleaderKey, e.preset);
}

}  // namespace Cricket::DataLayer
