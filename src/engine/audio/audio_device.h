#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

// The SDL device as the sources use it; every call is a no-op (returning 0) while it is closed.
namespace engine::audio {

int DevicePlay(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, float pitch);
void DeviceStop(int voice);
void DeviceSetVolume(int voice, float volume);
void DeviceSetPaused(int voice, bool paused);
void DeviceSetLoop(int voice, bool loop);

}  // namespace engine::audio
