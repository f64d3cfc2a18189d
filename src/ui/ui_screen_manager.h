#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "ui/i_screen.h"
#include "ui/ui_events.h"

// Switches the screens of one scene: the current screen, the history back goes through, the
// data-pair receivers and the device back key (Escape). Owned and ticked by the scene's UI
// controller; everyone else reaches it through the bus.
class UIScreenManager {
public:
    int currentScreen = 0;
    int disabledScreen = 0;
    const int defaultScreenID = 0;
    bool considerDeviceBackBtn = true;
    bool considerPopUpDeviceBackBtn = true;
    bool isGameLoadingCompleted = false;
    // The owning controller's back-key hook, run on every back key press the manager handles.
    std::function<void()> uiControllerOnEscape;
    // What the back key does at the root of the history (the controller asks to quit).
    std::function<void()> onBackAtRoot;
    int overrideScreen = 0;

    void Initialize(std::vector<IScreen*> screens);
    void GoToScreen(int screen, bool disableCurrentScreen);
    void GoBack();
    IScreen* GetScreen(int screenID) const;
    IScreen* GetCurrentScreen() const { return GetScreen(currentScreen); }
    void HideCurrentScreen();
    void EnableCurrentScreen();
    bool IsPrevScreenThis(int screenID) const;
    // Exchanges the last two history entries; with fewer than two it does nothing.
    void SwapScreens();
    // The device back key; once a frame.
    void Update();

    const std::vector<int>& History() const { return _previousScreens; }
    IScreen* DefaultScreen() const { return defaultScreen; }
    static void InvokeUIScreenOnEscape(IScreen* screen);
    void InvokeUIControllerOnEscape() const;

private:
    void OnScreenEvent(GameEvents::UIScreenEvent& e);
    void OnSubScreenEvent(GameEvents::UISubScreenEvent& e);
    void onUpdateInformation(GameEvents::UIScreenUpdateInfoEvent& e);
    void onCallbacksLength(GameEvents::UIControllerDataPairsEnumCountEvent& e);
    void onGameLoadingCompleted(GameEvents::GameLoadingCompleted& e);
    void setCurrentScreen(GameEvents::SetCurrentScreen& e);
    void Deliver(int key, const std::any& value) const;
    void Remember(const IScreen& screen);

    std::vector<IScreen*> _allScreens;
    std::vector<int> _previousScreens;
    // A back step is under way: it keeps the history as it walks it.
    bool goingBack_ = false;
    IScreen* defaultScreen = nullptr;
    std::vector<std::vector<std::function<void(const std::any&)>>> callbacks;
    bool hasCallbacks = false;
    EventManager::Subscriptions subs_;
};
