#pragma once

#include <string>

#include "online/records/packets.h"

namespace Network {

// The shot a batting packet carries, in one line with the direction, timing and shot names.
std::string Describe(const BattingInfoPacket& packet);
// Logs Describe(packet).
void Print(const BattingInfoPacket& packet);

}  // namespace Network
