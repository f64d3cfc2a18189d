/*
 * Computes default stands by adding an offset to one of the two sets of stumps, with the bowling
 * style choosing between spin and pace offsets and the side choosing the mirroring.
 */
#include "cricketers/game_parameters.h"

#include <string_view>

using engine::Vector3;

namespace {
// Left: the offset's x subtracted, its y and z added.
Vector3 LeftOf(const Vector3& base, const Vector3& o) {
    // Subtracting the negated y and z adds them, so only x is mirrored: offset (1, 2, 3) from the
    // origin gives (-1, 2, 3).
    return base - Vector3(o.x, -o.y, -o.z);
}
}  // namespace

bool GameParamters::IsSpin(GameConsts::BowlingStyle style) {
    // The match is case-sensitive and depends on the enumerator's spelling, so renaming a style
    // can move both keeper and bowler.
    return GameConsts::EnumName(style).find("Spin") != std::string_view::npos;
}

Vector3 GameParamters::GetBatsmanPosition(GameConsts::BattingStyle) const {
    return LeftOf(battingStumpsPosition, batsmanOffset);
}

Vector3 GameParamters::GetRunnerPosition(GameConsts::PlayerSide side) const {
    const Vector3& o = runnerOffset;
    if (side == GameConsts::PlayerSide::Right) {
        return bowlingStumpsPosition + Vector3(o.x, -o.y, o.z);
    }
    return LeftOf(bowlingStumpsPosition, o);
}

Vector3 GameParamters::GetKeeperPosition(GameConsts::BowlingStyle style) const {
    return LeftOf(battingStumpsPosition, IsSpin(style) ? keeperSpinOffset : keeperPacerOffset);
}

Vector3 GameParamters::GetBowlerPosition(GameConsts::BowlingStyle style, GameConsts::PlayerSide side) const {
    const Vector3& o = IsSpin(style) ? spinnerOffset : pacerOffset;
    if (side == GameConsts::PlayerSide::Right) {
        return bowlingStumpsPosition + o;
    }
    return LeftOf(bowlingStumpsPosition, o);
}

Vector3 GameParamters::GetUmpirePosition() const {
    return bowlingStumpsPosition + umpireOffset;
}
