#pragma once

#include <string>
#include <utility>

#include "foundation/bus/event_manager.h"

// The game-server login reports of the native wrapper, for the online play above.
namespace GameEvents::NetworkEvents {

class DeviceLoginDetailsEvent : public EventManager::GameEvent {
    GAME_EVENT(DeviceLoginDetailsEvent)
public:
    DeviceLoginDetailsEvent(std::string id, int lvl) : userId(std::move(id)), level(lvl) {}
    std::string userId;
    std::string sessionId;
    int level = 0;
};

class SocialLoginDetailsEvent : public EventManager::GameEvent {
    GAME_EVENT(SocialLoginDetailsEvent)
public:
    SocialLoginDetailsEvent(std::string id, int lvl) : socialId(std::move(id)), level(lvl) {}
    std::string socialId;
    int level = 0;
};

}  // namespace GameEvents::NetworkEvents
