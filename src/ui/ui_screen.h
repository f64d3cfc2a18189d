#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/bus/enum_list.h"
#include "ui/i_screen.h"
#include "ui/ui_types.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Toggle;
class ScrollRect;
class LayoutContext;
}  // namespace engine::ui
namespace engine::json {
class Value;
}

class UIScreenChild;

// The base of every screen: turns its buttons and toggles into UIEvents, opens and closes it
// with its animation (interactable only once opened), answers the screen manager, collects the
// data-pair receivers of its children, opens a sub-panel asked for by a deep link, and offers
// the rewarded-video flows. The screen's id is a plain int here; UIScreen<T> fixes its enum.
class UIScreenBase : public engine::Behaviour, public IScreen {
public:
    // The energy request: a video that grants energy, or else the offer of a shop screen.
    struct GainRewardByVideoOrGoToScreen {
        std::function<void(bool)> action;
        std::string videoPopUp_Title;
        std::string videoPopUp_Message;
        int gotoScreenPopUp_ScreenID = 0;
        int gotoScreenPopUp_SubScreenID = 0;
        std::string gotoScreenPopUp_Title;
        std::string gotoScreenPopUp_Message;
    };
    // The plain request: a video whose result goes to the caller.
    struct DisplayRewardVideoAndInvokeCallback {
        std::function<void(bool)> action;
        std::string noVideoPopUpTitle = "ALERT";
        std::string noVideoPopUpMessage = "For now video is not available";
    };

    int screenID = 0;
    bool isUnscaleTimeAnimation = false;
    bool requireAnimations = true;
    bool canGoBack = true;
    bool addToPrevStack = true;
    std::string title;
    // The screen's reaction to the device back key; screens add their handlers.
    std::vector<std::function<void()>> onEscape;

    // IScreen
    int GetScreenID() const override { return screenID; }
    void Init() override {}
    void Enable(bool isActive) override;
    void SetInteractable(bool canInteract) override;
    bool CanGoToPreviousScreen() const override { return canGoBack; }
    bool CanAddToStack() const override { return addToPrevStack; }
    int GetSiblingIndex() const override;
    void SetSiblingIndex(int index) override;
    std::function<void()> GetEscapeAction() const override;
    engine::ui::CanvasGroup* GetCanvasGroup() const override;
    void OnClick(engine::ui::Button* button) override;
    bool IsAnimatorRunning(std::string_view name) const override;
    void IsAnimationOpen(bool isOpen) override;
    void SubScreenEventListner(GameEvents::UISubScreenEvent&) override {}
    const std::vector<UIDataPairDelegate>& GetDataPairs() override;
    void AddDataPair(int key, UIDataPairDelegate::Action action) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool IsOpen() const;
    engine::Animator* animator() const { return animator_; }
    // Gives the screen an open and close animation (the states "Open" and "Close", the bool "IsOpen").
    void UseAnimator(engine::Animator* anim);

    engine::ui::Button* GetButton(std::string_view name, bool checkDisabled) const;
    void ReassignListenersToButtons(engine::ui::Button* button);
    void ReassignListenersToButtons(const std::vector<engine::ui::Button*>& buttons);
    void ReassignListenersToToggles(engine::ui::Toggle* toggle);
    void ReassignListenersToToggles(const std::vector<engine::ui::Toggle*>& toggles);

    // Rewarded videos.
    GainRewardByVideoOrGoToScreen Get_GainRewardByVideoOrGoToScreen(int gotoScreen, int subScreenID);
    static DisplayRewardVideoAndInvokeCallback Get_DisplayRewardVideoAndInvokeCallback();
    void ShowRewardVideoWithAlertPopUp(GainRewardByVideoOrGoToScreen request);
    void ShowRewardVideoWithAlertPopUp(DisplayRewardVideoAndInvokeCallback request);
    static void onVideoAdAddEnergy(bool isSuccessfull);
    bool HasPendingEnergyRequest() const { return hasEnergyRequest_; }
    bool HasPendingPlainRequest() const { return hasPlainRequest_; }

    // Reads the fields common to both screen kinds from a layout's component record.
    static void ReadLayoutFields(UIScreenBase* screen, const engine::json::Value& spec,
                                 engine::ui::LayoutContext& context, int idCount,
                                 const std::function<std::optional<int>(std::string_view)>& idByName);

protected:
    virtual void checkGoToSubPanelDirectly(int subPanelID) { (void)subPanelID; }
    virtual void RegisterDataPairs();
    virtual void OnValueChange(engine::ui::Toggle* toggle, bool isOn);
    virtual void OnScrollValueChanged(engine::ui::ScrollRect* scrollRect) { (void)scrollRect; }

private:
    void HookButton(engine::ui::Button* button);
    void HookToggle(engine::ui::Toggle* toggle);
    void onIsRewardVideoAvialable(bool isADAvailable);
    void onRewardedVideoAdCompleted(bool isSuccessfull);
    std::function<void()> ShowVideoAction();

    engine::Animator* animator_ = nullptr;
    engine::ui::CanvasGroup* canvasGroup_ = nullptr;
    std::vector<UIDataPairDelegate> delegatePairs;
    std::vector<UIScreenChild*> _allChildScreens;
    std::int8_t onClickCoolDownCounter = 0;
    GainRewardByVideoOrGoToScreen gainRewardByVideoOrGoToScreen;
    DisplayRewardVideoAndInvokeCallback displayRewardVideoAndInvokeCallback;
    bool hasEnergyRequest_ = false;
    bool hasPlainRequest_ = false;
};

// A screen of the scene whose identifiers are T (MenuScreenID or GameScreenID).
template <class T>
class UIScreen : public UIScreenBase {
public:
    T ScreenID() const { return static_cast<T>(screenID); }
    void SetScreenID(T id) { screenID = static_cast<int>(id); }
};

// Layout components "MenuScreen" and "GameScreen" (UIScreen over each enum), with the fields
// "screenID" (a name of the enum or its number), "requireAnimations", "isUnscaleTimeAnimation",
// "canGoBack" and "addToPrevStack".
void RegisterUIScreenLayoutComponents();
