/*
 * Clears a batting packet and renders it as one log line, with enum codes shown by name and floats
 * as short text.
 */
#include "foundation/packets.h"

#include <charconv>

#include "engine/log/debug.h"
#include "foundation/game_consts.h"

namespace Network {
namespace {

std::string FloatText(float v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, res.ptr);
}

// A code the enum doesn't define is printed as its number, so an unexpected value still shows up
// in the log.
template <class E>
std::string NameOf(std::uint8_t v) {
    return GameConsts::IsDefined<E>(v) ? std::string(GameConsts::EnumName(static_cast<E>(v)))
                                       : std::to_string(v);
}

}  // namespace

void BattingInfoPacket::Reset() {
    swipeDirection = 0;
    timing = 0;
    playerHitBallVel_x = playerHitBallVel_y = playerHitBallVel_z = 0;
    playerHitBallPos_x = playerHitBallPos_y = playerHitBallPos_z = 0;
    isPlayerCollision = 0;
    elapsedTime = 0;
    shotType = 0;
    randomFactor = 0;
    canReachBall = false;
    battingAnimation = 0;
}

std::string BattingInfoPacket::Describe() const {
    return "<color=green>Multiplayer === Swipe:" + NameOf<GameConsts::SwipeDirection>(swipeDirection) +
           ", Timing:" + NameOf<GameConsts::ShotTiming>(timing) + ", Position:" + FloatText(pos_x) +
           ", Shot:" + NameOf<GameConsts::ShotType>(shotType) + ", Random:" + std::to_string(randomFactor) +
           ", Time: " + FloatText(elapsedTime);
}

void BattingInfoPacket::Print() const {
    engine::Debug::Log(Describe());
}

}  // namespace Network
