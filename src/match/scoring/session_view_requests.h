#pragma once

#include <functional>
#include <utility>

#include "foundation/bus/event_manager.h"

namespace GameLogic {
class TeamSessionInfo;
}

// The screens' requests for the sides' session views, answered by the sessions controller.
namespace GameEvents::UI::InGame {

class BatsmanSelectionScreenEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanSelectionScreenEvent)
public:
    using CallbackFn = std::function<void(GameLogic::TeamSessionInfo*)>;
    explicit BatsmanSelectionScreenEvent(CallbackFn action) : callback(std::move(action)) {}
    const CallbackFn callback;
};

// Answered as (bowling side, batting side).
class BowlerSelectionScreenEvent : public EventManager::GameEvent {
    GAME_EVENT(BowlerSelectionScreenEvent)
public:
    using CallbackFn = std::function<void(GameLogic::TeamSessionInfo*, GameLogic::TeamSessionInfo*)>;
    explicit BowlerSelectionScreenEvent(CallbackFn action) : callback(std::move(action)) {}
    const CallbackFn callback;
};

// Answered as (batting side, bowling side).
class SessionCompletedScreenEvent : public EventManager::GameEvent {
    GAME_EVENT(SessionCompletedScreenEvent)
public:
    using CallbackFn = std::function<void(GameLogic::TeamSessionInfo*, GameLogic::TeamSessionInfo*)>;
    explicit SessionCompletedScreenEvent(CallbackFn action) : callback(std::move(action)) {}
    const CallbackFn callback;
};

}  // namespace GameEvents::UI::InGame
