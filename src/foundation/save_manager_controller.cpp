#include "foundation/save_manager_controller.h"

#include "foundation/save_manager.h"

namespace ControlLayer {

using namespace GameEvents::PlayerPrefs;

// The bus holds a plain pointer to this controller; never leave it behind.
SaveManagerController::~SaveManagerController() {
    UnRegisterEvents();
}

void SaveManagerController::RegisterEvents() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener<&SaveManagerController::OnSaveInt>(this);
    bus.AddListener<&SaveManagerController::OnSaveFloat>(this);
    bus.AddListener<&SaveManagerController::OnSaveBool>(this);
    bus.AddListener<&SaveManagerController::OnSaveString>(this);
}

void SaveManagerController::UnRegisterEvents() {
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<&SaveManagerController::OnSaveInt>(this);
    bus.RemoveListener<&SaveManagerController::OnSaveFloat>(this);
    bus.RemoveListener<&SaveManagerController::OnSaveBool>(this);
    bus.RemoveListener<&SaveManagerController::OnSaveString>(this);
}

void SaveManagerController::OnSaveInt(SaveManagerEventInt& e) {
    if (e.callback) {
        e.callback(SaveManager::GetInt(e.keyName, e.val));
    } else {
        SaveManager::SetInt(e.keyName, e.val);
    }
}

void SaveManagerController::OnSaveFloat(SaveManagerEventFloat& e) {
    if (e.callback) {
        e.callback(SaveManager::GetFloat(e.keyName, e.val));
    } else {
        SaveManager::SetFloat(e.keyName, e.val);
    }
}

void SaveManagerController::OnSaveBool(SaveManagerEventBool& e) {
    if (e.callback) {
        e.callback(SaveManager::GetBool(e.keyName, e.val));
    } else {
        SaveManager::SetBool(e.keyName, e.val);
    }
}

void SaveManagerController::OnSaveString(SaveManagerEventString& e) {
    if (e.callback) {
        e.callback(SaveManager::GetString(e.keyName, e.val));
    } else {
        SaveManager::SetString(e.keyName, e.val);
    }
}

}  // namespace ControlLayer
