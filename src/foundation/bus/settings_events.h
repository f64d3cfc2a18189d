#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"

namespace GameEvents {

// The get-or-set request for settings keyed by T: with a callback it is a query answered with the
// pairs' values filled in, without one a command that stores the pairs.
template <class T>
class SettingsEvent : public EventManager::GameEvent {
public:
    struct SettingKeyPairs {
        T key{};
        int val = 0;
    };
    using Pairs = std::vector<SettingKeyPairs>;
    using CallbackFn = std::function<void(Pairs&)>;

    SettingsEvent() = default;
    explicit SettingsEvent(Pairs pairs) : KeyPairs(std::move(pairs)) {}
    SettingsEvent(CallbackFn callbackFun, const std::vector<T>& keys) {
        GetParamaters(std::move(callbackFun), keys);
    }

    bool IsGetEvent() const { return static_cast<bool>(Callback); }
    void SetKeyPairs(Pairs pairs) { KeyPairs = std::move(pairs); }
    void SetCallback(CallbackFn callback) { Callback = std::move(callback); }
    // One pair per key, in the order of `keys`, with value 0.
    void GetParamaters(CallbackFn callbackFun, const std::vector<T>& keys) {
        Callback = std::move(callbackFun);
        KeyPairs.clear();
        for (T key : keys) {
            KeyPairs.push_back({key, 0});
        }
    }

    Pairs KeyPairs;
    CallbackFn Callback;
};

template <class T>
using SettingKeyPairs = typename SettingsEvent<T>::SettingKeyPairs;

class GameSettingsEvent : public SettingsEvent<GameConsts::GameSettingType> {
    GAME_EVENT(GameSettingsEvent)
public:
    using SettingsEvent::SettingsEvent;
    // A command that holds for this run only and leaves the person's stored settings as they are
    // (the autoplay playing a scheme for him).
    bool storeIt = true;
};

// Developer tuning of ball parameters: a command (key, value) or a query (key, callback receiving
// key, value, minimum and maximum).
class TweakableCustomParamater : public EventManager::GameEvent {
    GAME_EVENT(TweakableCustomParamater)
public:
    using CallbackFn = std::function<void(int, float, float, float)>;
    TweakableCustomParamater() = default;
    TweakableCustomParamater(int k, float v) : key(k), val(v) {}
    TweakableCustomParamater(int k, CallbackFn cb) : key(k), callback(std::move(cb)) {}
    bool IsGetEvent() const { return static_cast<bool>(callback); }

    int key = 0;
    float val = 0;
    CallbackFn callback;
};

}  // namespace GameEvents

namespace GameEvents::PlayerPrefs {

// A save request: with a callback it reads `keyName` with `val` as the default and answers the
// callback; without one it writes `val`.
template <class T>
class SaveManagerBaseEvent : public EventManager::GameEvent {
public:
    using CallbackFn = std::function<void(T)>;
    SaveManagerBaseEvent(std::string key, T value) : keyName(std::move(key)), val(std::move(value)) {}
    SaveManagerBaseEvent(CallbackFn cb, std::string key, T defaultValue)
        : keyName(std::move(key)), val(std::move(defaultValue)), callback(std::move(cb)) {}

    std::string keyName;
    T val{};
    CallbackFn callback;
};

class SaveManagerEventInt : public SaveManagerBaseEvent<int> {
    GAME_EVENT(SaveManagerEventInt)
public:
    using SaveManagerBaseEvent::SaveManagerBaseEvent;
};

class SaveManagerEventFloat : public SaveManagerBaseEvent<float> {
    GAME_EVENT(SaveManagerEventFloat)
public:
    using SaveManagerBaseEvent::SaveManagerBaseEvent;
};

class SaveManagerEventBool : public SaveManagerBaseEvent<bool> {
    GAME_EVENT(SaveManagerEventBool)
public:
    using SaveManagerBaseEvent::SaveManagerBaseEvent;
};

class SaveManagerEventString : public SaveManagerBaseEvent<std::string> {
    GAME_EVENT(SaveManagerEventString)
public:
    using SaveManagerBaseEvent::SaveManagerBaseEvent;
};

}  // namespace GameEvents::PlayerPrefs
