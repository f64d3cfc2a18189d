#include "ui/ui_pop_up_controller.h"

#include "engine/log/debug.h"

namespace KVX20 {

void UIPopUpController::RegisterEvents() {
    // Called again after every scene load: the old subscription goes first, so none is doubled.
    subs_.Reset();
    subs_ += EventManager::Instance().Subscribe<&UIPopUpController::OnPopUp>(this);
}

void UIPopUpController::OnPopUp(GameEvents::UIPopUP::UIPopUPEvent& e) {
    ++requests;
    engine::Debug::Log("UIPopUpController : " + e.title + " - " + e.message);
}

}  // namespace KVX20
