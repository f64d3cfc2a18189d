#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"

// One integer per GameSettingType: the match set-up chosen in the menus and the user's
// preferences. Keys up to CurrentMatchEnergyRequired are per launch (written, but never read back);
// the others are read from the store at start. Reached only through GameSettingsEvent.
class GameSettings {
public:
    static constexpr std::string_view prefsKeyprefix = "@#$";

    GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    void Initialize();
    // Listens to GameSettingsEvent and LoadSceneEvent (again after every single-mode scene load).
    void RegisterEvent();
    void SaveSettings(int keyIndex, int val);
    void ResetRequiredParameters();

    static std::string PrefsKey(GameConsts::GameSettingType key);
    int Get(GameConsts::GameSettingType key) const { return parameters[static_cast<std::size_t>(key)]; }

private:
    void OnGameSettingsEvent(GameEvents::GameSettingsEvent& e);
    void OnLoadSceneEvent(GameEvents::LoadSceneEvent& e);

    std::vector<int> parameters;
    int parameterLength = 0;
    EventManager::Subscriptions subscriptions;
};
