/*
 * Shows how early or late a stroke was by running a marker up a bar. The meter hides itself in
 * Awake and again on each game state event; an enabled timing event shows it, sets the target and
 * starts the marker's coroutine afresh. The batter's skill sets the height of the perfect zone.
 */
#include "screens/ingame/panels/timing_meter.h"

#include "ball/records/mechanics_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/widget_find.h"
#include "match/core/cricketer_types.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"

// Copies the settings only; the copy finds its own marker and subscribes for itself in Awake.
TimingMeter::TimingMeter(const TimingMeter& other)
    : engine::Behaviour(other),
      showTime(other.showTime),
      timedDisable(other.timedDisable),
      markerAnimSpeed(other.markerAnimSpeed),
      markerTarget(other.markerTarget) {}

void TimingMeter::Awake() {
    if (engine::GameObject* marker = engine::ui::FindChild(gameObject(), "Marker", true)) {
        markerTransform = marker->transform();
    }
    if (engine::GameObject* perfect = engine::ui::FindChild(gameObject(), "Perfect_IMG", true)) {
        perfectTransform = perfect->transform();
    }
    using C = TimingMeter;
    subscriptions =
        EventManager::Instance().Subscribe<&C::OnTiming, &C::OnSkillUpdate, &C::OnInGameState>(this);
    gameObject()->SetActive(false);
}

void TimingMeter::OnInGameState(GameEvents::InGameStateEvent&) {
    gameObject()->SetActive(false);
}

void TimingMeter::OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e) {
    engine::Transform* perfect = perfectTransform.Get();
    if (e.cricketerType != GameConsts::CricketerType::Batsman || perfect == nullptr) {
        return;
    }
    engine::Vector3 scale = perfect->localScale();
    // A skill of 100 gives half height, 200 full height.
    scale.y = static_cast<float>(e.skillValue) / 200.0f;
    perfect->SetLocalScale(scale);
}

void TimingMeter::OnTiming(GameEvents::TimingEvent& e) {
    if (!e.enable) {
        return;
    }
    gameObject()->SetActive(true);
    markerTarget = e.timeDiff * 100.0f;
    if (markerRoutine.IsRunning()) {
        StopCoroutine(markerRoutine);
    }
    markerRoutine = StartCoroutine("RunMarker", RunMarker());
    if (timedDisable) {
        // A hide still pending from the last stroke would otherwise close the meter too soon.
        CancelInvoke("HideMeter");
        Invoke(
            "HideMeter", [this] { gameObject()->SetActive(false); }, showTime);
    }
}

engine::Routine TimingMeter::RunMarker() {
    // Each run starts at -100 and stops short of the target: a timeDiff of 0.25 aims at 25. At -1
    // or below the loop is skipped and the marker stays put.
    float y = -100.0f;
    while (y < markerTarget) {
        if (engine::Transform* marker = markerTransform.Get()) {
            engine::Vector3 p = marker->localPosition();
            p.y = y;
            marker->SetLocalPosition(p);
        }
        y += markerAnimSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}
