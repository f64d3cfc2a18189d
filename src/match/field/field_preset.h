#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace engine::json {
class Value;
}

// One field layout: nine (x, z) positions in fielder order, each a fraction of the boundary
// radius, for a right-handed striker (the leg side is +x).
struct FieldPreset {
    std::array<engine::Vector2, 9> fielderPosition{};
};

namespace FieldPreset_CONSTANTS {
inline constexpr std::string_view CURRENT_SELECTED_PRESET_INDEX_PP = "CurrentSelectedPresetIndex";
inline constexpr std::string_view MANUAL_FIELD_PRESET_DATA = "ManualPreset_Data";
}  // namespace FieldPreset_CONSTANTS

namespace FieldPresets {

inline constexpr int kPresetCount = 10;
inline constexpr int kManualSlot = 10;
// Positions are fractions of the radius; anything past this is not a layout.
inline constexpr float kMaxFraction = 1.5f;

// "Preset 1".."Preset 10", "Manual".
std::string SlotName(int slot);

// The saved text: x0,z0,...,x8,z8 with '.' decimals whatever the locale.
std::string ToText(const FieldPreset& preset);
// Strict reading of that text: exactly 18 finite decimal numbers within kMaxFraction, nothing
// else; nullopt (with the reason) otherwise.
std::optional<FieldPreset> FromText(std::string_view text, std::string* error = nullptr);

// "CommonResources/FieldPresetsConfig": {"presets": [{"fielderPosition": [[x, z] x 9]}, ...]}.
// All of its presets or none: each must have nine finite pairs within kMaxFraction.
bool ReadConfig(const engine::json::Value& asset, std::vector<FieldPreset>& presets, std::string& error);

// The computer captain's field in a Test, by slot: three slips to the quicks while the ball is
// new, two slips and a gully once it is older, a field to save runs once it is old and soft, the
// spinner's field to spin. A Test side may take a new ball every `newBallEvery` overs.
struct TestField {
    int newBallOvers = 0;
    int oldBallOvers = 0;
    int newBallEvery = 0;
    int newBall = -1;
    int pace = -1;
    int oldBall = -1;
    int spin = -1;

    bool Loaded() const { return newBall >= 0 && pace >= 0 && oldBall >= 0 && spin >= 0; }
    // The slot for a ball `oversBowled` whole overs into the innings.
    int Slot(bool spinner, int oversBowled) const;
};

// The config's "testField": {"newBallOvers", "oldBallOvers", "newBallEvery", and "newBall",
// "pace", "oldBall", "spin" each a preset's "name"}. Leaves `field` as it was on any error.
bool ReadTestField(const engine::json::Value& asset, TestField& field, std::string& error);

// The computer captain's field in a limited-overs match once the power play is over: one of the
// `pace` layouts to a quick, drawn ball by ball, the spinner's field to spin, and the death overs'
// field in the last `deathShare` of the innings' overs to either.
struct LimitedField {
    float deathShare = 0.0f;
    std::vector<int> pace;
    int spin = -1;
    int death = -1;

    bool Loaded() const { return !pace.empty() && spin >= 0 && death >= 0; }
    // The slot for a ball with `ballsLeft` of the innings' `ballsPerInnings` to come; `draw`, in
    // [0, 1), picks among the pace layouts.
    int Slot(bool spinner, int ballsLeft, int ballsPerInnings, float draw) const;
};

// The config's "limitedField": {"deathShare", "pace" (a list of preset names), "spin", "death"}.
// Leaves `field` as it was on any error.
bool ReadLimitedField(const engine::json::Value& asset, LimitedField& field, std::string& error);

}  // namespace FieldPresets
