/*
 * Pins the full names, namespaces included, that the event bus reports for sound, camera and
 * replay events, by comparing them with literal strings. No event is raised: each type is looked
 * up directly through the bus.
 */
#include "presentation/presentation_events.h"

#include <gtest/gtest.h>

#include "presentation/camera_events.h"
#include "presentation/replay_events.h"

namespace {

using namespace GameEvents;

TEST(PresentationEvents, FullNamesCarryTheirNamespaces) {
    EXPECT_EQ(EventManager::TypeOf<AudioEvents::MenuUIButtonClickSoundEvent>().fullName,
              "GameEvents::AudioEvents::MenuUIButtonClickSoundEvent");
    EXPECT_EQ(EventManager::TypeOf<AudioEvent>().fullName, "GameEvents::AudioEvent");
    // The member's own default is None, so reading Commentary back shows that the constructor
    // stored its argument.
    EXPECT_EQ(AudioEvent(3, GameConsts::AudioChannelType::Commentary, true).channelType,
              GameConsts::AudioChannelType::Commentary);
}

// The cameras' and replays' records moved here from the match's vocabulary; the names the bus
// reports for them stay as they were.
TEST(PresentationEvents, CameraAndReplayRecordsKeepTheirNames) {
    EXPECT_EQ(EventManager::TypeOf<GameCameraEvent>().fullName, "GameEvents::GameCameraEvent");
    EXPECT_EQ(EventManager::TypeOf<InGameEvents::ReplayButtonEvent>().fullName,
              "GameEvents::InGameEvents::ReplayButtonEvent");
    EXPECT_EQ(EventManager::TypeOf<RecordEvents::GetReplayDataEvent>().fullName,
              "GameEvents::RecordEvents::GetReplayDataEvent");
    // The lookup takes the bare enumerator as the replay camera's list spells it, without the
    // enum's name in front.
    EXPECT_EQ(GameConsts::ReplayCameraStateFromName("RunoutView"), GameConsts::ReplayCameraState::RunoutView);
}

}  // namespace
