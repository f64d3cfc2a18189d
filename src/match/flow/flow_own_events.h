#pragma once

#include "match/core/play_events.h"

// The match events only this library names.

namespace GameEvents {

// Turns the mini-ground's shot arrow to the swipe's angle.
class MiniGroundArrowEnableEvent : public EventManager::GameEvent {
    GAME_EVENT(MiniGroundArrowEnableEvent)
public:
    explicit MiniGroundArrowEnableEvent(float angle = 0) : arrowAngle(angle) {}
    float arrowAngle;
};

}  // namespace GameEvents

namespace GameEvents::InGameEvents {

// Bowl for the user while the online opponent reconnects.
class AutoBowlingCommand : public EventManager::GameEvent {
    GAME_EVENT(AutoBowlingCommand)
};

}  // namespace GameEvents::InGameEvents
