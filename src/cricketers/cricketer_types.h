/*
 * Defines the action, command and run numbers as lists of name and number pairs, which
 * CRICKET_ENUM turns into enums on std::int32_t. Code elsewhere passes these values as plain ints,
 * for example to SetStateTo and Command, so a bare number has a meaning only together with the
 * enum it came from: 5 is Run for a batsman but Throw for a fielder. Both action lists keep Idle
 * at 0, the action a newly spawned fielder reports. BehaviourOperation travels with an action type
 * in the events that animation states raise, which lets an actor react when a clip ends.
 */
#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"
#include "match/core/cricketer_types.h"

// The actors' own vocabulary: the batsmen's and the fielders' actions (also the value of the
// animation parameter "PlayerState", so the authored graphs use these numbers), the actor
// commands and the phases of a run. Content and records carry the numbers, so they are fixed.
namespace GameConsts {

// The backslashes join the list into one line before comments are removed, so a // comment inside
// it would swallow the entries after it, and a backslash after the last entry would pull in the
// next line. A new action goes in with an unused number, here from 24 on; changing an existing
// number makes the graphs play something else for it.
#define GAME_CONSTS_BATSMAN_ACTION_TYPE(X) \
    X(Idle, 0)                             \
    X(BatIdelStance, 1)                    \
    X(BatTapping, 2)                       \
    X(Anticipation, 3)                     \
    X(Batting, 4)                          \
    X(Run, 5)                              \
    X(RunToIdle, 6)                        \
    X(RunnerIdle, 7)                       \
    X(BatsmanEnter, 8)                     \
    X(BatsmanExit, 9)                      \
    X(Celebration, 10)                     \
    X(Taunting, 11)                        \
    X(BouncerHit, 12)                      \
    X(WalkLeft, 13)                        \
    X(WalkRight, 14)                       \
    X(FrontFoot, 15)                       \
    X(BackFoot, 16)                        \
    X(Special, 17)                         \
    X(BatsmanAtCrease, 18)                 \
    X(WalkBackAfterRun, 19)                \
    X(Dive, 20)                            \
    X(Dissappointment, 21)                 \
    X(ReadyToRun, 22)                      \
    X(RunnerWalkBack, 23)
// The list has to be still defined where this line expands it, hence the #undef comes after.
// Casting an int to the enum checks nothing; numbers read from content go through IsDefined first,
// as FielderBehaviour::Configure does.
CRICKET_ENUM(BatsmanActionType, std::int32_t, GAME_CONSTS_BATSMAN_ACTION_TYPE)
#undef GAME_CONSTS_BATSMAN_ACTION_TYPE

#define GAME_CONSTS_FIELDER_ACTION_TYPE(X) \
    X(Idle, 0)                             \
    X(Walk, 1)                             \
    X(Run, 2)                              \
    X(RunToIdle, 3)                        \
    X(Catch, 4)                            \
    X(Throw, 5)                            \
    X(Celebration, 6)                      \
    X(Appealing, 7)                        \
    X(Dissapointment, 8)                   \
    X(BowlingIdle, 9)                      \
    X(Bowling, 10)                         \
    X(Stumping, 11)                        \
    X(KeeperIdle, 12)                      \
    X(KeeperReady, 13)                     \
    X(KeeperCatch, 14)                     \
    X(StumpingWait, 15)                    \
    X(FielderWait, 16)                     \
    X(SlipFielder, 17)                     \
    X(Taunting, 18)                        \
    X(BowlerWalkBack, 19)                  \
    X(FielderWalkBack, 20)                 \
    X(FielderReady, 21)                    \
    X(RubbingBall, 22)                     \
    X(FielderClap, 23)
CRICKET_ENUM(FielderActionType, std::int32_t, GAME_CONSTS_FIELDER_ACTION_TYPE)
#undef GAME_CONSTS_FIELDER_ACTION_TYPE

#define GAME_CONSTS_ACTOR_COMMAND_TYPE(X) \
    X(Position, 0)                        \
    X(Orientation, 1)                     \
    X(LookAt, 2)                          \
    X(PlayerState, 3)                     \
    X(PlayerSubState, 4)                  \
    X(AnimationVariation, 5)              \
    X(PlayerData, 6)                      \
    X(JersyData, 7)                       \
    X(Run, 8)                             \
    X(ForceIdle, 9)
CRICKET_ENUM(ActorCommandType, std::int32_t, GAME_CONSTS_ACTOR_COMMAND_TYPE)
#undef GAME_CONSTS_ACTOR_COMMAND_TYPE

#define GAME_CONSTS_RUN_STATE(X) \
    X(None, 0)                   \
    X(Running, 1)                \
    X(Reached, 2)
CRICKET_ENUM(RunState, std::int32_t, GAME_CONSTS_RUN_STATE)
#undef GAME_CONSTS_RUN_STATE

#define GAME_CONSTS_BATSMAN_IDLE_MOVEMENT_TYPE(X) \
    X(Tapping, 0)                                 \
    X(StepRight, 1)                               \
    X(StepLeft, 2)
CRICKET_ENUM(BatsmanIdleMovementType, std::int32_t, GAME_CONSTS_BATSMAN_IDLE_MOVEMENT_TYPE)
#undef GAME_CONSTS_BATSMAN_IDLE_MOVEMENT_TYPE

// Entering or leaving an animation state, as the state behaviours report it.
#define GAME_CONSTS_BEHAVIOUR_OPERATION(X) \
    X(Enter, 0)                            \
    X(Exit, 1)
CRICKET_ENUM(BehaviourOperation, std::int32_t, GAME_CONSTS_BEHAVIOUR_OPERATION)
#undef GAME_CONSTS_BEHAVIOUR_OPERATION

}  // namespace GameConsts
