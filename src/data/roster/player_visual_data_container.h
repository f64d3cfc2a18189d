/*
 * Declares the store for character looks and team kits: two optional maps keyed by an integer id,
 * each beside a vector of ids, and two optional single looks. Direct callers use the getters,
 * which lend const pointers instead of copies, while bus clients go through the private handlers,
 * one for each event type. The static key helpers are public, so other code can name the same
 * saved records without repeating the text.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/character_preset.h"
#include "data/records/data_events.h"
#include "data/roster/i_data_container.h"
#include "foundation/bus/event_manager.h"

namespace Cricket::DataLayer {

// The looks of players, umpire and cheerleader and the team kits; a look the user customised is
// the saved copy ("CharacterPresetData" + player id, "TeamPresetData" + team index,
// "UmpirePresetData", "CheerleaderPresetData").
class PlayerVisualDataContainer : public IDataContainer {
    DATA_CONTAINER(PlayerVisualDataContainer)
public:
    using IDataContainer::IDataContainer;

    std::string AssetBundleKey() const override { return ""; }
    void ReadAssetBundle(const DataBundle& bundle) override;
    void ReadLocal() override;
    void RegisterListners() override;
    void DeRegisterListners() override;

    const CharacterVisualData* GetPlayerVisualData(int id) const;
    std::vector<const CharacterVisualData*> GetPlayerVisualData(const std::vector<int>& ids) const;
    const TeamVisualData* GetTeamVisualData(int id) const;
    std::vector<const TeamVisualData*> GetTeamVisualData(const std::vector<int>& ids) const;
    // Null while no look is held. Otherwise the pointer aims into the optional member itself, so
    // it must not be kept across a reset of that member, and it shows the new contents after an
    // assignment.
    const CharacterVisualData* UmpireVisualData() const {
        return umpireVisualData ? &*umpireVisualData : nullptr;
    }
    const CharacterVisualData* CheerleaderData() const {
        return CheerleaderVisualData ? &*CheerleaderVisualData : nullptr;
    }

    // The id is appended in decimal with no separator, so id 7 gives "CharacterPresetData7".
    // Changing the prefix would orphan looks already saved under it.
    static std::string PlayerKey(int id) { return "CharacterPresetData" + std::to_string(id); }
    static std::string TeamKey(int id) { return "TeamPresetData" + std::to_string(id); }
    static constexpr std::string_view kUmpireKey = "UmpirePresetData";
    static constexpr std::string_view kCheerleaderKey = "CheerleaderPresetData";
    static constexpr std::string_view kUmpireShirtKey = "UmpireShirt";

    // Read by nothing.
    std::string shirtColor;

private:
    void LoadPlayers(const CharacterVisualDataContainer* asset);
    void LoadTeams(const TeamVisualDataContainer* asset);
    // Returning an optional by value lets the caller assign the result straight to either
    // single-look member, with an empty result standing for no look.
    std::optional<CharacterVisualData> LoadSingle(const CharacterVisualDataContainer* asset,
                                                  std::string_view key);

    void OnGetAllPlayersVisualData(GameEvents::Data::PlayerVisualInfo::GetAllPlayersVisualData& e);
    void OnGetPlayerVisualData(GameEvents::Data::PlayerVisualInfo::GetPlayerVisualData& e);
    void OnGetDefaultPlayerVisualData(GameEvents::Data::PlayerVisualInfo::GetDefaultPlayerVisualData& e);
    void OnGetPlayersVisualData(GameEvents::Data::PlayerVisualInfo::GetPlayersVisualData& e);
    void OnGetAllTeamsVisualData(GameEvents::Data::PlayerVisualInfo::GetAllTeamsVisualData& e);
    void OnGetTeamVisualData(GameEvents::Data::PlayerVisualInfo::GetTeamVisualData& e);
    void OnGetUmpireVisualData(GameEvents::Data::PlayerVisualInfo::GetUmpireVisualData& e);
    void OnGetCheerleaderVisualData(GameEvents::Data::PlayerVisualInfo::GetCheerleaderVisualData& e);
    void OnSetCharacterVisualData(GameEvents::Data::PlayerVisualInfo::SetCharacterVisualData& e);
    void OnSetTeamVisualData(GameEvents::Data::PlayerVisualInfo::SetTeamVisualData& e);
    void OnSetUmpireVisualData(GameEvents::Data::PlayerVisualInfo::SetUmpireVisualData& e);
    void OnSetCheerleaderVisualData(GameEvents::Data::PlayerVisualInfo::SetCheerleaderVisualData& e);

    // The optional separates "not loaded" from "loaded but empty", so test it before
    // dereferencing.
    std::optional<std::map<int, CharacterVisualData>> playerVisualData;
    // A std::map iterates by ascending id, so any other sequence has to be kept apart from it, as
    // it is here.
    std::vector<int> playerOrder;
    std::optional<std::map<int, TeamVisualData>> teamVisualData;
    std::vector<int> teamOrder;
    std::optional<CharacterVisualData> umpireVisualData;
    std::optional<CharacterVisualData> CheerleaderVisualData;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Cricket::DataLayer
