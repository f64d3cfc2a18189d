#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ball/records/ball_events.h"
#include "data/records/player_enums.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/scoring/statistics_records.h"

// The ball-data requests the scoring answers, and the marker placement that starts a delivery.

namespace GameLogic {
class BowlerInfo;
class TeamSessionInfo;
struct BatsmanBallData;
struct OverEconomyData;
}  // namespace GameLogic

namespace GameEvents::InGameEvents {

class MarkerPositionEvent : public EventManager::GameEvent {
    GAME_EVENT(MarkerPositionEvent)
public:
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

class GetLastWagonWhellBatsmanBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetLastWagonWhellBatsmanBallDataEvent)
public:
    using CallbackFn =
        std::function<void(const GameLogic::BatsmanInfo*, const std::vector<GameLogic::BatsmanBallData>*)>;
    explicit GetLastWagonWhellBatsmanBallDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// The wagon-wheel screen's header: the batsman's name, balls faced and runs.
class WagonWheelUIDataEvent : public EventManager::GameEvent {
    GAME_EVENT(WagonWheelUIDataEvent)
public:
    WagonWheelUIDataEvent(std::string playerName, int balls, int score)
        : name(std::move(playerName)), ballFaced(balls), playerScore(score) {}
    std::string name;
    int ballFaced;
    int playerScore;
};

// Draws the path of one shot, which stays drawn until StatsStateDestroyFakeBalls.
class StatsStateInitFakeBatsmanBall : public EventManager::GameEvent {
    GAME_EVENT(StatsStateInitFakeBatsmanBall)
public:
    GameLogic::BatsmanBallData batsmanBallData;
};

// Draws the path of one delivery (ball tracking, the LBW view).
class StatsStateInitFakeBowlingBall : public EventManager::GameEvent {
    GAME_EVENT(StatsStateInitFakeBowlingBall)
public:
    GameLogic::MiniBallData ballData;
};

// Removes every path drawn for the statistics views.
class StatsStateDestroyFakeBalls : public EventManager::GameEvent {
    GAME_EVENT(StatsStateDestroyFakeBalls)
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
    explicit GetOverEconomyDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

}  // namespace GameEvents::Ball
