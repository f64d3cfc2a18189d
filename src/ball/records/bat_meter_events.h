#pragma once

#include "foundation/bus/event_manager.h"

namespace GameEvents {

// The fill rate of the batting timing bar for this delivery (per second), sent by the ball
// controller when the delivery is set up.
class BowlingDistance : public EventManager::GameEvent {
    GAME_EVENT(BowlingDistance)
public:
    explicit BowlingDistance(float value = 0) : distance(value) {}
    float distance;
};

}  // namespace GameEvents
