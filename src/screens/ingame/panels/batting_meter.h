#pragma once

#include <array>

#include "ball/records/ball_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Slider;
class Toggle;
}  // namespace engine::ui
namespace GameEvents {
class InGameStateEvent;
class MarkerPlacementEvent;
class TimingEvent;
class BattingNoteEvent;
enum class BattingNote;
}  // namespace GameEvents

// The horizontal timing meter: early, perfect and late toggles over a slider whose five segments
// (late, late but good, perfect, good, early) have the proportions of the batting system's own
// timing windows for the mode's difficulty. Shows the grade and place of each graded user stroke.
class BattingMeter : public engine::Behaviour {
public:
    static constexpr std::array<float, 4> strokePoints = {0.35f, 0.65f, 0.85f, 1.0f};
    static constexpr std::array<float, 6> sliderEndPoints = {0.0f, 0.28f, 0.53f, 0.61f, 0.9f, 1.0f};

    // Where the handle stands for a stroke of that grade (not clamped; the slider keeps 0..1).
    static float SliderDiffValue(float stroke, float timeDiff, GameConsts::ShotTiming grade);
    // The line the meter's note says (empty for none).
    static const char* NoteText(GameEvents::BattingNote note);

    BattingMeter() = default;
    BattingMeter(const BattingMeter& other);

    void Awake() override;

    float showTime = 2.0f;
    bool timedDisable = true;
    GameConsts::GameMode gameMode = GameConsts::GameMode::None;
    std::array<float, 6> timings{};
    // The five segments' widths relative to the narrowest (late first).
    std::array<float, 5> segmentWeights{};

    void Show(bool show);

private:
    void OnTiming(GameEvents::TimingEvent& e);
    void OnNote(GameEvents::BattingNoteEvent& e);
    void SetNote(const char* text);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void TogglesOff();
    void ShowHandle(bool show);

    engine::Ref<engine::GameObject> Meter;
    engine::Ref<engine::ui::Toggle> EarlyToggle;
    engine::Ref<engine::ui::Toggle> PerfectToggle;
    engine::Ref<engine::ui::Toggle> LateToggle;
    engine::Ref<engine::ui::Slider> sliderMeter;
    engine::Ref<engine::GameObject> Note;
    EventManager::FreshOnCopy<EventManager::Subscriptions> subscriptions;
};
