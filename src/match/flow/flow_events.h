#pragma once

#include <optional>

#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"

namespace engine {
class Animator;
}  // namespace engine

// The match events this library raises or answers, for the libraries above it.

namespace GameEvents::InGameEvents {

class BattingJoystickEvent : public EventManager::GameEvent {
    GAME_EVENT(BattingJoystickEvent)
public:
    BattingJoystickEvent(GameConsts::SwipeDirection swipe, engine::Vector3 drag, bool push = false)
        : Swipe(swipe), DragDirection(drag), Push(push) {}
    GameConsts::SwipeDirection Swipe;
    engine::Vector3 DragDirection;
    // A direction button pressed as the ball comes: a push that way, not the drive of a tap.
    bool Push = false;
};

class StartReplyRecordEvent : public EventManager::GameEvent {
    GAME_EVENT(StartReplyRecordEvent)
};

// Asks for the match's field-geometry provider.
class GetPlayerUtils : public EventManager::Request<DefaultUtils*> {
    GAME_EVENT(GetPlayerUtils)
};

class SetBattingControls : public EventManager::GameEvent {
    GAME_EVENT(SetBattingControls)
public:
    explicit SetBattingControls(int index) : Index(index) {}
    int Index;
};

// Which statistics screen the match flow shows.
class SetStatisticsIndexEvent : public EventManager::GameEvent {
    GAME_EVENT(SetStatisticsIndexEvent)
public:
    explicit SetStatisticsIndexEvent(int index) : Index(index) {}
    int Index;
};

// Asks the match flow to complete its current state.
class CompleteCurrentState : public EventManager::GameEvent {
    GAME_EVENT(CompleteCurrentState)
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents::InGameEvents::AutoSession {

class StartAutoSessionEvent : public EventManager::GameEvent {
    GAME_EVENT(StartAutoSessionEvent)
};

}  // namespace GameEvents::InGameEvents::AutoSession

namespace GameEvents {

// Request: whether every cricketer has walked to where the next ball needs him (the bowler is
// not sent in before).
class FieldSettledEvent : public EventManager::Request<bool> {
    GAME_EVENT(FieldSettledEvent)
};

// The bowler reached the release point.
class BowlerRunCompletedEvent : public EventManager::GameEvent {
    GAME_EVENT(BowlerRunCompletedEvent)
};

// A fielder is about to take a catch; the catch mini-game reports through OnResult.
class FielderAboutToCatch : public EventManager::GameEvent {
    GAME_EVENT(FielderAboutToCatch)
public:
    explicit FielderAboutToCatch(std::function<void(bool)> cb = {}) : OnResult(std::move(cb)) {}
    engine::Transform* playerTransform = nullptr;
    bool isFlight = false;
    engine::Transform* wrist = nullptr;
    bool isStumpingMiniGame = false;
    std::function<void(bool)> OnResult;
};

// Button flags of the mini-ground (_GS, game screen) and the field-setting screen (_FS).
class FieldingPresetUIEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldingPresetUIEvent)
public:
    bool miniMapClicked_GS = false;
    bool presetBeingUsed_Btn_GS = false;
    bool doneClicked_FS = false;
    bool manualClicked_FS = false;
    bool presetClicked_FS = false;
    bool prevClicked_FS = false;
    bool nextClicked_FS = false;
};

}  // namespace GameEvents

namespace GameEvents::InGameEvents {

// The delivery got past the keeper: beyond his reach, or put down (then `offTheGloves` is the
// ball's velocity as it comes off them).
class KeeperMissEvent : public EventManager::GameEvent {
    GAME_EVENT(KeeperMissEvent)
public:
    KeeperMissEvent() = default;
    explicit KeeperMissEvent(const engine::Vector3& off) : offTheGloves(off) {}
    std::optional<engine::Vector3> offTheGloves;
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents {

// The mode loaded the match-flow state machine; the match controller takes it.
class GameStateAnimatorLoaded : public EventManager::GameEvent {
    GAME_EVENT(GameStateAnimatorLoaded)
public:
    explicit GameStateAnimatorLoaded(engine::Animator* a) : animator(a) {}
    engine::Animator* animator;
};

class ResetPlayerPositionToIdle : public EventManager::GameEvent {
    GAME_EVENT(ResetPlayerPositionToIdle)
public:
    explicit ResetPlayerPositionToIdle(GameConsts::CricketerType type) : player(type) {}
    GameConsts::CricketerType player;
};

// A taunt was picked; index 999 means none.
class SetTauntDataEvent : public EventManager::GameEvent {
    GAME_EVENT(SetTauntDataEvent)
public:
    SetTauntDataEvent(int index, int actor, bool bat) : tauntIndex(index), actorID(actor), batEnabled(bat) {}
    int tauntIndex;
    int actorID;
    bool batEnabled;
};

class CommanderUtilsEvent : public EventManager::Request<DefaultUtils*> {
    GAME_EVENT(CommanderUtilsEvent)
};

// The umpire finished his signal.
class UmpireQuitEvent : public EventManager::GameEvent {
    GAME_EVENT(UmpireQuitEvent)
};

// Asks the match controller to complete the current match state.
class GameStateCompleted : public EventManager::GameEvent {
    GAME_EVENT(GameStateCompleted)
};

class PlayCutsceneEvent : public EventManager::GameEvent {
    GAME_EVENT(PlayCutsceneEvent)
public:
    explicit PlayCutsceneEvent(GameConsts::CutSceneType type, std::vector<std::any> params = {})
        : cutsceneType(type), parameters(std::move(params)) {}
    GameConsts::CutSceneType cutsceneType;
    // Empty when the cutscene takes no parameters.
    std::vector<std::any> parameters;
};

class PauseCutsceneEvent : public EventManager::GameEvent {
    GAME_EVENT(PauseCutsceneEvent)
};

class ResumeCutsceneEvent : public EventManager::GameEvent {
    GAME_EVENT(ResumeCutsceneEvent)
};

class GetCutsceneDurationEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCutsceneDurationEvent)
public:
    GetCutsceneDurationEvent(GameConsts::CutSceneType type, std::function<void(float)> cb)
        : cutsceneType(type), callback(std::move(cb)) {}
    GameConsts::CutSceneType cutsceneType;
    std::function<void(float)> callback;
};

// A cutscene stopped, whether it ran to its end or was skipped.
class CutsceneEndedEvent : public EventManager::GameEvent {
    GAME_EVENT(CutsceneEndedEvent)
public:
    explicit CutsceneEndedEvent(GameConsts::CutSceneType type, bool timedOut = false)
        : cutsceneType(type), timedOut(timedOut) {}
    GameConsts::CutSceneType cutsceneType;
    // Ended by the flow's time-out, not by a player: nothing showed it.
    bool timedOut;
};

}  // namespace GameEvents
