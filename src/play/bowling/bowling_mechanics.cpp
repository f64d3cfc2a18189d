/*
 * Hooks two classes of this folder into the maker table; each call of a maker builds a new object.
 */
#include "play/bowling/bowling_mechanics.h"

#include <memory>

#include "play/bowling/adaptive_ai_mode.h"
#include "play/bowling/bowling_system.h"

namespace GameLogic {

void AddBowlingMechanics(PlayMechanics& makers) {
    makers.makeBowling = [] { return std::make_unique<BowlingSystem>(); };
    makers.makeAdaptiveAI = [] { return std::make_unique<AdaptiveAIMode>(); };
}

}  // namespace GameLogic
