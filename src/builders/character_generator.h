#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "builders/character_base_rig.h"
#include "builders/rig_template.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace Presentation {

// The roles a dressed cricketer can stand in, by the match's actor numbers (umpire 0, bowler 1,
// batsman 2, keeper 3, runner 4, fielders 5 to 13).
namespace Role {
inline constexpr int Umpire = 0;
inline constexpr int Bowler = 1;
inline constexpr int Batsman = 2;
inline constexpr int Keeper = 3;
inline constexpr int Runner = 4;
inline constexpr int Fielder1 = 5;
inline constexpr int Fielder9 = 13;
}  // namespace Role

// The entry point of the character builder: makes rigs from the three rig templates, re-dresses
// rigs, prints a player's name on a rig and shows each role's own parts.
class CharacterGenerator {
public:
    static constexpr std::string_view FACESHAPE_PRESETCODE = "FS";
    static constexpr std::string_view HAIRSTYLE_PRESETCODE = "HS";
    static constexpr std::string_view BEARDSTYLE_PRESETCODE = "BS";
    static constexpr std::string_view TATOO_PRESETCODE = "TA";
    static constexpr std::string_view SHIRT_PRESETCODE = "SH";
    static constexpr std::string_view BODYHEIGHT_PRESETCODE = "BH";
    static constexpr std::string_view BODYPHYSIC_PRESETCODE = "BP";
    static constexpr std::string_view SHOE_PRESETCODE = "SE";
    static constexpr std::string_view SOCKS_PRESETCODE = "SS";
    static constexpr std::string_view ACCESSORYCOLOR_PRESETCODE = "AC";
    static constexpr std::string_view HELMET_PRESETCODE = "HL";
    static constexpr std::string_view CAP_PRESETCODE = "CA";
    static constexpr std::string_view BATPATTERN_PRESETCODE = "BA";
    static constexpr std::string_view EYE_PRESETCODE = "EY";
    static constexpr std::string_view SUNGLASSES_PRESETCODE = "SU";
    static constexpr std::string_view JERSEYNUMBER_PRESETCODE = "JN";
    static constexpr std::string_view JERSEYNAME_PRESETCODE = "JE";
    static constexpr std::string_view SKINCOLOR_PRESETCODE = "SK";
    static constexpr std::string_view JERSEYPATTERN_PRESETCODE = "JP";
    static constexpr std::string_view HANDGUARD_PRESETCODE = "HG";
    static constexpr std::string_view HANDBAND_PRESETCODE = "HB";
    static constexpr std::string_view STANCE_PRESETCODE = "ST";
    static constexpr std::string_view BALLPATTERN_PRESETCODE = "BL";
    static constexpr std::string_view JERSEYCOLOR_PRESETCODE = "JC";
    static constexpr std::string_view JERSEYPATTERNCOLOR_PRESETCODE = "JR";
    static constexpr std::string_view CLDANCE_PRESETCODE = "CL";
    static constexpr std::string_view DEFAULT_PRESETCODE = "DEFAULT";

    // Reads the part data and the three rig templates (once per run; logged when missing).
    CharacterGenerator();

    std::shared_ptr<const CharacterPartData> partData;
    // The templates stay as they were read: every rig is made from them.
    std::shared_ptr<const RigTemplate> playerTemplate;
    std::shared_ptr<const RigTemplate> umpireTemplate;
    std::shared_ptr<const RigTemplate> cheerleaderTemplate;
    // The rigs made last (null once destroyed).
    engine::Ref<engine::GameObject> baseRig;
    engine::Ref<engine::GameObject> umpireRig;
    engine::Ref<engine::GameObject> CheerleaderRig;
    GameState playState = GameState::NullState;
    std::string PlayerName1;

    engine::GameObject* GenerateCharacter(const CharacterPreset& charPreset, const TeamPreset* teamPreset,
                                          GameState gameState);
    engine::GameObject* GenerateUmpire(const CharacterPreset& preset);
    engine::GameObject* GenerateCheerleader(const CharacterPreset& preset);
    // Re-dresses a rig. `playerID` is the player whose batting hand turns the hand guards.
    void EditCharacter(engine::GameObject* character, const CharacterPreset& charPreset,
                       const TeamPreset* teamPreset, GameState gameState, bool isFirstInnings,
                       int playerID = 1);
    void CreateBaseRig();
    // Asks the data layer for the player and prints the upper-cased name on the rig's jersey.
    void AssignName(int playerID, engine::GameObject* Player);
    engine::GameObject* CreateCharacterPart(std::string_view presetID, engine::GameObject* passedBaseRig);
    // Shows and hides the parts a role wears (see Role).
    void ResolvePartVisibility(engine::GameObject* character, int cricketerType);
    CharacterBaseRig* GetBaseRig() const;

    static std::string_view GetPresetCodeForPartType(CharacterPartType partType);
    static CharacterPartType GetCharacterPartTypeForPresetID(std::string_view presetID);
};

}  // namespace Presentation
