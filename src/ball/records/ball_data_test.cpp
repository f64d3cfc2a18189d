#include "ball/records/ball_data.h"

#include <gtest/gtest.h>

namespace {

using GameConsts::BallType;
using GameConsts::WicketType;

BallData Delivery() {
    BallData ball;
    ball.SetBallData(7, BallType::Valid, false);
    ball.battingInfo->batsmanID = 3;
    ball.battingInfo->runnerID = 4;
    ball.SetScoreInfo(2, 0, GameConsts::ByesType::None);
    ball.SetWicketsInfo(WicketType::Caught, 3, 9);
    return ball;
}

// Every holder of a delivery (the rules, the scoring, the states, the recorder) keeps its own
// copy: what one writes into its copy, or into the original later, reaches no other.
TEST(BallData, ACopyOwnsEveryPart) {
    struct Case {
        const char* what;
        void (*write)(BallData&);
        bool (*changed)(const BallData&);
    };
    const Case cases[] = {
        {"runner", [](BallData& b) { b.battingInfo->runnerID = 11; },
         [](const BallData& b) { return b.battingInfo->runnerID != 4; }},
        {"striker", [](BallData& b) { b.SetBattingData(5, {}, {}, 0); },
         [](const BallData& b) { return b.battingInfo->batsmanID != 3; }},
        {"bowler", [](BallData& b) { b.SetBallData(8, BallType::Wide, true); },
         [](const BallData& b) { return b.bowlingInfo->bowlerId != 7 || b.bowlingInfo->isKeeperCaught; }},
        {"catcher", [](BallData& b) { b.wicketInfo->caughtByID = 10; },
         [](const BallData& b) { return b.wicketInfo->caughtByID != 9; }},
        {"reset", [](BallData& b) { b.Reset(); },
         [](const BallData& b) { return b.wicketInfo->wicketType != WicketType::Caught; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BallData original = Delivery();
        BallData copy(original);
        c.write(copy);
        EXPECT_TRUE(c.changed(copy));
        EXPECT_FALSE(c.changed(original)) << "a write to the copy reached the original";

        BallData later = Delivery();
        BallData assigned;
        assigned = later;
        c.write(later);
        EXPECT_FALSE(c.changed(assigned)) << "a write to the original reached an assigned copy";
    }
}

}  // namespace
