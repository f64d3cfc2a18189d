/*
 * Keeps one match's settings as an array of ints indexed by setting number, shared by whoever
 * calls ForMatch while someone still holds it. Other code reads or writes it through
 * InGameSettingsEvent on the event bus, or reads it directly with GetParameter, which gives -1 for
 * a key out of range.
 */
#include "match/core/in_game_settings.h"

namespace GameLogic {

namespace {

std::weak_ptr<InGameSettings>& MatchStore() {
    // Weak, so the store dies with its last holder and the next ForMatch builds a new one.
    static std::weak_ptr<InGameSettings> store;
    return store;
}

bool InRange(GameConsts::InGameSettingType key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < InGameSettings::parameterLength;
}

}  // namespace

InGameSettings::InGameSettings() {
    EventManager::Instance().AddListener<&InGameSettings::OnSettingsEvent>(this);
}

InGameSettings::~InGameSettings() {
    if (EventManager::IsAlive()) {
        EventManager::Instance().RemoveListener<&InGameSettings::OnSettingsEvent>(this);
    }
}

std::shared_ptr<InGameSettings> InGameSettings::ForMatch() {
    std::shared_ptr<InGameSettings> store = MatchStore().lock();
    if (!store) {
        store = std::make_shared<InGameSettings>();
        MatchStore() = store;
    }
    // A bus emptied since the store was made (a scene change) has lost its listener.
    EventManager::Instance().AddListener<&InGameSettings::OnSettingsEvent>(store.get());
    return store;
}

int InGameSettings::GetParameter(GameConsts::InGameSettingType inGameSetting) const {
    return InRange(inGameSetting) ? parameters[static_cast<size_t>(inGameSetting)] : -1;
}

void InGameSettings::OnSettingsEvent(GameEvents::InGameSettingsEvent& settingEvent) {
    const bool isGet = settingEvent.IsGetEvent();
    for (auto& pair : settingEvent.KeyPairs) {
        if (!InRange(pair.key)) {
            // A bad key is skipped; on a get its pair goes back with the value the sender put in.
            continue;
        }
        const auto index = static_cast<size_t>(pair.key);
        if (isGet) {
            pair.val = parameters[index];
        } else {
            parameters[index] = pair.val;
        }
    }
    if (isGet) {
        settingEvent.Callback(settingEvent.KeyPairs);
    }
}

}  // namespace GameLogic
