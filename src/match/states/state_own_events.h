/*
 * Defines further bus messages for the match states: a yes-or-no question answered through a
 * callback, and notices for replay transitions, the anthem screen and weather effects.
 */
#pragma once

#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"

// The match events only this library names.

namespace GameEvents::InGameEvents {

class ShouldTauntsBeCalculated : public EventManager::GameEvent {
    GAME_EVENT(ShouldTauntsBeCalculated)
public:
    explicit ShouldTauntsBeCalculated(std::function<void(bool)> cb) : callback(std::move(cb)) {}
    std::function<void(bool)> callback;
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents {

// Raised on entering a replay with its type and again on leaving with the number of None, so a
// listener can tell start from end.
class PlayTransitionEvent : public EventManager::GameEvent {
    GAME_EVENT(PlayTransitionEvent)
public:
    // The replay state's replay type, by number.
    explicit PlayTransitionEvent(int type) : replayType(type) {}
    int replayType;
};

class AnthemUIEnable : public EventManager::GameEvent {
    GAME_EVENT(AnthemUIEnable)
};

class CreateRainEffect : public EventManager::GameEvent {
    GAME_EVENT(CreateRainEffect)
public:
    explicit CreateRainEffect(bool on) : IsOnOff(on) {}
    bool IsOnOff;
};

class CreateLightingEffect : public EventManager::GameEvent {
    GAME_EVENT(CreateLightingEffect)
};

}  // namespace GameEvents
