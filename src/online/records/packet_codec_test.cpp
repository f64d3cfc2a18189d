/*
 * Checks the packet codec through ObjectToByteArray and ByteArrayToObject, in both directions. The
 * tests fix exact lengths and byte order, then feed in damaged records that must come back as
 * null. Several of those start from valid bytes and change one, so a refusal can be traced to that
 * byte. The last test covers resetting a batting record.
 */
#include "online/records/packet_codec.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Network;

// Gives the encoded bytes only; the tests that need the way back decode them themselves.
std::vector<std::uint8_t> RoundTrip(const IPacket& p) {
    return ObjectToByteArray(&p);
}

TEST(PacketCodec, EveryRecordHasItsExactLengthAndRoundTrips) {
    BattingInfoPacket bat;
    bat.id = 0xBEEF;
    // Swipe direction, timing, shot type and animation are at the highest values the decoder
    // takes, so a limit set one too low fails here.
    bat.swipeDirection = 8;
    bat.timing = 7;
    bat.pos_x = -0.25f;
    bat.playerHitBallVel_y = 3.5f;
    bat.playerHitBallPos_z = 17.0f;
    bat.isPlayerCollision = 1;
    bat.elapsedTime = 0.75f;
    bat.shotType = 1;
    bat.randomFactor = 200;
    bat.canReachBall = true;
    bat.battingAnimation = 26;
    BowlingInfoPacket bowl;
    bowl.marker_x = 1.5f;
    bowl.marker_z = -9.0f;
    bowl.speed = 3;
    bowl.spin = 250;
    bowl.preset = 7;
    bowl.side = 1;
    BatsmanMovementPacket move;
    move.pos_x = 0.5f;
    ChatMessagePacket chat;
    chat.messageType = 42;

    AcknowledgementPacket ack(7);
    // A negative id shows that the sign survives the trip through unsigned bytes.
    ReadyToPlayPacket ready(-3);
    SessionEndPacket sessionEnd;
    MatchEndPacket matchEnd;
    TossDecisionPacket toss(1);
    const std::vector<std::pair<const IPacket*, std::size_t>> cases = {
        {&ack, 4},  {&ready, 8},      {&bowl, 16},    {&bat, 43}, {&move, 8},
        {&chat, 5}, {&sessionEnd, 4}, {&matchEnd, 4}, {&toss, 5},
    };
    for (const auto& [packet, length] : cases) {
        const auto bytes = RoundTrip(*packet);
        // ASSERT stops the test on a wrong length, before bytes[0] and bytes[1] are indexed.
        ASSERT_EQ(bytes.size(), length) << static_cast<int>(packet->packetType);
        EXPECT_EQ(bytes[0], 1);
        EXPECT_EQ(bytes[1], static_cast<std::uint8_t>(packet->RecordType()));
        auto back = ByteArrayToObject(bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->packetType, packet->packetType);
        EXPECT_EQ(back->id, packet->id);
        // A field lost in decoding would be encoded again as its default, so only fields given
        // another value above can reveal it.
        EXPECT_EQ(RoundTrip(*back), bytes);  // every field came back
    }
}

TEST(PacketCodec, LayoutIsLittleEndian) {
    ReadyToPlayPacket ready(0x01020304);
    ready.id = 0x0A0B;
    // Version 1, type 2, then the id and the bat id, each with its lowest byte first.
    EXPECT_EQ(RoundTrip(ready), (std::vector<std::uint8_t>{1, 2, 0x0B, 0x0A, 4, 3, 2, 1}));
    AcknowledgementPacket ack(12);
    EXPECT_EQ(RoundTrip(ack), (std::vector<std::uint8_t>{1, 1, 12, 0}));
}

TEST(PacketCodec, RejectsWhatIsNotExactlyOneKnownRecord) {
    const std::vector<std::uint8_t> ack = {1, 1, 5, 0};
    // The valid form is accepted first, so the variants of it below fail because of what was
    // changed.
    ASSERT_NE(ByteArrayToObject(ack), nullptr);
    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {1, 1, 5},                                         // short header
        {2, 1, 5, 0},                                      // other version
        {1, 0, 5, 0},                                      // type None
        {1, 10, 5, 0},                                     // unknown type
        {1, 1, 5, 0, 0},                                   // trailing byte
        {1, 2, 5, 0, 1, 0, 0},                             // ReadyToPlay one byte short
        {1, 9, 5, 0, 2},                                   // toss decision neither bat nor bowl
        {1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},  // bowler side out of range
        {1, 5, 1, 0, 0, 0, 0xC0, 0x7F},                    // pos_x NaN
        {1, 5, 1, 0, 0, 0, 0x80, 0x7F},                    // pos_x infinite
    };
    // A BowlingInfo whose type byte reads ReadyToPlay is dropped: wrong length for that record.
    BowlingInfoPacket bowl;
    auto bytes = RoundTrip(bowl);
    // The 16 bytes no longer match the 8 that type 2 requires.
    bytes[1] = 2;
    bad.push_back(bytes);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(ByteArrayToObject(bad[i]), nullptr) << "case " << i;
    }
}

TEST(PacketCodec, RejectsOutOfRangeShotFields) {
    BattingInfoPacket good;
    // A default batting record is valid, so each case below differs from an accepted one in a
    // single byte.
    const auto base = RoundTrip(good);
    ASSERT_NE(ByteArrayToObject(base), nullptr);
    // offsets: swipeDirection 4, timing 5, isPlayerCollision 34, shotType 39, canReachBall 41, animation 42
    const std::vector<std::pair<std::size_t, std::uint8_t>> cases = {
        {4, 9}, {5, 8}, {34, 2}, {39, 2}, {41, 2}, {42, 27},
    };
    // Each value is one above the highest allowed. At offset 4, 9 is refused and 8 is accepted,
    // which pins the limit from both sides.
    for (const auto& [offset, value] : cases) {
        auto bytes = base;
        bytes[offset] = value;
        EXPECT_EQ(ByteArrayToObject(bytes), nullptr) << "offset " << offset;
        bytes[offset] = static_cast<std::uint8_t>(value - 1);
        EXPECT_NE(ByteArrayToObject(bytes), nullptr) << "offset " << offset;
    }
}

TEST(PacketCodec, MismatchedTypeFieldIsNotEncoded) {
    BowlingInfoPacket bowl;
    // Changes the public field only; RecordType still answers BowlingInfo, and Encode refuses the
    // disagreement.
    bowl.packetType = PacketType::ReadyToPlay;
    EXPECT_TRUE(ObjectToByteArray(&bowl).empty());
    EXPECT_TRUE(ObjectToByteArray(nullptr).empty());
}

TEST(BattingInfoPacket, ResetKeepsPositionIdAndType) {
    BattingInfoPacket p;
    p.id = 9;
    p.pos_x = 1.25f;
    p.swipeDirection = 2;
    p.playerHitBallVel_y = 4.0f;
    p.elapsedTime = 0.5f;
    p.canReachBall = true;
    p.battingAnimation = 12;
    // Every field checked below was given a non-zero value first, so a zero afterwards is the work
    // of Reset.
    p.Reset();
    EXPECT_EQ(p.pos_x, 1.25f);
    EXPECT_EQ(p.id, 9);
    EXPECT_EQ(p.packetType, PacketType::BattingInfo);
    EXPECT_EQ(p.swipeDirection, 0);
    EXPECT_EQ(p.playerHitBallVel_y, 0.0f);
    EXPECT_EQ(p.elapsedTime, 0.0f);
    EXPECT_FALSE(p.canReachBall);
    EXPECT_EQ(p.battingAnimation, 0);
}

}  // namespace
