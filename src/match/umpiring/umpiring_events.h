#pragma once

#include "match/core/in_game_events.h"

// The match events this library raises or answers, for the libraries above it.

namespace GameEvents::InGameEvents {

class GetLBWFactorsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetLBWFactorsEvent)
public:
    explicit GetLBWFactorsEvent(std::function<void(bool, bool, bool, bool)> cb) : callback(std::move(cb)) {}
    std::function<void(bool, bool, bool, bool)> callback;
};

class GetEdgeOutFactorsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetEdgeOutFactorsEvent)
public:
    explicit GetEdgeOutFactorsEvent(std::function<void(bool)> cb) : callback(std::move(cb)) {}
    std::function<void(bool)> callback;
};

class GetRunOutFactorsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetRunOutFactorsEvent)
public:
    explicit GetRunOutFactorsEvent(std::function<void(bool)> cb) : callback(std::move(cb)) {}
    std::function<void(bool)> callback;
};

class GetStumpingFactorsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetStumpingFactorsEvent)
public:
    explicit GetStumpingFactorsEvent(std::function<void(bool)> cb) : callback(std::move(cb)) {}
    std::function<void(bool)> callback;
};

class GetDRSTeamRoleEvent : public EventManager::GameEvent {
    GAME_EVENT(GetDRSTeamRoleEvent)
public:
    explicit GetDRSTeamRoleEvent(std::function<void(bool)> cb) : callback(std::move(cb)) {}
    std::function<void(bool)> callback;
};

}  // namespace GameEvents::InGameEvents
