#pragma once

#include <cstdint>

// The records two copies of the game exchange during an online match. Each record's constructor
// fixes its packet type; the binary form is ObjectToByteArray / ByteArrayToObject (packet_codec.h).
namespace Network {

enum class PacketType : std::uint8_t {
    None = 0,
    Acknowledgement = 1,
    ReadyToPlay = 2,
    BowlingInfo = 3,
    BattingInfo = 4,
    BatsmanMoveInfo = 5,
    ChatMessage = 6,
    SessionEnd = 7,
    MatchEnd = 8,
    TossDecision = 9,
};

class IPacket {
public:
    virtual ~IPacket() = default;
    // The record's own type, fixed by its class (packetType is a public field and may be changed).
    virtual PacketType RecordType() const = 0;

    std::uint16_t id = 0;
    PacketType packetType = PacketType::None;

protected:
    explicit IPacket(PacketType type) : packetType(type) {}
    IPacket(const IPacket&) = default;
    IPacket& operator=(const IPacket&) = default;
};

template <PacketType Type>
class PacketOf : public IPacket {
public:
    static constexpr PacketType kType = Type;
    PacketType RecordType() const override { return Type; }

protected:
    PacketOf() : IPacket(Type) {}
};

class AcknowledgementPacket : public PacketOf<PacketType::Acknowledgement> {
public:
    AcknowledgementPacket() = default;
    explicit AcknowledgementPacket(std::uint16_t ackId) { id = ackId; }
};

class ReadyToPlayPacket : public PacketOf<PacketType::ReadyToPlay> {
public:
    explicit ReadyToPlayPacket(std::int32_t batId = 100) : equippedBatID(batId) {}
    std::int32_t equippedBatID;
};

class BowlingInfoPacket : public PacketOf<PacketType::BowlingInfo> {
public:
    float marker_x = 0;
    float marker_z = 0;
    std::uint8_t speed = 0;
    std::uint8_t spin = 0;
    std::uint8_t preset = 0;
    std::uint8_t side = 0;
};

class BattingInfoPacket : public PacketOf<PacketType::BattingInfo> {
public:
    // The highest number of the bytes the ball's enumerations name (ShotTiming, ShotType,
    // BattingAnimation); the ball's records check at compile time that these follow them.
    static constexpr std::uint8_t kMaxTiming = 7;
    static constexpr std::uint8_t kMaxShotType = 1;
    static constexpr std::uint8_t kMaxBattingAnimation = 26;

    // Zeroes the shot and keeps pos_x, id and packetType.
    void Reset();

    std::uint8_t swipeDirection = 0;
    std::uint8_t timing = 0;
    float pos_x = 0;
    float playerHitBallVel_x = 0;
    float playerHitBallVel_y = 0;
    float playerHitBallVel_z = 0;
    float playerHitBallPos_x = 0;
    float playerHitBallPos_y = 0;
    float playerHitBallPos_z = 0;
    std::uint8_t isPlayerCollision = 0;
    float elapsedTime = 0;
    std::uint8_t shotType = 0;
    std::uint8_t randomFactor = 0;
    bool canReachBall = false;
    std::uint8_t battingAnimation = 0;
};

class BatsmanMovementPacket : public PacketOf<PacketType::BatsmanMoveInfo> {
public:
    float pos_x = 0;
};

class ChatMessagePacket : public PacketOf<PacketType::ChatMessage> {
public:
    std::uint8_t messageType = 0;
};

class SessionEndPacket : public PacketOf<PacketType::SessionEnd> {};

class MatchEndPacket : public PacketOf<PacketType::MatchEnd> {};

class TossDecisionPacket : public PacketOf<PacketType::TossDecision> {
public:
    explicit TossDecisionPacket(int decision = 0) : tossDecision(static_cast<std::uint8_t>(decision)) {}
    std::uint8_t tossDecision;
};

}  // namespace Network
