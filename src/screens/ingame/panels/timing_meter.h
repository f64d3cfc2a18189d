#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/bus/event_manager.h"

namespace engine {
class Transform;
}
namespace GameEvents {
class InGameStateEvent;
class TimingEvent;
namespace InGameEvents {
class SkillUpdateEvent;
}
}  // namespace GameEvents

// The vertical timing meter: its marker runs up to the stroke's timing difference; the perfect
// zone's height follows the batsman's skill.
class TimingMeter : public engine::Behaviour {
public:
    TimingMeter() = default;
    TimingMeter(const TimingMeter& other);

    void Awake() override;

    float showTime = 2.0f;
    bool timedDisable = true;
    float markerAnimSpeed = 100.0f;
    float markerTarget = 0;

private:
    void OnTiming(GameEvents::TimingEvent& e);
    void OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    engine::Routine RunMarker();

    engine::RoutineHandle markerRoutine;
    engine::Ref<engine::Transform> markerTransform;
    engine::Ref<engine::Transform> perfectTransform;
    EventManager::FreshOnCopy<EventManager::Subscriptions> subscriptions;
};
