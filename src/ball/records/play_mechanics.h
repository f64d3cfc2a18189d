#pragma once

#include <functional>
#include <memory>

#include "ball/records/adaptive_ai.h"
#include "ball/records/batting_interface.h"
#include "ball/records/bowling_interface.h"

namespace GameLogic {

// Where the per-ball switch gets its batting and bowling mechanics and the computer's adaptive
// mode. The mechanics install their makers here; until they do, the switch runs without them
// (the user's gestures and the computer's turns then have nothing to drive).
struct PlayMechanics {
    std::function<std::unique_ptr<Batting_System>(IGamePlayState&)> makeBatting;
    std::function<std::unique_ptr<Bowling_System>()> makeBowling;
    std::function<std::unique_ptr<AdaptiveAI>()> makeAdaptiveAI;

    static PlayMechanics& Installed() {
        static PlayMechanics installed;
        return installed;
    }
    static void Install(PlayMechanics makers) { Installed() = std::move(makers); }
};

}  // namespace GameLogic
