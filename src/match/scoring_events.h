/*
 * Declares one notification and a set of requests that travel over the event manager. A request
 * has no result field: the asker builds it with a callback, and whoever handles it answers by
 * calling that callback with the data. Several of these pass pointers or references, so the answer
 * is best read inside the callback. MarkerPositionEvent differs in that it carries its value
 * itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/player_enums.h"
#include "engine/math/vector3.h"
#include "foundation/event_manager.h"
#include "match/ball_events.h"
#include "match/flag_events.h"
#include "match/in_game_events.h"
#include "match/match_types.h"

// The ball-data requests the scoring answers, and the marker placement that starts a delivery.

namespace GameLogic {
class BowlerInfo;
// Incomplete types are enough here, because the signatures name them inside pointers, references
// and vector parameters. Code that reads an element must include the full definition.
struct BatsmanBallData;
struct OverEconomyData;
}  // namespace GameLogic

namespace GameEvents::InGameEvents {

class MarkerPositionEvent : public EventManager::GameEvent {
    GAME_EVENT(MarkerPositionEvent)
public:
    // The position may be left out, as the controller tests do, and markerPos is then
    // value-initialised.
    explicit MarkerPositionEvent(engine::Vector3 position = {}) : markerPos(position) {}
    engine::Vector3 markerPos;
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents::Ball {

class GetCurrentBowlerStyleEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentBowlerStyleEvent)
public:
    explicit GetCurrentBowlerStyleEvent(std::function<void(GameConsts::BowlingStyle)> cb)
        : callback(std::move(cb)) {}
    std::function<void(GameConsts::BowlingStyle)> callback;
};

class GetAllBallsDataInPreviousOver : public EventManager::GameEvent {
    GAME_EVENT(GetAllBallsDataInPreviousOver)
public:
    using CallbackFn = std::function<void(const std::vector<GameLogic::MiniBallData>&)>;
    // The list comes by const reference, so a callback that needs the balls after it returns must
    // copy them.
    explicit GetAllBallsDataInPreviousOver(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// Answered with the batsman (none when there is no record) and his shots (none without a list).
class GetLastCelebratedBatsmanBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetLastCelebratedBatsmanBallDataEvent)
public:
    using CallbackFn =
        std::function<void(const GameLogic::BatsmanInfo*, const std::vector<GameLogic::BatsmanBallData>*)>;
    explicit GetLastCelebratedBatsmanBallDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// Same callback signature as the celebration request, but a type of its own, so a listener for one
// is not reached by the other.
class GetLastWagonWhellBatsmanBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetLastWagonWhellBatsmanBallDataEvent)
public:
    using CallbackFn =
        std::function<void(const GameLogic::BatsmanInfo*, const std::vector<GameLogic::BatsmanBallData>*)>;
    explicit GetLastWagonWhellBatsmanBallDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class GetBattingTeamAllBatsmanBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetBattingTeamAllBatsmanBallDataEvent)
public:
    using CallbackFn = std::function<void(GameLogic::TeamSessionInfo*)>;
    explicit GetBattingTeamAllBatsmanBallDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// Answered as (batting side, bowling side, one record per over).
class GetOverEconomyDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetOverEconomyDataEvent)
public:
    using CallbackFn = std::function<void(GameLogic::TeamSessionInfo*, GameLogic::TeamSessionInfo*,
                                          const std::vector<GameLogic::OverEconomyData>&)>;
    // Both sides have the same type, so a callback that swaps them still compiles; keep the
    // batting side first.
    explicit GetOverEconomyDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

}  // namespace GameEvents::Ball
