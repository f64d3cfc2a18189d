/*
 * Ties the match's state classes to string names in the engine's state machine behaviour registry,
 * with one template call for each class. The classes come from the included state headers, and
 * this code neither creates a state nor runs one. No call uses the result of another, so the list
 * itself asks for no particular order. Nothing is registered merely by linking this code in: the
 * function has to be called for these registrations to happen.
 */
#include "match/match_state_behaviours.h"

#include "engine/anim/animator.h"
#include "match/ball_data_game_state.h"
#include "match/ball_interval_states.h"
#include "match/drs_game_state.h"
#include "match/interval_states.h"
#include "match/replay_states.h"
#include "match/screen_states.h"
#include "match/umpire_game_state.h"
#include "match/wagon_wheel_game_state.h"

namespace GameLogic {

void RegisterMatchStateBehaviours() {
    using engine::RegisterStateMachineBehaviour;
    // The type and the string are given separately and the compiler does not compare them: a
    // misspelt string still builds, and the class is then registered under the wrong name.
    RegisterStateMachineBehaviour<UmpireGameState>("UmpireGameState");
    RegisterStateMachineBehaviour<DRSGameState>("DRSGameState");
    RegisterStateMachineBehaviour<BallDataGameState>("BallDataGameState");
    RegisterStateMachineBehaviour<BallIntervalCutscenesEmptyState>("BallIntervalCutscenesEmptyState");
    RegisterStateMachineBehaviour<BallDataCutsceneNoneState>("BallDataCutsceneNoneState");
    RegisterStateMachineBehaviour<AssistCatchGameState>("AssistCatchGameState");
    RegisterStateMachineBehaviour<FreeHitGameState>("FreeHitGameState");
    RegisterStateMachineBehaviour<PowerPlayGameState>("PowerPlayGameState");
    RegisterStateMachineBehaviour<MissCatchByFielderGameState>("MissCatchByFielderGameState");
    RegisterStateMachineBehaviour<DrinksBreakGameState>("DrinksBreakGameState");
    RegisterStateMachineBehaviour<RainInterruptionGameState>("RainInterruptionGameState");
    RegisterStateMachineBehaviour<AutoSessionState>("AutoSessionState");
    RegisterStateMachineBehaviour<SessionComplete>("SessionComplete");
    RegisterStateMachineBehaviour<SessionCompleteUI>("SessionCompleteUI");
    RegisterStateMachineBehaviour<UIGameState>("UIGameState");
    RegisterStateMachineBehaviour<BattingControlSelection>("BattingControlSelection");
    RegisterStateMachineBehaviour<FieldingPresetsState>("FieldingPresetsState");
    RegisterStateMachineBehaviour<LIstOfTeamPlayers>("LIstOfTeamPlayers");
    RegisterStateMachineBehaviour<PlayingPlayerListState>("PlayingPlayerListState");
    RegisterStateMachineBehaviour<ManhattanGraphGameState>("ManhattanGraphGameState");
    RegisterStateMachineBehaviour<OverEconomyGameState>("OverEconomyGameState");
    RegisterStateMachineBehaviour<PartnerShipGameState>("PartnerShipGameState");
    RegisterStateMachineBehaviour<FielderCelebrationState>("FielderCelebrationState");
    RegisterStateMachineBehaviour<WagonWheelGameState>("WagonWheelGameState");
    RegisterStateMachineBehaviour<ReplayNewGameState>("ReplayNewGameState");
    RegisterStateMachineBehaviour<LBWReplayGameState>("LBWReplayGameState");
}

}  // namespace GameLogic
