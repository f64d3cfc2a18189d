#pragma once

#include "foundation/event_manager.h"
#include "foundation/i_controller.h"
#include "ui/ui_events.h"

namespace KVX20 {

// The application's pop-up controller, fourth of the run's controllers. Until the pop-up screens
// land it answers each request by saying it in the log; nothing is shown and no button is pressed.
class UIPopUpController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

    int Requests() const { return requests; }

private:
    void OnPopUp(GameEvents::UIPopUP::UIPopUPEvent& e);

    EventManager::Subscriptions subs_;
    int requests = 0;
};

}  // namespace KVX20
