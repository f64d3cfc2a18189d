/*
 * Keeps every bowling style in one constant array and finds a row by using the style number as its
 * index. Compile-time checks on row order and row count make that indexing valid, so a lookup
 * needs a range check but no search. Both public functions expose the same static array, so
 * nothing is copied and the results stay valid for the whole run.
 */
#include "data/records/bowling_style_table.h"

#include <array>

namespace Cricket::DataLayer {

namespace {

using GameConsts::BowlingStyle;
// These aliases live in the unnamed namespace, so the short names stay private to this source
// file.
constexpr BowlingArm R = BowlingArm::Right;
constexpr BowlingArm L = BowlingArm::Left;
constexpr BowlingKind Pace = BowlingKind::Pace;
constexpr BowlingKind Spin = BowlingKind::Spin;

// The named actions without "Spin" in their names are pace actions. A player without a style
// bowls with neither kind; the right arm is the default for animations.
constexpr std::array kTable{
    BowlingStyleInfo{BowlingStyle::None, "None", R, BowlingKind::None},
    BowlingStyleInfo{BowlingStyle::RightArmMedium, "RightArmMedium", R, Pace},
    BowlingStyleInfo{BowlingStyle::LeftArmMedium, "LeftArmMedium", L, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmPace, "RightArmPace", R, Pace},
    BowlingStyleInfo{BowlingStyle::LeftArmPace, "LeftArmPace", L, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmOffSpin, "RightArmOffSpin", R, Spin},
    BowlingStyleInfo{BowlingStyle::RightArmLegSpin, "RightArmLegSpin", R, Spin},
    BowlingStyleInfo{BowlingStyle::LeftArmOffSpin, "LeftArmOffSpin", L, Spin},
    BowlingStyleInfo{BowlingStyle::LeftArmLegSpin, "LeftArmLegSpin", L, Spin},
    BowlingStyleInfo{BowlingStyle::RightArmSpinVariationTwo, "RightArmSpinVariationTwo", R, Spin},
    BowlingStyleInfo{BowlingStyle::LeftArmSpinVariationTwo, "LeftArmSpinVariationTwo", L, Spin},
    BowlingStyleInfo{BowlingStyle::RightArmPaceVariationTwo, "RightArmPaceVariationTwo", R, Pace},
    BowlingStyleInfo{BowlingStyle::LeftArmPaceVariationTwo, "LeftArmPaceVariationTwo", L, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmPaceVariationThree, "RightArmPaceVariationThree", R, Pace},
    BowlingStyleInfo{BowlingStyle::LeftArmPaceVariationThree, "LeftArmPaceVariationThree", L, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmPaceVariationFour, "RightArmPaceVariationFour", R, Pace},
    BowlingStyleInfo{BowlingStyle::LeftArmPaceVariationFour, "LeftArmPaceVariationFour", L, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmKovrin, "RightArmKovrin", R, Pace},
    BowlingStyleInfo{BowlingStyle::LeftArmDalmuth, "LeftArmDalmuth", L, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmPellizarOffSpin, "RightArmPellizarOffSpin", R, Spin},
    BowlingStyleInfo{BowlingStyle::RightArmStrenvik, "RightArmStrenvik", R, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmOstrevan, "RightArmOstrevan", R, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmQuessan, "RightArmQuessan", R, Pace},
    BowlingStyleInfo{BowlingStyle::RightArmVelmoLegSpin, "RightArmVelmoLegSpin", R, Spin},
};

// Evaluated by the compiler through the static_assert below. Row 5, for example, must hold the
// style whose value is 5, here RightArmOffSpin.
constexpr bool RowsInValueOrder() {
    for (size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<size_t>(kTable[i].style) != i) {
            return false;
        }
    }
    return true;
}
// Without this check two swapped rows would still compile, and FindBowlingStyle would return the
// wrong arm and kind for both.
static_assert(RowsInValueOrder(), "the row of style n must be at index n");
// The order check alone would pass a table that lacks its last rows, so the count is fixed too. A
// new style needs both a row and a new count here.
static_assert(kTable.size() == 24, "one row per BowlingStyle value");

}  // namespace

std::span<const BowlingStyleInfo> BowlingStyleTable() {
    return kTable;
}

// Takes a plain int so that a number from outside the enumeration can be tested instead of cast
// blindly.
const BowlingStyleInfo* FindBowlingStyle(int style) {
    // The sign is tested before the cast to an unsigned type. -1 and 24 give null, while 23 gives
    // the last row.
    if (style < 0 || static_cast<size_t>(style) >= kTable.size()) {
        return nullptr;
    }
    return &kTable[static_cast<size_t>(style)];
}

}  // namespace Cricket::DataLayer
