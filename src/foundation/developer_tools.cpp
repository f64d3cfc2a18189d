/*
 * Implements a stopwatch, a slider panel for tuning, a save probe and two frame-rate counters. The
 * tweaker is the one that talks over the event bus: Refresh sends a query per key and the answer
 * fills the slider and its text, while a user's move travels the other way through OnSliderChanged
 * as a set event. The stopwatch and the counters keep their state in their own fields, and the
 * probe writes its result through SaveManager.
 */
#include "foundation/developer_tools.h"

#ifdef CRICKET_DEVELOPER_TOOLS

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"

namespace {

std::string MillisPart(std::chrono::system_clock::duration d) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count() % 1000;
    return std::to_string(ms) + "ms";
}

std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

// TimeUnit ------------------------------------------------------------------------------------

TimeUnit::TimeUnit(std::string tag, Clock c) : methodTag(std::move(tag)), clock(std::move(c)) {
    // The start time is also the first lap mark, so PrintElapsedTime can call back() on a list
    // that is not empty.
    startTime = Now();
    timeTrack.push_back(startTime);
}

std::chrono::system_clock::time_point TimeUnit::Now() const {
    return clock ? clock() : std::chrono::system_clock::now();
}

std::string TimeUnit::PrintElapsedTime(const std::string& tag) {
    // One reading both ends this lap and starts the next, so the time spent logging counts towards
    // the next lap and none is lost.
    const auto now = Now();
    const std::string line = methodTag + " : " + tag + " : " + MillisPart(now - timeTrack.back());
    timeTrack.push_back(now);
    engine::Debug::LogDebug(line);
    return line;
}

std::string TimeUnit::PrintEndTime() {
    const std::string line = methodTag + " : End : " + MillisPart(Now() - startTime);
    engine::Debug::LogDebug(line);
    return line;
}

// CustomTweaker -------------------------------------------------------------------------------

void CustomTweaker::Start() {
    for (auto* slider : gameObject()->GetComponentsInChildren<engine::ui::Slider>(true)) {
        const std::string name = slider->gameObject()->name();
        // The name is captured by value because the listener runs long after this loop, and self
        // is tested in case the tweaker has gone by then.
        slider->onValueChanged.AddListener([self = engine::Ref<CustomTweaker>(this), name](float value) {
            if (self) {
                self->OnSliderChanged(name, value);
            }
        });
    }
    Refresh();
}

void CustomTweaker::Refresh() {
    const auto sliders = gameObject()->GetComponentsInChildren<engine::ui::Slider>(true);
    // Keys run from 1 to the slider count, whatever the sliders are called. With sliders "1", "2"
    // and "x", key 3 is asked for too, and its answer is dropped because no child is named "3".
    for (int key = 1; key <= static_cast<int>(sliders.size()); ++key) {
        Utils::EventAsync(GameEvents::TweakableCustomParamater(
            key, [self = engine::Ref<CustomTweaker>(this)](int k, float value, float min, float max) {
                if (!self) {
                    return;
                }
                engine::GameObject* go = self->gameObject()->FindChild(std::to_string(k), true);
                auto* slider = go != nullptr ? go->GetComponent<engine::ui::Slider>() : nullptr;
                if (slider == nullptr) {
                    return;
                }
                // The range goes in before the value, so the value is applied against its new
                // limits. Setting it without notifying keeps OnSliderChanged from sending the
                // answer back as a change.
                slider->SetMinValue(min);
                slider->SetMaxValue(max);
                slider->SetValueWithoutNotify(value);
                self->SetText(std::to_string(k), value);
            }));
    }
}

void CustomTweaker::OnSliderChanged(const std::string& sliderName, float value) {
    int key = 0;
    auto [end, ec] = std::from_chars(sliderName.data(), sliderName.data() + sliderName.size(), key);
    // The whole name has to be consumed: "x" fails to parse, "2a" stops at the "a", and a number
    // too large for int reports an error.
    if (sliderName.empty() || ec != std::errc() || end != sliderName.data() + sliderName.size()) {
        return;
    }
    Utils::EventAsync(GameEvents::TweakableCustomParamater(key, value));
    SetText(sliderName, value);
}

void CustomTweaker::SetText(const std::string& key, float value) {
    engine::GameObject* go = gameObject()->FindChild(key + "v", true);
    if (go == nullptr) {
        return;
    }
    auto* text = go->GetComponent<engine::ui::Text>();
    // The text may sit on the named object itself or on a child, inactive ones included; with
    // neither, the value is just not shown.
    if (text == nullptr) {
        text = go->GetComponentInChildren<engine::ui::Text>(true);
    }
    if (text != nullptr) {
        text->SetText(TwoDecimals(value));
    }
}

// SaveLoadTest --------------------------------------------------------------------------------

void SaveLoadTest::OnMatchCompleted() {
    matchCompleted = true;
    SaveManager::SetInt("SaveLoad", 1);
}

void SaveLoadTest::OnApplicationQuit() {
    // The flag outlives the match, so quitting after a completed one writes 1 again instead of
    // replacing it with 2.
    SaveManager::SetInt("SaveLoad", matchCompleted ? 1 : 2);
}

// Frame-rate read-outs ------------------------------------------------------------------------

void DisplayFPS::Update() {
    ++frames;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= 0.5f) {
        // Dividing by the time really elapsed, not by 0.5, keeps the figure right when the last
        // frame overshoots: 26 frames in 0.52 s still give 50. Until the first window closes, fps
        // stays 0.
        fps = static_cast<float>(frames) / elapsed;
        frames = 0;
        elapsed = 0;
    }
}

std::string DisplayFPS::Text() const {
    return std::to_string(static_cast<int>(std::lround(fps)));
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time. Starting from 0 with steady 0.02 s frames
    // it reads 0.002, then 0.0038, so early figures show too high a rate.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::Text() const {
    // Before the first update deltaTime is 0, and this avoids dividing by it below. A value of
    // 0.02 prints as "20.0 ms (50 fps)".
    if (deltaTime <= 0) {
        return "0.0 ms (0 fps)";
    }
    char text[64];
    std::snprintf(text, sizeof(text), "%.1f ms (%.0f fps)", static_cast<double>(deltaTime * 1000.0f),
                  static_cast<double>(1.0f / deltaTime));
    return text;
}

#endif  // CRICKET_DEVELOPER_TOOLS
