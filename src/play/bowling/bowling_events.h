#pragma once

#include "match/core/in_game_events.h"

// The match events this library raises or answers, for the libraries above it.

namespace GameEvents::InGameEvents {

class RequiredRunRateEvent : public EventManager::GameEvent {
    GAME_EVENT(RequiredRunRateEvent)
public:
    explicit RequiredRunRateEvent(std::function<void(float)> cb) : callBack(std::move(cb)) {}
    std::function<void(float)> callBack;
};

}  // namespace GameEvents::InGameEvents
