#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builders/builder_data.h"
#include "builders/jersey_composition.h"
#include "builders/rig_template.h"
#include "data/records/character_preset.h"
#include "data/records/player_data.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "foundation/game_manager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Presentation {

using GameState = GameManager::GameState;
using Cricket::DataLayer::CharacterPreset;
using Cricket::DataLayer::CharacterType;
using Cricket::DataLayer::TeamPreset;

struct CharacterPartParent {
    CharacterPartType partType = CharacterPartType::None;
    engine::Transform* partParent = nullptr;
};

// What a letter slot shows: the letter (a code point "A" to "Z") or nothing.
struct NameSlot {
    bool shown = false;
    char32_t letter = 0;
};
// The name laid out over `slotCount` slots: upper-cased (A to Z), counted in UTF-8 code points,
// centred (the extra slot to the right), cut at both ends when longer. "." and " " are hidden
// slots, and so is any letter without a texture (outside A to Z).
std::vector<NameSlot> LayOutName(std::string_view name, int slotCount);
// What a shirt's back prints of a player's name over `slotCount` letters: the surname (the last
// word), as much of it as fits from its start, in A to Z: accented Latin letters as their base
// letters, Cyrillic and Greek spelt in Latin letters; a hyphen or apostrophe stays (a hidden
// slot). Falls back to the whole name when the surname has nothing printable.
std::string ShirtName(std::string_view name, int slotCount);
// The two digits of a jersey number value; nullopt unless it is exactly two digits.
std::optional<std::pair<int, int>> JerseyDigits(std::string_view value);

// The component on the root of every character rig: it knows the rig's objects and, per part
// type, the parent whose children are the variants, and dresses the rig from part ids.
// In Menu unchosen variants are hidden and colours go on materials; in game they are destroyed
// and kit colours are baked into composed textures.
class CharacterBaseRig : public engine::Component {
public:
    std::vector<CharacterPartParent> partParents;
    engine::GameObject* faceMesh = nullptr;
    engine::GameObject* shirtMesh = nullptr;
    engine::GameObject* handMesh = nullptr;
    engine::GameObject* pantsMesh = nullptr;
    engine::GameObject* palmMesh = nullptr;
    engine::GameObject* leftJerseyNumber = nullptr;
    engine::GameObject* rightJerseyNumber = nullptr;
    engine::GameObject* jerseyName = nullptr;
    engine::GameObject* leftHandGuard = nullptr;
    engine::GameObject* rightHandGuard = nullptr;
    engine::GameObject* pad = nullptr;
    engine::GameObject* glove = nullptr;
    engine::GameObject* LtattooMesh = nullptr;
    engine::GameObject* RtattooMesh = nullptr;
    engine::GameObject* rightBat = nullptr;
    engine::GameObject* leftBat = nullptr;
    engine::GameObject* Rwrist = nullptr;
    engine::GameObject* Lwrist = nullptr;
    engine::GameObject* CheerleaderAccessories = nullptr;
    engine::GameObject* NationName = nullptr;
    engine::GameObject* WicketKeeperGloves = nullptr;
    engine::GameObject* Leg = nullptr;
    engine::GameObject* Socks = nullptr;
    engine::GameObject* Stomach = nullptr;
    engine::GameObject* beardPrefab = nullptr;
    std::vector<engine::GameObject*> playerNameLetterObjs;

    std::shared_ptr<const CharacterColorPaletteData> colorData;
    std::shared_ptr<const CharacterBuilderData> builderData;
    // The template this rig was built from; the re-dress brings variants back from it.
    std::shared_ptr<const RigTemplate> rigTemplate;
    CharacterPreset appliedCharPreset;
    std::optional<TeamPreset> appliedTeamPreset;

    engine::GameObject* activeFace = nullptr;
    engine::GameObject* activeShirt = nullptr;
    int activePatternIndex = -1;
    std::string currentEyeColor = "Black";
    engine::Color currentShirtColor = engine::Color::white;
    engine::Color currentPantColor = engine::Color::white;
    engine::Color currentPaletteColor = engine::Color::black;
    engine::Color currentPrimaryPatternColor = engine::Color::black;
    engine::Color currentSecondaryPatternColor = engine::Color::black;
    engine::Color currentPrimaryAccessoryColor = engine::Color::black;
    engine::Color currentSecondaryAccessoryColor = engine::Color::black;
    engine::Color currentHairColor = engine::Color::white;
    engine::Color currentBeardColor = engine::Color::white;
    std::shared_ptr<engine::Material> currentShirtMaterial;
    CharacterType characterType = CharacterType::None;
    GameState currentGameState = GameState::NullState;
    engine::Color letterColor{0.1f, 0.1f, 0.1f, 1.0f};
    bool isKeeper = false;
    std::string FaceColorValue;
    std::optional<Cricket::DataLayer::PlayerData> RetrievedData;
    float heightValue = 1;
    float physiqueValue = 1;
    int playerID = 0;
    // Where the tens and units plates sit as built: a one-digit number moves the units plate.
    std::optional<std::pair<engine::Vector3, engine::Vector3>> numberPlateHomes;

    // The slot of a reference by its field name ("faceMesh"); null for an unknown name.
    engine::GameObject** ReferenceSlot(std::string_view field);

    engine::GameObject* GeneratePartObject(std::string_view presetID, CharacterPartType partType,
                                           int playerID, GameState gameState);
    engine::GameObject* GeneratePartObject(std::string_view presetID, CharacterPartType partType,
                                           GameState gameState) {
        return GeneratePartObject(presetID, partType, 1, gameState);
    }
    engine::GameObject* GenerateCompleteCharacter(const CharacterPreset& characterPreset,
                                                  const TeamPreset* teamPreset, int playerID,
                                                  GameState gameState, bool isFirstInnings);
    engine::Transform* GetPartParentForPartType(CharacterPartType partType) const;
    void SetWicktKeeperHandGlow(bool IsEnable);
    void AssignHandGuardOrientation(int playerID);
    void DestoryCharacterMeshes(engine::GameObject* object, GameState gameState);
    void SetReferences();
    engine::Transform* GetPadParent() const;
    engine::Transform* GetGloveParent() const;
    engine::GameObject* GetRightBat() const { return rightBat; }
    engine::GameObject* GetLeftBat() const { return leftBat; }

    // Jersey (shirt and trousers).
    void SetupCompleteJersey(std::string_view jerseyColor, std::string_view pattern,
                             std::string_view patternColor);
    void SetupCompleteJerseyMenu(std::string_view jerseyColor, std::string_view pattern,
                                 std::string_view patternColor);
    void SetUpJerseyPattern(std::string_view objectName);
    void SetUpJerseyPatternMenu(std::string_view objectName);
    void SetUpJerseyColor(std::string_view colourText);
    void SetUpJerseyColorMenu(std::string_view colourText);
    void SetUpJerseyPatternColor(std::string_view colourText);
    void SetUpJerseyPatternColorMenu(std::string_view colourText);
    void SetUpShirtColorMenu(const engine::Color& color);
    void SetUpPantColorMenu(const engine::Color& color);
    void SetupPrimaryJerseyPatternColorMenu(const engine::Color& color);
    void SetupSecondaryJerseyPatternColorMenu(const engine::Color& color);
    void ChangeShirtColor(const engine::Color& color);

    // Kit accessories (pads, gloves, hand guards).
    void SetUpAccessoriesColor(std::string_view colourText, bool inGame);
    void ChangePartColor(const ColorPaletteItem& data, CharacterPartType partType, bool isPrimary);

    // Lettering.
    void DisplayPlayerNameOnJersey(std::string_view name, bool Ingame);
    void SetUpJerseyNumber(std::string_view objectName);
    void SetUpJerseyName(std::string_view objectName);
    void SetUpPlayerNameColorMenu(const engine::Color& color);

private:
    engine::GameObject* Choose(engine::Transform* parent, std::string_view objectName, bool hideFirst);
    engine::GameObject* SetUpFaceObject(engine::Transform* parent, std::string_view objectName);
    void ApplyEyeMaterial(std::string_view eyeName, bool lastMatch);
    void SetUpSkinColor(std::string_view skinText);
    void ApplyJerseyTextures(const JerseyTextureSet& set);
    void ReapplyMenuJersey();
    void ApplyMenuJersey(const engine::Color& shirt, const engine::Color& pant, const engine::Color& p1,
                         const engine::Color& p2, int patternIndex);
    void ApplyAccessoryTexture(const std::shared_ptr<engine::image::Texture2D>& texture);
    void ApplyAccessoryMenu(const engine::Color& primary, const engine::Color& secondary);
    void ComposeInGameJersey();
};

}  // namespace Presentation
