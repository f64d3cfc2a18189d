/*
 * Checks how GetPreset answers for an empty list and for negative, valid and too large indexes.
 */
#include "match/core/fielding_presets.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldingPresetsTest, IndexPastTheEndGivesTheFirstLayout) {
    FieldingPresets presets;
    EXPECT_EQ(GameLogic::GetPreset(presets, 0), nullptr);
    FieldingPreset first{};
    first[0] = {1, 0, 2};
    FieldingPreset second{};
    second[0] = {3, 0, 4};
    GameLogic::AddPreset(presets, first);
    GameLogic::AddPreset(presets, second);
    EXPECT_EQ(GameLogic::GetPreset(presets, -1), nullptr);
    // Addresses are compared, so the result must be the stored element, not an equal copy.
    EXPECT_EQ(GameLogic::GetPreset(presets, 1), &presets[1]);
    EXPECT_EQ(GameLogic::GetPreset(presets, 5), &presets[0]);
}

}  // namespace
