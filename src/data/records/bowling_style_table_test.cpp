/*
 * Compares the style table with the answers PlayerData gives, then checks the star ratings around
 * their thresholds. Each case sets just the fields it needs on a default PlayerData. The first
 * test derives its expectations from the style names in the table, the second states them by hand,
 * so the two back each other up.
 */
#include <gtest/gtest.h>

#include "data/records/bowling_style_table.h"
#include "data/records/player_data.h"

namespace {

using namespace Cricket::DataLayer;
using GameConsts::BowlingStyle;

PlayerData WithStyle(BowlingStyle style) {
    PlayerData p;
    p.Bowling = style;
    return p;
}

TEST(BowlingStyleTable, EveryStyleHasOneRowAndOneKind) {
    auto table = BowlingStyleTable();
    // ASSERT ends the test on a wrong size, so the loop does not run over a table of unexpected
    // length.
    ASSERT_EQ(table.size(), 24u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(table[i].style), i);
        PlayerData p = WithStyle(table[i].style);
        // A style is never both spinner and pacer.
        EXPECT_FALSE(p.isSpinner() && p.isPaceBowler()) << table[i].name;
        // None is neither spinner nor pacer and its name tells no arm, so the name rules below
        // cannot apply to it.
        if (table[i].style != BowlingStyle::None) {
            EXPECT_TRUE(p.isSpinner() || p.isPaceBowler()) << table[i].name;
            // The arm named in the style is the arm it is bowled with.
            bool left = table[i].name.substr(0, 7) == "LeftArm";
            EXPECT_EQ(p.IsRightHandedBowler(), !left) << table[i].name;
            // The search also finds "Spin" inside longer names such as RightArmPellizarOffSpin. A
            // name without it must belong to a pacer, as the check above demands one of the two
            // kinds.
            bool spinName = table[i].name.find("Spin") != std::string_view::npos;
            EXPECT_EQ(p.isSpinner(), spinName) << table[i].name;
        }
    }
    // The numbers just outside each end of the table: the last valid one is 23.
    EXPECT_EQ(FindBowlingStyle(-1), nullptr);
    EXPECT_EQ(FindBowlingStyle(24), nullptr);
}

TEST(BowlingStyleTable, ClassifiesTheVariationsByTheirNames) {
    struct Case {
        BowlingStyle style;
        bool right, spinner, pacer;
    };
    // Written out by hand, so a row whose name and kind were changed together would still fail
    // here. The None row fixes the right arm as the default.
    const Case cases[] = {
        {BowlingStyle::None, true, false, false},
        {BowlingStyle::LeftArmMedium, false, false, true},
        {BowlingStyle::RightArmOffSpin, true, true, false},
        {BowlingStyle::LeftArmSpinVariationTwo, false, true, false},
        {BowlingStyle::RightArmSpinVariationTwo, true, true, false},
        {BowlingStyle::LeftArmPaceVariationTwo, false, false, true},
        {BowlingStyle::RightArmPaceVariationFour, true, false, true},
        {BowlingStyle::LeftArmDalmuth, false, false, true},
        {BowlingStyle::RightArmPellizarOffSpin, true, true, false},
        {BowlingStyle::RightArmQuessan, true, false, true},
    };
    for (const Case& c : cases) {
        PlayerData p = WithStyle(c.style);
        EXPECT_EQ(p.IsRightHandedBowler(), c.right) << static_cast<int>(c.style);
        EXPECT_EQ(p.isSpinner(), c.spinner) << static_cast<int>(c.style);
        EXPECT_EQ(p.isPaceBowler(), c.pacer) << static_cast<int>(c.style);
    }
}

TEST(PlayerRatings, StarThresholds) {
    struct Case {
        float bat, bowl;
        int batStars, average;
    };
    // 65 earns two batting stars and 64.9 one; 75 earns three. The average column fits the mean of
    // both ratings: 75 and 74 give 74.5 and two stars, 76 and 74 give 75 and three.
    const Case cases[] = {
        {80, 60, 3, 2},    {90, 70, 3, 3}, {60, 60, 1, 1},   {65, 65, 2, 2}, {75, 74, 3, 2},
        {64.9f, 65, 1, 1}, {76, 74, 3, 3}, {100, 100, 3, 3}, {0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        PlayerData p;
        p.BattingRating = c.bat;
        p.BowlingRating = c.bowl;
        EXPECT_EQ(p.GetBattingStarRatting(), c.batStars) << c.bat;
        EXPECT_EQ(p.GetAverageStarRatting(), c.average) << c.bat << "/" << c.bowl;
    }
}

}  // namespace
