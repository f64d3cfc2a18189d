#pragma once

#include <cstdint>

#include "foundation/enum_list.h"

// The cricketers' vocabulary, shared by the match and the actors above it: which actor (the
// index of the fourteen), the batsman's and the fielders' actions, and the field-setting and
// mini-ground screen states the field presets follow. Content and records carry the number, so
// the values are fixed.
namespace GameConsts {

#define GAME_CONSTS_CRICKETER_TYPE(X) \
    X(Umpire, 0)                      \
    X(Bowler, 1)                      \
    X(Batsman, 2)                     \
    X(Keeper, 3)                      \
    X(Runner, 4)                      \
    X(Fielder1, 5)                    \
    X(Fielder2, 6)                    \
    X(Fielder3, 7)                    \
    X(Fielder4, 8)                    \
    X(Fielder5, 9)                    \
    X(Fielder6, 10)                   \
    X(Fielder7, 11)                   \
    X(Fielder8, 12)                   \
    X(Fielder9, 13)
CRICKET_ENUM(CricketerType, std::int32_t, GAME_CONSTS_CRICKETER_TYPE)
#undef GAME_CONSTS_CRICKETER_TYPE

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

#define GAME_CONSTS_FIELD_STATE_EVENT_TYPE(X) \
    X(OnInitialze, 0)                         \
    X(OnEnalbe, 1)                            \
    X(OnDisable, 2)                           \
    X(OnDestroy, 3)
CRICKET_ENUM(FieldStateEventType, std::int32_t, GAME_CONSTS_FIELD_STATE_EVENT_TYPE)
#undef GAME_CONSTS_FIELD_STATE_EVENT_TYPE

#define GAME_CONSTS_MINIMAP_EVENT_TYPE(X) \
    X(None, 0)                            \
    X(Initialize, 1)                      \
    X(OnEnable, 2)                        \
    X(OnDisable, 3)                       \
    X(OnDestroyed, 4)
CRICKET_ENUM(MinimapEventType, std::int32_t, GAME_CONSTS_MINIMAP_EVENT_TYPE)
#undef GAME_CONSTS_MINIMAP_EVENT_TYPE

}  // namespace GameConsts
