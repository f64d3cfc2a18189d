#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

namespace GameConsts {

// How boldly the computer bats.
#define GAME_CONSTS_AI_MODE(X) \
    X(SafePlay, 0)             \
    X(Normal, 1)               \
    X(Aggressive, 2)
CRICKET_ENUM(AIMode, std::int32_t, GAME_CONSTS_AI_MODE)
#undef GAME_CONSTS_AI_MODE

}  // namespace GameConsts

namespace GameLogic {

// The computer's adaptive batting mode. The per-ball switch owns one and hands it to the batting
// mechanics, which read the mode and the runs still needed a ball.
class AdaptiveAI {
public:
    virtual ~AdaptiveAI() = default;
    virtual GameConsts::AIMode AiMode() const = 0;
    virtual float GetRequiredRunrate() const = 0;
};

}  // namespace GameLogic
