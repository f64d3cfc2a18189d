/*
 * Decides whether a bowling or batting packet from the opponent may be played, by testing its
 * fields one after another against the header's limits and the game's enums. The first bad field
 * ends the check through Fail, so one name at most is reported and `why` keeps its old text on
 * success. Values are not clamped or corrected.
 */
#include "match/flow/remote_packet_checks.h"

#include <cmath>

#include "ball/records/ball_types.h"
#include "foundation/bus/game_consts.h"

namespace GameLogic::RemotePacketChecks {
namespace {

// Both limits are included: with 1.5 as the limit, 1.5 passes and 1.6 fails. NaN and infinities
// fail whatever the limits.
bool Within(float value, float lo, float hi) {
    return std::isfinite(value) && value >= lo && value <= hi;
}

bool Fail(std::string& why, const char* field) {
    why = field;
    return false;
}

}  // namespace

bool IsValid(const Network::BowlingInfoPacket& p, std::string& why) {
    if (!Within(p.marker_x, -kMaxMarkerX, kMaxMarkerX)) {
        return Fail(why, "marker_x");
    }
    if (!Within(p.marker_z, -kMaxMarkerZ, kMaxMarkerZ)) {
        return Fail(why, "marker_z");
    }
    if (p.speed > kMaxSpeed) {
        return Fail(why, "speed");
    }
    if (p.spin > kMaxSpin) {
        return Fail(why, "spin");
    }
    if (p.preset > kMaxPreset) {
        return Fail(why, "preset");
    }
    if (p.side > 1) {
        return Fail(why, "side");
    }
    return true;
}

bool IsValid(const Network::BattingInfoPacket& p, std::string& why) {
    if (!GameConsts::IsDefined<GameConsts::SwipeDirection>(p.swipeDirection)) {
        return Fail(why, "swipeDirection");
    }
    if (!GameConsts::IsDefined<GameConsts::ShotTiming>(p.timing)) {
        return Fail(why, "timing");
    }
    if (!GameConsts::IsDefined<GameConsts::ShotType>(p.shotType)) {
        return Fail(why, "shotType");
    }
    if (!GameConsts::IsDefined<GameConsts::BattingAnimation>(p.battingAnimation)) {
        return Fail(why, "battingAnimation");
    }
    if (!Within(p.pos_x, -kMaxBatsmanX, kMaxBatsmanX)) {
        return Fail(why, "pos_x");
    }
    const float vx = p.playerHitBallVel_x;
    const float vy = p.playerHitBallVel_y;
    const float vz = p.playerHitBallVel_z;
    // The limit applies to the length of the vector: (40, 40, 30) has no part above 60 but a
    // length of about 64, so it is rejected. The finite checks are needed because a NaN length
    // compares false with the limit and would pass.
    if (!std::isfinite(vx) || !std::isfinite(vy) || !std::isfinite(vz) ||
        std::sqrt(vx * vx + vy * vy + vz * vz) > kMaxHitSpeed) {
        return Fail(why, "playerHitBallVel");
    }
    if (!Within(p.playerHitBallPos_x, -kMaxHitDistance, kMaxHitDistance) ||
        !Within(p.playerHitBallPos_z, -kMaxHitDistance, kMaxHitDistance) ||
        !Within(p.playerHitBallPos_y, kMinHitHeight, kMaxHitHeight)) {
        return Fail(why, "playerHitBallPos");
    }
    if (p.isPlayerCollision > 1) {
        return Fail(why, "isPlayerCollision");
    }
    if (!Within(p.elapsedTime, 0, kMaxElapsedTime)) {
        return Fail(why, "elapsedTime");
    }
    if (p.randomFactor > kMaxRandomFactor) {
        return Fail(why, "randomFactor");
    }
    return true;
}

}  // namespace GameLogic::RemotePacketChecks
