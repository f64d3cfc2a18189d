#pragma once

#include <string>

// The bowler's swipe window (SwipeWindowForBowler) is a record of the ball's mechanics, which listen to it.
#include "ball/records/mechanics_events.h"
#include "cricketers/cricketer_types.h"
#include "foundation/bus/event_manager.h"

namespace engine {
class GameObject;
}

// What the actors report: their animation states entered and left (by the animated object's
// name, the actor's role), the bowler's swipe window and appeal, a requested dive and a loaded bat.
namespace GameEvents {

class BatsmanBehaviourEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanBehaviourEvent)
public:
    std::string fielderName;
    GameConsts::BatsmanActionType actionType = GameConsts::BatsmanActionType::Idle;
    GameConsts::BehaviourOperation operation = GameConsts::BehaviourOperation::Enter;
};

class FielderBehaviourEvent : public EventManager::GameEvent {
    GAME_EVENT(FielderBehaviourEvent)
public:
    std::string fielderName;
    GameConsts::FielderActionType actionType = GameConsts::FielderActionType::Idle;
    GameConsts::BehaviourOperation operation = GameConsts::BehaviourOperation::Enter;
};

class BowlerAppeal : public EventManager::GameEvent {
    GAME_EVENT(BowlerAppeal)
};

// The running batsman is asked to dive (or not) at the next dive point.
class DiveEvent : public EventManager::GameEvent {
    GAME_EVENT(DiveEvent)
public:
    explicit DiveEvent(bool dive = true) : Dive(dive) {}
    bool Dive;
};

class BatLoadedEvent : public EventManager::GameEvent {
    GAME_EVENT(BatLoadedEvent)
public:
    explicit BatLoadedEvent(engine::GameObject* b) : bat(b) {}
    engine::GameObject* bat;
};

// The batting slots' players changed between balls (a strike change, a new batter): the striker's
// and the non-striker's player ids, each to be dressed in his own look.
class BattersChangedEvent : public EventManager::GameEvent {
    GAME_EVENT(BattersChangedEvent)
public:
    BattersChangedEvent(int striker, int nonStriker) : striker(striker), nonStriker(nonStriker) {}
    int striker;
    int nonStriker;
};

}  // namespace GameEvents
