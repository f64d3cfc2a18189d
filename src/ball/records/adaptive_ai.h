#pragma once

namespace GameLogic {

// The computer's adaptive batting mode. The per-ball switch owns one and hands it to the batting
// mechanics, which alone know what it holds.
class AdaptiveAI {
public:
    virtual ~AdaptiveAI() = default;
};

}  // namespace GameLogic
