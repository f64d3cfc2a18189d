#include "data/economy/energy_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"
#include "foundation/platform/time_utils.h"
#include "foundation/save/save_manager.h"

namespace GameLogic {

namespace {

constexpr std::int64_t kYear2000 = 946684800;
// 0001-01-01T00:00:00Z: where "no stamp" counts from.
constexpr std::int64_t kMinimumDateTime = -62135596800;

}  // namespace

EnergyManager::Settings EnergyManager::Settings::FromGlobals() {
    Settings settings;
    if (const Globals* globals = Globals::Instance()) {
        settings.energyLimit = globals->energyLimit;
        settings.energyRegenTime = globals->energyRegenTime;
    } else {
        engine::Debug::LogWarning("EnergyManager : global tuning missing, using 5 units every 30 minutes");
    }
    return settings;
}

EnergyManager::Clock EnergyManager::GameClock() {
    return []() -> std::optional<std::int64_t> {
        if (!TimeUtils::IsInstatiated()) {
            return std::nullopt;
        }
        const TimeUtils* time = TimeUtils::Instance();
        if (time == nullptr || !time->isTimeReceived) {
            return std::nullopt;
        }
        return time->CurrentUtcSeconds();
    };
}

EnergyManager::EnergyManager(int energyLeft, Settings settings, Clock gameClock)
    : config(settings), clock(std::move(gameClock)) {
    secondTimer = 0;
    LoadTimeStampFromPrefs();
    remainingEnergy = std::clamp(energyLeft, 0, std::max(config.energyLimit, 0));
    if (clock && clock()) {
        CheckForEnergyRegen();
    }
}

void EnergyManager::LoadTimeStampFromPrefs() {
    energyRegenTimeStamp.reset();
    const std::string text = SaveManager::GetString(TimeStampKey, "");
    if (text.empty()) {
        return;
    }
    if (text == PendingStamp) {
        needsFreshStamp = true;
        StartPeriodNow();
        return;
    }
    std::optional<std::int64_t> seconds;
    if (const auto ms = engine::format::ParseIsoDateTime(text)) {
        seconds = *ms / 1000;
    } else if (const auto epoch = engine::format::ParseInt64(text)) {
        seconds = *epoch;
    }
    if (!seconds || *seconds < kYear2000) {
        engine::Debug::LogError("EnergyManager : unreadable EnergyTimeStamp \"" + text +
                                "\", starting a new period without a refill");
        needsFreshStamp = true;
        StartPeriodNow();
        return;
    }
    energyRegenTimeStamp = seconds;
}

bool EnergyManager::StartPeriodNow() {
    const std::optional<std::int64_t> now = clock ? clock() : std::nullopt;
    if (!now) {
        // The period has started but its time is unknown: say so in the store, so a restart
        // does not read an older stamp (or none) and refill for free.
        needsFreshStamp = true;
        return SaveManager::GetString(TimeStampKey, "") == PendingStamp ||
               SaveManager::SetString(TimeStampKey, PendingStamp);
    }
    const std::optional<std::int64_t> before = energyRegenTimeStamp;
    energyRegenTimeStamp = *now;
    if (!SaveCurrentTimeStamp()) {
        energyRegenTimeStamp = before;
        return false;
    }
    needsFreshStamp = false;
    return true;
}

double EnergyManager::TimeSinceLastRegen() const {
    const std::optional<std::int64_t> now = clock ? clock() : std::nullopt;
    if (!now) {
        return 0;
    }
    return static_cast<double>(*now - energyRegenTimeStamp.value_or(kMinimumDateTime)) / 60.0;
}

bool EnergyManager::SaveCurrentTimeStamp() {
    return !energyRegenTimeStamp ||
           SaveManager::SetString(TimeStampKey, engine::format::IsoDateTime(*energyRegenTimeStamp * 1000));
}

void EnergyManager::CheckForEnergyRegen() {
    if (!clock || !clock()) {
        return;
    }
    if (needsFreshStamp) {
        StartPeriodNow();
        return;
    }
    if (config.energyRegenTime <= 0) {
        return;
    }
    const double minutes = TimeSinceLastRegen();
    if (!(minutes > config.energyRegenTime)) {
        return;
    }
    int units = config.energyLimit;
    if (energyRegenTimeStamp && *energyRegenTimeStamp >= kYear2000) {
        const float periods = static_cast<float>(minutes) / config.energyRegenTime;
        units = static_cast<int>(std::min(periods, static_cast<float>(config.energyLimit)));
    }
    if (!StartPeriodNow()) {
        // No credit without its new period in the store: it would be credited again.
        return;
    }
    AddEnergy(units);
}

void EnergyManager::Update() {
    Update(engine::Time::unscaledDeltaTime());
}

void EnergyManager::Update(float unscaledDeltaTime) {
    if (!clock || !clock()) {
        return;
    }
    secondTimer += unscaledDeltaTime;
    if (secondTimer < 1.0f) {
        return;
    }
    secondTimer = 0;
    if (remainingEnergy < config.energyLimit) {
        CheckForEnergyRegen();
    }
}

void EnergyManager::AddEnergy(int energyToAdd) {
    remainingEnergy =
        std::clamp(remainingEnergy + std::max(energyToAdd, 0), 0, std::max(config.energyLimit, 0));
    Report();
}

bool EnergyManager::ConsumeEnergy(int energyToConsume) {
    if (energyToConsume == std::numeric_limits<int>::min()) {
        return false;
    }
    const int amount = std::abs(energyToConsume);
    if (remainingEnergy < amount) {
        return false;
    }
    if (remainingEnergy >= config.energyLimit && !StartPeriodNow()) {
        // The period starts when the stock leaves full; stored at once so a restart keeps it.
        engine::Debug::LogError("EnergyManager : the energy was not spent, its new period was not stored");
        return false;
    }
    // The stock is the profile's: the energy is spent once the profile saved it.
    const int before = remainingEnergy;
    remainingEnergy -= amount;
    if (!Report()) {
        remainingEnergy = before;
        engine::Debug::LogError("EnergyManager : the energy was not spent, the new stock was not stored");
        return false;
    }
    return true;
}

double EnergyManager::GetTimeToRegen() const {
    return config.energyRegenTime - TimeSinceLastRegen();
}

bool EnergyManager::Report() {
    bool saved = false;
    profileEvent.keyIndex = static_cast<int>(GameConsts::UserStats::Energy);
    profileEvent.replaceExistingValue = true;
    profileEvent.value = remainingEnergy;
    profileEvent.saved = [&saved](bool ok) { saved = ok; };
    Utils::EventAsync(profileEvent);
    profileEvent.saved = nullptr;
    return saved;
}

}  // namespace GameLogic
