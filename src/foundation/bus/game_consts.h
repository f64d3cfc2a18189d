/*
 * Defines integer enumerations from X-macro lists, each list naming its enumerators and numbers
 * once. A list is passed to CRICKET_ENUM with the enum's name and std::int32_t, and is undefined
 * right after, so no list macro reaches the files that include this header. GameSettingType
 * supplies the keys of GameSettingsEvent, whose pairs hold the value as a plain int; code on
 * either side of that event therefore converts between the number and the enum that belongs to the
 * key. SwipeDirection and SwipeLength travel typed inside the touch events instead.
 */
#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

// The foundation's own enumerations: the settings keys and the values the settings hold (the
// chosen mode, difficulty, camera, graphics tier, controls, climate and pitch), and the touch
// gestures' directions and lengths. Saved data and records carry the number, never the name, so
// the values are fixed. Each subsystem keeps its own enumerations with its records.
namespace GameConsts {

// Each X(name, number) entry is one setting key, numbered from 0 to 26 without a gap, so a further
// key takes 27 at the end. A setting's int has a meaning only together with its key: 1 under
// PitchType is Green, while 1 in GroundType is Dusty, since PitchType has Crack in front and its
// shared names sit one higher. Every line but the last ends in a backslash; one after the last
// entry would pull the CRICKET_ENUM line into the list, and a // comment inside would swallow the
// entries that follow it.
#define GAME_CONSTS_GAME_SETTING_TYPE(X)   \
    X(TeamA, 0)                            \
    X(TeamB, 1)                            \
    X(Overs, 2)                            \
    X(GameMode, 3)                         \
    X(IsSavedSession, 4)                   \
    X(GoToMenuUIScreenDirectly, 5)         \
    X(GoToMenuUIScreenDirectlySubPanel, 6) \
    X(CurrentMatchEnergyRequired, 7)       \
    X(Ground, 8)                           \
    X(Climate, 9)                          \
    X(BattingControl, 10)                  \
    X(BowlingControl, 11)                  \
    X(MasterVolume, 12)                    \
    X(MusicVolume, 13)                     \
    X(SFXVolume, 14)                       \
    X(CrowdVolume, 15)                     \
    X(CommentaryVolume, 16)                \
    X(EquippedBat, 17)                     \
    X(EquippedBall, 18)                    \
    X(GameDifficulty, 19)                  \
    X(CameraView, 20)                      \
    X(Graphics, 21)                        \
    X(Vibration, 22)                       \
    X(AudioLanguage, 23)                   \
    X(TextLanguage, 24)                    \
    X(PitchType, 25)                       \
    X(DirectionOfUITransition, 26)
// The list goes in by name, without arguments, so that the macro can apply it to an X of its own.
// It has to be expanded before the #undef below, because the preprocessor looks the list up here,
// at the point of use. Names such as None, Medium and Green recur in several lists of this
// namespace, which works only while the enums are scoped. The fixed 32-bit type can also hold
// unlisted numbers, 27 for instance, so a switch over a converted value needs a default.
CRICKET_ENUM(GameSettingType, std::int32_t, GAME_CONSTS_GAME_SETTING_TYPE)
#undef GAME_CONSTS_GAME_SETTING_TYPE

#define GAME_CONSTS_GAME_MODE(X) \
    X(None, 0)                   \
    X(Exibition, 1)              \
    X(QuickPlay, 2)              \
    X(Tournament, 3)             \
    X(NetPractice, 4)            \
    X(TestMatch, 5)              \
    X(BeachCricket, 6)           \
    X(KeeperMode, 7)             \
    X(StoryChallenge, 8)         \
    X(ChallengeFriend, 9)        \
    X(PlayerChallenges, 10)      \
    X(LiveChallenges, 11)        \
    X(CareerMode, 12)            \
    X(RealTimeMultiplayer, 13)   \
    X(Trivia, 14)                \
    X(Prediction, 15)            \
    X(Highlights, 16)
CRICKET_ENUM(GameMode, std::int32_t, GAME_CONSTS_GAME_MODE)
#undef GAME_CONSTS_GAME_MODE

#define GAME_CONSTS_DIFFICULTY(X) \
    X(Easy, 0)                    \
    X(Medium, 1)                  \
    X(Hard, 2)
CRICKET_ENUM(Difficulty, std::int32_t, GAME_CONSTS_DIFFICULTY)
#undef GAME_CONSTS_DIFFICULTY

#define GAME_CONSTS_CAMERA_VIEW(X) \
    X(Front, 0)                    \
    X(Back, 1)
CRICKET_ENUM(CameraView, std::int32_t, GAME_CONSTS_CAMERA_VIEW)
#undef GAME_CONSTS_CAMERA_VIEW

#define GAME_CONSTS_GRAPHICS(X) \
    X(Low, 0)                   \
    X(Medium, 1)                \
    X(High, 2)
CRICKET_ENUM(Graphics, std::int32_t, GAME_CONSTS_GRAPHICS)
#undef GAME_CONSTS_GRAPHICS

#define GAME_CONSTS_BATTING_CONTROL_TYPES(X) \
    X(Classic, 0)                            \
    X(Pro, 1)
CRICKET_ENUM(BattingControlTypes, std::int32_t, GAME_CONSTS_BATTING_CONTROL_TYPES)
#undef GAME_CONSTS_BATTING_CONTROL_TYPES

#define GAME_CONSTS_BOWLING_CONTROL_TYPES(X) \
    X(Classic, 0)                            \
    X(Pro, 1)
CRICKET_ENUM(BowlingControlTypes, std::int32_t, GAME_CONSTS_BOWLING_CONTROL_TYPES)
#undef GAME_CONSTS_BOWLING_CONTROL_TYPES

#define GAME_CONSTS_CLIMATE_TYPE(X) \
    X(Day, 0)                       \
    X(Cloudy, 1)                    \
    X(Night, 2)                     \
    X(Dusk, 3)
CRICKET_ENUM(ClimateType, std::int32_t, GAME_CONSTS_CLIMATE_TYPE)
#undef GAME_CONSTS_CLIMATE_TYPE

#define GAME_CONSTS_GROUND_TYPE(X) \
    X(Green, 0)                    \
    X(Dusty, 1)                    \
    X(Dead, 2)
CRICKET_ENUM(GroundType, std::int32_t, GAME_CONSTS_GROUND_TYPE)
#undef GAME_CONSTS_GROUND_TYPE

// The pitch of a match, as the setting PitchType holds it ("PIT_" + name in the stadium
// presets). The set-up screens offer three of the four (GroundType), named alike.
#define GAME_CONSTS_PITCH_TYPE(X) \
    X(Crack, 0)                   \
    X(Green, 1)                   \
    X(Dusty, 2)                   \
    X(Dead, 3)
CRICKET_ENUM(PitchType, std::int32_t, GAME_CONSTS_PITCH_TYPE)
#undef GAME_CONSTS_PITCH_TYPE

#define GAME_CONSTS_SWIPE_DIRECTION(X) \
    X(None, 0)                         \
    X(Up, 1)                           \
    X(Right, 2)                        \
    X(Down, 3)                         \
    X(Left, 4)                         \
    X(UpRight, 5)                      \
    X(Upleft, 6)                       \
    X(DownRight, 7)                    \
    X(DownLeft, 8)
CRICKET_ENUM(SwipeDirection, std::int32_t, GAME_CONSTS_SWIPE_DIRECTION)
#undef GAME_CONSTS_SWIPE_DIRECTION

#define GAME_CONSTS_SWIPE_LENGTH(X) \
    X(Short, 0)                     \
    X(Long, 1)
CRICKET_ENUM(SwipeLength, std::int32_t, GAME_CONSTS_SWIPE_LENGTH)
#undef GAME_CONSTS_SWIPE_LENGTH

}  // namespace GameConsts
