#include "presentation/presentation_events.h"

#include <gtest/gtest.h>

namespace {

using namespace GameEvents;

TEST(PresentationEvents, FullNamesCarryTheirNamespaces) {
    EXPECT_EQ(EventManager::TypeOf<AudioEvents::MenuUIButtonClickSoundEvent>().fullName,
              "GameEvents::AudioEvents::MenuUIButtonClickSoundEvent");
    EXPECT_EQ(EventManager::TypeOf<AudioEvent>().fullName, "GameEvents::AudioEvent");
    EXPECT_EQ(AudioEvent(3, GameConsts::AudioChannelType::Commentary, true).channelType,
              GameConsts::AudioChannelType::Commentary);
}

}  // namespace
