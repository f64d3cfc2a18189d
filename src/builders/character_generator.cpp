/*
 * Builds player, umpire and cheerleader rigs from shared templates and leaves the dressing to the
 * CharacterBaseRig component on each rig's root. A player is dressed in one call from a character
 * preset and an optional team preset, then gets a name on the shirt, while the other two are
 * dressed one part id at a time. A player rig can later be dressed again in place. Hiding parts to
 * suit a match role is a separate step that works on the part parents of a rig already built.
 */
#include "builders/character_generator.h"

#include <algorithm>
#include <cctype>

#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"

namespace Presentation {

namespace {

CharacterBaseRig* RigOf(engine::GameObject* character) {
    return character ? character->GetComponent<CharacterBaseRig>() : nullptr;
}

// Toggles the parent of all variants of a part type, so the chosen variant stays chosen while
// hidden. A rig without a parent for the type is left as it is.
void Show(CharacterBaseRig& rig, CharacterPartType type, bool value) {
    if (engine::Transform* parent = rig.GetPartParentForPartType(type)) {
        parent->gameObject()->SetActive(value);
    }
}

void Show(engine::Transform* t, bool value) {
    if (t) {
        t->gameObject()->SetActive(value);
    }
}

// The static is initialised on the first call only. A failed load is kept too: the error is logged
// once and later calls return the same null without trying again.
std::shared_ptr<const CharacterPartData> LoadPartData() {
    static std::shared_ptr<const CharacterPartData> data = [] {
        std::string error;
        auto loaded = CharacterPartData::Load(CharacterPartData::kResourcePath, error);
        if (!loaded) {
            engine::Debug::LogError("CharacterGenerator - part data not read : " + error);
        }
        return loaded;
    }();
    return data;
}

}  // namespace

CharacterGenerator::CharacterGenerator()
    : partData(LoadPartData()),
      playerTemplate(RigTemplate::Get(RigTemplate::kPlayerPath)),
      umpireTemplate(RigTemplate::Get(RigTemplate::kUmpirePath)),
      cheerleaderTemplate(RigTemplate::Get(RigTemplate::kCheerleaderPath)) {}

void CharacterGenerator::CreateBaseRig() {
    engine::GameObject* rig = BuildRig(playerTemplate);
    if (rig) {
        rig->SetName("charRoot");
        rig->SetTag("Char");
    }
    // Assigned even when the build failed, so GetBaseRig then returns null instead of an earlier
    // rig.
    baseRig = rig;
}

engine::GameObject* CharacterGenerator::GenerateCharacter(const CharacterPreset& charPreset,
                                                          const TeamPreset* teamPreset, GameState gameState) {
    CreateBaseRig();
    CharacterBaseRig* rig = GetBaseRig();
    if (!rig) {
        return nullptr;
    }
    rig->appliedCharPreset = charPreset;
    // The rig keeps its own copy of the team preset, so the caller's pointer need not outlive this
    // call.
    rig->appliedTeamPreset = teamPreset ? std::optional<TeamPreset>(*teamPreset) : std::nullopt;
    rig->GenerateCompleteCharacter(charPreset, teamPreset, 1, gameState, true);
    AssignName(1, rig->gameObject());
    return rig->gameObject();
}

engine::GameObject* CharacterGenerator::GenerateUmpire(const CharacterPreset& preset) {
    engine::GameObject* copy = BuildRig(umpireTemplate);
    if (!copy) {
        return nullptr;
    }
    copy->SetName("umpireRoot");
    umpireRig = copy;
    // Parts go on one by one in the Menu state, where unchosen variants are hidden rather than
    // destroyed. No team preset is involved.
    for (const std::string& id : preset.partIDs) {
        CreateCharacterPart(id, copy);
    }
    RigOf(copy)->appliedCharPreset = preset;
    return copy;
}

engine::GameObject* CharacterGenerator::GenerateCheerleader(const CharacterPreset& preset) {
    engine::GameObject* copy = BuildRig(cheerleaderTemplate);
    if (!copy) {
        return nullptr;
    }
    copy->SetName("CheerleaderRoot");
    CheerleaderRig = copy;
    for (const std::string& id : preset.partIDs) {
        CreateCharacterPart(id, copy);
    }
    RigOf(copy)->appliedCharPreset = preset;
    return copy;
}

void CharacterGenerator::EditCharacter(engine::GameObject* character, const CharacterPreset& charPreset,
                                       const TeamPreset* teamPreset, GameState gameState, bool isFirstInnings,
                                       int playerID) {
    // Stored before the rig check, so it changes even when the character has no rig.
    playState = gameState;
    CharacterBaseRig* rig = RigOf(character);
    if (!rig) {
        engine::Debug::LogError("CharacterGenerator - EditCharacter : no rig on the character");
        return;
    }
    rig->appliedCharPreset = charPreset;
    rig->appliedTeamPreset = teamPreset ? std::optional<TeamPreset>(*teamPreset) : std::nullopt;
    rig->GenerateCompleteCharacter(charPreset, teamPreset, playerID, gameState, isFirstInnings);
}

void CharacterGenerator::AssignName(int playerID, engine::GameObject* Player) {
    // PlayerName1 is a member shared with the callback. Clearing it first means that a null list,
    // an empty list or a null first entry leaves it empty.
    PlayerName1.clear();
    Utils::EventAsync(GameEvents::Data::PlayerInfo::GetPlayerData(
        {playerID}, [this](const GameEvents::Data::PlayerInfo::PlayerList* players) {
            if (players && !players->empty() && players->front()) {
                PlayerName1 = players->front()->PlayerName;
            }
        }));
    CharacterBaseRig* rig = RigOf(Player);
    if (!rig) {
        return;
    }
    // No player for the id: the shirt's back stays blank rather than keeping another name.
    std::string upper = PlayerName1;
    // Works byte by byte. Taking unsigned char keeps toupper defined for bytes above 127, which
    // the default C locale leaves unchanged, so UTF-8 sequences stay intact: "José" becomes
    // "JOSé".
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    rig->DisplayPlayerNameOnJersey(upper, false);
}

engine::GameObject* CharacterGenerator::CreateCharacterPart(std::string_view presetID,
                                                            engine::GameObject* passedBaseRig) {
    CharacterBaseRig* rig = RigOf(passedBaseRig);
    if (!rig) {
        return nullptr;
    }
    return rig->GeneratePartObject(presetID, GetCharacterPartTypeForPresetID(presetID), 1, GameState::Menu);
}

// Each branch sets only the parts it lists and the rest keep their state, so the result depends on
// what was shown before. For example, Bowler hides the helmet and pads, and a later call with
// Batsman does not bring them back. A role that matches no branch changes nothing.
void CharacterGenerator::ResolvePartVisibility(engine::GameObject* character, int cricketerType) {
    CharacterBaseRig* rig = RigOf(character);
    if (!rig) {
        return;
    }
    using T = CharacterPartType;
    if (cricketerType == Role::Umpire) {
        Show(*rig, T::HairStyle, false);
    } else if (cricketerType == Role::Bowler) {
        for (T t : {T::Helmet, T::Cap, T::Sunglasses, T::HandGuard, T::BatPattern}) {
            Show(*rig, t, false);
        }
        Show(*rig, T::HairStyle, true);
        Show(rig->GetPadParent(), false);
        Show(rig->GetGloveParent(), false);
    } else if (cricketerType == Role::Batsman || cricketerType == Role::Runner) {
        for (T t : {T::Cap, T::Sunglasses, T::HairStyle, T::BeardStyle, T::BatPattern}) {
            Show(*rig, t, false);
        }
        Show(rig->GetGloveParent(), true);
    } else if (cricketerType == Role::Keeper) {
        Show(*rig, T::Helmet, false);
        Show(*rig, T::Cap, true);
        for (T t : {T::Sunglasses, T::HairStyle, T::BeardStyle, T::BatPattern, T::HandBand}) {
            Show(*rig, t, false);
        }
        rig->SetWicktKeeperHandGlow(true);
        // The range test relies on the roles from Fielder1 to Fielder9 having consecutive values.
        Show(rig->GetGloveParent(), true);
    } else if (cricketerType >= Role::Fielder1 && cricketerType <= Role::Fielder9) {
        // The cap, sunglasses and beard are not touched here, so a fielder keeps them as dressed.
        for (T t : {T::Helmet, T::HairStyle, T::HandGuard, T::BatPattern}) {
            Show(*rig, t, false);
        }
        Show(rig->GetPadParent(), false);
        Show(rig->GetGloveParent(), false);
    }
}

CharacterBaseRig* CharacterGenerator::GetBaseRig() const {
    return RigOf(baseRig.Get());
}

std::string_view CharacterGenerator::GetPresetCodeForPartType(CharacterPartType partType) {
    // The cast passes the enum's number on, so both sides must number the part types alike.
    return Cricket::DataLayer::GetPresetCodeForPartType(static_cast<int>(partType));
}

CharacterPartType CharacterGenerator::GetCharacterPartTypeForPresetID(std::string_view presetID) {
    return Cricket::DataLayer::GetCharacterPartTypeForPresetID(presetID);
}

}  // namespace Presentation
