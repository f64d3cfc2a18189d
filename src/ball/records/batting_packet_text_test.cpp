/*
 * Checks the log text of a batting packet, for named and unnamed values, and pins a few
 * enumeration numbers.
 */
#include "ball/records/batting_packet_text.h"

#include <gtest/gtest.h>

#include "ball/records/ball_types.h"
#include "engine/log/debug.h"

namespace {

TEST(BattingPacketText, PrintNamesTheShot) {
    Network::BattingInfoPacket p;
    p.pos_x = 1.25f;
    p.swipeDirection = 1;
    p.timing = 3;
    p.shotType = 1;
    p.randomFactor = 4;
    p.elapsedTime = 0.5f;
    // Made before Print, so that the line it logs is captured.
    engine::CapturingLogSink logs;
    Network::Print(p);
    EXPECT_TRUE(
        logs.Contains("<color=green>Multiplayer === Swipe:Up, Timing:PERFECT, Position:1.25, Shot:LOFT, "
                      "Random:4, Time: 0.5"));
    // ShotTiming ends at 7, so 200 has no name; the comma in the search shows the number is
    // written whole.
    p.timing = 200;
    EXPECT_NE(Network::Describe(p).find("Timing:200,"), std::string::npos)
        << "an unnamed number is written as is";
}

TEST(BallTypes, FixedNumbers) {
    EXPECT_EQ(static_cast<int>(GameConsts::BattingTutorialState::START), 1);
    // COMPLETED and BallMiss are the last of their lists, so an entry inserted before them with
    // the rest renumbered fails here.
    EXPECT_EQ(static_cast<int>(GameConsts::BowlingTutorialState::COMPLETED), 17);
    EXPECT_EQ(static_cast<int>(GameConsts::BattingAnimation::BallMiss), 26);
}

}  // namespace
