#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "ui/ui_events.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Content {
class PrefabAsset;
}

namespace KVX20 {

// The panel of one pop-up, on its template: fills in the texts and the icon, sets up the buttons
// for its kind, counts a timed pop-up down, closes on the device back key and destroys its root.
class UIPopupPanel : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using Type = GameEvents::UIPopUP::UIPopupType;

    engine::ui::Text* title = nullptr;
    engine::ui::Text* message = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* timeLeft = nullptr;
    engine::ui::Button* yesButton = nullptr;
    engine::ui::Button* noButton = nullptr;
    engine::ui::Button* closeButton = nullptr;

    void Setup(const std::string& titleText, engine::Sprite* iconImage, const std::string& messageText,
               Type type, Action yesEvent, Action noEvent, Action closeEvent, float timeToDisplay);
    void DoDestroyPopup();
    void DestroyPopup();

    Type popUpType() const { return _popUpType; }
    bool IsOpen() const;
    // The countdown's remaining seconds of a timed pop-up.
    float RemainingTime() const { return remaining_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The text a timed pop-up shows with `seconds` left.
    static std::string CountdownText(float seconds);
    // Makes "UIPopupPanel" known to layouts; it finds its parts by the child names "Title",
    // "Message", "Icon", "TimeLeft", "YesButton", "NoButton" and "CloseButton".
    static void RegisterLayoutComponent();

private:
    Action ClosingAction();

    Type _popUpType = Type::Info;
    engine::Animator* _animator = nullptr;
    bool counting_ = false;
    float remaining_ = 0;
    bool destroyed_ = false;
    int setUpFrame_ = -1;
};

// Makes pop-ups from the template loaded once from the content ("UI Prefabs/Popups/POP_UP").
class UIPopUpManager {
public:
    using Action = std::function<void()>;
    using Type = GameEvents::UIPopUP::UIPopupType;

    // The new pop-up's panel; null when no pop-up could be made.
    UIPopupPanel* ShowPopup(const std::string& title, engine::Sprite* icon, const std::string& msg, Type type,
                            Action yesEvent, Action noEvent, Action closeEvent, float timeToClose);
    UIPopupPanel* ShowPopup(const std::string& msg, Action cancelEvent);
    UIPopupPanel* ShowPopup(const std::string& title, const std::string& msg, Action cancelEvent);
    UIPopupPanel* ShowPopup(const std::string& msg, Action yesEvent, Action noEvent);
    UIPopupPanel* ShowPopup(const std::string& title, const std::string& msg, Action yesEvent,
                            Action noEvent);
    UIPopupPanel* ShowPopup(const std::string& msg);
    UIPopupPanel* ShowPopup(const std::string& title, const std::string& msg);
    UIPopupPanel* ShowPopup(const std::string& msg, float timeToClose);
    UIPopupPanel* ShowPopup(const std::string& title, const std::string& msg, float timeToClose);

private:
    std::shared_ptr<Content::PrefabAsset> popUpTemplate;
};

// The application's pop-up controller, fourth of the run's controllers: every UIPopUPEvent
// becomes a pop-up drawn over the screens.
class UIPopUpController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

    int Requests() const { return requests; }
    UIPopUpManager* uIPopUpManager() const { return manager_.get(); }

private:
    void OnPopUp(GameEvents::UIPopUP::UIPopUPEvent& e);

    std::unique_ptr<UIPopUpManager> manager_;
    EventManager::Subscriptions subs_;
    int requests = 0;
};

}  // namespace KVX20
