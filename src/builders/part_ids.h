#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/character_part.h"
#include "engine/math/color.h"

// How the character builder reads a part id ("HS_Side Part!A0522D"): code, object name, value
// and colour text. Lenient where the data layer's checked reader is strict, because a look that
// got past the data layer is dressed as far as it goes.
namespace Presentation {

using Cricket::DataLayer::CharacterPartType;

// The text before the first "!" (the whole id without one): the rig object the id selects.
std::string_view ObjectName(std::string_view presetID);
// The text after the first "_" up to the next "_" or the end, of `text`.
std::string_view ValueOf(std::string_view text);
// The text after the first "!" up to a further "!"; empty without one.
std::string_view ColourText(std::string_view presetID);
// Six hexadecimal digits read as "#" + text; nullopt when they do not read.
std::optional<engine::Color> ParseColour(std::string_view sixHexDigits);
// The primary and secondary colours of "rrggbb^rrggbb" (a missing secondary repeats the primary).
struct ColourPair {
    std::optional<engine::Color> primary;
    std::optional<engine::Color> secondary;
    std::string primaryText;
    std::string secondaryText;
};
ColourPair SplitColours(std::string_view colourText);

// Near colours: for each of red, green and blue the whole part of |a - b| * 100 is below 50.
bool ColourNear(const engine::Color& a, const engine::Color& b);

// A part type by its name in content ("HairStyle"); nullopt for a name not in the table.
std::optional<CharacterPartType> PartTypeByName(std::string_view name);
std::string_view PartTypeName(CharacterPartType type);

}  // namespace Presentation
