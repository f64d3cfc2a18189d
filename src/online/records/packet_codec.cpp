/*
 * Turns packet records into bytes and back. Encode writes a four-byte header and then the fields
 * chosen by the record's type; Decode settles version, type and total length before it reads a
 * field, then reads in the same order and drops the record if a checked value fails. Field order
 * is therefore kept by hand on both the writing and the reading side, and the total width in
 * EncodedLength, so a changed field has to be changed in all three places together.
 */
#include "online/records/packet_codec.h"

#include <bit>
#include <cmath>

#include "foundation/bus/game_consts.h"

namespace Network::PacketCodec {
namespace {

// Splits numbers by shifting, so the byte order is the same whatever the host's own order is.
class Writer {
public:
    void U8(std::uint8_t v) { out.push_back(v); }
    void Bool(bool v) { out.push_back(v ? 1 : 0); }
    void U16(std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
        }
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // Sends the float's bit pattern unchanged: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

    std::vector<std::uint8_t> out;
};

// Reads within a buffer whose length was checked up front; every value read is checked by the caller.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // There is no bounds check here, so the buffer's size must have been matched against
    // EncodedLength before the first read.
    std::uint8_t U8() { return bytes_[pos_++]; }
    std::uint16_t U16() {
        // Two statements fix the order of the reads; inside one expression the compiler could call
        // U8 for the high byte first. Bytes 0B 0A give 0x0A0B.
        const std::uint16_t lo = U8();
        const std::uint16_t hi = U8();
        return static_cast<std::uint16_t>(lo | (hi << 8));
    }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            v |= static_cast<std::uint32_t>(U8()) << shift;
        }
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // False when the value is not a finite float.
    bool F32(float& v) {
        // The value is stored even when it is refused, so a caller must not use v after a false
        // result.
        v = std::bit_cast<float>(U32());
        return std::isfinite(v);
    }
    bool Bool(bool& v) {
        const std::uint8_t b = U8();
        // A byte of 2 leaves v false and returns false, which tells a bad byte apart from a real
        // 0.
        v = b == 1;
        return b <= 1;
    }
    template <class E>
    bool Enum(std::uint8_t& v) {
        v = U8();
        return GameConsts::IsDefined<E>(v);
    }
    bool AtMost(std::uint8_t& v, std::uint8_t max) {
        v = U8();
        return v <= max;
    }
    bool Flag(std::uint8_t& v) {
        v = U8();
        return v <= 1;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

bool ReadFields(Reader& r, BowlingInfoPacket& p) {
    bool ok = r.F32(p.marker_x);
    // The read stands left of && so that it still runs after an earlier failure and the position
    // stays in step with the layout.
    ok = r.F32(p.marker_z) && ok;
    // These three bytes accept every value from 0 to 255; only the floats and side can fail this
    // record.
    p.speed = r.U8();
    p.spin = r.U8();
    p.preset = r.U8();
    return r.Flag(p.side) && ok;
}

bool ReadFields(Reader& r, BattingInfoPacket& p) {
    bool ok = r.Enum<GameConsts::SwipeDirection>(p.swipeDirection);
    ok = r.AtMost(p.timing, BattingInfoPacket::kMaxTiming) && ok;
    // This list must keep the order of the matching list in Encode. All seven are floats, so a
    // swap would pass every check and silently exchange values.
    for (float* f : {&p.pos_x, &p.playerHitBallVel_x, &p.playerHitBallVel_y, &p.playerHitBallVel_z,
                     &p.playerHitBallPos_x, &p.playerHitBallPos_y, &p.playerHitBallPos_z}) {
        ok = r.F32(*f) && ok;
    }
    ok = r.Flag(p.isPlayerCollision) && ok;
    ok = r.F32(p.elapsedTime) && ok;
    ok = r.AtMost(p.shotType, BattingInfoPacket::kMaxShotType) && ok;
    p.randomFactor = r.U8();
    ok = r.Bool(p.canReachBall) && ok;
    return r.AtMost(p.battingAnimation, BattingInfoPacket::kMaxBattingAnimation) && ok;
}

// Only an accepted record gets its id; a refused one is destroyed here with the pointer passed in.
template <class P>
std::unique_ptr<IPacket> Finish(std::unique_ptr<P> p, std::uint16_t id, bool ok) {
    if (!ok) {
        return nullptr;
    }
    p->id = id;
    return p;
}

}  // namespace

std::size_t EncodedLength(PacketType type) {
    switch (type) {
        case PacketType::Acknowledgement:
        case PacketType::SessionEnd:
        case PacketType::MatchEnd:
            return 4;
        case PacketType::ReadyToPlay:
        case PacketType::BatsmanMoveInfo:
            return 8;
        case PacketType::BowlingInfo:
            // 4 header bytes, two floats (8) and four single bytes.
            return 16;
        case PacketType::BattingInfo:
            // 4 header bytes, eight floats (32) and seven single bytes: 43.
            return 43;
        case PacketType::ChatMessage:
        case PacketType::TossDecision:
            return 5;
        case PacketType::None:
            break;
    }
    // Zero doubles as the mark of an unknown type. Encode tests for it, and in Decode it can never
    // equal a size of at least 4.
    return 0;
}

std::vector<std::uint8_t> Encode(const IPacket& packet) {
    const PacketType type = packet.RecordType();
    // The downcasts below rely on RecordType, which the class fixes, and not on the public
    // packetType field, which may have been changed.
    if (packet.packetType != type || EncodedLength(type) == 0) {
        return {};
    }
    Writer w;
    w.U8(kVersion);
    w.U8(static_cast<std::uint8_t>(type));
    w.U16(packet.id);
    // Values are written without range checks, which belong to Decode: a side of 2 is encoded here
    // but gives null there.
    switch (type) {
        case PacketType::ReadyToPlay:
            w.I32(static_cast<const ReadyToPlayPacket&>(packet).equippedBatID);
            break;
        case PacketType::BowlingInfo: {
            const auto& p = static_cast<const BowlingInfoPacket&>(packet);
            w.F32(p.marker_x);
            w.F32(p.marker_z);
            w.U8(p.speed);
            w.U8(p.spin);
            w.U8(p.preset);
            w.U8(p.side);
            break;
        }
        case PacketType::BattingInfo: {
            const auto& p = static_cast<const BattingInfoPacket&>(packet);
            w.U8(p.swipeDirection);
            w.U8(p.timing);
            for (float f : {p.pos_x, p.playerHitBallVel_x, p.playerHitBallVel_y, p.playerHitBallVel_z,
                            p.playerHitBallPos_x, p.playerHitBallPos_y, p.playerHitBallPos_z}) {
                w.F32(f);
            }
            w.U8(p.isPlayerCollision);
            w.F32(p.elapsedTime);
            w.U8(p.shotType);
            w.U8(p.randomFactor);
            w.Bool(p.canReachBall);
            w.U8(p.battingAnimation);
            break;
        }
        case PacketType::BatsmanMoveInfo:
            w.F32(static_cast<const BatsmanMovementPacket&>(packet).pos_x);
            break;
        case PacketType::ChatMessage:
            w.U8(static_cast<const ChatMessagePacket&>(packet).messageType);
            break;
        case PacketType::TossDecision:
            w.U8(static_cast<const TossDecisionPacket&>(packet).tossDecision);
            break;
        case PacketType::Acknowledgement:
        case PacketType::SessionEnd:
        case PacketType::MatchEnd:
        case PacketType::None:
            break;
    }
    // A member is not moved implicitly on return, so without std::move the buffer would be copied.
    return std::move(w.out);
}

std::unique_ptr<IPacket> Decode(std::span<const std::uint8_t> bytes) {
    // The size test comes first because it makes the header bytes safe to index.
    if (bytes.size() < 4 || bytes[0] != kVersion) {
        return nullptr;
    }
    const auto type = static_cast<PacketType>(bytes[1]);
    // Type 0 passes the upper bound but falls to the length test, as its length is 0. Once past
    // this test, the reads below fit the buffer exactly.
    if (bytes[1] > static_cast<std::uint8_t>(PacketType::TossDecision) ||
        EncodedLength(type) != bytes.size()) {
        return nullptr;
    }
    Reader r(bytes);
    // Steps over version and type, already checked above, to reach the id.
    r.U8();
    r.U8();
    const std::uint16_t id = r.U16();
    switch (type) {
        case PacketType::Acknowledgement:
            return Finish(std::make_unique<AcknowledgementPacket>(), id, true);
        case PacketType::SessionEnd:
            return Finish(std::make_unique<SessionEndPacket>(), id, true);
        case PacketType::MatchEnd:
            return Finish(std::make_unique<MatchEndPacket>(), id, true);
        case PacketType::ReadyToPlay:
            return Finish(std::make_unique<ReadyToPlayPacket>(r.I32()), id, true);
        case PacketType::BowlingInfo: {
            auto p = std::make_unique<BowlingInfoPacket>();
            // The fields are read in a statement of their own: within the call, p could be moved
            // from before *p is evaluated.
            const bool ok = ReadFields(r, *p);
            return Finish(std::move(p), id, ok);
        }
        case PacketType::BattingInfo: {
            auto p = std::make_unique<BattingInfoPacket>();
            const bool ok = ReadFields(r, *p);
            return Finish(std::move(p), id, ok);
        }
        case PacketType::BatsmanMoveInfo: {
            auto p = std::make_unique<BatsmanMovementPacket>();
            const bool ok = r.F32(p->pos_x);
            return Finish(std::move(p), id, ok);
        }
        case PacketType::ChatMessage: {
            auto p = std::make_unique<ChatMessagePacket>();
            // Any byte is accepted as a message type, so the code that uses it has to deal with
            // unknown numbers.
            p->messageType = r.U8();
            return Finish(std::move(p), id, true);
        }
        case PacketType::TossDecision: {
            auto p = std::make_unique<TossDecisionPacket>();
            const bool ok = r.Flag(p->tossDecision);
            return Finish(std::move(p), id, ok);
        }
        case PacketType::None:
            break;
    }
    return nullptr;
}

}  // namespace Network::PacketCodec

namespace Network {

std::vector<std::uint8_t> ObjectToByteArray(const IPacket* packet) {
    if (packet == nullptr) {
        return {};
    }
    return PacketCodec::Encode(*packet);
}

std::unique_ptr<IPacket> ByteArrayToObject(std::span<const std::uint8_t> bytes) {
    return PacketCodec::Decode(bytes);
}

}  // namespace Network
