/*
 * Resolves a piece code to a content path. The shape of the code is checked first, then its
 * category against a fixed table, and last the names DEFAULT and NONE are interpreted. A code that
 * fails at one of these stages yields no path.
 */
#include "builders/stadium/stadium_piece_codes.h"

#include <regex>

#include "engine/log/debug.h"

namespace StadiumCodes {

namespace {

struct Category {
    std::string_view code;
    std::string_view folder;
};

// The categories a code may name; the iconic stands have no folder of templates.
constexpr Category kCategories[] = {
    {CAMERAMAN_SET_PRESETCODE, "CameraManSets_0_CMS"},
    {ENVIRONMENT_PRESETCODE, "Environments_1_ENV"},
    {FENCE_PRESETCODE, "Fences_1_FEN"},
    {GROUND_PRESETCODE, "Grounds_1_GRO"},
    {LIGHT_PRESETCODE, "LightSets_0_LIG"},
    {PITCH_PRESETCODE, "Pitches_1_PIT"},
    {SKY_BOX_PRESETCODE, "SkyBoxes_1_SKY"},
    {REGULAR_STAND_PRESETCODE, "Stands_1_RST"},
    {ROPE_PRESETCODE, "Ropes_1_ROP"},
    {ADBANNER_PRESETCODE, "AdBanner_1_AD"},
    {GROUNDAD_PRESETCODE, "GroundAds"},
};

// The name part after the category, up to the next underscore.
std::string_view SecondPart(std::string_view code) {
    // "RST_Harbrok_Low" gives "Harbrok", and "RST_NONE_2" gives "NONE": text after a second
    // underscore has no say in the DEFAULT and NONE checks.
    const std::size_t first = code.find('_');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = code.substr(first + 1);
    return rest.substr(0, rest.find('_'));
}

}  // namespace

std::string_view CategoryOf(std::string_view code) {
    // Without an underscore, find returns npos and the whole text is the category.
    return code.substr(0, code.find('_'));
}

std::string ReturnFolderPathForPresetCode(std::string_view category) {
    for (const Category& c : kCategories) {
        if (c.code == category) {
            return std::string(prefabPath) + std::string(c.folder);
        }
    }
    return {};
}

bool IsSafePieceCode(std::string_view code) {
    static const std::regex kPattern("^[A-Z]+_[A-Za-z0-9_]+$");
    // The length is tested first, so the regex runs on at most 128 characters. regex_match must
    // consume the whole text, which refuses a trailing newline.
    if (code.size() > 128 || !std::regex_match(code.begin(), code.end(), kPattern)) {
        return false;
    }
    // "IST_Tower" fits the pattern but is refused here, as IST has no row in the table.
    return !ReturnFolderPathForPresetCode(CategoryOf(code)).empty();
}

std::optional<std::string> GetPrefabFromPresetCode(std::string_view code) {
    if (code.empty()) {
        return std::nullopt;
    }
    if (!IsSafePieceCode(code)) {
        engine::Debug::LogWarning("StadiumGenerator : refused stadium piece code \"" + std::string(code) +
                                  "\"");
        return std::nullopt;
    }
    const std::string_view category = CategoryOf(code);
    const std::string_view name = SecondPart(code);
    std::string resolved(code);
    if (name == DEFAULT_PRESETCODE) {
        resolved.clear();
        // "PIT_DEFAULT" becomes "PIT_Dry"; AD and GROUNDAD have no entry, so resolved stays empty.
        for (std::string_view piece : defaultPieces) {
            if (CategoryOf(piece) == category) {
                resolved = std::string(piece);
                break;
            }
        }
        if (resolved.empty()) {
            engine::Debug::LogDebug("Default stadium piece is not set");
            return std::nullopt;
        }
    } else if (name == NONE_PRESETCODE) {
        return std::nullopt;
    }
    return ReturnFolderPathForPresetCode(category) + "/" + resolved;
}

}  // namespace StadiumCodes
