#pragma once

#include "ball/records/play_mechanics.h"

namespace GameLogic {

// Fills the batting maker the per-ball switch uses.
void AddBattingMechanics(PlayMechanics& makers);

}  // namespace GameLogic
