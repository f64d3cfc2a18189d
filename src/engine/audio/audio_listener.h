#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// The point that hears. Sources are not spatialised, so its place does not matter yet; its
// global volume and pause apply to every source.
class AudioListener : public Behaviour {
public:
    // 0 to 1.
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
};

}  // namespace engine
