#pragma once

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "foundation/bus/settings_events.h"

namespace ControlLayer {

// Answers the four save events over SaveManager: a request with a callback reads (with `val` as the
// default) and answers; one without writes.
class SaveManagerController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    void OnSaveInt(GameEvents::PlayerPrefs::SaveManagerEventInt& e);
    void OnSaveFloat(GameEvents::PlayerPrefs::SaveManagerEventFloat& e);
    void OnSaveBool(GameEvents::PlayerPrefs::SaveManagerEventBool& e);
    void OnSaveString(GameEvents::PlayerPrefs::SaveManagerEventString& e);
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
