#pragma once

#include <cstdint>

#include "engine/math/vector3.h"
#include "foundation/bus/enum_list.h"
#include "foundation/bus/event_manager.h"

// Requests the sound and effects components answer, and the cues they raise among themselves.
// The match's own audio cues are in match/core/audio_events.h.
namespace GameConsts {

#define GAME_CONSTS_AUDIO_CHANNEL_TYPE(X) \
    X(None, 0)                            \
    X(SFX, 1)                             \
    X(BGM, 2)                             \
    X(Commentary, 3)                      \
    X(CrowdNoise, 4)
CRICKET_ENUM(AudioChannelType, std::int32_t, GAME_CONSTS_AUDIO_CHANNEL_TYPE)
#undef GAME_CONSTS_AUDIO_CHANNEL_TYPE

#define GAME_CONSTS_PARTICLE_TYPE(X) \
    X(TAP, 0)                        \
    X(BAT_HIT, 1)                    \
    X(FOUR, 2)                       \
    X(SIX, 3)                        \
    X(BOWLED, 4)                     \
    X(CATCH, 5)                      \
    X(CENTURY, 6)                    \
    X(BONUS, 7)
CRICKET_ENUM(ParticleType, std::int32_t, GAME_CONSTS_PARTICLE_TYPE)
#undef GAME_CONSTS_PARTICLE_TYPE

}  // namespace GameConsts

namespace GameEvents {

// Play sound `audioIndex` on a channel.
class AudioEvent : public EventManager::GameEvent {
    GAME_EVENT(AudioEvent)
public:
    AudioEvent(int index, GameConsts::AudioChannelType channel, bool loop)
        : audioIndex(index), channelType(channel), shouldLoop(loop) {}
    int audioIndex = -1;
    GameConsts::AudioChannelType channelType = GameConsts::AudioChannelType::None;
    bool shouldLoop = false;
};

// No listener yet: the environment's effects will play it.
class ParticleEvent : public EventManager::GameEvent {
    GAME_EVENT(ParticleEvent)
public:
    ParticleEvent(GameConsts::ParticleType t, engine::Vector3 pos) : type(t), position(pos) {}
    GameConsts::ParticleType type;
    engine::Vector3 position;
};

}  // namespace GameEvents

namespace GameEvents::AudioEvents {

// The last frame of a review replay.
// No listener yet: the review's replay will raise it on its last frame.
class DRSResultOnLastFrame : public EventManager::GameEvent {
    GAME_EVENT(DRSResultOnLastFrame)
public:
    bool isOut = false;
    int replayType = 0;
};

class MenuUIAudioStartStopEvent : public EventManager::GameEvent {
    GAME_EVENT(MenuUIAudioStartStopEvent)
public:
    bool PlayStop = false;
    int AudioChannelType = 0;
};

class MenuUIButtonClickSoundEvent : public EventManager::GameEvent {
    GAME_EVENT(MenuUIButtonClickSoundEvent)
};

}  // namespace GameEvents::AudioEvents
