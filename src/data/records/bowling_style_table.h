#pragma once

#include <span>
#include <string_view>

#include "data/records/player_enums.h"

namespace Cricket::DataLayer {

enum class BowlingArm { None, Right, Left };
enum class BowlingKind { None, Pace, Spin };

// One row per bowling style: its name, the arm it is bowled with and whether it is pace or spin.
// Every question about a style (handedness, spinner, pacer) is answered from this one table, so a
// style is classified exactly once.
struct BowlingStyleInfo {
    GameConsts::BowlingStyle style;
    std::string_view name;
    BowlingArm arm;
    BowlingKind kind;
};

// Every style in value order (the row of style n is at index n).
std::span<const BowlingStyleInfo> BowlingStyleTable();
// The row of a style; null for a number outside the enumeration.
const BowlingStyleInfo* FindBowlingStyle(int style);

}  // namespace Cricket::DataLayer
