/*
 * Gives the match flow its shared numeric vocabulary: state, command, camera and side
 * enumerations, plus helpers that check or translate their values. Each enumeration has a fixed
 * 32-bit type and runs from 0 without gaps, so a count constant or an EnumRange pair describes it
 * fully. EnumName turns a match state into text, and InGameStateTypeFromName reverses that by
 * searching EnumName's results, so the two cannot disagree on spelling. The enumerators, the
 * count, the range and the name switch have to be changed together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/game_consts.h"

// Enumerations of the match flow and its state commands, shared by the state-command table, the
// match states and the actors. Their numbers are stored in content, so a value never changes.
namespace GameConsts {

// The match states; a match-flow state behaviour holds one.
enum class InGameStateType : std::int32_t {
    // Being 0, this is what a value-initialised state holds. It is an ordinary named state too:
    // looking up "None" yields this value, not an empty optional.
    None = 0,
    Initial = 1,
    TeamIntro = 2,
    BatsmanIntro = 3,
    BatsmanExit = 4,
    Toss = 5,
    GamePlay = 6,
    Umpire = 7,
    Replay = 8,
    WagonWheel = 9,
    PostMatchScene = 10,
    Cheerleaders = 11,
    ThirdUmpire = 12,
    Celebrations = 13,
    ProcessBallData = 14,
    Hawkeye = 15,
    UI = 16,
    OverEconomyStats = 17,
    BatsmanStats = 18,
    BowlerStats = 19,
    FieldingPreset = 20,
    AutoSession = 21,
    Manhattan = 22,
    PartnerShipStats = 23,
    BatsmanTaunting = 24,
    FielderTaunting = 25,
    OnPitchStats = 26,
    BatsmanAtCrease = 27,
    Highlights = 28,
    BowlerTaunting = 29,
    Prematch = 30,
    UmpireIntro = 31,
    NationalAnthem = 32,
    PlayerTaunts = 33,
    PlayingPlayerState = 34,
    TestTaunt = 35,
    CountDownStartMatch = 36,
    GlobeAnimation = 37,
    BowlerPractice = 38,
    // EnumName returns this identifier letter for letter and the lookup compares exactly, so text
    // naming this state must use the same spelling.
    BallIntervalCutscenesEmpty = 39,
    FielderEncouragingCrowd = 40,
    CaptainToBowler = 41,
    FieldSetup = 42,
    Dugout = 43,
    BatsmenChat = 44,
    BatsmanAppreciation = 45,
    BatsmanScoreCelebrations = 46,
    DuckOut = 47,
    BowlingTeamCelebration = 48,
    BowlingTeamDisappoinment = 49,
    FielderDisappointment = 50,
    RainInterruption = 51,
    DRS = 52,
    TeamWalkState = 53,
    DrinksBreak = 54,
    ManOfTheMatchState = 55,
    SituationalCutscenesEmpty = 56,
    StadiumIntro = 57,
    MatchIntro = 58,
    BowlerWalkBack = 59,
    ListOfTeamPlayersIntro = 60,
    UserTeamLoseDisappointment = 61,
    MatchCompleteTeamCelebration = 62,
    SessionComplete = 63,
    MissCatchByFielderState = 64,
    BattingControlSelection = 65,
    WinLoseGameState = 66,
    MatchDetails = 67,
    PowerPlayGameState = 68,
    FreeHitGameState = 69,
    SessionCompleteUI = 70,
    LBWReplayGameState = 71,
    AssistCatchGameState = 72,
    // A new state goes after this one with the next number, 74. It also needs InGameStateTypeCount
    // raised to 75, EnumRange's max raised to 74 and a case in EnumName.
    ThirdUmpireReply = 73,
};
// One more than the last value, 73 + 1. It bounds the search in InGameStateTypeFromName, so a
// state numbered at or above it could not be found by name.
inline constexpr int InGameStateTypeCount = 74;

// Tells whether a command concerns the start or the end of a state. Both numbers are covered by
// the EnumRange below.
enum class StateOperation : std::int32_t { Enter = 0, Exit = 1 };

// Values run from 0 to 4 without gaps, which lets a simple bounds check against EnumRange decide
// whether a number is valid.
enum class CameraStates : std::int32_t {
    None = 0,
    Default = 1,
    AutoCamera = 2,
    OrthoCamera = 3,
    ThirdPerson = 4
};
// An exclusive bound, 4 + 1, whereas EnumRange<CameraStates>::max is the inclusive 4.
inline constexpr int CameraStatesCount = 5;

// Index of a command list inside a state's entering and exiting lists.
enum class GameCommandType : std::int32_t { GameObject = 0, Umpire = 1, Camera = 2, Player = 3, UI = 4 };
// Enough slots for one list per command type, with UI in the last one at index 4. A further type
// must raise this, or its index would fall outside anything sized by it.
inline constexpr int GameCommandTypeCount = 5;

// Side of the stumps a bowler runs in from, or a non-striker stands on.
enum class PlayerSide : std::int32_t { Left = 0, Right = 1 };

// Names an end of the pitch, unlike PlayerSide, which is a side of the stumps. Both use 0 and 1,
// but as scoped enumerations they do not convert into each other by accident.
enum class WicketSide : std::int32_t { KeeperEnd = 0, BowlerEnd = 1 };

// Player styles belong to the data layer; the field geometry only needs their numbers.
enum class BattingStyle : std::int32_t;
// A declaration with a fixed underlying type is enough to store, pass and cast the value without
// its enumerators. The full definition must use the same underlying type, or the two declarations
// conflict.
enum class BowlingStyle : std::int32_t;
// The enumerators are not visible through the declarations above, so this number stands on its own
// and must stay equal to the data layer's value.
inline constexpr int BattingStyleLeftHand = 2;
// The highest style number itself, not a count: 23 is a value that IsSpinBowlingStyle accepts. A
// loop over the styles has to include it.
inline constexpr int BowlingStyleMax = 23;

// True for the bowling styles whose names carry "Spin" (off, leg and the spin variations).
constexpr bool IsSpinBowlingStyle(int style) {
    // Both ends of the 5 to 10 block count: 5 and 10 give true, 4 and 11 give false. 19 and 23
    // stand alone, so 18, 20 and 22 are false, as is any negative number. The parameter is a plain
    // int, so a BowlingStyle has to be cast by the caller. Renumbering the styles would mean
    // rewriting this test.
    return (style >= 5 && style <= 10) || style == 19 || style == 23;
}

// Specialisations of the general EnumRange template. Each must be seen before code uses the range
// of its type, so code that checks these enumerations needs this header included first. Bounds are
// inclusive, hence max is 73 where the count is 74.
template <>
struct EnumRange<InGameStateType> {
    static constexpr int min = 0;
    static constexpr int max = 73;
};
// Admits 0 and 1; a stored 2 is out of range.
template <>
struct EnumRange<StateOperation> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};
// The max has to follow CameraStatesCount - 1 when a camera state is added.
template <>
struct EnumRange<CameraStates> {
    static constexpr int min = 0;
    static constexpr int max = 4;
};
// Left and Right are the whole range, so adding a side means raising max as well.
template <>
struct EnumRange<PlayerSide> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};
// Kept separate from PlayerSide's range although the bounds agree, because the template is
// selected by type.
template <>
struct EnumRange<WicketSide> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};

// The returned view points at a string literal, so it stays valid for the whole run and needs no
// copy. The switch has no default, which lets a compiler that checks enumeration switches warn
// about a state without a case. Being constexpr, it can also be evaluated at compile time.
constexpr std::string_view EnumName(InGameStateType value) {
    switch (value) {
        case InGameStateType::None:
            return "None";
        case InGameStateType::Initial:
            return "Initial";
        case InGameStateType::TeamIntro:
            return "TeamIntro";
        case InGameStateType::BatsmanIntro:
            return "BatsmanIntro";
        case InGameStateType::BatsmanExit:
            return "BatsmanExit";
        case InGameStateType::Toss:
            return "Toss";
        case InGameStateType::GamePlay:
            return "GamePlay";
        case InGameStateType::Umpire:
            return "Umpire";
        case InGameStateType::Replay:
            return "Replay";
        case InGameStateType::WagonWheel:
            return "WagonWheel";
        case InGameStateType::PostMatchScene:
            return "PostMatchScene";
        case InGameStateType::Cheerleaders:
            return "Cheerleaders";
        case InGameStateType::ThirdUmpire:
            return "ThirdUmpire";
        case InGameStateType::Celebrations:
            return "Celebrations";
        case InGameStateType::ProcessBallData:
            return "ProcessBallData";
        case InGameStateType::Hawkeye:
            return "Hawkeye";
        case InGameStateType::UI:
            return "UI";
        case InGameStateType::OverEconomyStats:
            return "OverEconomyStats";
        case InGameStateType::BatsmanStats:
            return "BatsmanStats";
        case InGameStateType::BowlerStats:
            return "BowlerStats";
        case InGameStateType::FieldingPreset:
            return "FieldingPreset";
        case InGameStateType::AutoSession:
            return "AutoSession";
        case InGameStateType::Manhattan:
            return "Manhattan";
        case InGameStateType::PartnerShipStats:
            return "PartnerShipStats";
        case InGameStateType::BatsmanTaunting:
            return "BatsmanTaunting";
        case InGameStateType::FielderTaunting:
            return "FielderTaunting";
        case InGameStateType::OnPitchStats:
            return "OnPitchStats";
        case InGameStateType::BatsmanAtCrease:
            return "BatsmanAtCrease";
        case InGameStateType::Highlights:
            return "Highlights";
        case InGameStateType::BowlerTaunting:
            return "BowlerTaunting";
        case InGameStateType::Prematch:
            return "Prematch";
        case InGameStateType::UmpireIntro:
            return "UmpireIntro";
        case InGameStateType::NationalAnthem:
            return "NationalAnthem";
        case InGameStateType::PlayerTaunts:
            return "PlayerTaunts";
        case InGameStateType::PlayingPlayerState:
            return "PlayingPlayerState";
        case InGameStateType::TestTaunt:
            return "TestTaunt";
        case InGameStateType::CountDownStartMatch:
            return "CountDownStartMatch";
        case InGameStateType::GlobeAnimation:
            return "GlobeAnimation";
        case InGameStateType::BowlerPractice:
            return "BowlerPractice";
        case InGameStateType::BallIntervalCutscenesEmpty:
            return "BallIntervalCutscenesEmpty";
        case InGameStateType::FielderEncouragingCrowd:
            return "FielderEncouragingCrowd";
        case InGameStateType::CaptainToBowler:
            return "CaptainToBowler";
        case InGameStateType::FieldSetup:
            return "FieldSetup";
        case InGameStateType::Dugout:
            return "Dugout";
        case InGameStateType::BatsmenChat:
            return "BatsmenChat";
        case InGameStateType::BatsmanAppreciation:
            return "BatsmanAppreciation";
        case InGameStateType::BatsmanScoreCelebrations:
            return "BatsmanScoreCelebrations";
        case InGameStateType::DuckOut:
            return "DuckOut";
        case InGameStateType::BowlingTeamCelebration:
            return "BowlingTeamCelebration";
        // The text repeats the enumerator's spelling exactly. Changing one without the other would
        // alter which name the lookup accepts for state 49.
        case InGameStateType::BowlingTeamDisappoinment:
            return "BowlingTeamDisappoinment";
        case InGameStateType::FielderDisappointment:
            return "FielderDisappointment";
        case InGameStateType::RainInterruption:
            return "RainInterruption";
        case InGameStateType::DRS:
            return "DRS";
        case InGameStateType::TeamWalkState:
            return "TeamWalkState";
        case InGameStateType::DrinksBreak:
            return "DrinksBreak";
        case InGameStateType::ManOfTheMatchState:
            return "ManOfTheMatchState";
        case InGameStateType::SituationalCutscenesEmpty:
            return "SituationalCutscenesEmpty";
        case InGameStateType::StadiumIntro:
            return "StadiumIntro";
        case InGameStateType::MatchIntro:
            return "MatchIntro";
        case InGameStateType::BowlerWalkBack:
            return "BowlerWalkBack";
        case InGameStateType::ListOfTeamPlayersIntro:
            return "ListOfTeamPlayersIntro";
        case InGameStateType::UserTeamLoseDisappointment:
            return "UserTeamLoseDisappointment";
        case InGameStateType::MatchCompleteTeamCelebration:
            return "MatchCompleteTeamCelebration";
        case InGameStateType::SessionComplete:
            return "SessionComplete";
        case InGameStateType::MissCatchByFielderState:
            return "MissCatchByFielderState";
        case InGameStateType::BattingControlSelection:
            return "BattingControlSelection";
        case InGameStateType::WinLoseGameState:
            return "WinLoseGameState";
        case InGameStateType::MatchDetails:
            return "MatchDetails";
        case InGameStateType::PowerPlayGameState:
            return "PowerPlayGameState";
        case InGameStateType::FreeHitGameState:
            return "FreeHitGameState";
        case InGameStateType::SessionCompleteUI:
            return "SessionCompleteUI";
        case InGameStateType::LBWReplayGameState:
            return "LBWReplayGameState";
        case InGameStateType::AssistCatchGameState:
            return "AssistCatchGameState";
        case InGameStateType::ThirdUmpireReply:
            return "ThirdUmpireReply";
    }
    // Reached by numbers outside 0 to 73, such as 74 cast to the type, which the fixed underlying
    // type permits. The result is an empty view, so a caller can test for it before printing.
    return {};
}

// The state named `name` (as EnumName writes it), or none.
constexpr std::optional<InGameStateType> InGameStateTypeFromName(std::string_view name) {
    // A linear search over at most 74 names: "Toss" is found at 5, while "toss" matches nothing
    // because case counts. Every number in this range has a non-empty name, so an empty input
    // finds nothing; raising the count without adding a case would make it match.
    for (int i = 0; i < InGameStateTypeCount; ++i) {
        if (EnumName(static_cast<InGameStateType>(i)) == name) {
            return static_cast<InGameStateType>(i);
        }
    }
    // An empty optional keeps an unknown name distinct from the valid state None.
    return std::nullopt;
}

}  // namespace GameConsts
