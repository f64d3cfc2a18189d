#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "ui/ui_events.h"
#include "ui/ui_screen.h"
#include "ui/ui_screen_manager.h"

namespace KVX20 {

// The base of every scene's UI controller: it starts the profile and the energy, hears the
// clicks of all screens as UIEvents, builds the scene's screen manager once the scene's UI root
// is loaded, carries the two back-key switches into it, and at the root of the history offers
// to quit.
class UIController : public IController {
public:
    void Initialize() override;
    void Update() override;
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

    // UserProfileInitEvent, then EnergyManagerInitEvent with the Energy statistic, both at once
    // (a second request is ignored by the profile).
    static void InitUserProfile();
    static void InitEnergyManager();

    void GoToScreen(int screenID);
    UIScreenManager* uiManager() const { return uiManager_.get(); }

protected:
    virtual void OnEvent(GameEvents::UIEvent& uiEvent) = 0;
    virtual void RegisterDataPairsKeys() = 0;
    virtual void OnEscapeMethod() {}
    // The device back key at the root of the history: a prompt to quit the game.
    virtual void OnBackAtRoot();
    // The base keeps the scene's UI root; a concrete controller builds its manager from it.
    virtual void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& uiObjLoaded);

    // Builds the screen manager over every screen of type S under the UI root, inactive ones too.
    template <class S>
    void InitializeManager(engine::GameObject& uiGameObject) {
        std::vector<IScreen*> screens;
        for (S* s : uiGameObject.GetComponentsInChildren<S>(true)) {
            screens.push_back(s);
        }
        BuildManager(std::move(screens));
    }

    // The scene's UI root, once it was built.
    engine::GameObject* Template() const { return template_.Get(); }

private:
    void BuildManager(std::vector<IScreen*> screens);
    void OnUIEvent(GameEvents::UIEvent& e) { OnEvent(e); }
    void OnDeviceBackButton(GameEvents::UIDeviceBackButton& eve);
    void OnPopUpDeviceBackButton(GameEvents::UIPopUP::UIPopUPDeviceBackButton& eve);
    void OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e);

    std::unique_ptr<UIScreenManager> uiManager_;
    engine::Ref<engine::GameObject> template_;
    EventManager::Subscriptions subs_;
};

}  // namespace KVX20
