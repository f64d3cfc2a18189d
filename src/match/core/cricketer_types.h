#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

// The cricketers' vocabulary the match itself needs: which actor (the index of the fourteen), and
// the field-setting and mini-ground screen states the field presets follow. The actors' own
// actions live with the actors (cricketers/cricketer_types.h). Content and records carry the
// number, so the values are fixed.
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
