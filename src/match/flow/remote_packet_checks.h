#pragma once

#include <string>

#include "online/records/packets.h"

// The opponent's packets are a peer's input: every value is checked against what a real
// delivery or shot can hold before any of it is played.
namespace GameLogic::RemotePacketChecks {

// Limits in world units around the ground centre (creases at about +-2.5, boards at about 24).
inline constexpr float kMaxMarkerX = 1.5f;
inline constexpr float kMaxMarkerZ = 3.0f;
inline constexpr int kMaxSpeed = 100;
inline constexpr int kMaxSpin = 100;
inline constexpr int kMaxPreset = 9;
inline constexpr float kMaxBatsmanX = 1.5f;
inline constexpr float kMaxHitSpeed = 60.0f;
inline constexpr float kMaxHitDistance = 30.0f;
inline constexpr float kMinHitHeight = -1.0f;
inline constexpr float kMaxHitHeight = 20.0f;
inline constexpr float kMaxElapsedTime = 30.0f;
inline constexpr int kMaxRandomFactor = 100;

// False, with the first offending field in `why`, when any value is out of range or not finite.
bool IsValid(const Network::BowlingInfoPacket& packet, std::string& why);
bool IsValid(const Network::BattingInfoPacket& packet, std::string& why);

}  // namespace GameLogic::RemotePacketChecks
