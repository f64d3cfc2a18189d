#pragma once

#include <functional>
#include <utility>

#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"

// What the bowling and batting mechanics tell the marker, the field, the batsman and the meters,
// and what the bowler and the ball tell them.
namespace GameEvents {

// Put the pitch marker at `position` (computer bowler, a remote or bot packet, highlights).
class PitchMarkerPositionEvent : public EventManager::GameEvent {
    GAME_EVENT(PitchMarkerPositionEvent)
public:
    engine::Vector3 position;
};

// The computer's coming delivery is aimed as an LBW chance.
class IsAnLbwBall : public EventManager::GameEvent {
    GAME_EVENT(IsAnLbwBall)
public:
    explicit IsAnLbwBall(bool lbw = false) : isAnLbw(lbw) {}
    bool isAnLbw;
};

// Select field preset `selectedFieldPreset`.
class FieldPresetChangeEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldPresetChangeEvent)
public:
    explicit FieldPresetChangeEvent(int preset = 0, bool computer = false)
        : selectedFieldPreset(preset), computerCaptain(computer) {}
    int selectedFieldPreset;
    // The computer's captain asked: in a Test the field presets set the Test's field for the
    // bowler and the ball's age instead of the limited-overs layout drawn.
    bool computerCaptain;
};

// Request: the field presets call back with the current preset's index.
class GetCurrentPresetIndexEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentPresetIndexEvent)
public:
    explicit GetCurrentPresetIndexEvent(std::function<void(int)> cb) : callback(std::move(cb)) {}
    std::function<void(int)> callback;
};

// The bowler opened (true) or closed the window in which the user's swipe sets the delivery.
class SwipeWindowForBowler : public EventManager::GameEvent {
    GAME_EVENT(SwipeWindowForBowler)
public:
    explicit SwipeWindowForBowler(bool open = false) : value(open) {}
    bool value;
};

// The computer's delivery just released: seconds from release to the batsman.
class BallSpeed : public EventManager::GameEvent {
    GAME_EVENT(BallSpeed)
public:
    explicit BallSpeed(float seconds = 0) : BallSpeedF(seconds) {}
    float BallSpeedF;
};

// The user's shot timing for the meters; timeDiff is negative on the late side.
class TimingEvent : public EventManager::GameEvent {
    GAME_EVENT(TimingEvent)
public:
    bool enable = true;
    GameConsts::ShotTiming shotTiming = GameConsts::ShotTiming::NONE;
    float timeDiff = 0;
    float stroke = 0;
    float minimumRange = 0.1f;
};

// What the HUD tells the person batting: what the pitch marker means as the ball comes, or why
// the stroke just played will not meet the ball.
enum class BattingNote { None, PitchMarker, TooEarly, TooLate, WrongLine, Beaten };

class BattingNoteEvent : public EventManager::GameEvent {
    GAME_EVENT(BattingNoteEvent)
public:
    explicit BattingNoteEvent(BattingNote n = BattingNote::None) : note(n) {}
    BattingNote note;
};

// A front-foot shot is played (an audio cue).
class FrontfootShotEvent : public EventManager::GameEvent {
    GAME_EVENT(FrontfootShotEvent)
};

// The batsman is made to miss this ball.
class MissedShotEvent : public EventManager::GameEvent {
    GAME_EVENT(MissedShotEvent)
public:
    explicit MissedShotEvent(bool miss = true) : ShotMiss(miss) {}
    bool ShotMiss;
};

// Move the striker sideways to targetPointX, sliding (slerp) or at once.
class BatsmanTargetPositionEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanTargetPositionEvent)
public:
    float targetPointX = 0;
    bool slerp = false;
};

}  // namespace GameEvents
