/*
 * Ties the state classes of the cutscene, toss, anthem and taunt headers to string keys, so that a
 * state machine graph can name its behaviours. The work is a flat list of template calls: the
 * template argument picks the class and the string is the key it is filed under. In this list the
 * key repeats the class name letter for letter, and the calls do not use one another's results.
 */
#include "engine/anim/animator.h"
#include "match/states/cutscene_states.h"
#include "match/states/national_anthem_game_state.h"
#include "match/states/taunt_states.h"
#include "match/states/toss_game_state.h"

namespace GameLogic {

// The compiler cannot compare a key with its type. Renaming a class through the editor leaves the
// string as it was, so decide for both together, and check the graphs that use the key.
void RegisterCutsceneStateBehaviours() {
    using engine::RegisterStateMachineBehaviour;
    RegisterStateMachineBehaviour<StadiumIntroGameState>("StadiumIntroGameState");
    // This class comes from the CRICKET_PLAIN_CUTSCENE_STATE macro in cutscene_states.h, so a text
    // search for its class declaration finds nothing. The same goes for BatsmanAppreciationState,
    // DugoutState and the others listed there.
    RegisterStateMachineBehaviour<GlobeAnimationGameStart>("GlobeAnimationGameStart");
    RegisterStateMachineBehaviour<MatchIntro>("MatchIntro");
    RegisterStateMachineBehaviour<TeamIntroGameState>("TeamIntroGameState");
    RegisterStateMachineBehaviour<TeamLIstOfPlayers>("TeamLIstOfPlayers");
    RegisterStateMachineBehaviour<TeamWalkState>("TeamWalkState");
    RegisterStateMachineBehaviour<UmpireIntroState>("UmpireIntroState");
    RegisterStateMachineBehaviour<PrematchState>("PrematchState");
    RegisterStateMachineBehaviour<CountDownStartMatchState>("CountDownStartMatchState");
    RegisterStateMachineBehaviour<BatsmanIntroState>("BatsmanIntroState");
    RegisterStateMachineBehaviour<BatsmanGettingReadyState>("BatsmanGettingReadyState");
    RegisterStateMachineBehaviour<BatsmanExitState>("BatsmanExitState");
    // Registered by itself although it derives from BatsmanExitState, because a key stands for one
    // concrete type.
    RegisterStateMachineBehaviour<DuckOutState>("DuckOutState");
    RegisterStateMachineBehaviour<BatsmanAppreciationState>("BatsmanAppreciationState");
    RegisterStateMachineBehaviour<BatsmanScoreCelebrationState>("BatsmanScoreCelebrationState");
    RegisterStateMachineBehaviour<BatsmenChatState>("BatsmenChatState");
    RegisterStateMachineBehaviour<BowlerPracticeGameState>("BowlerPracticeGameState");
    RegisterStateMachineBehaviour<BowlerWalkBackGameState>("BowlerWalkBackGameState");
    RegisterStateMachineBehaviour<BowlingTeamCelebrationState>("BowlingTeamCelebrationState");
    RegisterStateMachineBehaviour<BowlingTeamDisappointmentState>("BowlingTeamDisappointmentState");
    RegisterStateMachineBehaviour<CaptainToBowlerState>("CaptainToBowlerState");
    RegisterStateMachineBehaviour<CheerleaderGameState>("CheerleaderGameState");
    RegisterStateMachineBehaviour<DugoutState>("DugoutState");
    RegisterStateMachineBehaviour<FieldSetupState>("FieldSetupState");
    RegisterStateMachineBehaviour<FielderDisappointmentState>("FielderDisappointmentState");
    RegisterStateMachineBehaviour<FielderEncouragingCrowdState>("FielderEncouragingCrowdState");
    RegisterStateMachineBehaviour<OnPitchStatsState>("OnPitchStatsState");
    RegisterStateMachineBehaviour<WinLoseGameState>("WinLoseGameState");
    RegisterStateMachineBehaviour<UserTeamLoseDisappointmentGameState>("UserTeamLoseDisappointmentGameState");
    RegisterStateMachineBehaviour<MatchCompleteTeamCelebrationGameState>(
        "MatchCompleteTeamCelebrationGameState");
    RegisterStateMachineBehaviour<ManOfTheMatchGameState>("ManOfTheMatchGameState");
    RegisterStateMachineBehaviour<MatchDetailsGameState>("MatchDetailsGameState");
    // From here on the types are not declared in cutscene_states.h, which is why the other state
    // headers are included.
    RegisterStateMachineBehaviour<TossGameState>("TossGameState");
    RegisterStateMachineBehaviour<NationalAnthemGameState>("NationalAnthemGameState");
    RegisterStateMachineBehaviour<TauntState>("TauntState");
    RegisterStateMachineBehaviour<BatsmanTaunting>("BatsmanTaunting");
    RegisterStateMachineBehaviour<BowlerTaunting>("BowlerTaunting");
    RegisterStateMachineBehaviour<FielderTaunting>("FielderTaunting");
    RegisterStateMachineBehaviour<TestTaunt>("TestTaunt");
}

}  // namespace GameLogic
