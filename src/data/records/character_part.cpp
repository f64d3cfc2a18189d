/*
 * Translates between part types and their two-letter codes, and parses part id texts into PartID
 * records. Both lookups share one code table indexed by type number. ParsePartID reads code, name
 * and colours from left to right, then applies the extra rules of certain codes. It stops at the
 * first broken rule and passes the reason through Fail.
 */
#include "data/records/character_part.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Cricket::DataLayer {

namespace {

// The index is the CharacterPartType value, so "HL" at 10 is Helmet. The empty texts at 0 and 26
// hold the places of None and NationName; removing one would shift the codes after it.
constexpr std::array<std::string_view, 28> kCodes{
    "",   "FS", "HS", "BS", "TA", "SH", "BH", "BP", "SE", "AC", "HL", "CA", "BA", "EY",
    "SU", "JN", "JE", "SK", "JP", "HG", "HB", "ST", "BL", "JC", "JR", "CL", "",   "SS",
};

// Callers may pass null when they do not want the reason.
bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

bool IsNumberText(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "1.5" passes and "1.5x" fails. The finite test is needed
    // because from_chars also accepts "inf" and "nan".
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

std::string_view GetPresetCodeForPartType(int partType) {
    if (partType < 1 || partType > 27) {
        return "";
    }
    return kCodes[static_cast<size_t>(partType)];
}

CharacterPartType GetCharacterPartTypeForPresetID(std::string_view presetID) {
    // Without a '_' find returns npos and the whole text becomes the code, so "HL" and "HL_x" both
    // give Helmet.
    std::string_view code = presetID.substr(0, presetID.find('_'));
    // An id such as "_x" has an empty code, which would otherwise match the empty entry at 26 and
    // come back as NationName.
    if (code.empty()) {
        return CharacterPartType::None;
    }
    for (int type = 1; type <= 27; ++type) {
        if (kCodes[static_cast<size_t>(type)] == code) {
            return static_cast<CharacterPartType>(type);
        }
    }
    return CharacterPartType::None;
}

bool IsColorText(std::string_view text) {
    if (text.size() != 6) {
        return false;
    }
    for (char c : text) {
        // The cast matters because isxdigit is undefined for negative char values. Both letter
        // cases pass.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

std::optional<PartID> ParsePartID(std::string_view text, std::string* error) {
    std::string quoted = "part id '" + std::string(text) + "'";
    size_t underscore = text.find('_');
    // Testing for the underscore at index 2 first guarantees that text[0] and text[1] exist.
    if (underscore != 2 || !std::isupper(static_cast<unsigned char>(text[0])) ||
        !std::isupper(static_cast<unsigned char>(text[1]))) {
        Fail(error, quoted + " does not start with a two-letter code and '_'");
        return std::nullopt;
    }
    PartID part;
    part.code = std::string(text.substr(0, 2));
    std::string_view rest = text.substr(3);
    size_t bang = rest.find('!');
    std::string_view name = rest.substr(0, bang);
    if (name.empty() || name.find_first_of("_^") != std::string_view::npos) {
        Fail(error, quoted + " has no valid name");
        return std::nullopt;
    }
    part.name = std::string(name);
    if (bang != std::string_view::npos) {
        // For "JC_Plain!FF0000^00FF00" the name is Plain, this view is "FF0000^00FF00", and the
        // caret at 6 splits it into primary and secondary.
        std::string_view colours = rest.substr(bang + 1);
        size_t caret = colours.find('^');
        std::string_view primary = colours.substr(0, caret);
        if (!IsColorText(primary)) {
            Fail(error, quoted + " has a primary colour that is not RRGGBB");
            return std::nullopt;
        }
        part.primary = std::string(primary);
        // Once a '^' is present a full colour must follow: "!FF0000^" fails, because the empty
        // rest is not six digits.
        if (caret != std::string_view::npos) {
            std::string_view secondary = colours.substr(caret + 1);
            if (!IsColorText(secondary)) {
                Fail(error, quoted + " has a secondary colour that is not RRGGBB");
                return std::nullopt;
            }
            part.secondary = std::string(secondary);
        }
    } else if (rest.find('^') != std::string_view::npos) {
        Fail(error, quoted + " has a secondary colour without a primary one");
        return std::nullopt;
    }
    // The skin's colour sits in the name, as in SK_FFCC99, so a further colour after '!' is
    // refused.
    if (part.code == "SK" && (!IsColorText(part.name) || part.primary)) {
        Fail(error, quoted + ": the skin part is SK_ and a colour");
        return std::nullopt;
    }
    if ((part.code == "BH" || part.code == "BP") && !IsNumberText(part.name)) {
        Fail(error, quoted + ": body height and physique parts carry a number");
        return std::nullopt;
    }
    return part;
}

}  // namespace Cricket::DataLayer
