#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Stadium piece codes: a category code, an underscore and a name ("RST_Harbrok_Low"). "DEFAULT"
// names the category's built-in piece and "NONE" (or an empty code) no piece.
namespace StadiumCodes {

inline constexpr std::string_view CAMERAMAN_SET_PRESETCODE = "CMS";
inline constexpr std::string_view ENVIRONMENT_PRESETCODE = "ENV";
inline constexpr std::string_view FENCE_PRESETCODE = "FEN";
inline constexpr std::string_view GROUND_PRESETCODE = "GRO";
inline constexpr std::string_view LIGHT_PRESETCODE = "LIG";
inline constexpr std::string_view PITCH_PRESETCODE = "PIT";
inline constexpr std::string_view SKY_BOX_PRESETCODE = "SKY";
inline constexpr std::string_view REGULAR_STAND_PRESETCODE = "RST";
inline constexpr std::string_view ROPE_PRESETCODE = "ROP";
inline constexpr std::string_view ADBANNER_PRESETCODE = "AD";
inline constexpr std::string_view GROUNDAD_PRESETCODE = "GROUNDAD";
inline constexpr std::string_view ICONIC_STAND_PRESETCODE = "IST";
inline constexpr std::string_view NONE_PRESETCODE = "NONE";
inline constexpr std::string_view DEFAULT_PRESETCODE = "DEFAULT";
inline constexpr std::string_view CURRENT_STADIUM_KEY = "CurrentStadium";

inline constexpr std::string_view prefabPath = "StadiumData/StadiumPrefabs/";
inline constexpr std::string_view defaultPresetPath = "StadiumData/StadiumPresets/DefaultStadiumPreset";
inline constexpr std::string_view allStadiumPresetsPath = "StadiumData/StadiumPresets/AllStadiumPresets";

inline constexpr std::array<std::string_view, 9> defaultPieces = {
    "CMS_Harbrok", "ENV_Harbrok", "FEN_Harbrok",     "GRO_Harbrok", "LIG_Harbrok",
    "PIT_Dry",     "SKY_Day",     "RST_Harbrok_Low", "ROP_01"};

// The code's category, the text before its first underscore.
std::string_view CategoryOf(std::string_view code);

// "StadiumData/StadiumPrefabs/" + the category's folder, or empty for a category with none.
std::string ReturnFolderPathForPresetCode(std::string_view category);

// Whether a code may name a content file: it matches ^[A-Z]+_[A-Za-z0-9_]+$ and its category
// has a folder. Codes come from presets, slots and the preference store, so nothing else may
// reach a path.
bool IsSafePieceCode(std::string_view code);

// The template path of a code: none for an empty code, "NONE", a refused code, or a "DEFAULT"
// of a category without a default piece (logged "Default stadium piece is not set").
std::optional<std::string> GetPrefabFromPresetCode(std::string_view code);

}  // namespace StadiumCodes
