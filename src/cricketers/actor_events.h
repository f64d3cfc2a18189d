/*
 * Carries actors and requests about them over the event bus. Three events hand out lists of loaded
 * actors; the other two name a cricketer type, one of them with a callback for the reply.
 */
#pragma once

#include "match/core/scene_events.h"

// The match events this library raises or answers, for the libraries above it.

namespace GameEvents {

class TossPlayersLoaded : public EventManager::GameEvent {
    GAME_EVENT(TossPlayersLoaded)
public:
    // The event gets its own list, but the actors are raw pointers that it neither owns nor keeps
    // alive.
    explicit TossPlayersLoaded(std::vector<IActor*> list) : players(std::move(list)) {}
    std::vector<IActor*> players;
};

class NAPlayersLoaded : public EventManager::GameEvent {
    GAME_EVENT(NAPlayersLoaded)
public:
    explicit NAPlayersLoaded(std::vector<IActor*> list) : players(std::move(list)) {}
    std::vector<IActor*> players;
};

class CheerLeaderLoaded : public EventManager::GameEvent {
    GAME_EVENT(CheerLeaderLoaded)
public:
    explicit CheerLeaderLoaded(std::vector<IActor*> list) : cheerLeaders(std::move(list)) {}
    std::vector<IActor*> cheerLeaders;
};

class GetActorForActorType : public EventManager::GameEvent {
    GAME_EVENT(GetActorForActorType)
public:
    GetActorForActorType(GameConsts::CricketerType type, std::function<void(IActor*)> cb)
        : cricketerType(type), callback(std::move(cb)) {}
    GameConsts::CricketerType cricketerType;
    // The reply comes through this call, as the event has no field for a result.
    std::function<void(IActor*)> callback;
};

class ResetSinglePlayerPositionToIdle : public EventManager::GameEvent {
    GAME_EVENT(ResetSinglePlayerPositionToIdle)
public:
    explicit ResetSinglePlayerPositionToIdle(GameConsts::CricketerType type) : player(type) {}
    GameConsts::CricketerType player;
};

}  // namespace GameEvents
