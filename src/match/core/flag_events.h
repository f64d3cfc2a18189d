#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "match/core/match_types.h"

// One flag or one text each: tutorial steps, control settings, situations of the delivery, the
// triggers of cutscenes and cards, the replay and review displays, and the recorder's records.

// A record with one field, named after the record, set by its constructor.
#define MATCH_FLAG_EVENT(Name, Type, Field)              \
    class Name : public EventManager::GameEvent {        \
        GAME_EVENT(Name)                                 \
    public:                                              \
        explicit Name(Type value = {}) : Field(value) {} \
        Type Field;                                      \
    };

namespace GameEvents::InGameEvents {

// ---- tutorial and situation flags ----

MATCH_FLAG_EVENT(MiniCatchTutorialEvent, bool, MiniCatchTutorial)
MATCH_FLAG_EVENT(RunTutorialEvent, bool, RunTutorial)
MATCH_FLAG_EVENT(ReplayTutorialEvent, bool, ReplayTutorial)
MATCH_FLAG_EVENT(TauntTutorialEvent, bool, TauntTutorial)
MATCH_FLAG_EVENT(DiveTutorialEvent, bool, DiveTutorial)

class TutorialState : public EventManager::GameEvent {
    GAME_EVENT(TutorialState)
public:
    TutorialState(bool start, GameConsts::BattingTutorialState tutorial) : Start(start), Tutorial(tutorial) {}
    bool Start;
    GameConsts::BattingTutorialState Tutorial;
};

MATCH_FLAG_EVENT(ClassicBowlEvent, bool, ClassicBowl)
MATCH_FLAG_EVENT(ClassicControlsEvent, bool, ClassicControls)
MATCH_FLAG_EVENT(BatterEndEvent, bool, BatterEnd)

MATCH_FLAG_EVENT(BowledEvent, bool, Bowled)
MATCH_FLAG_EVENT(WrongCatchEvent, bool, WrongCatch)
// Close chase: the batting side first needs 9 runs or fewer.
MATCH_FLAG_EVENT(LastRunCutsceneEvent, bool, LastRunCutscene)
MATCH_FLAG_EVENT(PowerPlayEvent, bool, PowerPlay)

class LbwChanceEvent : public EventManager::GameEvent {
    GAME_EVENT(LbwChanceEvent)
public:
    LbwChanceEvent(bool chance, int type) : LbwChance(chance), ChanceType(type) {}
    bool LbwChance;
    int ChanceType;
};

// A review's verdict: out (true) or not out.
MATCH_FLAG_EVENT(ForceOutEvent, bool, ForceOut)
// The ball hit the pad in an LBW position.
MATCH_FLAG_EVENT(LbwEvent, bool, Lbw)
MATCH_FLAG_EVENT(AssistCatchEvent, bool, AssistCatch)
MATCH_FLAG_EVENT(MissSixCatchEvent, bool, MissSix)
MATCH_FLAG_EVENT(SkipCutsceneExEvent, bool, SkipCutscene)
MATCH_FLAG_EVENT(AiNoBallExEvent, bool, AiNoBall)
MATCH_FLAG_EVENT(FreeHitBallExEvent, bool, FreeHitBall)
MATCH_FLAG_EVENT(ManualFieldEvent, bool, ManualField)
MATCH_FLAG_EVENT(FirstRunTaken, bool, FirstRun)

// ---- cutscene triggers and statistics texts ----

MATCH_FLAG_EVENT(RandomCutsceneUIEvent, int, gameScreenID)
MATCH_FLAG_EVENT(RandomCutsceneUIExitEvent, int, GameScreenID)
MATCH_FLAG_EVENT(AssistCatchTrigger, bool, AssistCatch)
MATCH_FLAG_EVENT(CanEndStateTrigger, bool, CanEndState)
MATCH_FLAG_EVENT(AiCatchTrigger, bool, AiCatch)
MATCH_FLAG_EVENT(OpponentTrigger, std::string, Opponent)
MATCH_FLAG_EVENT(ManhattanTrigger, bool, Manhattan)
MATCH_FLAG_EVENT(PlayerHurtTrigger, bool, PlayerHurt)
MATCH_FLAG_EVENT(PlayerStatsEvent, std::string, BatsmanName)
MATCH_FLAG_EVENT(FielderNameInfo, std::string, FielderName)
MATCH_FLAG_EVENT(Wicketdatainfo, GameConsts::WicketType, wicketdata)

// No listener yet: the in-match statistics screens will show it.
class BatsmanOutStatsInfo : public EventManager::GameEvent {
    GAME_EVENT(BatsmanOutStatsInfo)
public:
    BatsmanOutStatsInfo(std::int16_t fours, std::int16_t sixes) : FoursScored(fours), SixesScored(sixes) {}
    std::int16_t FoursScored;
    std::int16_t SixesScored;
};

// No listener yet: the in-match statistics screens will show it.
class PlayerOutStatsInfo : public EventManager::GameEvent {
    GAME_EVENT(PlayerOutStatsInfo)
public:
    PlayerOutStatsInfo(std::string batsman, std::int16_t runs, std::int16_t balls, std::string bowler)
        : BatsmanName(std::move(batsman)),
          RunsScored(runs),
          BallsFaced(balls),
          BowlerName(std::move(bowler)) {}
    std::string BatsmanName;
    std::int16_t RunsScored;
    std::int16_t BallsFaced;
    std::string BowlerName;
};

// ---- replays and review displays ----
// What the match states, the ball and the actors raise or hear of a replay; the replays' own
// records are presentation's (presentation/replay_events.h). The replay types, camera sequences
// and frame markers belong to the replay subsystem; these records carry them by number.

class InitiateReplayEvent : public EventManager::GameEvent {
    GAME_EVENT(InitiateReplayEvent)
public:
    InitiateReplayEvent(int type, int camSequence, bool skipAtNoBall)
        : replayType(type), cameraSequence(camSequence), shouldSkipAtNoBall(skipAtNoBall) {}
    int replayType;
    int cameraSequence;
    bool shouldSkipAtNoBall;
};

class ReplayCameraSequenceEnded : public EventManager::GameEvent {
    GAME_EVENT(ReplayCameraSequenceEnded)
};

// No listener yet: the review's LBW display will show it.
class DisplayLBWParametersEvent : public EventManager::GameEvent {
    GAME_EVENT(DisplayLBWParametersEvent)
public:
    DisplayLBWParametersEvent(int index, std::string status, bool valid)
        : parameterIndex(index), parameterStatus(std::move(status)), isValid(valid) {}
    int parameterIndex;
    std::string parameterStatus;
    bool isValid;
};

MATCH_FLAG_EVENT(DisplaySnickoMeterStatusEvent, bool, hitStatus)
MATCH_FLAG_EVENT(FadeEffectEvent, bool, hitStatus)

}  // namespace GameEvents::InGameEvents

namespace GameEvents::RecordEvents {

// No listener yet: the saved highlights will ask the recorder with it.
class GetRecorderMatchEvent : public EventManager::GameEvent {
    GAME_EVENT(GetRecorderMatchEvent)
public:
    explicit GetRecorderMatchEvent(std::function<void(const GameLogic::RecordedMatchData&)> cb)
        : callback(std::move(cb)) {}
    std::function<void(const GameLogic::RecordedMatchData&)> callback;
};

}  // namespace GameEvents::RecordEvents

#undef MATCH_FLAG_EVENT
