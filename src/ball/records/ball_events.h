#pragma once

#include <utility>

#include "ball/records/ball_data.h"
#include "ball/records/ball_types.h"
#include "foundation/bus/event_manager.h"

// The ball, batting and bowling records the match flow listens to. The rest of their families
// join this file as the umpiring and play land.

namespace GameEvents {

class BattingTutorialStateEvent : public EventManager::GameEvent {
    GAME_EVENT(BattingTutorialStateEvent)
public:
    explicit BattingTutorialStateEvent(GameConsts::BattingTutorialState s) : state(s) {}
    GameConsts::BattingTutorialState state;
};

class BowlingTutorialStateEvent : public EventManager::GameEvent {
    GAME_EVENT(BowlingTutorialStateEvent)
public:
    explicit BowlingTutorialStateEvent(GameConsts::BowlingTutorialState s) : state(s) {}
    GameConsts::BowlingTutorialState state;
};

}  // namespace GameEvents

namespace GameEvents::InGameEvents {

// Runs credited to the batsman for the boundary: 6 when it carried, else 4.
class BallCrossedBoundary : public EventManager::GameEvent {
    GAME_EVENT(BallCrossedBoundary)
public:
    explicit BallCrossedBoundary(int runs = 0) : score(runs) {}
    int score;
};

// Start (true) or end of the between-balls cutscene.
class BallIntervalEvent : public EventManager::GameEvent {
    GAME_EVENT(BallIntervalEvent)
public:
    explicit BallIntervalEvent(bool success) : Success(success) {}
    bool Success;
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents::Ball {

// The delivery is over. The scoring holds it from here and scores it when the match's flow
// reaches the ball-data state.
class BallCompleted : public EventManager::GameEvent {
    GAME_EVENT(BallCompleted)
public:
    explicit BallCompleted(BallData ballData) : _balldata(std::move(ballData)) {}
    const BallData& Balldata() const { return _balldata; }

private:
    BallData _balldata;
};

}  // namespace GameEvents::Ball
