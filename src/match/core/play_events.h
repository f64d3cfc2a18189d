#pragma once

#include <functional>
#include <utility>

#include "foundation/event_manager.h"

namespace engine {
class Transform;
}

// What the bowler, the fielders, the keeper and the mini-ground report to the play state and
// the per-ball switch.
namespace GameEvents {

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

// Turns the mini-ground's shot arrow to the swipe's angle.
class MiniGroundArrowEnableEvent : public EventManager::GameEvent {
    GAME_EVENT(MiniGroundArrowEnableEvent)
public:
    explicit MiniGroundArrowEnableEvent(float angle = 0) : arrowAngle(angle) {}
    float arrowAngle;
};

}  // namespace GameEvents

namespace GameEvents::InGameEvents {

class KeeperMissEvent : public EventManager::GameEvent {
    GAME_EVENT(KeeperMissEvent)
};

// Bowl for the user while the online opponent reconnects.
class AutoBowlingCommand : public EventManager::GameEvent {
    GAME_EVENT(AutoBowlingCommand)
};

}  // namespace GameEvents::InGameEvents
