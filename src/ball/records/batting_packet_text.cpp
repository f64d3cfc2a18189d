/*
 * Turns a batting packet into one readable log line and ties the packet's byte limits to the shot
 * enumerations at compile time. Describe builds the text with the two helpers, and Print sends it
 * to the debug log.
 */
#include "ball/records/batting_packet_text.h"

#include <charconv>

#include "ball/records/ball_types.h"
#include "engine/log/debug.h"
#include "foundation/bus/game_consts.h"

namespace Network {

// The packet codec checks the shot bytes against these limits; they must follow the enumerations.
static_assert(GameConsts::EnumRange<GameConsts::ShotTiming>::max == BattingInfoPacket::kMaxTiming);
static_assert(GameConsts::EnumRange<GameConsts::ShotType>::max == BattingInfoPacket::kMaxShotType);
static_assert(GameConsts::EnumRange<GameConsts::BattingAnimation>::max ==
              BattingInfoPacket::kMaxBattingAnimation);

namespace {

std::string FloatText(float v) {
    char buf[32];
    // Gives the shortest text that reads back as the same float, whatever the locale: 1.25f
    // becomes "1.25". No terminating zero is written, so the string is cut at res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, res.ptr);
}

template <class E>
std::string NameOf(std::uint8_t v) {
    // The check comes before the cast, so a byte outside the enumeration shows as its number:
    // timing 3 gives PERFECT, 200 gives "200".
    return GameConsts::IsDefined<E>(v) ? std::string(GameConsts::EnumName(static_cast<E>(v)))
                                       : std::to_string(v);
}

}  // namespace

std::string Describe(const BattingInfoPacket& packet) {
    return "<color=green>Multiplayer === Swipe:" + NameOf<GameConsts::SwipeDirection>(packet.swipeDirection) +
           ", Timing:" + NameOf<GameConsts::ShotTiming>(packet.timing) +
           ", Position:" + FloatText(packet.pos_x) +
           ", Shot:" + NameOf<GameConsts::ShotType>(packet.shotType) +
           ", Random:" + std::to_string(packet.randomFactor) + ", Time: " + FloatText(packet.elapsedTime);
}

void Print(const BattingInfoPacket& packet) {
    engine::Debug::LogDebug(Describe(packet));
}

}  // namespace Network
