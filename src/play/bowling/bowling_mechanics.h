#pragma once

#include "ball/records/play_mechanics.h"

namespace GameLogic {

// Fills the bowling and adaptive-mode makers the per-ball switch uses.
void AddBowlingMechanics(PlayMechanics& makers);

}  // namespace GameLogic
