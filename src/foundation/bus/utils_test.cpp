/*
 * Pins down the matching rules of GetValueFromString and the rounding and limits of ColorCompare.
 */
#include "foundation/bus/utils.h"

#include <gtest/gtest.h>

namespace {

TEST(Utils, GetValueFromStringMatchesSubstringsAndTheLastWins) {
    // Both b:2 and ab:3 contain b, and the later piece decides.
    EXPECT_EQ(Utils::GetValueFromString("a:1;b:2;ab:3", "b", ';', ':'), "3");
    EXPECT_EQ(Utils::GetValueFromString("a:1;b:2;ab:3", "a", ';', ':'), "3");
    EXPECT_EQ(Utils::GetValueFromString("a:1;b:2;ab:3", "c", ';', ':'), "");
    EXPECT_EQ(Utils::GetValueFromString("Coins:5:x", "Coins", ',', ':'), "5");
    // A matching piece without the separator reads as empty instead of failing.
    EXPECT_EQ(Utils::GetValueFromString("a:1;b", "b", ';', ':'), "");
    EXPECT_EQ(Utils::GetValueFromString("", "b", ';', ':'), "");
}

TEST(Utils, ColorCompareIgnoresAlphaAndTruncates) {
    const engine::Color a(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_TRUE(Utils::ColorCompare(a, engine::Color(0.5f, 0.5f, 0.5f, 0.0f), 1));
    // Even equal colours fail with a diff of 0, because a gap of 0 is not below 0.
    EXPECT_FALSE(Utils::ColorCompare(a, engine::Color(0.5f, 0.5f, 0.5f, 0.0f), 0));
    EXPECT_TRUE(Utils::ColorCompare(a, engine::Color(0.545f, 0.5f, 0.5f), 5));  // 4.5 truncates to 4
    // Should float rounding leave the gap just under 6, it truncates to 5, which is still not
    // below 5.
    EXPECT_FALSE(Utils::ColorCompare(a, engine::Color(0.5f, 0.5f, 0.56f), 5));  // 6
}

}  // namespace
