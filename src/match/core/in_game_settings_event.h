#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"
#include "foundation/bus/settings_events.h"

// The per-ball match settings, asked and changed through InGameSettingsEvent and answered by the
// match's in-memory store (InGameSettings).
namespace GameConsts {

#define GAME_CONSTS_IN_GAME_SETTING_TYPE(X) \
    X(BowlerSide, 0)                        \
    X(ShotType, 1)                          \
    X(AllowReplay, 2)                       \
    X(BowlingSpin, 3)                       \
    X(BowlingSpeed, 4)                      \
    X(BatsmanJoystick, 5)                   \
    X(CurrentGameState, 6)                  \
    X(BattingDirectionTapControl, 7)        \
    X(BattingControlTypes, 8)               \
    X(BowlingControlTypes, 9)
CRICKET_ENUM(InGameSettingType, std::int32_t, GAME_CONSTS_IN_GAME_SETTING_TYPE)
#undef GAME_CONSTS_IN_GAME_SETTING_TYPE

}  // namespace GameConsts

namespace GameEvents {

class InGameSettingsEvent : public SettingsEvent<GameConsts::InGameSettingType> {
    GAME_EVENT(InGameSettingsEvent)
public:
    using SettingsEvent::SettingsEvent;
};

}  // namespace GameEvents
