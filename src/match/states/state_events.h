/*
 * Defines the messages that match states and their listeners exchange over the event bus. Some are
 * notices, which carry plain values or nothing at all; others are requests, which carry a callback
 * through which a listener sends the answer back. A request nobody answers leaves its callback
 * uncalled, so a sender cannot count on a result.
 */
#pragma once

#include "match/core/audio_events.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"

// The match events this library raises or answers, for the libraries above it.

namespace GameEvents::AudioEvents {

class SetBatmanIntroAudioEvent : public EventManager::GameEvent {
    GAME_EVENT(SetBatmanIntroAudioEvent)
public:
    using CallbackFn = std::function<void(bool)>;
    explicit SetBatmanIntroAudioEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// Has no constructor for its value: the sender creates the event and sets Sequence, which is
// otherwise 0.
class TossAudioSequence : public EventManager::GameEvent {
    GAME_EVENT(TossAudioSequence)
public:
    int Sequence = 0;
};

class SpecialCutsceneSound : public EventManager::GameEvent {
    GAME_EVENT(SpecialCutsceneSound)
public:
    int AudioIndex = 0;
};

// Both flags start false, so a sender sets only the one that applies.
class CutsceenAudioSkipEvent : public EventManager::GameEvent {
    GAME_EVENT(CutsceenAudioSkipEvent)
public:
    bool CheerleaderSkipped = false;
    bool PlayerTauntSkipped = false;
};

}  // namespace GameEvents::AudioEvents

namespace GameEvents {

// The field-setting state was entered or left; the field preset controller opens or closes
// the field setting.
class FieldPresetStateEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldPresetStateEvent)
public:
    explicit FieldPresetStateEvent(GameConsts::FieldPresetEventType type) : eventType(type) {}
    GameConsts::FieldPresetEventType eventType;
};

// The user confirmed the chosen field.
class FieldingPresetConfirmedEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldingPresetConfirmedEvent)
};

// The listener looks at playerID and replies through the callback with that player's type.
class GetCricketerType : public EventManager::GameEvent {
    GAME_EVENT(GetCricketerType)
public:
    GetCricketerType(std::function<void(GameConsts::CricketerType)> cb, int id)
        : playerID(id), callback(std::move(cb)) {}
    int playerID;
    std::function<void(GameConsts::CricketerType)> callback;
};

// The four actor requests add nothing to their base. Their separate types are what lets a listener
// tell which group of actors is wanted.
class GetAllActorsEvent : public ActorListRequest {
    GAME_EVENT(GetAllActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

class GetAllTossActorsEvent : public ActorListRequest {
    GAME_EVENT(GetAllTossActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

class GetUmpireIntroActorsEvent : public ActorListRequest {
    GAME_EVENT(GetUmpireIntroActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

class GetNationalAnthemActorsEvent : public ActorListRequest {
    GAME_EVENT(GetNationalAnthemActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

// Carries no data; its arrival alone completes PlayingPlayerListState.
class CompletePlayerListStateEvent : public EventManager::GameEvent {
    GAME_EVENT(CompletePlayerListStateEvent)
};

class EndMatchIntro : public EventManager::GameEvent {
    GAME_EVENT(EndMatchIntro)
};

class EndTeamlistAnimation : public EventManager::GameEvent {
    GAME_EVENT(EndTeamlistAnimation)
};

class ToggleLetterBoxEvent : public EventManager::GameEvent {
    GAME_EVENT(ToggleLetterBoxEvent)
public:
    // UIGameState raises this with false and 1.0 to send the letterbox away before each step it
    // tries.
    ToggleLetterBoxEvent(bool in, float speed) : slideIn(in), speedToSlideIn(speed) {}
    bool slideIn;
    float speedToSlideIn;
};

}  // namespace GameEvents
