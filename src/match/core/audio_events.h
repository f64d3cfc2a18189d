/*
 * Defines event types for the event bus: most say only that something happened, some add an on/off
 * flag, and one carries a callback through which a listener can return a number to the raiser.
 */
#pragma once

#include <functional>
#include <utility>

#include "foundation/bus/event_manager.h"

// Audio cues raised by the match, its actors and its mechanics, for the in-game audio above them.
namespace GameEvents::AudioEvents {

// The flag starts as false, so a raiser that means "on" has to set it.
#define MATCH_AUDIO_FLAG_EVENT(Name)              \
    class Name : public EventManager::GameEvent { \
        GAME_EVENT(Name)                          \
    public:                                       \
        bool isEnable = false;                    \
    };
#define MATCH_AUDIO_PLAIN_EVENT(Name)             \
    class Name : public EventManager::GameEvent { \
        GAME_EVENT(Name)                          \
    };

MATCH_AUDIO_FLAG_EVENT(CancelScecondRunEvent)
MATCH_AUDIO_FLAG_EVENT(BallOverThePlayerEvent)
MATCH_AUDIO_PLAIN_EVENT(BowlerCompletedfiveWicketEvent)
MATCH_AUDIO_PLAIN_EVENT(BowlerAppeal)
MATCH_AUDIO_PLAIN_EVENT(SpecialCatchEvent)
MATCH_AUDIO_PLAIN_EVENT(MisfieldingCatchEvent)
MATCH_AUDIO_PLAIN_EVENT(FrontfootShotEvent)
MATCH_AUDIO_PLAIN_EVENT(CachCallEvent)

#undef MATCH_AUDIO_FLAG_EVENT
#undef MATCH_AUDIO_PLAIN_EVENT

class GetCurrentOverScoreEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentOverScoreEvent)
public:
    using CallbackFn = std::function<void(int)>;
    explicit GetCurrentOverScoreEvent(CallbackFn cb) : callback(std::move(cb)) {}
    // A listener answers by calling this with the score. It may be empty if the raiser passed
    // nothing, and calling an empty std::function throws.
    CallbackFn callback;
};

}  // namespace GameEvents::AudioEvents
