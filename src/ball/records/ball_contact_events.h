#pragma once

#include "foundation/bus/event_manager.h"

namespace GameEvents {

// The batsman started his stroke: the bat may meet the ball, so the ball's contacts with the
// players' bodies no longer count until the next ball.
class BatCanHitBallEvent : public EventManager::GameEvent {
    GAME_EVENT(BatCanHitBallEvent)
};

}  // namespace GameEvents
