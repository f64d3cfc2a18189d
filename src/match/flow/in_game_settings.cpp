#include "match/flow/in_game_settings.h"

namespace GameLogic {

namespace {

std::weak_ptr<InGameSettings>& MatchStore() {
    static std::weak_ptr<InGameSettings> store;
    return store;
}

// Joined beside the match store's listener and emptied with it by a Release: ForMatch tells from
// it whether the store still listens, without moving a listening store behind later listeners.
class MatchStoreListening : public EventManager::GameEvent {
    GAME_EVENT(MatchStoreListening)
};

bool InRange(GameConsts::InGameSettingType key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < InGameSettings::parameterLength;
}

}  // namespace

InGameSettings::InGameSettings()
    : subscription(EventManager::Instance().Subscribe<&InGameSettings::OnSettingsEvent>(this)) {}

std::shared_ptr<InGameSettings> InGameSettings::ForMatch() {
    std::shared_ptr<InGameSettings> store = MatchStore().lock();
    if (!store) {
        store = std::make_shared<InGameSettings>();
        MatchStore() = store;
    }
    // A bus emptied since the store was made (a scene change) has lost its listener.
    EventManager& bus = EventManager::Instance();
    if (!bus.HasListeners<MatchStoreListening>()) {
        store->subscription = bus.Subscribe<&InGameSettings::OnSettingsEvent>(store.get());
        store->listening = bus.Subscribe<MatchStoreListening>([](MatchStoreListening&) {});
    }
    return store;
}

int InGameSettings::GetParameter(GameConsts::InGameSettingType inGameSetting) const {
    return InRange(inGameSetting) ? parameters[static_cast<size_t>(inGameSetting)] : -1;
}

void InGameSettings::OnSettingsEvent(GameEvents::InGameSettingsEvent& settingEvent) {
    const bool isGet = settingEvent.IsGetEvent();
    for (auto& pair : settingEvent.KeyPairs) {
        if (!InRange(pair.key)) {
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
