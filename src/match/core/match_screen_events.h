#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/ui_data_pair.h"

// Records between the match flow and the screens: the flow's sub-state changes for the screens,
// the screens' answers to the match states, and the online wait panel the per-ball switch shows.
namespace GameEvents {

// The current match state moved to sub-state `subState` (kept per state).
class FSMSubStateEvent : public EventManager::GameEvent {
    GAME_EVENT(FSMSubStateEvent)
public:
    explicit FSMSubStateEvent(int main = 0) : mainState(main) {}
    void ResetKeyPairs() { keyPairs.clear(); }
    int mainState;
    int subState = 0;
    std::vector<UIDataPair> keyPairs;
};

}  // namespace GameEvents

namespace GameEvents::UI {

class WaitingForPacketEvent : public EventManager::GameEvent {
    GAME_EVENT(WaitingForPacketEvent)
public:
    WaitingForPacketEvent(std::string msg, bool show) : message(std::move(msg)), showPanel(show) {}
    std::string message;
    bool showPanel;
};

}  // namespace GameEvents::UI

namespace GameEvents::UI::InGame {

// A message from the match screens to the match-flow states, as named parameters.
class UIInGameEvent : public EventManager::GameEvent {
    GAME_EVENT(UIInGameEvent)
public:
    bool IsKeyExits(const std::string& keyName) const { return keyPairs.count(keyName) != 0; }
    // The value, or an empty value when the key is absent.
    std::any GetKeyPairValue(const std::string& keyName) const {
        const auto it = keyPairs.find(keyName);
        return it == keyPairs.end() ? std::any() : it->second;
    }
    // False (and nothing changed) when the key is already present.
    bool AddParamter(const std::string& keyName, std::any value) {
        return keyPairs.emplace(keyName, std::move(value)).second;
    }
    void ResetKeyPairs() { keyPairs.clear(); }
    const std::map<std::string, std::any>& parmaters() const { return keyPairs; }

private:
    std::map<std::string, std::any> keyPairs;
};

}  // namespace GameEvents::UI::InGame
