#pragma once

#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"

// What the fielders tell the match, the cameras and the screens about special catches, the
// stumping clip and the batsman's lofted stroke.
namespace GameEvents {

// A sequence with a special (acrobatic) catch started.
class SpecialCatchEvent : public EventManager::GameEvent {
    GAME_EVENT(SpecialCatchEvent)
};

// The special catch's slow motion started.
class SpecialCatchStartEvent : public EventManager::GameEvent {
    GAME_EVENT(SpecialCatchStartEvent)
};

// The special catch's slow motion ended while the user bats.
class CatchCompleteEvent : public EventManager::GameEvent {
    GAME_EVENT(CatchCompleteEvent)
public:
    explicit CatchCompleteEvent(bool success = false) : Success(success) {}
    bool Success;
};

// A computer fielder goes for a close catch while the user bats: where to show it.
class AISpecialCatch : public EventManager::GameEvent {
    GAME_EVENT(AISpecialCatch)
public:
    explicit AISpecialCatch(engine::Vector3 at = {}) : position(at) {}
    engine::Vector3 position;
};

class StumperStartedStumpingEvent : public EventManager::GameEvent {
    GAME_EVENT(StumperStartedStumpingEvent)
};

// The batsman chose a lofted stroke (true) or a grounded one.
class isLoftShotEvent : public EventManager::GameEvent {
    GAME_EVENT(isLoftShotEvent)
public:
    explicit isLoftShotEvent(bool loft = false) : isLoft(loft) {}
    bool isLoft;
};

}  // namespace GameEvents
