/*
 * Connects the event bus to the scene's screen manager. Initialize subscribes before it raises the
 * profile and energy events. The manager exists only after a derived controller calls
 * InitializeManager, so the methods that use it test for null, and a screen or back-key request
 * that comes earlier is dropped.
 */
#include "ui/ui_controller.h"

#include <utility>

#include "data/records/profile_events.h"
#include "engine/input/input.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"

namespace KVX20 {

void UIController::Initialize() {
    RegisterEvents();
    InitUserProfile();
    InitEnergyManager();
}

void UIController::RegisterEvents() {
    // Dropping the old subscriptions first keeps a second call from handling each event twice.
    subs_.Reset();
    subs_ +=
        EventManager::Instance()
            .Subscribe<&UIController::OnUIEvent, &UIController::OnDeviceBackButton,
                       &UIController::OnPopUpDeviceBackButton, &UIController::OnUIGameObjectLoaded>(this);
}

void UIController::Update() {
    if (uiManager_ != nullptr) {
        uiManager_->Update();
    }
}

void UIController::InitUserProfile() {
    Utils::EventAsync(
        GameEvents::UserProfileInitEvent(GameConsts::UserStats::Coins, GameConsts::GameMode::None,
                                         GameConsts::UserStatsModeSpecific::TotalMatchesPlayed));
}

void UIController::InitEnergyManager() {
    Utils::EventAsync(GameEvents::EnergyManagerInitEvent(static_cast<int>(GameConsts::UserStats::Energy)));
}

void UIController::GoToScreen(int screenID) {
    if (uiManager_ != nullptr) {
        uiManager_->GoToScreen(screenID, true);
    }
}

void UIController::OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject != nullptr) {
        // A null object leaves the earlier root in place, but the listener below still hears the
        // event.
        template_ = e.uiGameObject;
    }
    OnUIObjectLoadedListener(e);
}

void UIController::OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded&) {}

void UIController::BuildManager(std::vector<IScreen*> screens) {
    uiManager_ = std::make_unique<UIScreenManager>();
    // Both callbacks capture this controller, which owns the manager. They are set before
    // Initialize receives the screens, and the data-pair keys are registered last, when
    // uiManager() already returns the new manager.
    uiManager_->uiControllerOnEscape = [this] { OnEscapeMethod(); };
    uiManager_->onBackAtRoot = [this] { OnBackAtRoot(); };
    uiManager_->Initialize(std::move(screens));
    RegisterDataPairsKeys();
}

void UIController::OnBackAtRoot() {
    using Action = GameEvents::UIPopUP::UIPopUPEvent::Action;
    Action yes = [] {
        // The game manager is looked up when Yes is pressed, not when the prompt is raised.
        if (GameManager* gm = GameManager::Instance()) {
            gm->QuitApplication();
        }
    };
    // The empty fourth argument is an Action, which selects the yes/no constructor. No then merely
    // closes the pop-up.
    Utils::EventAsync(
        GameEvents::UIPopUP::UIPopUPEvent("Quit", "Do you want to quit the game?", yes, Action{}));
}

void UIController::OnDeviceBackButton(GameEvents::UIDeviceBackButton& eve) {
    if (uiManager_ != nullptr) {
        uiManager_->considerDeviceBackBtn = eve.considerDeviceBackBtn;
    }
}

void UIController::OnPopUpDeviceBackButton(GameEvents::UIPopUP::UIPopUPDeviceBackButton& eve) {
    // A pop-up closed by this frame's back key releases the key, but the press is still the
    // pop-up's: the manager takes it (and releases the key) whether it reads it before or after.
    if (eve.considerUIPopUpDeviceBackBtn && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    if (uiManager_ != nullptr) {
        uiManager_->considerPopUpDeviceBackBtn = eve.considerUIPopUpDeviceBackBtn;
    }
}

}  // namespace KVX20
