#pragma once

#include <functional>
#include <utility>

#include "foundation/bus/event_manager.h"
#include "online/records/social_user_details.h"

// The local user's social details and friends, answered and raised by the social user controller.
namespace GameEvents {

class MySocialDetailsEvent : public EventManager::GameEvent {
    GAME_EVENT(MySocialDetailsEvent)
public:
    using CallbackFn = std::function<void(GameLogic::SocialUserDetails*)>;
    explicit MySocialDetailsEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// No listener yet: the social plug-in will raise it for the lobby.
class SocialFriendsUpdatedEvent : public EventManager::GameEvent {
    GAME_EVENT(SocialFriendsUpdatedEvent)
};

}  // namespace GameEvents
