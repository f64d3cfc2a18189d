/*
 * Keeps the game settings as an array of integers indexed by GameSettingType and serves them over
 * the event bus. Construction fills the array, partly with fixed session values and partly from
 * the save store, then subscribes. A settings event either reads values back through its callback
 * or writes them, saving to the store only when asked.
 */
#include "foundation/game_settings.h"

#include "foundation/save/save_manager.h"

using GameConsts::GameSettingType;

namespace {

// Keys from Ground upwards are loaded from the store; those below it get session values. The order
// of the enum therefore decides which settings are loaded.
constexpr int kFirstStoredKey = static_cast<int>(GameSettingType::Ground);

// Used when the store has no value: keys from MasterVolume to CommentaryVolume, both included,
// start at 100 and others at 0.
int DefaultFor(int key) {
    const bool volume = key >= static_cast<int>(GameSettingType::MasterVolume) &&
                        key <= static_cast<int>(GameSettingType::CommentaryVolume);
    return volume ? 100 : 0;
}

}  // namespace

GameSettings::GameSettings() {
    Initialize();
}

std::string GameSettings::PrefsKey(GameSettingType key) {
    return std::string(prefsKeyprefix) + std::string(GameConsts::EnumName(key));
}

void GameSettings::Initialize() {
    parameterLength = GameConsts::GameSettingTypeCount;
    parameters.assign(static_cast<std::size_t>(parameterLength), 0);
    // Session values start afresh at every launch.
    parameters[static_cast<std::size_t>(GameSettingType::TeamA)] = 1;
    parameters[static_cast<std::size_t>(GameSettingType::TeamB)] = 2;
    parameters[static_cast<std::size_t>(GameSettingType::Overs)] = 3;
    parameters[static_cast<std::size_t>(GameSettingType::GameMode)] = 1;
    for (int key = kFirstStoredKey; key < parameterLength; ++key) {
        parameters[static_cast<std::size_t>(key)] =
            SaveManager::GetInt(PrefsKey(static_cast<GameSettingType>(key)), DefaultFor(key));
    }
    RegisterEvent();
}

// Safe to repeat: the assignment replaces the earlier subscriptions held by this object.
void GameSettings::RegisterEvent() {
    subscriptions = EventManager::Instance()
                        .Subscribe<&GameSettings::OnGameSettingsEvent, &GameSettings::OnLoadSceneEvent>(this);
}

void GameSettings::SaveSettings(int keyIndex, int val) {
    if (keyIndex < 0 || keyIndex >= parameterLength) {
        return;
    }
    SaveManager::SetInt(PrefsKey(static_cast<GameSettingType>(keyIndex)), val);
}

void GameSettings::ResetRequiredParameters() {
    // Changes the value in memory only; nothing is written to the store.
    parameters[static_cast<std::size_t>(GameSettingType::CurrentMatchEnergyRequired)] = 0;
}

// A get fills the event's own pairs and hands them to the callback once, after the loop. Pairs
// with a key outside the array are skipped and keep the value they came with.
void GameSettings::OnGameSettingsEvent(GameEvents::GameSettingsEvent& e) {
    const bool isGet = e.IsGetEvent();
    for (auto& pair : e.KeyPairs) {
        const int key = static_cast<int>(pair.key);
        if (key < 0 || key >= parameterLength) {
            continue;
        }
        if (isGet) {
            pair.val = parameters[static_cast<std::size_t>(key)];
        } else {
            parameters[static_cast<std::size_t>(key)] = pair.val;
            if (e.storeIt) {
                SaveSettings(key, pair.val);
            }
        }
    }
    if (isGet) {
        e.Callback(e.KeyPairs);
    }
}

void GameSettings::OnLoadSceneEvent(GameEvents::LoadSceneEvent& e) {
    if (e.sceneName == "Menu") {
        ResetRequiredParameters();
    }
}
