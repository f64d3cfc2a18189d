/*
 * Defines the numbered values for match state, settings, tutorials, cameras, audio and rewards,
 * with three aids for each enumeration: a Count constant, an EnumRange with its lowest and highest
 * number, and an EnumName overload with its text. A number from outside is meant to pass
 * IsDefined, which reads EnumRange, before it is cast to the enumeration; EnumName then turns the
 * result into text. None of these is derived from another, so adding a value means changing the
 * enumerator list, Count, range and switch together. Everything is constexpr or a template, so it
 * works at compile time and in any number of translation units.
 */
#pragma once

#include <cstdint>
#include <string_view>

// Enumerations exchanged between subsystems in event records, settings, saved data and commands.
// Saved data and records carry the number, never the name, so the values are fixed.
namespace GameConsts {

// Fielder n has the number 4 + n, so Fielder1 is 5 and Fielder9 is 13. There is no empty value: a
// zero-initialised variable means Umpire.
enum class CricketerType : std::int32_t {
    Umpire = 0,
    Bowler = 1,
    Batsman = 2,
    Keeper = 3,
    Runner = 4,
    Fielder1 = 5,
    Fielder2 = 6,
    Fielder3 = 7,
    Fielder4 = 8,
    Fielder5 = 9,
    Fielder6 = 10,
    Fielder7 = 11,
    Fielder8 = 12,
    Fielder9 = 13,
};
// One more than the highest number, so an array of this size can be indexed by any value from 0 to
// 13. It is written by hand and must follow a change to the list.
inline constexpr int CricketerTypeCount = 14;

// The collision values are 7 to 10 and 12, with KeeperMiss at 11 between them, so a range test for
// collisions would take in a miss. The throws, 5, 14 and 16, are scattered too; name the values
// when testing for a group.
enum class BallState : std::int32_t {
    None = 0,
    PlayerHand = 1,
    Bowling = 2,
    Stopped = 3,
    BatHit = 4,
    Throw = 5,
    DropCatch = 6,
    BoundaryCollision = 7,
    PlayerCollision = 8,
    StadiumCollision = 9,
    StumpCollision = 10,
    KeeperMiss = 11,
    PlayerBottomCollision = 12,
    PickUpDropCatch = 13,
    CelebrationThrow = 14,
    FielderMiss = 15,
    AssistThrow = 16,
};
// Counts None as well, so 17 covers numbers 0 to 16, and a loop over real states starts at 1.
inline constexpr int BallStateCount = 17;

// Numbers 1 to 5 run from early to late with PERFECT in the middle, so a larger number is not a
// better shot: LATE_BUT_GOOD is 4 and PERFECT is 3. MISS and POWER_SHOT follow outside that scale.
enum class ShotTiming : std::int32_t {
    NONE = 0,
    EARLY = 1,
    GOOD = 2,
    PERFECT = 3,
    LATE_BUT_GOOD = 4,
    LATE = 5,
    MISS = 6,
    POWER_SHOT = 7,
};
inline constexpr int ShotTimingCount = 8;

// Keeper is 4 here but 3 in CricketerType, so a cast between the two would pick the wrong entry.
// The three Loft values are adjacent, 6 to 8.
enum class EdgeType : std::int32_t {
    None = 0,
    FirstSlipFielder = 1,
    SecondSlipFielder = 2,
    AboveSlipFielder = 3,
    Keeper = 4,
    AboveKeeper = 5,
    LoftWithinInnerCircle = 6,
    LoftOutSideInnerCircle = 7,
    LoftCrossBoundary = 8,
    MissingStumpsAndRunTowardsBoundary = 9,
};
inline constexpr int EdgeTypeCount = 10;

// Runs from high to low, so a larger number means a lower ball, and a zero-initialised value means
// High, not unknown.
enum class BallHeight : std::int32_t {
    High = 0,
    Mid = 1,
    Low = 2,
};
inline constexpr int BallHeightCount = 3;

// Runs from low to high, the opposite way to BallHeight, and keeps 0 for None. Converting by
// number goes wrong: BallHeight::Low is 2, which is MidLow here.
enum class BallHeightType : std::int32_t {
    None = 0,
    Low = 1,
    MidLow = 2,
    MidHigh = 3,
    High = 4,
};
inline constexpr int BallHeightTypeCount = 5;

// Has no None, so code that needs to say "not yet known" must keep that apart from the value; zero
// already means ShortLength.
enum class BallLengthType : std::int32_t {
    ShortLength = 0,
    GoodLength = 1,
    FullLength = 2,
    FullToss = 3,
};
inline constexpr int BallLengthTypeCount = 4;

// Straight sits in the middle, so number minus 1 gives a side sign: -1 for OffSide, 0 for Straight
// and 1 for OnSide. Reordering would break that symmetry.
enum class BallDeliveryType : std::int32_t {
    OffSide = 0,
    Straight = 1,
    OnSide = 2,
};
inline constexpr int BallDeliveryTypeCount = 3;

// Zero is Green, so a ground left at its zero value cannot be told from one that was chosen.
enum class GroundType : std::int32_t {
    Green = 0,
    Dusty = 1,
    Dead = 2,
};
inline constexpr int GroundTypeCount = 3;

// GameSettingType has an enumerator of the same name. Scoped enumerations keep them apart:
// GameSettingType::CameraView is the key 20, while this type holds the views.
enum class CameraView : std::int32_t {
    Front = 0,
    Back = 1,
};
inline constexpr int CameraViewCount = 2;

// Numbers rise with the level, so the built-in comparison works: Graphics::High > Graphics::Low is
// true. A new level has to go at the end to keep old numbers, which may cost that ordering.
enum class Graphics : std::int32_t {
    Low = 0,
    Medium = 1,
    High = 2,
};
inline constexpr int GraphicsCount = 3;

// Has the same names and numbers as BattingControlTypes but is a separate type, so the compiler
// refuses one where the other is expected.
enum class BowlingControlTypes : std::int32_t {
    Classic = 0,
    Pro = 1,
};
inline constexpr int BowlingControlTypesCount = 2;

// Kept apart from the bowling choice, so the two can differ: batting may be Classic (0) while
// bowling is Pro (1).
enum class BattingControlTypes : std::int32_t {
    Classic = 0,
    Pro = 1,
};
inline constexpr int BattingControlTypesCount = 2;

// From 4 to 9 the straight shots come in pairs, left on the even number and right one above it: 4
// and 5 plain, 6 and 7 for Four, 8 and 9 for Six.
enum class ShotPredictionType : std::int32_t {
    InnerCircle = 0,
    Four = 1,
    Six = 2,
    LongShot = 3,
    LeftStraightShot = 4,
    RightStraightShot = 5,
    FourLeftStraightShot = 6,
    FourRightStraightShot = 7,
    SixLeftStraightShot = 8,
    SixRightStraightShot = 9,
    SlipAndKeeperShot = 10,
};
inline constexpr int ShotPredictionTypeCount = 11;

// The one enumeration here with a negative value and with one-byte storage. Zero means Primary, so
// a zero-initialised variable is not None; None has to be set explicitly.
enum class ChallengeStar : std::int8_t {
    None = -1,
    Primary = 0,
    TwoStar = 1,
    ThreeStar = 2,
};
// Counts -1 to 2, which is 2 - (-1) + 1 = 4 values. It is therefore not an upper bound for the
// numbers: a loop from 0 below 4 would miss None and reach 3, which is undefined.
inline constexpr int ChallengeStarCount = 4;

// Starts directly at 0 without a None, so its numbers lie one below the matching steps in
// MinimapEventType: OnDisable is 2 here and 3 there.
enum class FieldStateEventType : std::int32_t {
    OnInitialze = 0,
    OnEnalbe = 1,
    OnDisable = 2,
    OnDestroy = 3,
};
inline constexpr int FieldStateEventTypeCount = 4;

// None takes 0, so a default-initialised event asks for nothing, whereas a zero
// FieldStateEventType already means its first step.
enum class MinimapEventType : std::int32_t {
    None = 0,
    Initialize = 1,
    OnEnable = 2,
    OnDisable = 3,
    OnDestroyed = 4,
};
inline constexpr int MinimapEventTypeCount = 5;

// Shares names with FielderActionType but not numbers: Run is 5 here and 2 there, Taunting is 11
// here and 18 there. An action number has a meaning only together with its enumeration.
enum class BatsmanActionType : std::int32_t {
    Idle = 0,
    BatIdelStance = 1,
    BatTapping = 2,
    Anticipation = 3,
    Batting = 4,
    Run = 5,
    RunToIdle = 6,
    RunnerIdle = 7,
    BatsmanEnter = 8,
    BatsmanExit = 9,
    Celebration = 10,
    Taunting = 11,
    BouncerHit = 12,
    WalkLeft = 13,
    WalkRight = 14,
    FrontFoot = 15,
    BackFoot = 16,
    Special = 17,
    BatsmanAtCrease = 18,
    WalkBackAfterRun = 19,
    Dive = 20,
    Dissappointment = 21,
    ReadyToRun = 22,
    RunnerWalkBack = 23,
};
inline constexpr int BatsmanActionTypeCount = 24;

// Duck (15) and Leave (16) lie between the strokes, so strokes do not form one range. Special is
// 14 here but 17 in BatsmanActionType.
enum class BattingAnimation : std::int32_t {
    None = 0,
    Cut = 1,
    LateCut = 2,
    Defence = 3,
    Straight = 4,
    DeepPoint = 5,
    OnDrive = 6,
    Flick = 7,
    Hook = 8,
    LegGlance = 9,
    LongOff = 10,
    LongOn = 11,
    OffDrive = 12,
    SquareLeg = 13,
    Special = 14,
    Duck = 15,
    Leave = 16,
    SwitchShots = 17,
    SquareCut = 18,
    Sweep = 19,
    reverseSweep = 20,
    CoverDrive = 21,
    Pull = 22,
    Scoop = 23,
    UpperCut = 24,
    Hurt = 25,
    BallMiss = 26,
};
inline constexpr int BattingAnimationCount = 27;

// Covers bowler and keeper actions as well as those of fielders. The keeper's own three are
// adjacent, 12 to 14, while Stumping and StumpingWait stand just outside them at 11 and 15.
enum class FielderActionType : std::int32_t {
    Idle = 0,
    Walk = 1,
    Run = 2,
    RunToIdle = 3,
    Catch = 4,
    Throw = 5,
    Celebration = 6,
    Appealing = 7,
    Dissapointment = 8,
    BowlingIdle = 9,
    Bowling = 10,
    Stumping = 11,
    KeeperIdle = 12,
    KeeperReady = 13,
    KeeperCatch = 14,
    StumpingWait = 15,
    FielderWait = 16,
    SlipFielder = 17,
    Taunting = 18,
    BowlerWalkBack = 19,
    FielderWalkBack = 20,
    FielderReady = 21,
    RubbingBall = 22,
    FielderClap = 23,
};
inline constexpr int FielderActionTypeCount = 24;

// COMPLETED is 13 but not the last value: five Bowling_Tutorial entries follow, 14 to 18. A test
// such as state >= COMPLETED is therefore true for those as well, so compare for equality when the
// end of the batting part is meant.
enum class BattingTutorialState : std::int32_t {
    NONE = 0,
    START = 1,
    WAITING_FOR_POSITION_HINT = 2,
    SHOW_BATSMAN_POSITION_HINT = 3,
    BATSMNA_POSITION_CONTINUE_BTN_CLICKED = 4,
    WAITING_FOR_LOFT_HINT = 5,
    SHOW_LOFT_HINT = 6,
    LOFT_HINT_BTN_CLICKED = 7,
    Front_Foot_Hint = 8,
    Defend_Hint = 9,
    WAITING_FOR_TIMING_HINT = 10,
    SHOW_TIMING_HINT = 11,
    TIMING_HINT_COMPLETED = 12,
    COMPLETED = 13,
    Bowling_Tutorial_Start = 14,
    Bowling_Tutorial_Speed = 15,
    Bowling_Tutorial_Spin = 16,
    Bowling_Tutorial_Field = 17,
    Bowling_Tutorial_Manual = 18,
};
inline constexpr int BattingTutorialStateCount = 19;

// Five hints take three steps each, waiting, shown and clicked, starting at 2. Hint k, counted
// from 0, begins at 2 + 3k: the marker hint (k = 2) at 8 and the spin hint (k = 4) at 14.
// COMPLETED follows at 2 + 3 * 5 = 17, so adding one to a state gives the next step.
enum class BowlingTutorialState : std::int32_t {
    NONE = 0,
    START = 1,
    WAITING_FOR_ROUND_THE_WICKET_HINT = 2,
    SHOW_ROUND_THE_WICKET_HINT = 3,
    ROUND_THE_WICKET_HINT_CLICKED = 4,
    WAITING_FOR_FIELDING_PRESET_HINT = 5,
    SHOW_FIELDING_PRESET_HINT = 6,
    FIELDING_PRESET_HINT_CLICKED = 7,
    WAITING_FOR_MARKER_HINT = 8,
    SHOW_MARKER_HINT = 9,
    MARKER_HINT_CLICKED = 10,
    WAITING_FOR_SPEED_HINT = 11,
    SHOW_SPEED_HINT = 12,
    SPEED_HINT_CLICKED = 13,
    WAITING_FOR_SPIN_HINT = 14,
    SHOW_SPIN_HINT = 15,
    SPIN_HINT_CLICKED = 16,
    COMPLETED = 17,
};
inline constexpr int BowlingTutorialStateCount = 18;

// None is 0, so a camera state that was not set differs from every real view, which are 1 to 10.
enum class ReplayCameraState : std::int32_t {
    None = 0,
    BowlerStart = 1,
    BallTravelToBatsman = 2,
    BallTravelToBoundary = 3,
    UmpirePerspective = 4,
    SideWicketView = 5,
    SideWicketViewFar = 6,
    RunoutView = 7,
    BackWicketView = 8,
    ZoomedToBatsman = 9,
    NoBallView = 10,
};
inline constexpr int ReplayCameraStateCount = 11;

// Numbers the settings themselves, not their values: in the pair {Overs, 5} the key is 2 and the
// value is 5. The five volumes are adjacent, 12 to 16.
enum class GameSettingType : std::int32_t {
    TeamA = 0,
    TeamB = 1,
    Overs = 2,
    GameMode = 3,
    IsSavedSession = 4,
    GoToMenuUIScreenDirectly = 5,
    GoToMenuUIScreenDirectlySubPanel = 6,
    CurrentMatchEnergyRequired = 7,
    Ground = 8,
    Climate = 9,
    BattingControl = 10,
    BowlingControl = 11,
    MasterVolume = 12,
    MusicVolume = 13,
    SFXVolume = 14,
    CrowdVolume = 15,
    CommentaryVolume = 16,
    EquippedBat = 17,
    EquippedBall = 18,
    GameDifficulty = 19,
    CameraView = 20,
    Graphics = 21,
    Vibration = 22,
    AudioLanguage = 23,
    TextLanguage = 24,
    PitchType = 25,
    DirectionOfUITransition = 26,
};
// The highest key is 26, so a table indexed by key needs 27 entries.
inline constexpr int GameSettingTypeCount = 27;

// A second set of keys that reuses the same low numbers: 2 is AllowReplay here and Overs in
// GameSettingType. A bare key number is ambiguous unless its enumeration is known.
enum class InGameSettingType : std::int32_t {
    BowlerSide = 0,
    ShotType = 1,
    AllowReplay = 2,
    BowlingSpin = 3,
    BowlingSpeed = 4,
    BatsmanJoystick = 5,
    CurrentGameState = 6,
    BattingDirectionTapControl = 7,
    // Names a key, although a type of the same name exists in this namespace. Outside this
    // enumeration the key must be written with its InGameSettingType qualifier, and the
    // unqualified name means the type.
    BattingControlTypes = 8,
    BowlingControlTypes = 9,
};
inline constexpr int InGameSettingTypeCount = 10;

// Numbers rise with difficulty, so comparisons with < and > follow the intended order; zero is
// Easy.
enum class Difficulty : std::int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};
inline constexpr int DifficultyCount = 3;

// The four straight directions run clockwise from 1, so the opposite is two steps on: Up (1) and
// Down (3), Right (2) and Left (4). The diagonals, 5 to 8, do not continue that circle; they go
// right before left, first up and then down.
enum class SwipeDirection : std::int32_t {
    None = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
    UpRight = 5,
    Upleft = 6,
    DownRight = 7,
    DownLeft = 8,
};
inline constexpr int SwipeDirectionCount = 9;

// Both numbers are real lengths, so the absence of a swipe has to be expressed elsewhere, for
// example by SwipeDirection::None.
enum class SwipeLength : std::int32_t {
    Short = 0,
    Long = 1,
};
inline constexpr int SwipeLengthCount = 2;

// InGameSettingType::ShotType is the key, number 1; this type holds the two choices, where 1 means
// LOFT.
enum class ShotType : std::int32_t {
    GROUNDED = 0,
    LOFT = 1,
};
inline constexpr int ShotTypeCount = 2;

// The order is not that of a day: Dusk is 3, after Night at 2. Stepping through the numbers does
// not follow the time.
enum class ClimateType : std::int32_t {
    Day = 0,
    Cloudy = 1,
    Night = 2,
    Dusk = 3,
};
inline constexpr int ClimateTypeCount = 4;

// None is 0, so an unset mode differs from every playable one. New modes belong after 16, since
// inserting one would shift the numbers that follow.
enum class GameMode : std::int32_t {
    None = 0,
    Exibition = 1,
    QuickPlay = 2,
    Tournament = 3,
    NetPractice = 4,
    TestMatch = 5,
    BeachCricket = 6,
    KeeperMode = 7,
    StoryChallenge = 8,
    ChallengeFriend = 9,
    PlayerChallenges = 10,
    LiveChallenges = 11,
    CareerMode = 12,
    RealTimeMultiplayer = 13,
    Trivia = 14,
    Prediction = 15,
    Highlights = 16,
};
inline constexpr int GameModeCount = 17;

// The order differs from the volume keys in GameSettingType: SFX, BGM, Commentary and CrowdNoise
// are 1 to 4, while the keys put music at 13, effects at 14, crowd at 15 and commentary at 16. No
// fixed offset maps one to the other, so the mapping must be spelled out.
enum class AudioChannelType : std::int32_t {
    None = 0,
    SFX = 1,
    BGM = 2,
    Commentary = 3,
    CrowdNoise = 4,
};
inline constexpr int AudioChannelTypeCount = 5;

// FOUR and SIX have the numbers 2 and 3, not the runs they stand for, so a run count cannot be
// cast to this type. Zero is TAP, which leaves no number for "no effect".
enum class ParticleType : std::int32_t {
    TAP = 0,
    BAT_HIT = 1,
    FOUR = 2,
    SIX = 3,
    BOWLED = 4,
    CATCH = 5,
    CENTURY = 6,
    BONUS = 7,
};
inline constexpr int ParticleTypeCount = 8;

// The entries ending in VideoAd are not one range; they sit at 3, 5, 6 and 9 among others.
// CharacterCustomization (2) and CharacterCustomisationVideoAd (6) are different entries despite
// their similar names.
enum class RewardedAdtypes : std::int32_t {
    None = 0,
    MenuTaunts = 1,
    CharacterCustomization = 2,
    StadiumPurchaseVideoAd = 3,
    StadiumPurchaseShop = 4,
    StadiumPitchVideoAd = 5,
    CharacterCustomisationVideoAd = 6,
    TeamSelectionVidAd = 7,
    VideoAdCoins = 8,
    TeamCustomizationInsufficianVideoAd = 9,
    AutoPlay = 10,
    Insufficient = 11,
};
inline constexpr int RewardedAdtypesCount = 12;

// Value ranges, for checked conversion of numbers read from outside.
template <class E>
struct EnumRange;
// The primary template above is declared without a body, so using IsDefined with an enumeration
// that has no specialisation here fails to compile instead of giving a wrong answer.
template <>
struct EnumRange<CricketerType> {
    static constexpr int min = 0;
    // Inclusive, so it equals CricketerTypeCount - 1. Extending the enumeration without raising
    // this number would make IsDefined reject the new value.
    static constexpr int max = 13;
};
// Accepts 0 to 16; 17, which is BallStateCount, is the first number rejected.
template <>
struct EnumRange<BallState> {
    static constexpr int min = 0;
    static constexpr int max = 16;
};
// NONE and MISS lie inside the range, so passing the check says that the number is known, not that
// the ball was hit.
template <>
struct EnumRange<ShotTiming> {
    static constexpr int min = 0;
    static constexpr int max = 7;
};
template <>
struct EnumRange<EdgeType> {
    static constexpr int min = 0;
    static constexpr int max = 9;
};
// Ends at 2 whereas BallHeightType ends at 4, so 3 is valid for one and not for the other. The
// check needs the exact type of the field being read.
template <>
struct EnumRange<BallHeight> {
    static constexpr int min = 0;
    static constexpr int max = 2;
};
template <>
struct EnumRange<BallHeightType> {
    static constexpr int min = 0;
    static constexpr int max = 4;
};
// All four lengths count as valid, including 0; a missing number that was read as 0 therefore
// passes as ShortLength.
template <>
struct EnumRange<BallLengthType> {
    static constexpr int min = 0;
    static constexpr int max = 3;
};
template <>
struct EnumRange<BallDeliveryType> {
    static constexpr int min = 0;
    static constexpr int max = 2;
};
template <>
struct EnumRange<GroundType> {
    static constexpr int min = 0;
    static constexpr int max = 2;
};
// Just 0 and 1 pass; any other number is refused rather than being treated as Back.
template <>
struct EnumRange<CameraView> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};
template <>
struct EnumRange<Graphics> {
    static constexpr int min = 0;
    static constexpr int max = 2;
};
// The same limits as for BattingControlTypes, so the check cannot notice that a bowling number was
// read from a batting field.
template <>
struct EnumRange<BowlingControlTypes> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};
template <>
struct EnumRange<BattingControlTypes> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};
// The limit 10 is SlipAndKeeperShot, the last entry and the one outside the left and right pairs.
template <>
struct EnumRange<ShotPredictionType> {
    static constexpr int min = 0;
    static constexpr int max = 10;
};
template <>
struct EnumRange<ChallengeStar> {
    // The only lower limit below zero in this header. With 0 here, a stored None would be rejected
    // as unknown.
    static constexpr int min = -1;
    static constexpr int max = 2;
};
template <>
struct EnumRange<FieldStateEventType> {
    static constexpr int min = 0;
    static constexpr int max = 3;
};
// Zero passes because None is a defined value, so a caller that needs a real event must still rule
// it out.
template <>
struct EnumRange<MinimapEventType> {
    static constexpr int min = 0;
    static constexpr int max = 4;
};
// The batsman and fielder ranges are both 0 to 23, so a number from the wrong one of the two
// passes unnoticed.
template <>
struct EnumRange<BatsmanActionType> {
    static constexpr int min = 0;
    static constexpr int max = 23;
};
template <>
struct EnumRange<BattingAnimation> {
    static constexpr int min = 0;
    // BallMiss is 26, so 26 passes and 27 does not.
    static constexpr int max = 26;
};
template <>
struct EnumRange<FielderActionType> {
    static constexpr int min = 0;
    static constexpr int max = 23;
};
template <>
struct EnumRange<BattingTutorialState> {
    static constexpr int min = 0;
    // Taken from Bowling_Tutorial_Manual, the highest number, and not from COMPLETED at 13; a
    // limit of 13 would reject the five bowling entries.
    static constexpr int max = 18;
};
template <>
struct EnumRange<BowlingTutorialState> {
    static constexpr int min = 0;
    // Here COMPLETED is itself the upper limit, so 18 is refused, although it is valid as a
    // BattingTutorialState.
    static constexpr int max = 17;
};
template <>
struct EnumRange<ReplayCameraState> {
    static constexpr int min = 0;
    static constexpr int max = 10;
};
// Checks the key number alone. Whether the value stored under that key makes sense needs a check
// against the enumeration for that value.
template <>
struct EnumRange<GameSettingType> {
    static constexpr int min = 0;
    static constexpr int max = 26;
};
template <>
struct EnumRange<InGameSettingType> {
    static constexpr int min = 0;
    // A key such as 12 is valid as a GameSettingType but fails here, which catches some mixed-up
    // keys; 0 to 9 are valid in both.
    static constexpr int max = 9;
};
template <>
struct EnumRange<Difficulty> {
    static constexpr int min = 0;
    static constexpr int max = 2;
};
// The range covers straight and diagonal swipes alike. Code that handles just the four straight
// ones must also test for numbers above 4.
template <>
struct EnumRange<SwipeDirection> {
    static constexpr int min = 0;
    static constexpr int max = 8;
};
template <>
struct EnumRange<SwipeLength> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};
template <>
struct EnumRange<ShotType> {
    static constexpr int min = 0;
    static constexpr int max = 1;
};
template <>
struct EnumRange<ClimateType> {
    static constexpr int min = 0;
    static constexpr int max = 3;
};
// The range includes None at 0, so a mode read from outside may pass and still name no mode to
// start.
template <>
struct EnumRange<GameMode> {
    static constexpr int min = 0;
    static constexpr int max = 16;
};
template <>
struct EnumRange<AudioChannelType> {
    static constexpr int min = 0;
    static constexpr int max = 4;
};
// Starts at a real effect, TAP, so a number meaning "none", such as -1, is rejected here and must
// be handled before the check.
template <>
struct EnumRange<ParticleType> {
    static constexpr int min = 0;
    static constexpr int max = 7;
};
template <>
struct EnumRange<RewardedAdtypes> {
    static constexpr int min = 0;
    static constexpr int max = 11;
};

// True when `value` is one of E's values (every enumeration here is contiguous).
template <class E>
constexpr bool IsDefined(int value) {
    // Both ends are included: for ChallengeStar, -1 passes and 3 does not. The check takes an int
    // so that it can run before the cast. If 255 were first narrowed to that type's single byte it
    // would become -1 and look like None; as an int it is rejected.
    return value >= EnumRange<E>::min && value <= EnumRange<E>::max;
}

// Names of the values, as the game writes them (settings keys, logs).
constexpr std::string_view EnumName(CricketerType value) {
    // There is no default case, so a compiler with switch warnings enabled can point out an
    // enumerator that was added without a name.
    switch (value) {
        case CricketerType::Umpire:
            // The view refers to a string literal, which lives for the whole program, so callers
            // may keep it without copying.
            return "Umpire";
        case CricketerType::Bowler:
            return "Bowler";
        case CricketerType::Batsman:
            return "Batsman";
        case CricketerType::Keeper:
            return "Keeper";
        case CricketerType::Runner:
            return "Runner";
        case CricketerType::Fielder1:
            return "Fielder1";
        case CricketerType::Fielder2:
            return "Fielder2";
        case CricketerType::Fielder3:
            return "Fielder3";
        case CricketerType::Fielder4:
            return "Fielder4";
        case CricketerType::Fielder5:
            return "Fielder5";
        case CricketerType::Fielder6:
            return "Fielder6";
        case CricketerType::Fielder7:
            return "Fielder7";
        case CricketerType::Fielder8:
            return "Fielder8";
        case CricketerType::Fielder9:
            return "Fielder9";
    }
    // Reached when the number is not an enumerator, for example static_cast<CricketerType>(14).
    // The view is then empty and its data() is null, so test empty() before handing it to anything
    // that expects a C string.
    return {};
}
// BallState::None gives the text "None", while an undefined number gives an empty view, so the two
// remain distinguishable in a log.
constexpr std::string_view EnumName(BallState value) {
    switch (value) {
        case BallState::None:
            return "None";
        case BallState::PlayerHand:
            return "PlayerHand";
        case BallState::Bowling:
            return "Bowling";
        case BallState::Stopped:
            return "Stopped";
        case BallState::BatHit:
            return "BatHit";
        case BallState::Throw:
            return "Throw";
        case BallState::DropCatch:
            return "DropCatch";
        case BallState::BoundaryCollision:
            return "BoundaryCollision";
        case BallState::PlayerCollision:
            return "PlayerCollision";
        case BallState::StadiumCollision:
            return "StadiumCollision";
        case BallState::StumpCollision:
            return "StumpCollision";
        case BallState::KeeperMiss:
            return "KeeperMiss";
        case BallState::PlayerBottomCollision:
            return "PlayerBottomCollision";
        case BallState::PickUpDropCatch:
            return "PickUpDropCatch";
        case BallState::CelebrationThrow:
            return "CelebrationThrow";
        case BallState::FielderMiss:
            return "FielderMiss";
        case BallState::AssistThrow:
            return "AssistThrow";
    }
    return {};
}
// These names are upper case, and string_view compares case: "NONE" from here does not equal the
// "None" that BallState gives.
constexpr std::string_view EnumName(ShotTiming value) {
    switch (value) {
        case ShotTiming::NONE:
            return "NONE";
        case ShotTiming::EARLY:
            return "EARLY";
        case ShotTiming::GOOD:
            return "GOOD";
        case ShotTiming::PERFECT:
            return "PERFECT";
        case ShotTiming::LATE_BUT_GOOD:
            return "LATE_BUT_GOOD";
        case ShotTiming::LATE:
            return "LATE";
        case ShotTiming::MISS:
            return "MISS";
        case ShotTiming::POWER_SHOT:
            return "POWER_SHOT";
    }
    return {};
}
// "None" and "Keeper" are also returned by other overloads, so a logged name needs its enumeration
// beside it to be clear.
constexpr std::string_view EnumName(EdgeType value) {
    switch (value) {
        case EdgeType::None:
            return "None";
        case EdgeType::FirstSlipFielder:
            return "FirstSlipFielder";
        case EdgeType::SecondSlipFielder:
            return "SecondSlipFielder";
        case EdgeType::AboveSlipFielder:
            return "AboveSlipFielder";
        case EdgeType::Keeper:
            return "Keeper";
        case EdgeType::AboveKeeper:
            return "AboveKeeper";
        case EdgeType::LoftWithinInnerCircle:
            return "LoftWithinInnerCircle";
        case EdgeType::LoftOutSideInnerCircle:
            return "LoftOutSideInnerCircle";
        case EdgeType::LoftCrossBoundary:
            return "LoftCrossBoundary";
        case EdgeType::MissingStumpsAndRunTowardsBoundary:
            return "MissingStumpsAndRunTowardsBoundary";
    }
    return {};
}
// The same number reads differently in the two height types: 0 is "High" here and "None" for
// BallHeightType.
constexpr std::string_view EnumName(BallHeight value) {
    switch (value) {
        case BallHeight::High:
            return "High";
        case BallHeight::Mid:
            return "Mid";
        case BallHeight::Low:
            return "Low";
    }
    return {};
}
// "Low" and "High" match the text for BallHeight although the numbers differ, so translating
// between the types by name works for these two; "Mid" has no counterpart here.
constexpr std::string_view EnumName(BallHeightType value) {
    switch (value) {
        case BallHeightType::None:
            return "None";
        case BallHeightType::Low:
            return "Low";
        case BallHeightType::MidLow:
            return "MidLow";
        case BallHeightType::MidHigh:
            return "MidHigh";
        case BallHeightType::High:
            return "High";
    }
    return {};
}
constexpr std::string_view EnumName(BallLengthType value) {
    switch (value) {
        case BallLengthType::ShortLength:
            return "ShortLength";
        case BallLengthType::GoodLength:
            return "GoodLength";
        case BallLengthType::FullLength:
            return "FullLength";
        case BallLengthType::FullToss:
            return "FullToss";
    }
    return {};
}
// "Straight" is also a BattingAnimation name, there with number 4 and here with 1.
constexpr std::string_view EnumName(BallDeliveryType value) {
    switch (value) {
        case BallDeliveryType::OffSide:
            return "OffSide";
        case BallDeliveryType::Straight:
            return "Straight";
        case BallDeliveryType::OnSide:
            return "OnSide";
    }
    return {};
}
constexpr std::string_view EnumName(GroundType value) {
    switch (value) {
        case GroundType::Green:
            return "Green";
        case GroundType::Dusty:
            return "Dusty";
        case GroundType::Dead:
            return "Dead";
    }
    return {};
}
// Names the view, not the setting: CameraView::Back gives "Back", while
// GameSettingType::CameraView gives "CameraView" through its own overload.
constexpr std::string_view EnumName(CameraView value) {
    switch (value) {
        case CameraView::Front:
            return "Front";
        case CameraView::Back:
            return "Back";
    }
    return {};
}
constexpr std::string_view EnumName(Graphics value) {
    switch (value) {
        case Graphics::Low:
            return "Low";
        case Graphics::Medium:
            return "Medium";
        case Graphics::High:
            return "High";
    }
    return {};
}
// The overload is chosen by the argument's type. A plain int does not convert to a scoped
// enumeration, so it has to be cast first, and the cast decides which names apply.
constexpr std::string_view EnumName(BowlingControlTypes value) {
    switch (value) {
        case BowlingControlTypes::Classic:
            return "Classic";
        case BowlingControlTypes::Pro:
            return "Pro";
    }
    return {};
}
constexpr std::string_view EnumName(BattingControlTypes value) {
    switch (value) {
        case BattingControlTypes::Classic:
            return "Classic";
        case BattingControlTypes::Pro:
            return "Pro";
    }
    return {};
}
// Some names begin with another one, such as "Four" and "FourLeftStraightShot", so compare the
// whole text and not just a prefix.
constexpr std::string_view EnumName(ShotPredictionType value) {
    switch (value) {
        case ShotPredictionType::InnerCircle:
            return "InnerCircle";
        case ShotPredictionType::Four:
            return "Four";
        case ShotPredictionType::Six:
            return "Six";
        case ShotPredictionType::LongShot:
            return "LongShot";
        case ShotPredictionType::LeftStraightShot:
            return "LeftStraightShot";
        case ShotPredictionType::RightStraightShot:
            return "RightStraightShot";
        case ShotPredictionType::FourLeftStraightShot:
            return "FourLeftStraightShot";
        case ShotPredictionType::FourRightStraightShot:
            return "FourRightStraightShot";
        case ShotPredictionType::SixLeftStraightShot:
            return "SixLeftStraightShot";
        case ShotPredictionType::SixRightStraightShot:
            return "SixRightStraightShot";
        case ShotPredictionType::SlipAndKeeperShot:
            return "SlipAndKeeperShot";
    }
    return {};
}
// The switch handles None at -1 like any other value; a table of names indexed by number would
// need an offset of 1.
constexpr std::string_view EnumName(ChallengeStar value) {
    switch (value) {
        case ChallengeStar::None:
            return "None";
        case ChallengeStar::Primary:
            return "Primary";
        case ChallengeStar::TwoStar:
            return "TwoStar";
        case ChallengeStar::ThreeStar:
            return "ThreeStar";
    }
    return {};
}
// The text repeats the enumerator letter for letter, so code that compares against it has to use
// exactly the same spelling.
constexpr std::string_view EnumName(FieldStateEventType value) {
    switch (value) {
        case FieldStateEventType::OnInitialze:
            return "OnInitialze";
        case FieldStateEventType::OnEnalbe:
            return "OnEnalbe";
        case FieldStateEventType::OnDisable:
            return "OnDisable";
        case FieldStateEventType::OnDestroy:
            return "OnDestroy";
    }
    return {};
}
constexpr std::string_view EnumName(MinimapEventType value) {
    switch (value) {
        case MinimapEventType::None:
            return "None";
        case MinimapEventType::Initialize:
            return "Initialize";
        case MinimapEventType::OnEnable:
            return "OnEnable";
        case MinimapEventType::OnDisable:
            return "OnDisable";
        case MinimapEventType::OnDestroyed:
            return "OnDestroyed";
    }
    return {};
}
// "Idle", "Run", "RunToIdle", "Celebration" and "Taunting" also occur for fielders, so a log line
// with just the name does not show whose action it was.
constexpr std::string_view EnumName(BatsmanActionType value) {
    switch (value) {
        case BatsmanActionType::Idle:
            return "Idle";
        case BatsmanActionType::BatIdelStance:
            return "BatIdelStance";
        case BatsmanActionType::BatTapping:
            return "BatTapping";
        case BatsmanActionType::Anticipation:
            return "Anticipation";
        case BatsmanActionType::Batting:
            return "Batting";
        case BatsmanActionType::Run:
            return "Run";
        case BatsmanActionType::RunToIdle:
            return "RunToIdle";
        case BatsmanActionType::RunnerIdle:
            return "RunnerIdle";
        case BatsmanActionType::BatsmanEnter:
            return "BatsmanEnter";
        case BatsmanActionType::BatsmanExit:
            return "BatsmanExit";
        case BatsmanActionType::Celebration:
            return "Celebration";
        case BatsmanActionType::Taunting:
            return "Taunting";
        case BatsmanActionType::BouncerHit:
            return "BouncerHit";
        case BatsmanActionType::WalkLeft:
            return "WalkLeft";
        case BatsmanActionType::WalkRight:
            return "WalkRight";
        case BatsmanActionType::FrontFoot:
            return "FrontFoot";
        case BatsmanActionType::BackFoot:
            return "BackFoot";
        case BatsmanActionType::Special:
            return "Special";
        case BatsmanActionType::BatsmanAtCrease:
            return "BatsmanAtCrease";
        case BatsmanActionType::WalkBackAfterRun:
            return "WalkBackAfterRun";
        case BatsmanActionType::Dive:
            return "Dive";
        case BatsmanActionType::Dissappointment:
            return "Dissappointment";
        case BatsmanActionType::ReadyToRun:
            return "ReadyToRun";
        case BatsmanActionType::RunnerWalkBack:
            return "RunnerWalkBack";
    }
    return {};
}
// "reverseSweep" starts with a small letter, unlike its neighbours, and a case-sensitive
// comparison with a capitalised form fails.
constexpr std::string_view EnumName(BattingAnimation value) {
    switch (value) {
        case BattingAnimation::None:
            return "None";
        case BattingAnimation::Cut:
            return "Cut";
        case BattingAnimation::LateCut:
            return "LateCut";
        case BattingAnimation::Defence:
            return "Defence";
        case BattingAnimation::Straight:
            return "Straight";
        case BattingAnimation::DeepPoint:
            return "DeepPoint";
        case BattingAnimation::OnDrive:
            return "OnDrive";
        case BattingAnimation::Flick:
            return "Flick";
        case BattingAnimation::Hook:
            return "Hook";
        case BattingAnimation::LegGlance:
            return "LegGlance";
        case BattingAnimation::LongOff:
            return "LongOff";
        case BattingAnimation::LongOn:
            return "LongOn";
        case BattingAnimation::OffDrive:
            return "OffDrive";
        case BattingAnimation::SquareLeg:
            return "SquareLeg";
        case BattingAnimation::Special:
            return "Special";
        case BattingAnimation::Duck:
            return "Duck";
        case BattingAnimation::Leave:
            return "Leave";
        case BattingAnimation::SwitchShots:
            return "SwitchShots";
        case BattingAnimation::SquareCut:
            return "SquareCut";
        case BattingAnimation::Sweep:
            return "Sweep";
        case BattingAnimation::reverseSweep:
            return "reverseSweep";
        case BattingAnimation::CoverDrive:
            return "CoverDrive";
        case BattingAnimation::Pull:
            return "Pull";
        case BattingAnimation::Scoop:
            return "Scoop";
        case BattingAnimation::UpperCut:
            return "UpperCut";
        case BattingAnimation::Hurt:
            return "Hurt";
        case BattingAnimation::BallMiss:
            return "BallMiss";
    }
    return {};
}
// "Throw" and "Bowling" are BallState names as well, so the text alone does not say whether the
// player or the ball is meant.
constexpr std::string_view EnumName(FielderActionType value) {
    switch (value) {
        case FielderActionType::Idle:
            return "Idle";
        case FielderActionType::Walk:
            return "Walk";
        case FielderActionType::Run:
            return "Run";
        case FielderActionType::RunToIdle:
            return "RunToIdle";
        case FielderActionType::Catch:
            return "Catch";
        case FielderActionType::Throw:
            return "Throw";
        case FielderActionType::Celebration:
            return "Celebration";
        case FielderActionType::Appealing:
            return "Appealing";
        case FielderActionType::Dissapointment:
            return "Dissapointment";
        case FielderActionType::BowlingIdle:
            return "BowlingIdle";
        case FielderActionType::Bowling:
            return "Bowling";
        case FielderActionType::Stumping:
            return "Stumping";
        case FielderActionType::KeeperIdle:
            return "KeeperIdle";
        case FielderActionType::KeeperReady:
            return "KeeperReady";
        case FielderActionType::KeeperCatch:
            return "KeeperCatch";
        case FielderActionType::StumpingWait:
            return "StumpingWait";
        case FielderActionType::FielderWait:
            return "FielderWait";
        case FielderActionType::SlipFielder:
            return "SlipFielder";
        case FielderActionType::Taunting:
            return "Taunting";
        case FielderActionType::BowlerWalkBack:
            return "BowlerWalkBack";
        case FielderActionType::FielderWalkBack:
            return "FielderWalkBack";
        case FielderActionType::FielderReady:
            return "FielderReady";
        case FielderActionType::RubbingBall:
            return "RubbingBall";
        case FielderActionType::FielderClap:
            return "FielderClap";
    }
    return {};
}
// The names mix two styles, "SHOW_LOFT_HINT" and "Front_Foot_Hint", so code that formats them for
// display cannot count on one pattern of capitals.
constexpr std::string_view EnumName(BattingTutorialState value) {
    switch (value) {
        case BattingTutorialState::NONE:
            return "NONE";
        case BattingTutorialState::START:
            return "START";
        case BattingTutorialState::WAITING_FOR_POSITION_HINT:
            return "WAITING_FOR_POSITION_HINT";
        case BattingTutorialState::SHOW_BATSMAN_POSITION_HINT:
            return "SHOW_BATSMAN_POSITION_HINT";
        case BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED:
            return "BATSMNA_POSITION_CONTINUE_BTN_CLICKED";
        case BattingTutorialState::WAITING_FOR_LOFT_HINT:
            return "WAITING_FOR_LOFT_HINT";
        case BattingTutorialState::SHOW_LOFT_HINT:
            return "SHOW_LOFT_HINT";
        case BattingTutorialState::LOFT_HINT_BTN_CLICKED:
            return "LOFT_HINT_BTN_CLICKED";
        case BattingTutorialState::Front_Foot_Hint:
            return "Front_Foot_Hint";
        case BattingTutorialState::Defend_Hint:
            return "Defend_Hint";
        case BattingTutorialState::WAITING_FOR_TIMING_HINT:
            return "WAITING_FOR_TIMING_HINT";
        case BattingTutorialState::SHOW_TIMING_HINT:
            return "SHOW_TIMING_HINT";
        case BattingTutorialState::TIMING_HINT_COMPLETED:
            return "TIMING_HINT_COMPLETED";
        case BattingTutorialState::COMPLETED:
            return "COMPLETED";
        case BattingTutorialState::Bowling_Tutorial_Start:
            return "Bowling_Tutorial_Start";
        case BattingTutorialState::Bowling_Tutorial_Speed:
            return "Bowling_Tutorial_Speed";
        case BattingTutorialState::Bowling_Tutorial_Spin:
            return "Bowling_Tutorial_Spin";
        case BattingTutorialState::Bowling_Tutorial_Field:
            return "Bowling_Tutorial_Field";
        case BattingTutorialState::Bowling_Tutorial_Manual:
            return "Bowling_Tutorial_Manual";
    }
    return {};
}
// "NONE", "START" and "COMPLETED" are shared with the batting tutorial. "COMPLETED" stands for 17
// here and 13 there, so the text must not be turned back into a number without knowing the type.
constexpr std::string_view EnumName(BowlingTutorialState value) {
    switch (value) {
        case BowlingTutorialState::NONE:
            return "NONE";
        case BowlingTutorialState::START:
            return "START";
        case BowlingTutorialState::WAITING_FOR_ROUND_THE_WICKET_HINT:
            return "WAITING_FOR_ROUND_THE_WICKET_HINT";
        case BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT:
            return "SHOW_ROUND_THE_WICKET_HINT";
        case BowlingTutorialState::ROUND_THE_WICKET_HINT_CLICKED:
            return "ROUND_THE_WICKET_HINT_CLICKED";
        case BowlingTutorialState::WAITING_FOR_FIELDING_PRESET_HINT:
            return "WAITING_FOR_FIELDING_PRESET_HINT";
        case BowlingTutorialState::SHOW_FIELDING_PRESET_HINT:
            return "SHOW_FIELDING_PRESET_HINT";
        case BowlingTutorialState::FIELDING_PRESET_HINT_CLICKED:
            return "FIELDING_PRESET_HINT_CLICKED";
        case BowlingTutorialState::WAITING_FOR_MARKER_HINT:
            return "WAITING_FOR_MARKER_HINT";
        case BowlingTutorialState::SHOW_MARKER_HINT:
            return "SHOW_MARKER_HINT";
        case BowlingTutorialState::MARKER_HINT_CLICKED:
            return "MARKER_HINT_CLICKED";
        case BowlingTutorialState::WAITING_FOR_SPEED_HINT:
            return "WAITING_FOR_SPEED_HINT";
        case BowlingTutorialState::SHOW_SPEED_HINT:
            return "SHOW_SPEED_HINT";
        case BowlingTutorialState::SPEED_HINT_CLICKED:
            return "SPEED_HINT_CLICKED";
        case BowlingTutorialState::WAITING_FOR_SPIN_HINT:
            return "WAITING_FOR_SPIN_HINT";
        case BowlingTutorialState::SHOW_SPIN_HINT:
            return "SHOW_SPIN_HINT";
        case BowlingTutorialState::SPIN_HINT_CLICKED:
            return "SPIN_HINT_CLICKED";
        case BowlingTutorialState::COMPLETED:
            return "COMPLETED";
    }
    return {};
}
// The longer "SideWicketViewFar" contains "SideWicketView", two different cameras numbered 6 and
// 5, so a search for part of the text would match both.
constexpr std::string_view EnumName(ReplayCameraState value) {
    switch (value) {
        case ReplayCameraState::None:
            return "None";
        case ReplayCameraState::BowlerStart:
            return "BowlerStart";
        case ReplayCameraState::BallTravelToBatsman:
            return "BallTravelToBatsman";
        case ReplayCameraState::BallTravelToBoundary:
            return "BallTravelToBoundary";
        case ReplayCameraState::UmpirePerspective:
            return "UmpirePerspective";
        case ReplayCameraState::SideWicketView:
            return "SideWicketView";
        case ReplayCameraState::SideWicketViewFar:
            return "SideWicketViewFar";
        case ReplayCameraState::RunoutView:
            return "RunoutView";
        case ReplayCameraState::BackWicketView:
            return "BackWicketView";
        case ReplayCameraState::ZoomedToBatsman:
            return "ZoomedToBatsman";
        case ReplayCameraState::NoBallView:
            return "NoBallView";
    }
    return {};
}
// Gives the name of the key and says nothing about its value: the pair {Overs, 5} yields "Overs",
// and the 5 has to be printed separately.
constexpr std::string_view EnumName(GameSettingType value) {
    switch (value) {
        case GameSettingType::TeamA:
            return "TeamA";
        case GameSettingType::TeamB:
            return "TeamB";
        case GameSettingType::Overs:
            return "Overs";
        case GameSettingType::GameMode:
            return "GameMode";
        case GameSettingType::IsSavedSession:
            return "IsSavedSession";
        case GameSettingType::GoToMenuUIScreenDirectly:
            return "GoToMenuUIScreenDirectly";
        case GameSettingType::GoToMenuUIScreenDirectlySubPanel:
            return "GoToMenuUIScreenDirectlySubPanel";
        case GameSettingType::CurrentMatchEnergyRequired:
            return "CurrentMatchEnergyRequired";
        case GameSettingType::Ground:
            return "Ground";
        case GameSettingType::Climate:
            return "Climate";
        case GameSettingType::BattingControl:
            return "BattingControl";
        case GameSettingType::BowlingControl:
            return "BowlingControl";
        case GameSettingType::MasterVolume:
            return "MasterVolume";
        case GameSettingType::MusicVolume:
            return "MusicVolume";
        case GameSettingType::SFXVolume:
            return "SFXVolume";
        case GameSettingType::CrowdVolume:
            return "CrowdVolume";
        case GameSettingType::CommentaryVolume:
            return "CommentaryVolume";
        case GameSettingType::EquippedBat:
            return "EquippedBat";
        case GameSettingType::EquippedBall:
            return "EquippedBall";
        case GameSettingType::GameDifficulty:
            return "GameDifficulty";
        case GameSettingType::CameraView:
            return "CameraView";
        case GameSettingType::Graphics:
            return "Graphics";
        case GameSettingType::Vibration:
            return "Vibration";
        case GameSettingType::AudioLanguage:
            return "AudioLanguage";
        case GameSettingType::TextLanguage:
            return "TextLanguage";
        case GameSettingType::PitchType:
            return "PitchType";
        case GameSettingType::DirectionOfUITransition:
            return "DirectionOfUITransition";
    }
    return {};
}
// "ShotType" and the two control names are keys; the names of the chosen values, such as "LOFT" or
// "Pro", come from the overloads for those types.
constexpr std::string_view EnumName(InGameSettingType value) {
    switch (value) {
        case InGameSettingType::BowlerSide:
            return "BowlerSide";
        case InGameSettingType::ShotType:
            return "ShotType";
        case InGameSettingType::AllowReplay:
            return "AllowReplay";
        case InGameSettingType::BowlingSpin:
            return "BowlingSpin";
        case InGameSettingType::BowlingSpeed:
            return "BowlingSpeed";
        case InGameSettingType::BatsmanJoystick:
            return "BatsmanJoystick";
        case InGameSettingType::CurrentGameState:
            return "CurrentGameState";
        case InGameSettingType::BattingDirectionTapControl:
            return "BattingDirectionTapControl";
        case InGameSettingType::BattingControlTypes:
            return "BattingControlTypes";
        case InGameSettingType::BowlingControlTypes:
            return "BowlingControlTypes";
    }
    return {};
}
// "Medium" is returned for Graphics too, with the same number 1, so neither the text nor the
// number separates a difficulty from a graphics level.
constexpr std::string_view EnumName(Difficulty value) {
    switch (value) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Medium:
            return "Medium";
        case Difficulty::Hard:
            return "Hard";
    }
    return {};
}
// "Upleft" has a small l, whereas "UpRight", "DownRight" and "DownLeft" capitalise the second
// word; comparisons must keep that difference.
constexpr std::string_view EnumName(SwipeDirection value) {
    switch (value) {
        case SwipeDirection::None:
            return "None";
        case SwipeDirection::Up:
            return "Up";
        case SwipeDirection::Right:
            return "Right";
        case SwipeDirection::Down:
            return "Down";
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::UpRight:
            return "UpRight";
        case SwipeDirection::Upleft:
            return "Upleft";
        case SwipeDirection::DownRight:
            return "DownRight";
        case SwipeDirection::DownLeft:
            return "DownLeft";
    }
    return {};
}
constexpr std::string_view EnumName(SwipeLength value) {
    switch (value) {
        case SwipeLength::Short:
            return "Short";
        case SwipeLength::Long:
            return "Long";
    }
    return {};
}
// These two are upper case although the key that selects them is written "ShotType".
constexpr std::string_view EnumName(ShotType value) {
    switch (value) {
        case ShotType::GROUNDED:
            return "GROUNDED";
        case ShotType::LOFT:
            return "LOFT";
    }
    return {};
}
constexpr std::string_view EnumName(ClimateType value) {
    switch (value) {
        case ClimateType::Day:
            return "Day";
        case ClimateType::Cloudy:
            return "Cloudy";
        case ClimateType::Night:
            return "Night";
        case ClimateType::Dusk:
            return "Dusk";
    }
    return {};
}
// None gives "None", so a log can tell a mode that was not set from a number outside 0 to 16,
// which gives an empty name.
constexpr std::string_view EnumName(GameMode value) {
    switch (value) {
        case GameMode::None:
            return "None";
        case GameMode::Exibition:
            return "Exibition";
        case GameMode::QuickPlay:
            return "QuickPlay";
        case GameMode::Tournament:
            return "Tournament";
        case GameMode::NetPractice:
            return "NetPractice";
        case GameMode::TestMatch:
            return "TestMatch";
        case GameMode::BeachCricket:
            return "BeachCricket";
        case GameMode::KeeperMode:
            return "KeeperMode";
        case GameMode::StoryChallenge:
            return "StoryChallenge";
        case GameMode::ChallengeFriend:
            return "ChallengeFriend";
        case GameMode::PlayerChallenges:
            return "PlayerChallenges";
        case GameMode::LiveChallenges:
            return "LiveChallenges";
        case GameMode::CareerMode:
            return "CareerMode";
        case GameMode::RealTimeMultiplayer:
            return "RealTimeMultiplayer";
        case GameMode::Trivia:
            return "Trivia";
        case GameMode::Prediction:
            return "Prediction";
        case GameMode::Highlights:
            return "Highlights";
    }
    return {};
}
// Channel names differ from the volume keys, "SFX" against "SFXVolume" and "BGM" against
// "MusicVolume", so adding a suffix does not turn one into the other for every channel.
constexpr std::string_view EnumName(AudioChannelType value) {
    switch (value) {
        case AudioChannelType::None:
            return "None";
        case AudioChannelType::SFX:
            return "SFX";
        case AudioChannelType::BGM:
            return "BGM";
        case AudioChannelType::Commentary:
            return "Commentary";
        case AudioChannelType::CrowdNoise:
            return "CrowdNoise";
    }
    return {};
}
// "FOUR" and "SIX" differ in case from the "Four" and "Six" of ShotPredictionType, so the two sets
// of names do not compare equal.
constexpr std::string_view EnumName(ParticleType value) {
    switch (value) {
        case ParticleType::TAP:
            return "TAP";
        case ParticleType::BAT_HIT:
            return "BAT_HIT";
        case ParticleType::FOUR:
            return "FOUR";
        case ParticleType::SIX:
            return "SIX";
        case ParticleType::BOWLED:
            return "BOWLED";
        case ParticleType::CATCH:
            return "CATCH";
        case ParticleType::CENTURY:
            return "CENTURY";
        case ParticleType::BONUS:
            return "BONUS";
    }
    return {};
}
constexpr std::string_view EnumName(RewardedAdtypes value) {
    switch (value) {
        case RewardedAdtypes::None:
            return "None";
        case RewardedAdtypes::MenuTaunts:
            return "MenuTaunts";
        case RewardedAdtypes::CharacterCustomization:
            return "CharacterCustomization";
        case RewardedAdtypes::StadiumPurchaseVideoAd:
            return "StadiumPurchaseVideoAd";
        case RewardedAdtypes::StadiumPurchaseShop:
            return "StadiumPurchaseShop";
        case RewardedAdtypes::StadiumPitchVideoAd:
            return "StadiumPitchVideoAd";
        case RewardedAdtypes::CharacterCustomisationVideoAd:
            return "CharacterCustomisationVideoAd";
        case RewardedAdtypes::TeamSelectionVidAd:
            return "TeamSelectionVidAd";
        case RewardedAdtypes::VideoAdCoins:
            return "VideoAdCoins";
        case RewardedAdtypes::TeamCustomizationInsufficianVideoAd:
            return "TeamCustomizationInsufficianVideoAd";
        case RewardedAdtypes::AutoPlay:
            return "AutoPlay";
        case RewardedAdtypes::Insufficient:
            return "Insufficient";
    }
    // Covers numbers beyond Insufficient at 11 and negative ones alike; the function neither
    // throws nor substitutes "None", so the caller has to notice the empty result.
    return {};
}

}  // namespace GameConsts
