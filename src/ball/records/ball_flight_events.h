#pragma once

#include "foundation/bus/event_manager.h"

// What the match ball itself reports.
namespace GameEvents {

// The delivery's speed as shown, 75 to 155 km/h; raised once a delivery has been in the air a
// moment (one kept record).
class BowlingVelocityEvent : public EventManager::GameEvent {
    GAME_EVENT(BowlingVelocityEvent)
public:
    explicit BowlingVelocityEvent(float speed = 1) : kmph(speed) {}
    float kmph;
};

// A long hit: how far from the bowling point it first comes down, world units.
class ShowDistanceMeter : public EventManager::GameEvent {
    GAME_EVENT(ShowDistanceMeter)
public:
    ShowDistanceMeter(bool show, float distance) : ShowDist(show), DistanceMeasured(distance) {}
    bool ShowDist;
    float DistanceMeasured;
};

}  // namespace GameEvents
