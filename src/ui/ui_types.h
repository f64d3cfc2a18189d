/*
 * Defines four enumerations, each from a list macro of name and number pairs that is handed to
 * CRICKET_ENUM and then undefined, so the lists do not leak to the files that include this one.
 * Two of them identify screens and two identify the data a controller passes to its screens.
 * Numbers are unique only within one enumeration: 3 is Store among the menu screens and GameOver
 * among the game screens. A bare int therefore has meaning only together with the scene it came
 * from. Within each list the numbers run upwards from 0 without gaps.
 */
#pragma once

#include <cstdint>

#include "foundation/bus/enum_list.h"

// The screens' identifiers of the two scenes and the data-pair keys of their controllers. 0 is
// the scene's default screen; screens and events carry the number, compared as an int.
namespace GameConsts {

// Layouts refer to these rows from outside the code, either by name, as "Settings", or by number,
// as 3 for Store. Renaming or renumbering a row therefore changes what existing layouts mean, and
// a new screen belongs at the end with the next free number. The screen test counts on 36 being
// out of range, so adding a row there means changing that test too. Every row but the last needs
// its trailing backslash, since the macro ends at the first line without one.
#define GAME_CONSTS_MENU_SCREEN_ID(X)         \
    X(None, 0)                                \
    X(MainMenu, 1)                            \
    X(PlayerProfile, 2)                       \
    X(Store, 3)                               \
    X(Settings, 4)                            \
    X(TeamSelection, 5)                       \
    X(ChooseYourTeam, 6)                      \
    X(OverSelection, 7)                       \
    X(StadiumSelection, 8)                    \
    X(TeamCustomization, 9)                   \
    X(SquadInfo, 10)                          \
    X(SquadSelection, 11)                     \
    X(Career, 12)                             \
    X(LiveMatchMaking, 13)                    \
    X(GPGS, 14)                               \
    X(Multiplayer, 15)                        \
    X(LongStadiumSelection, 16)               \
    X(CharacterCustomization, 17)             \
    X(TeamCustomizationPlayerSelection, 18)   \
    X(CharacterSelection, 19)                 \
    X(StadiumPitchSelection, 20)              \
    X(EditPlayerInfo, 21)                     \
    X(NetPracticeBattingBowlingSelection, 22) \
    X(NetPracticeChooseYouPrep, 23)           \
    X(PlayerProfileNew, 24)                   \
    X(SelectTouenament, 25)                   \
    X(PremierBashLeague, 26)                  \
    X(ChooseBowlingAction, 27)                \
    X(CoinRewards, 28)                        \
    X(RewardPoints, 29)                       \
    X(UnlockRewardPanel, 30)                  \
    X(Taunts, 31)                             \
    X(MMCharCustCharacterSelection, 32)       \
    X(MMCharCustTeamSelection, 33)            \
    X(MMCharCustTeamCustomization, 34)        \
    X(MMStadiumCustomization, 35)
// Has to stand between the list and its #undef, because the list is expanded here. The underlying
// type is fixed at 32 bits, so a cast to int and back keeps the value: Store becomes 3, the number
// that GoToScreen takes. Two rows with the same number would still compile, but their screens
// would compare equal.
CRICKET_ENUM(MenuScreenID, std::int32_t, GAME_CONSTS_MENU_SCREEN_ID)
#undef GAME_CONSTS_MENU_SCREEN_ID

#define GAME_CONSTS_GAME_SCREEN_ID(X) \
    X(None, 0)                        \
    X(PauseMenu, 1)                   \
    X(HUD, 2)                         \
    X(GameOver, 3)                    \
    X(ScoreCard, 4)                   \
    X(BowlerSelection, 5)             \
    X(SessionOver, 6)                 \
    X(Toss, 7)                        \
    X(CricketerStats, 8)              \
    X(ManualFieldingScreen, 9)        \
    X(Revive, 10)                     \
    X(BatsmanIntroStats, 11)          \
    X(BatsmanExitStats, 12)           \
    X(WagonWheel, 13)                 \
    X(Hawkeye, 14)                    \
    X(Manhattan, 15)                  \
    X(OverEconomyStats, 16)           \
    X(PartnershipGraph, 17)           \
    X(Replay, 18)                     \
    X(OnPitchStats, 19)               \
    X(PlayerTaunts, 20)               \
    X(IntroScreen, 21)                \
    X(PlayerList, 22)                 \
    X(PlayerNameScreen, 23)           \
    X(PlayerStatScreen, 24)           \
    X(Partnership, 25)                \
    X(BowlerStatsScreen, 26)          \
    X(MatchStopped, 27)               \
    X(SkipCutscene, 28)               \
    X(ThirdUmpire, 29)                \
    X(DRS, 30)                        \
    X(ScoreBoard, 31)                 \
    X(NextBatsman, 32)                \
    X(TeamsList, 33)                  \
    X(GameplayLetterBox, 34)          \
    X(BatsmanSelection, 35)           \
    X(BattingControlSelection, 36)    \
    X(LBWScreen, 37)                  \
    X(LastRunInfo, 38)
CRICKET_ENUM(GameScreenID, std::int32_t, GAME_CONSTS_GAME_SCREEN_ID)
#undef GAME_CONSTS_GAME_SCREEN_ID

#define GAME_CONSTS_MAIN_MENU_DATA_PAIR_KEYS(X) \
    X(ThemeChanged, 0)                          \
    X(EnergyUpdated, 1)
CRICKET_ENUM(MainMenuDataPairKeys, std::int32_t, GAME_CONSTS_MAIN_MENU_DATA_PAIR_KEYS)
#undef GAME_CONSTS_MAIN_MENU_DATA_PAIR_KEYS

#define GAME_CONSTS_IN_GAME_DATA_PAIR_KEYS(X) \
    X(TapToContinue, 0)                       \
    X(TossResult, 1)                          \
    X(TossAIDecision, 2)                      \
    X(TeamSessionStarted, 3)                  \
    X(MatchData, 4)                           \
    X(MatchCompleted, 5)
CRICKET_ENUM(InGameDataPairKeys, std::int32_t, GAME_CONSTS_IN_GAME_DATA_PAIR_KEYS)
#undef GAME_CONSTS_IN_GAME_DATA_PAIR_KEYS

}  // namespace GameConsts
