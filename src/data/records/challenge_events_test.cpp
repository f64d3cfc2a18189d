/*
 * Pins the numbers, the one-byte size and the bus type name that the challenge records expose.
 */
#include "data/records/challenge_events.h"

#include <gtest/gtest.h>

namespace {

TEST(ChallengeEvents, StarsStartBelowZeroInOneByte) {
    EXPECT_EQ(static_cast<int>(GameConsts::ChallengeStar::None), -1);
    EXPECT_EQ(static_cast<int>(GameConsts::ChallengeStar::Primary), 0);
    EXPECT_EQ(sizeof(GameConsts::ChallengeStar), 1u);
    // -2 fits in the signed byte but is not in the list of values, so IsDefined has to reject it.
    EXPECT_FALSE(GameConsts::IsDefined<GameConsts::ChallengeStar>(-2));
    EXPECT_EQ(EventManager::TypeOf<GameEvents::UI::UIChallengeEvent>().fullName,
              "GameEvents::UI::UIChallengeEvent");
}

}  // namespace
