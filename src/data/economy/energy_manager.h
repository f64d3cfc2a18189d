#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/records/profile_events.h"

namespace GameLogic {

// The regeneration clock of the energy stock: one unit every `energyRegenTime` minutes up to
// `energyLimit`. The stock itself is the profile's Energy statistic; every change is reported to
// the profile at once. The start of the current period is stored under "EnergyTimeStamp" as
// ISO-8601 UTC ("2024-03-05T14:07:09Z") whenever it changes, so a restart never refills for free.
class EnergyManager {
public:
    static constexpr const char* TimeStampKey = "EnergyTimeStamp";
    // Stored instead of a stamp when a period started while the game clock was not ready: after a
    // restart the period starts once the clock is, with no refill.
    static constexpr const char* PendingStamp = "pending";

    struct Settings {
        int energyLimit = 5;
        float energyRegenTime = 30;  // minutes
        // The global tuning when it is loaded, else these defaults (logged).
        static Settings FromGlobals();
    };
    // Now, in whole seconds since 1970-01-01 UTC, or none while the game clock is not ready.
    using Clock = std::function<std::optional<std::int64_t>()>;
    // The game clock (TimeUtils): none until it has started.
    static Clock GameClock();

    explicit EnergyManager(int energyLeft, Settings settings = Settings::FromGlobals(),
                           Clock clock = GameClock());

    // A missing stamp (a fresh profile) is "no stamp": the first check refills completely. A stamp
    // that does not read back, or lies before 2000, is logged and a new period starts instead.
    void LoadTimeStampFromPrefs();
    void CheckForEnergyRegen();
    // Once a second of unscaled time, while below the limit, checks for regeneration.
    void Update();
    void Update(float unscaledDeltaTime);
    // Minutes from the stamp to now (with fraction); 0 while the clock is not ready.
    double TimeSinceLastRegen() const;
    // False when the write failed.
    bool SaveCurrentTimeStamp();
    void AddEnergy(int energyToAdd);
    // False (nothing changes) when the stock is below the amount, or when the start of the new
    // period or the new stock could not be stored.
    bool ConsumeEnergy(int energyToConsume);
    // Minutes to the next unit (negative once a period passed and is not yet credited).
    double GetTimeToRegen() const;

    int RemainingEnergy() const { return remainingEnergy; }
    const Settings& settings() const { return config; }
    // The stamp in UTC seconds; none when there is none.
    std::optional<std::int64_t> TimeStamp() const { return energyRegenTimeStamp; }

private:
    // True once the profile saved the stock.
    bool Report();
    // False when the new period (or, without a clock, its pending mark) could not be stored.
    bool StartPeriodNow();

    std::optional<std::int64_t> energyRegenTimeStamp;
    int remainingEnergy = 0;
    GameEvents::UserProfileEvent profileEvent;
    float secondTimer = 0;
    Settings config;
    Clock clock;
    // The stamp could not be read (or set) while the clock was not ready: start a period once it is.
    bool needsFreshStamp = false;
};

}  // namespace GameLogic
