/*
 * Declares the event types that carry audio cues, each a class derived from
 * EventManager::GameEvent and set up by GAME_EVENT. Cues without data or with a single flag are
 * generated by two local macros, while those with other data are written out. Two events carry a
 * callback, through which a listener can hand a value back to whoever raised the event.
 */
#pragma once

#include <functional>
#include <utility>

#include "foundation/event_manager.h"

// Audio cues raised by the match and the menus.
namespace GameEvents::AudioEvents {

// The flag starts false, so a raiser that means "on" has to set isEnable itself. Both macros are
// undefined after the list, which keeps them out of the files that include this header.
#define FOUNDATION_FLAG_EVENT(Name)               \
    class Name : public EventManager::GameEvent { \
        GAME_EVENT(Name)                          \
    public:                                       \
        bool isEnable = false;                    \
    };
#define FOUNDATION_PLAIN_EVENT(Name)              \
    class Name : public EventManager::GameEvent { \
        GAME_EVENT(Name)                          \
    };

FOUNDATION_FLAG_EVENT(CancelScecondRunEvent)
FOUNDATION_FLAG_EVENT(BallOverThePlayerEvent)
FOUNDATION_PLAIN_EVENT(BowlerCompletedfiveWicketEvent)
FOUNDATION_PLAIN_EVENT(BowlerAppeal)
FOUNDATION_PLAIN_EVENT(SpecialCatchEvent)
FOUNDATION_PLAIN_EVENT(MisfieldingCatchEvent)
FOUNDATION_PLAIN_EVENT(FrontfootShotEvent)
FOUNDATION_PLAIN_EVENT(CachCallEvent)
FOUNDATION_PLAIN_EVENT(MenuUIButtonClickSoundEvent)

#undef FOUNDATION_FLAG_EVENT
#undef FOUNDATION_PLAIN_EVENT

class DRSResultOnLastFrame : public EventManager::GameEvent {
    GAME_EVENT(DRSResultOnLastFrame)
public:
    bool isOut = false;
    int replayType = 0;
};

// Has no default constructor: the callback must be given when the event is made. It takes a bool,
// and an empty std::function must not be called, as that throws std::bad_function_call.
class SetBatmanIntroAudioEvent : public EventManager::GameEvent {
    GAME_EVENT(SetBatmanIntroAudioEvent)
public:
    using CallbackFn = std::function<void(bool)>;
    explicit SetBatmanIntroAudioEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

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

class GetCurrentOverScoreEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentOverScoreEvent)
public:
    using CallbackFn = std::function<void(int)>;
    // Taken by value and moved into place, so a temporary lambda's captures are not copied again.
    // Being explicit, it keeps a bare function from turning into an event unnoticed.
    explicit GetCurrentOverScoreEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class CutsceenAudioSkipEvent : public EventManager::GameEvent {
    GAME_EVENT(CutsceenAudioSkipEvent)
public:
    // The two flags are independent and both start false, so a raiser sets just those that apply.
    bool CheerleaderSkipped = false;
    bool PlayerTauntSkipped = false;
};

class MenuUIAudioStartStopEvent : public EventManager::GameEvent {
    GAME_EVENT(MenuUIAudioStartStopEvent)
public:
    bool PlayStop = false;
    int AudioChannelType = 0;
};

}  // namespace GameEvents::AudioEvents
