#pragma once

#include <cstdint>
#include <utility>

#include "ball/records/ball_data.h"
#include "foundation/bus/event_manager.h"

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
