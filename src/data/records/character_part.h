#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Cricket::DataLayer {

// The parts a look is made of; each has a two-letter code used in part ids.
enum class CharacterPartType : int {
    None = 0,
    FaceShape = 1,
    HairStyle = 2,
    BeardStyle = 3,
    Tatoo = 4,
    Shirt = 5,
    BodyHeight = 6,
    BodyPhysic = 7,
    Shoe = 8,
    AccessoryColor = 9,
    Helmet = 10,
    Cap = 11,
    BatPattern = 12,
    Eye = 13,
    Sunglasses = 14,
    JerseyNumber = 15,
    JerseyName = 16,
    SkinColor = 17,
    JerseyPattern = 18,
    HandGuard = 19,
    HandBand = 20,
    Stance = 21,
    BallPattern = 22,
    JerseyColor = 23,
    JerseyPatternColor = 24,
    CheerleaderAccessories = 25,
    NationName = 26,
    Socks = 27,
};

// The code of a part type ("HL" for Helmet); empty for None, NationName and unknown values.
std::string_view GetPresetCodeForPartType(int partType);
// The type whose code is the text of `presetID` before its first "_"; None when no type has it.
CharacterPartType GetCharacterPartTypeForPresetID(std::string_view presetID);

// One part id: code "_" name, then optionally "!" primary colour and "^" secondary colour
// (colours as RRGGBB). The skin part's name is a colour; body height and physique name a number.
struct PartID {
    std::string code;
    std::string name;
    std::optional<std::string> primary;
    std::optional<std::string> secondary;
};

// The checked reader of a part id; nullopt (with the reason) when the text breaks the grammar.
std::optional<PartID> ParsePartID(std::string_view text, std::string* error = nullptr);
// Six hexadecimal digits.
bool IsColorText(std::string_view text);

}  // namespace Cricket::DataLayer
