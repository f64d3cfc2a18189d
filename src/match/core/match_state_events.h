#pragma once

#include <cstdint>
#include <utility>

#include "ball/records/ball_data.h"
#include "foundation/event_manager.h"

// Records and vocabularies of the between-ball match states: the umpire's signals, the field
// setting screen's handshake and the revive of a scored delivery.

namespace GameConsts {

// The signals of the umpire-decision cutscene, passed as its single parameter.
enum class UmpireDecision : std::int32_t {
    Out = 0,
    NoBall = 1,
    FreeHit = 2,
    DeadBall = 3,
    Four = 4,
    Six = 5,
    Bye = 6,
    LegBye = 7,
    DRS = 8,
    Wide = 9,
    RevokeLastSignal = 10,
    NewBall = 11,
    PowerPlay = 12,
    BouncerWarning = 13,
    LastHours = 14,
    PenaltyRuns = 15,
    NotOut = 16,
    OutOnScreen = 17,
    NotOutOnScreen = 18,
    SquareLegOut = 19,
    SquareLegNotOut = 20,
    SquareLegThirdUmpire = 21,
};

enum class FieldPresetEventType : std::int32_t { None = 0, OnSateEnter = 1, OnStateExit = 2 };

}  // namespace GameConsts

namespace GameEvents {

// The field-setting state was entered or left; the field preset controller opens or closes
// the field setting.
class FieldPresetStateEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldPresetStateEvent)
public:
    explicit FieldPresetStateEvent(GameConsts::FieldPresetEventType type) : eventType(type) {}
    GameConsts::FieldPresetEventType eventType;
};

// The user confirmed the chosen field.
class FieldingPresetConfirmedEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldingPresetConfirmedEvent)
};

}  // namespace GameEvents

namespace GameEvents::Ball {

// A revive turned the dismissal of an already scored delivery into a valid ball without a
// wicket: the scoring replaces the delivery it scored by this one instead of adding a second.
class ReviveBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(ReviveBallDataEvent)
public:
    ReviveBallDataEvent(BallData ball, bool processed)
        : revivedBallData(std::move(ball)), isBallProcessed(processed) {}
    BallData revivedBallData;
    // False when the revive came before the scoring took the delivery: it then scores this one.
    bool isBallProcessed;
};

}  // namespace GameEvents::Ball
