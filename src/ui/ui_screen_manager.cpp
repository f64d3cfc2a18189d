#include "ui/ui_screen_manager.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/ui/canvas.h"

namespace {

std::string Missing(int screen) {
    return "[UI Framework] - Could not find the screen : " + std::to_string(screen) +
           " : please make sure the screen exists";
}

}  // namespace

void UIScreenManager::Initialize(std::vector<IScreen*> screens) {
    _allScreens = std::move(screens);
    for (IScreen* s : _allScreens) {
        s->Init();
        s->Enable(s->GetScreenID() == defaultScreenID);
    }
    GoToScreen(defaultScreenID, true);
    currentScreen = defaultScreenID;
    defaultScreen = GetScreen(defaultScreenID);
    isGameLoadingCompleted = false;
    considerDeviceBackBtn = true;
    considerPopUpDeviceBackBtn = true;
    subs_.Reset();
    EventManager& bus = EventManager::Instance();
    subs_ += bus.Subscribe<GameEvents::UIScreenEvent>([this](auto& e) { OnScreenEvent(e); });
    subs_ += bus.Subscribe<GameEvents::UISubScreenEvent>([this](auto& e) { OnSubScreenEvent(e); });
    subs_ += bus.Subscribe<GameEvents::UIScreenUpdateInfoEvent>([this](auto& e) { onUpdateInformation(e); });
    subs_ += bus.Subscribe<GameEvents::UIControllerDataPairsEnumCountEvent>(
        [this](auto& e) { onCallbacksLength(e); });
    subs_ += bus.Subscribe<GameEvents::GameLoadingCompleted>([this](auto& e) { onGameLoadingCompleted(e); });
    subs_ += bus.Subscribe<GameEvents::SetCurrentScreen>([this](auto& e) { setCurrentScreen(e); });
}

IScreen* UIScreenManager::GetScreen(int screenID) const {
    for (IScreen* s : _allScreens) {
        if (s->GetScreenID() == screenID) {
            return s;
        }
    }
    engine::Debug::LogDebug("Cannot get the screen " + std::to_string(screenID));
    return nullptr;
}

void UIScreenManager::Remember(const IScreen& screen) {
    const int id = screen.GetScreenID();
    if (screen.CanAddToStack() &&
        std::find(_previousScreens.begin(), _previousScreens.end(), id) == _previousScreens.end()) {
        _previousScreens.push_back(id);
    }
}

void UIScreenManager::GoToScreen(int screen, bool disableCurrentScreen) {
    if (screen == currentScreen) {
        return;
    }
    IScreen* current = GetScreen(currentScreen);
    if (current == nullptr) {
        engine::Debug::LogDebug(Missing(currentScreen));
        return;
    }
    IScreen* target = GetScreen(screen);
    if (target == nullptr) {
        engine::Debug::LogError(Missing(screen));
        return;
    }
    considerDeviceBackBtn = true;
    current->SetInteractable(false);
    target->SetInteractable(false);
    if (!current->IsAnimatorRunning("Close")) {
        current->IsAnimationOpen(false);
    } else if (disableCurrentScreen && current->GetScreenID() != 0) {
        current->Enable(false);
    } else {
        target->SetSiblingIndex(current->GetSiblingIndex() + 1);
    }
    target->Enable(true);
    if (target->IsAnimatorRunning("Open")) {
        target->SetInteractable(true);
    } else {
        target->IsAnimationOpen(true);
    }
    Remember(*current);
    // Back at a screen of the history (the main menu after the coin rewards): the way beyond
    // it is gone, so that the back key goes on from there, and asks to quit at the root.
    const auto again = std::find(_previousScreens.begin(), _previousScreens.end(), screen);
    if (!goingBack_ && again != _previousScreens.end()) {
        _previousScreens.erase(again + 1, _previousScreens.end());
    }
    Remember(*target);
    currentScreen = screen;
}

void UIScreenManager::GoBack() {
    const auto at = std::find(_previousScreens.begin(), _previousScreens.end(), currentScreen);
    const int p = static_cast<int>(at - _previousScreens.begin());
    if (p - 1 < 0) {
        return;
    }
    goingBack_ = true;
    if (overrideScreen != 0) {
        const int target = overrideScreen;
        overrideScreen = 0;
        GoToScreen(target, true);
    } else {
        GoToScreen(_previousScreens[static_cast<std::size_t>(p - 1)], true);
    }
    goingBack_ = false;
    if (_previousScreens.size() > 1) {
        _previousScreens.pop_back();
    }
}

bool UIScreenManager::IsPrevScreenThis(int screenID) const {
    return _previousScreens.size() >= 2 && _previousScreens[_previousScreens.size() - 2] == screenID;
}

void UIScreenManager::SwapScreens() {
    if (_previousScreens.size() < 2) {
        return;
    }
    std::swap(_previousScreens[_previousScreens.size() - 1], _previousScreens[_previousScreens.size() - 2]);
}

void UIScreenManager::HideCurrentScreen() {
    IScreen* s = GetScreen(currentScreen);
    if (s == nullptr) {
        engine::Debug::LogDebug(Missing(currentScreen));
        return;
    }
    if (s->IsAnimatorRunning("Close")) {
        s->Enable(false);
    } else {
        s->IsAnimationOpen(false);
    }
    s->SetInteractable(false);
    if (std::find(_previousScreens.begin(), _previousScreens.end(), currentScreen) ==
        _previousScreens.end()) {
        _previousScreens.push_back(currentScreen);
    }
    disabledScreen = currentScreen;
    currentScreen = defaultScreenID;
}

void UIScreenManager::EnableCurrentScreen() {
    IScreen* s = GetScreen(disabledScreen);
    if (s == nullptr) {
        engine::Debug::LogDebug(Missing(disabledScreen));
        return;
    }
    if (s->IsAnimatorRunning("Open")) {
        s->Enable(true);
    } else {
        s->IsAnimationOpen(true);
    }
    s->SetInteractable(true);
    if (std::find(_previousScreens.begin(), _previousScreens.end(), disabledScreen) ==
        _previousScreens.end()) {
        _previousScreens.push_back(disabledScreen);
    }
    currentScreen = disabledScreen;
}

void UIScreenManager::InvokeUIScreenOnEscape(IScreen* screen) {
    if (screen != nullptr) {
        if (auto action = screen->GetEscapeAction()) {
            action();
        }
    }
}

void UIScreenManager::InvokeUIControllerOnEscape() const {
    if (uiControllerOnEscape) {
        uiControllerOnEscape();
    }
}

void UIScreenManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !isGameLoadingCompleted) {
        return;
    }
    if (!considerPopUpDeviceBackBtn) {
        // A pop-up that locks the back key takes this press.
        considerPopUpDeviceBackBtn = true;
        return;
    }
    IScreen* screen = GetScreen(currentScreen);
    InvokeUIControllerOnEscape();
    const bool consider = considerDeviceBackBtn;
    InvokeUIScreenOnEscape(screen);
    if (!consider || screen == nullptr) {
        return;
    }
    engine::ui::CanvasGroup* group = screen->GetCanvasGroup();
    if (group == nullptr || !group->interactable()) {
        return;
    }
    engine::Debug::Log("Current Screen : " + std::to_string(screen->GetScreenID()) + " IsIntractable : True");
    if (!screen->CanGoToPreviousScreen()) {
        _previousScreens.clear();
    } else if (_previousScreens.size() > 1) {
        GoBack();
    } else {
        engine::Debug::LogDebug("QuitPopup");
        if (onBackAtRoot) {
            onBackAtRoot();
        }
    }
}

void UIScreenManager::OnScreenEvent(GameEvents::UIScreenEvent& e) {
    if (e.onScreenChanged) {
        e.onScreenChanged(e.screenID, e.screenID == currentScreen);
    }
    switch (e.operationType) {
        case GameEvents::UIScreenEventType::Switch:
            GoToScreen(e.screenID, true);
            break;
        case GameEvents::UIScreenEventType::Add:
            GoToScreen(e.screenID, false);
            break;
        case GameEvents::UIScreenEventType::Back:
            GoBack();
            break;
        case GameEvents::UIScreenEventType::None:
            break;
    }
}

void UIScreenManager::Deliver(int key, const std::any& value) const {
    if (!hasCallbacks || key < 0 || key >= static_cast<int>(callbacks.size())) {
        return;
    }
    for (const auto& receiver : callbacks[static_cast<std::size_t>(key)]) {
        if (receiver) {
            receiver(value);
        }
    }
}

void UIScreenManager::OnSubScreenEvent(GameEvents::UISubScreenEvent& e) {
    GoToScreen(e.screenID(), true);
    for (const UIDataPair& pair : e.dataPairs()) {
        Deliver(pair.key, pair.value);
    }
    if (IScreen* target = GetScreen(e.screenID())) {
        target->SubScreenEventListner(e);
    }
    if (defaultScreen != nullptr && e.screenID() != 0) {
        defaultScreen->SubScreenEventListner(e);
    }
    e.ResetDataPairs();
}

void UIScreenManager::onUpdateInformation(GameEvents::UIScreenUpdateInfoEvent& e) {
    Deliver(e.dataPairKey, e.dataPairValue);
}

void UIScreenManager::onCallbacksLength(GameEvents::UIControllerDataPairsEnumCountEvent& e) {
    callbacks.assign(static_cast<std::size_t>(std::max(0, e.enumsCount)), {});
    hasCallbacks = true;
    for (IScreen* s : _allScreens) {
        for (const UIDataPairDelegate& d : s->GetDataPairs()) {
            if (d.key >= 0 && d.key < static_cast<int>(callbacks.size())) {
                callbacks[static_cast<std::size_t>(d.key)].push_back(d.action);
            } else {
                engine::Debug::LogWarning("UIScreenManager : screen " + std::to_string(s->GetScreenID()) +
                                          " registered data-pair key " + std::to_string(d.key) +
                                          " outside its controller's " + std::to_string(e.enumsCount) +
                                          " keys");
            }
        }
    }
}

void UIScreenManager::onGameLoadingCompleted(GameEvents::GameLoadingCompleted&) {
    isGameLoadingCompleted = true;
}

void UIScreenManager::setCurrentScreen(GameEvents::SetCurrentScreen& e) {
    overrideScreen = e.screenID;
}
