#include "foundation/save/save_manager_controller.h"

#include "foundation/save/save_manager.h"

namespace ControlLayer {

using namespace GameEvents::PlayerPrefs;

void SaveManagerController::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&SaveManagerController::OnSaveInt, &SaveManagerController::OnSaveFloat,
                       &SaveManagerController::OnSaveBool, &SaveManagerController::OnSaveString>(this);
}

void SaveManagerController::UnRegisterEvents() {
    subscriptions.Reset();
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
