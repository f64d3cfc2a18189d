/*
 * Installs a maker that returns a new BattingSystem for the play state it is given.
 */
#include "play/batting/batting_mechanics.h"

#include <memory>

#include "play/batting/batting_system.h"

namespace GameLogic {

void AddBattingMechanics(PlayMechanics& makers) {
    makers.makeBatting = [](IGamePlayState& playState) { return std::make_unique<BattingSystem>(playState); };
}

}  // namespace GameLogic
