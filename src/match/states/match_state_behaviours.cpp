/*
 * Ties string names to the C++ classes that implement the states of the match flow graph. A graph
 * refers to a state's behaviour by name, and the engine's registry turns that name into the class
 * given as the template argument. The single function here fills that registry and keeps no state
 * of its own.
 */
#include "match/states/match_state_behaviours.h"

#include "engine/anim/animator.h"
#include "match/states/ball_data_game_state.h"
#include "match/states/ball_interval_states.h"
#include "match/states/drs_game_state.h"
#include "match/states/interval_states.h"
#include "match/states/replay_states.h"
#include "match/states/screen_states.h"
#include "match/states/umpire_game_state.h"
#include "match/states/wagon_wheel_game_state.h"

namespace GameLogic {

// The tests pass this to StartMatch as a callback beside the authored graph, so the names are
// supplied as part of starting a match.
void RegisterMatchStateBehaviours() {
    using engine::RegisterStateMachineBehaviour;
    // The string is the lookup key and is independent of the template argument: renaming a class
    // does not change its key, and a changed key no longer matches graphs that use the old one.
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
