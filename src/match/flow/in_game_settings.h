#pragma once

#include <array>
#include <memory>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"
#include "match/core/in_game_settings_event.h"

namespace GameLogic {

// The per-match in-memory settings (one integer per InGameSettingType), answering
// InGameSettingsEvent. Nothing is persisted.
//
// Every in-game manager of a match shares one store (ForMatch): with a store per manager each
// get request was answered once per manager and the last answer won, and a store made late
// missed the values set before it existed.
class InGameSettings {
public:
    static constexpr int parameterLength = GameConsts::InGameSettingTypeCount;

    InGameSettings();
    InGameSettings(const InGameSettings&) = delete;
    InGameSettings& operator=(const InGameSettings&) = delete;

    // The match's store: the live one while any holder keeps it, else a new one.
    static std::shared_ptr<InGameSettings> ForMatch();

    // The stored value, or -1 for a key outside the table.
    int GetParameter(GameConsts::InGameSettingType inGameSetting) const;
    void OnSettingsEvent(GameEvents::InGameSettingsEvent& settingEvent);

private:
    std::array<int, parameterLength> parameters{};
    EventManager::Subscription subscription;
    // Only the match store holds it (see ForMatch).
    EventManager::Subscription listening;
};

}  // namespace GameLogic
