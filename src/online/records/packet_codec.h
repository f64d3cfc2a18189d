#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "online/records/packets.h"

// Fixed-layout, versioned binary form of the nine packet records: u8 version, u8 type, u16 id
// (little-endian), then the record's fields in declaration order at their widths, little-endian,
// IEEE-754 floats, bools as one byte 0/1. Each type has one exact length. Decoding makes only these
// nine records and rejects anything else (other version, type, length, out-of-range values,
// non-finite floats).
namespace Network::PacketCodec {

inline constexpr std::uint8_t kVersion = 1;

// Exact encoded length of a record type; 0 for a type that is not one of the nine.
std::size_t EncodedLength(PacketType type);

// Empty when the packet's packetType does not match its record.
std::vector<std::uint8_t> Encode(const IPacket& packet);

// Null when the bytes are not exactly one valid record.
std::unique_ptr<IPacket> Decode(std::span<const std::uint8_t> bytes);

}  // namespace Network::PacketCodec

namespace Network {

// The packet's bytes (the codec's form); none in gives none out.
std::vector<std::uint8_t> ObjectToByteArray(const IPacket* packet);
std::unique_ptr<IPacket> ByteArrayToObject(std::span<const std::uint8_t> bytes);

}  // namespace Network
