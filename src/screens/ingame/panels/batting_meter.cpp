/*
 * Turns graded strokes and batting notes from the bus into the state of one meter. Awake finds the
 * widgets, subscribes, asks for the game mode and sizes the slider's segments from that mode's
 * timing windows. After that the handlers only switch widgets: marker placement clears the meter,
 * a graded stroke lights a toggle and places the handle, and a note shows its text. Grades and
 * most notes share one "HideMeter" timer, so the latest of them decides when the meter goes away.
 */
#include "screens/ingame/panels/batting_meter.h"

#include <algorithm>
#include <string>

#include "ball/records/ball_physics_events.h"
#include "ball/records/mechanics_events.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"
#include "match/core/scene_events.h"

namespace {

using GameConsts::ShotTiming;

// Gives null when the child is missing, so a layout may leave out a widget and the callers test
// the result.
template <class T>
T* ComponentOfChild(engine::GameObject* root, const char* name) {
    engine::GameObject* go = engine::ui::FindChild(root, name, true);
    return go == nullptr ? nullptr : go->GetComponent<T>();
}

}  // namespace

// Only settings and computed numbers are copied. The widget references and the subscriptions start
// empty, because they belong to the source's own children and handlers; Awake fills them for the
// copy.
BattingMeter::BattingMeter(const BattingMeter& other)
    : engine::Behaviour(other),
      showTime(other.showTime),
      timedDisable(other.timedDisable),
      gameMode(other.gameMode),
      timings(other.timings),
      segmentWeights(other.segmentWeights) {}

// Maps the stroke's place within its grade's band of strokePoints linearly onto that grade's
// segment. A stronger stroke moves the handle towards the middle from either side, so the early
// grades count down and the late ones count up. A stroke of 0.75 is halfway from 0.65 to 0.85:
// GOOD gives 0.9 - 0.5 * 0.29 = 0.755, LATE_BUT_GOOD gives 0.28 + 0.5 * 0.25 = 0.405.
float BattingMeter::SliderDiffValue(float stroke, float timeDiff, ShotTiming grade) {
    const auto& s = strokePoints;
    const auto& e = sliderEndPoints;
    switch (grade) {
        case ShotTiming::EARLY:
            return e[5] - (stroke - s[0]) / (s[1] - s[0]) * (e[5] - e[4]);
        case ShotTiming::GOOD:
            return e[4] - (stroke - s[1]) / (s[2] - s[1]) * (e[4] - e[3]);
        // The perfect segment is split at its middle, 0.57, which a full stroke reaches from both
        // sides. A stroke of 0.925 gives 0.55 when timeDiff is negative and 0.59 otherwise; a
        // timeDiff of exactly 0 takes the early half.
        case ShotTiming::PERFECT: {
            const float u = (stroke - s[2]) / (s[3] - s[2]);
            const float m = (e[2] + e[3]) / 2;
            return timeDiff < 0 ? e[2] + (m - e[2]) * u : e[3] - (e[3] - m) * u;
        }
        case ShotTiming::LATE_BUT_GOOD:
            return e[1] + (stroke - s[1]) / (s[2] - s[1]) * (e[2] - e[1]);
        case ShotTiming::LATE:
            return e[0] + (stroke - s[0]) / (s[1] - s[0]) * (e[1] - e[0]);
        default:
            return 0;
    }
}

void BattingMeter::Awake() {
    engine::GameObject* root = gameObject();
    Meter = engine::ui::FindChild(root, "Meter", true);
    EarlyToggle = ComponentOfChild<engine::ui::Toggle>(root, "EarlyToggle");
    PerfectToggle = ComponentOfChild<engine::ui::Toggle>(root, "PerfectToggle");
    LateToggle = ComponentOfChild<engine::ui::Toggle>(root, "LateToggle");
    sliderMeter = ComponentOfChild<engine::ui::Slider>(root, "MeterRange");
    Note = engine::ui::FindChild(root, "Note", true);
    // Needs Note to be found first; it hides the note until there is something to say.
    SetNote("");
    using C = BattingMeter;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnTiming, &C::OnNote, &C::OnMarkerPlacement, &C::OnInGameState>(this);

    // The answer must come before this call returns, since gameMode is read just below. With no
    // answer the mode stays as it was.
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameConsts::GameSettingType::GameMode) {
                    gameMode = static_cast<GameConsts::GameMode>(p.val);
                }
            }
        },
        {GameConsts::GameSettingType::GameMode}));

    // The batting system grades by these same windows: read from the same table, never copied.
    Globals::GameDifficultyValues windows;
    if (const Globals* globals = Globals::Instance()) {
        windows = globals->GetGameDifficultyValues(gameMode);
    }
    // The outer points lie 0.1 beyond the windows, which gives the late and early segments a fixed
    // width. Windows of 0.2, 0.3 and 0.5 make gaps of 0.1, 0.2, 0.1, 0.2 and 0.1, and so weights
    // of 1, 2, 1, 2 and 1.
    timings = {-0.1f,
               0.0f,
               windows.batHitTiming1,
               windows.batHitTiming2,
               windows.batHitTiming3,
               windows.batHitTiming3 + 0.1f};
    float smallest = 1000;
    for (size_t k = 1; k < timings.size(); ++k) {
        smallest = std::min(smallest, timings[k] - timings[k - 1]);
    }
    for (size_t k = 0; k < segmentWeights.size(); ++k) {
        const float gap = timings[k + 1] - timings[k];
        // Windows that do not grow (a broken table) leave the segments equal.
        segmentWeights[k] = smallest > 0 ? gap / smallest : 1.0f;
    }
    if (engine::ui::Slider* slider = sliderMeter.Get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        // The names must stay in the order of segmentWeights, late first, or the widths go to the
        // wrong segments.
        static const char* const kSegments[] = {"Image01", "Image02", "Image03", "Image04", "Image05"};
        for (size_t k = 0; k < segmentWeights.size(); ++k) {
            engine::GameObject* segment = engine::ui::FindChild(slider->gameObject(), kSegments[k], true);
            if (segment == nullptr) {
                continue;
            }
            auto* element = segment->GetComponent<engine::ui::LayoutElement>();
            // The weight needs a layout element to carry it, so a segment without one is given
            // one.
            if (element == nullptr) {
                element = segment->AddComponent<engine::ui::LayoutElement>();
            }
            element->flexibleWidth = segmentWeights[k];
        }
        // A layout element's weights are plain fields: the UI is told they changed.
        engine::ui::UISystem::MarkDirty();
    }
}

void BattingMeter::Show(bool show) {
    if (engine::GameObject* m = Meter.Get()) {
        m->SetActive(show);
    }
}

// The toggles only display here, so they are changed without notifying their listeners.
void BattingMeter::TogglesOff() {
    for (engine::ui::Toggle* t : {EarlyToggle.Get(), PerfectToggle.Get(), LateToggle.Get()}) {
        if (t != nullptr) {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

void BattingMeter::ShowHandle(bool show) {
    if (engine::ui::Slider* slider = sliderMeter.Get()) {
        if (engine::ui::RectTransform* handle = slider->handleRect()) {
            handle->gameObject()->SetActive(show);
        }
    }
}

// An empty line is also the sign by which OnNote ignores a note it has no words for.
const char* BattingMeter::NoteText(GameEvents::BattingNote note) {
    using GameEvents::BattingNote;
    switch (note) {
        case BattingNote::PitchMarker:
            return "THE YELLOW MARK: WHERE THE BALL WILL PITCH";
        case BattingNote::TooEarly:
            return "MISSED: TOO EARLY";
        case BattingNote::TooLate:
            return "MISSED: TOO LATE";
        case BattingNote::WrongLine:
            return "MISSED: WRONG STROKE FOR THE LINE";
        case BattingNote::Beaten:
            return "BEATEN BY THE BALL";
        default:
            return "";
    }
}

// The text must not be null, as its first character is read. An empty text hides the note and also
// clears its label.
void BattingMeter::SetNote(const char* text) {
    engine::GameObject* note = Note.Get();
    if (note == nullptr) {
        return;
    }
    note->SetActive(text[0] != '\0');
    if (auto* label = ComponentOfChild<engine::ui::Text>(note, "Text")) {
        label->SetText(text);
    }
}

void BattingMeter::OnNote(GameEvents::BattingNoteEvent& e) {
    const char* text = NoteText(e.note);
    if (text[0] == '\0') {
        return;
    }
    Show(true);
    SetNote(text);
    if (e.note == GameEvents::BattingNote::PitchMarker) {
        // It stands until the stroke or the ball's end.
        TogglesOff();
        ShowHandle(false);
        // A hide still pending from the last stroke would otherwise take the marker note away
        // early.
        CancelInvoke("HideMeter");
    } else if (timedDisable) {
        // Cancelling first gives this note the full showTime instead of what was left of an
        // earlier one. With timedDisable off no hide is set.
        CancelInvoke("HideMeter");
        Invoke(
            "HideMeter", [this] { Show(false); }, showTime);
    }
}

void BattingMeter::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    Show(true);
    TogglesOff();
    ShowHandle(false);
}

void BattingMeter::OnTiming(GameEvents::TimingEvent& e) {
    // Only enabled events with a grade that has a segment go on; the rest leave the meter, its
    // note and any pending hide untouched.
    if (!e.enable || e.shotTiming == ShotTiming::NONE || e.shotTiming == ShotTiming::MISS ||
        e.shotTiming == ShotTiming::POWER_SHOT) {
        return;
    }
    Show(true);
    TogglesOff();
    ShowHandle(true);
    // The grade replaces whatever note was standing, such as the pitch marker's.
    SetNote("");
    engine::ui::Toggle* chosen = nullptr;
    // Five grades share three toggles: GOOD lights the early one, and LATE_BUT_GOOD falls to the
    // default with LATE. The handle's place tells the paired grades apart.
    switch (e.shotTiming) {
        case ShotTiming::EARLY:
        case ShotTiming::GOOD:
            chosen = EarlyToggle.Get();
            break;
        case ShotTiming::PERFECT:
            chosen = PerfectToggle.Get();
            break;
        default:
            chosen = LateToggle.Get();
            break;
    }
    if (chosen != nullptr) {
        chosen->SetIsOnWithoutNotify(true);
        if (auto* text = ComponentOfChild<engine::ui::Text>(chosen->gameObject(), "Text")) {
            text->SetColor(engine::Color::white);
        }
    }
    if (engine::ui::Slider* slider = sliderMeter.Get()) {
        slider->SetValue(SliderDiffValue(e.stroke, e.timeDiff, e.shotTiming));
    }
    if (timedDisable) {
        CancelInvoke("HideMeter");
        Invoke(
            "HideMeter", [this] { Show(false); }, showTime);
    }
}

void BattingMeter::OnInGameState(GameEvents::InGameStateEvent&) {
    Show(false);
}
