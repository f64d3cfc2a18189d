#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ball/records/ball_data.h"
#include "data/records/character_preset.h"
#include "data/records/player_data.h"
#include "data/records/team_data.h"
#include "foundation/bus/event_manager.h"
#include "match/core/cricketer_types.h"
#include "match/core/match_types.h"

class DefaultUtils;

// How the match moves from innings to innings and ball to ball: session set-up, innings changes,
// overs and the end of the match, the cards and celebrations after a ball, wickets and reviews,
// saved matches, the Test match and simulated innings.
namespace GameEvents::InGameEvents {

// ---- sessions and innings ----

class IsUserTeamBattingEvent : public EventManager::Request<bool> {
    GAME_EVENT(IsUserTeamBattingEvent)
};

// Request: the fielding restrictions of a power play hold for the coming ball (for a captain
// that joins the match after the power play was announced).
class IsPowerPlayEvent : public EventManager::Request<bool> {
    GAME_EVENT(IsPowerPlayEvent)
};

// The hand of the batsman on strike, sent at marker placement.
class BattingStyleParameters : public EventManager::GameEvent {
    GAME_EVENT(BattingStyleParameters)
public:
    explicit BattingStyleParameters(GameConsts::BattingStyle s) : style(s) {}
    GameConsts::BattingStyle style;
};

class SkillUpdateEvent : public EventManager::GameEvent {
    GAME_EVENT(SkillUpdateEvent)
public:
    SkillUpdateEvent(GameConsts::CricketerType type, int value) : cricketerType(type), skillValue(value) {}
    GameConsts::CricketerType cricketerType;
    int skillValue;
};

// ---- overs, balls and the end of the match ----

// The delivery is an extra.
class ExtraBallEvent : public EventManager::GameEvent {
    GAME_EVENT(ExtraBallEvent)
public:
    explicit ExtraBallEvent(GameConsts::BallType type) : ballType(type) {}
    GameConsts::BallType ballType;
};

class FreeHitEvent : public EventManager::GameEvent {
    GAME_EVENT(FreeHitEvent)
};

class NextBallFreeHitBall : public EventManager::GameEvent {
    GAME_EVENT(NextBallFreeHitBall)
public:
    explicit NextBallFreeHitBall(bool value) : NextBallFreeHit(value) {}
    bool NextBallFreeHit;
};

// ---- statistics screens and celebrations ----

// ---- wickets and reviews ----

class WicketFallEvent : public EventManager::GameEvent {
    GAME_EVENT(WicketFallEvent)
public:
    explicit WicketFallEvent(GameConsts::WicketType type = GameConsts::WicketType::None) : wicketType(type) {}
    GameConsts::WicketType wicketType;
};

class ChanceOfWicketEvent : public EventManager::GameEvent {
    GAME_EVENT(ChanceOfWicketEvent)
public:
    explicit ChanceOfWicketEvent(GameConsts::WicketType type) : wicketType(type) {}
    GameConsts::WicketType wicketType;
};

class NotOutEvent : public EventManager::GameEvent {
    GAME_EVENT(NotOutEvent)
public:
    explicit NotOutEvent(GameConsts::WicketType type = GameConsts::WicketType::None) : wicketType(type) {}
    GameConsts::WicketType wicketType;
};

class GetOriginalWicketTypeEvent : public EventManager::Request<GameConsts::WicketType> {
    GAME_EVENT(GetOriginalWicketTypeEvent)
};

class SetWicketStatusAfterReviewEvent : public EventManager::GameEvent {
    GAME_EVENT(SetWicketStatusAfterReviewEvent)
};

class TriggerReviewEvent : public EventManager::GameEvent {
    GAME_EVENT(TriggerReviewEvent)
public:
    TriggerReviewEvent(GameConsts::ReviewMode mode, bool battingTeam)
        : reviewMode(mode), isBattingTeamDRS(battingTeam) {}
    GameConsts::ReviewMode reviewMode;
    bool isBattingTeamDRS;
};

class SendUserDRSDecisionEvent : public EventManager::GameEvent {
    GAME_EVENT(SendUserDRSDecisionEvent)
public:
    explicit SendUserDRSDecisionEvent(bool value) : decision(value) {}
    bool decision;
};

class ReduceReviewCount : public EventManager::GameEvent {
    GAME_EVENT(ReduceReviewCount)
};

class GetCurrentAvailableReviewsEvent : public EventManager::Request<int> {
    GAME_EVENT(GetCurrentAvailableReviewsEvent)
};

// ---- saved matches and the Test match ----

}  // namespace GameEvents::InGameEvents

// Simulated play of the rest of an innings.
