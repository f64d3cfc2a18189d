#pragma once

#include "match/core/scene_events.h"

class Stumps;

// The match events only this library names.

namespace GameEvents {

class StumpsLoaded : public EventManager::GameEvent {
    GAME_EVENT(StumpsLoaded)
public:
    explicit StumpsLoaded(std::vector<Stumps*> list) : stumps(std::move(list)) {}
    std::vector<Stumps*> stumps;
};

}  // namespace GameEvents
