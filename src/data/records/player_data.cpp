/*
 * Derives a player's bowling arm and kind, star grades and skin colour from the stored fields, and
 * checks records read from outside. Nothing is cached, so a changed field shows in the next call.
 * The arm and kind queries look the bowling style up in a shared table, while the role queries
 * look only at Type.
 */
#include "data/records/player_data.h"

#include <cmath>
#include <cstdint>

#include "data/records/bowling_style_table.h"

namespace Cricket::DataLayer {

namespace {

// The bounds are inclusive and nothing is rounded: 75 gives 3, 74.9 gives 2. NaN fails both
// comparisons and gives 1.
int Stars(float rating) {
    if (rating >= 75) {
        return 3;
    }
    if (rating >= 65) {
        return 2;
    }
    return 1;
}

bool RatingOk(float rating) {
    return std::isfinite(rating) && rating >= 0 && rating <= 100;
}

}  // namespace

bool PlayerData::IsRightHandedBowler() const {
    const BowlingStyleInfo* info = FindBowlingStyle(static_cast<int>(Bowling));
    // A style missing from the table counts as right-arm, while the two kind queries below answer
    // false for it.
    return info == nullptr || info->arm != BowlingArm::Left;
}

bool PlayerData::isSpinner() const {
    const BowlingStyleInfo* info = FindBowlingStyle(static_cast<int>(Bowling));
    return info != nullptr && info->kind == BowlingKind::Spin;
}

bool PlayerData::isPaceBowler() const {
    const BowlingStyleInfo* info = FindBowlingStyle(static_cast<int>(Bowling));
    return info != nullptr && info->kind == BowlingKind::Pace;
}

bool PlayerData::IsBowler() const {
    // Goes by role, not style: a Batsman with a pace style is a pace bowler to isPaceBowler but
    // not a bowler here.
    return Type == GameConsts::PlayerType::Bowler || Type == GameConsts::PlayerType::AllRounder;
}

bool PlayerData::IsWicketKeeper() const {
    return Type == GameConsts::PlayerType::WicketKeeper;
}

bool PlayerData::IsAllRounder() const {
    return Type == GameConsts::PlayerType::AllRounder;
}

int PlayerData::GetBattingStarRatting() const {
    return Stars(BattingRating);
}

int PlayerData::GetBowlingStarRatting() const {
    return Stars(BowlingRating);
}

int PlayerData::GetAverageStarRatting() const {
    double mean = (static_cast<double>(BattingRating) + static_cast<double>(BowlingRating)) * 0.5;
    // Ratings are checked to 0..100 when read; anything else reads as 0 rather than overflow.
    std::int64_t whole = std::isfinite(mean) && std::fabs(mean) < 1e15 ? static_cast<std::int64_t>(mean) : 0;
    // Keeps the low byte only. Ratings 80 and 69 average 74.5, become 74 and give 2; a mean of 256
    // would wrap to 0 and give 1.
    auto a = static_cast<std::uint8_t>(static_cast<std::uint64_t>(whole) & 0xFFu);
    if (a > 74) {
        return 3;
    }
    if (a <= 64) {
        return 1;
    }
    return 2;
}

engine::Color PlayerData::Skin() const {
    // Set before parsing, so it remains the result when the text is not a colour.
    engine::Color color(1.0f, 0.85f, 0.6f, 1.0f);
    engine::ColorUtility::TryParseHtmlString("#" + SkinColor, color);
    return color;
}

bool PlayerData::Validate(std::string& error) const {
    // Checks stop at the first failure, and error is written only then.
    if (!GameConsts::IsDefinedPlayerType(static_cast<int>(Type))) {
        error = "Type " + std::to_string(static_cast<int>(Type)) + " is not a player type";
        return false;
    }
    if (!GameConsts::IsDefinedBattingStyle(static_cast<int>(Batting))) {
        error = "Batting " + std::to_string(static_cast<int>(Batting)) + " is not a batting style";
        return false;
    }
    if (!GameConsts::IsDefinedBowlingStyle(static_cast<int>(Bowling))) {
        error = "Bowling " + std::to_string(static_cast<int>(Bowling)) + " is not a bowling style";
        return false;
    }
    if (!GameConsts::IsDefinedPlayerHeight(static_cast<int>(Height))) {
        error = "Height " + std::to_string(static_cast<int>(Height)) + " is not a height class";
        return false;
    }
    if (!RatingOk(BattingRating) || !RatingOk(BowlingRating) || !RatingOk(FieldingRating)) {
        error = "ratings must lie between 0 and 100";
        return false;
    }
    return true;
}

}  // namespace Cricket::DataLayer
