/*
 * Shows energy as a value over its limit, with a countdown to the next regeneration. Figures
 * arrive by two ways, the answer to the request OnEnable raises and the profile events subscribed
 * to in Awake; both set the text and timeLeft, which Update then runs down and prints.
 */
#include "screens/common/energy_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/log/debug.h"
#include "engine/ui/graphic.h"
#include "foundation/bus/utils.h"

namespace Presentation {

void EnergyDisplay::Awake() {
    if (useGlobalSettings) {
        settings = GameLogic::EnergyManager::Settings::FromGlobals();
    }
    maxEnergyLimit = static_cast<float>(settings.energyLimit);
    // Minutes in the settings, seconds here, as timeLeft is counted.
    maxEnergyRegenTime = settings.energyRegenTime * 60.0f;
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    profileEvents = EventManager::Instance().Subscribe<&EnergyDisplay::OnUserProfileEvent>(this);
}

void EnergyDisplay::OnDestroy() {
    profileEvents.Reset();
}

void EnergyDisplay::OnEnable() {
    Utils::EventAsync(GameEvents::Energy::GetTimeToRegen(
        [this](float energy, double minutes) { OnTimeToRegen(energy, minutes); }));
    // Notes whether the clock was ready when the request went out; if not, Update calls OnEnable
    // again once it is.
    isTimeReceived = ClockReady();
}

void EnergyDisplay::OnTimeToRegen(float energy, double minutes) {
    ShowValue(static_cast<int>(energy), false);
    // Full energy has nothing to wait for, and zero makes Update hide the countdown. Otherwise 2.5
    // minutes become 150 s.
    timeLeft = energy == maxEnergyLimit ? 0.0f : static_cast<float>(minutes * 60.0);
    engine::Debug::LogDebug("Starting Energy value is : " + engine::format::RoundTrip(energy));
}

void EnergyDisplay::OnUserProfileEvent(GameEvents::UserProfileEvent& e) {
    if (e.keyIndex != static_cast<int>(GameConsts::UserStats::Energy)) {
        return;
    }
    ShowValue(e.value, true);
    // A change that leaves energy below the limit starts a whole regeneration period again.
    timeLeft = static_cast<float>(e.value) == maxEnergyLimit ? 0.0f : maxEnergyRegenTime;
    engine::Debug::LogDebug("Increased energy value is :" + std::to_string(e.value));
}

void EnergyDisplay::ShowValue(int value, bool animate) {
    // The text stays within the limit: with a limit of 10, a value of 12 reads 10/10.
    const int shown = std::clamp(value, 0, static_cast<int>(maxEnergyLimit));
    if (energyValueText != nullptr) {
        energyValueText->SetText(std::to_string(shown) + "/" + engine::format::General(maxEnergyLimit));
    }
    if (animate && animator != nullptr) {
        animator->SetTrigger("trigger");
    }
}

void EnergyDisplay::Update() {
    const bool ready = ClockReady();
    if (ready && !isTimeReceived) {
        OnEnable();
    }
    // Unscaled time keeps the countdown going when the game's time scale is slowed or zero.
    timeLeft = std::max(0.0f, timeLeft - engine::Time::unscaledDeltaTime());
    // The comparison is strict, so a countdown is shown only once it is below a full period.
    if (!ready || !(timeLeft < maxEnergyRegenTime) || countDownTime == nullptr) {
        return;
    }
    // 125.7 s gives 2 and 5, shown as "02 : 05". Under one second both are 0, and the parent is
    // hidden with the text in it.
    const int minutes = static_cast<int>(std::floor(timeLeft / 60.0f));
    const int seconds = static_cast<int>(std::fmod(timeLeft, 60.0f));
    engine::Transform* parent = countDownTime->transform()->parent();
    if (minutes == 0 && seconds == 0) {
        if (parent != nullptr) {
            parent->gameObject()->SetActive(false);
        }
        return;
    }
    if (parent != nullptr) {
        parent->gameObject()->SetActive(true);
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%02d : %02d", minutes, seconds);
    countDownTime->SetText(text);
}

}  // namespace Presentation
