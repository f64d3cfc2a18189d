/*
 * Cuts part ids and colour texts into views and maps part types to names and back. The splitting
 * functions return views into the caller's text, so that text must outlive the result, while
 * SplitColours copies its halves into strings. Malformed input gives an empty view or nullopt and
 * no error.
 */
#include "builders/part_ids.h"

#include <array>
#include <cmath>

namespace Presentation {

namespace {

// The position in this table is the numeric value of CharacterPartType, so entries must keep the
// enum's order. PartTypeByName("None") therefore returns the value 0, not nullopt.
constexpr std::array<std::string_view, 28> kNames{
    "None",
    "FaceShape",
    "HairStyle",
    "BeardStyle",
    "Tatoo",
    "Shirt",
    "BodyHeight",
    "BodyPhysic",
    "Shoe",
    "AccessoryColor",
    "Helmet",
    "Cap",
    "BatPattern",
    "Eye",
    "Sunglasses",
    "JerseyNumber",
    "JerseyName",
    "SkinColor",
    "JerseyPattern",
    "HandGuard",
    "HandBand",
    "Stance",
    "BallPattern",
    "JerseyColor",
    "JerseyPatternColor",
    "CheerleaderAccessories",
    "NationName",
    "Socks",
};

}  // namespace

std::string_view ObjectName(std::string_view presetID) {
    return presetID.substr(0, presetID.find('!'));
}

std::string_view ValueOf(std::string_view text) {
    size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) {
        return {};
    }
    // "HS_Side Part" gives "Side Part", and "A_B_C" gives "B".
    std::string_view rest = text.substr(underscore + 1);
    return rest.substr(0, rest.find('_'));
}

std::string_view ColourText(std::string_view presetID) {
    size_t bang = presetID.find('!');
    if (bang == std::string_view::npos) {
        return {};
    }
    std::string_view rest = presetID.substr(bang + 1);
    return rest.substr(0, rest.find('!'));
}

std::optional<engine::Color> ParseColour(std::string_view sixHexDigits) {
    if (sixHexDigits.size() != 6) {
        return std::nullopt;
    }
    return engine::ColorUtility::ParseHtmlString("#" + std::string(sixHexDigits));
}

ColourPair SplitColours(std::string_view colourText) {
    ColourPair pair;
    size_t caret = colourText.find('^');
    // Without a caret find returns npos, so the first half is the whole text. A trailing caret, as
    // in "A0522D^", leaves the second text empty and its colour nullopt.
    pair.primaryText = std::string(colourText.substr(0, caret));
    pair.secondaryText =
        caret == std::string_view::npos ? pair.primaryText : std::string(colourText.substr(caret + 1));
    pair.primary = ParseColour(pair.primaryText);
    pair.secondary = ParseColour(pair.secondaryText);
    return pair;
}

bool ColourNear(const engine::Color& a, const engine::Color& b) {
    // The cast truncates: a difference of 0.49 counts as near, 0.75 does not. Alpha is not
    // compared.
    auto near = [](float x, float y) { return static_cast<int>(std::fabs(x - y) * 100.0f) < 50; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

std::optional<CharacterPartType> PartTypeByName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<CharacterPartType>(i);
        }
    }
    return std::nullopt;
}

std::string_view PartTypeName(CharacterPartType type) {
    auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("None");
}

}  // namespace Presentation
