/*
 * Shows pop-ups on request and runs each one until it is removed. The controller hears a request,
 * takes the back key from the screen manager if asked, and passes the request to the manager,
 * which builds a panel from a cached template and calls Setup. From then on the panel runs itself:
 * a button, the countdown or Escape leads to DoDestroyPopup, which starts the closing animation,
 * and Update calls DestroyPopup once that has nearly finished. DestroyPopup gives the back key
 * back.
 */
#include "ui/ui_pop_up_controller.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/game_consts_config.h"

namespace {

constexpr const char* kPopUpPath = "UI Prefabs/Popups/POP_UP";
const int kIsOpen = engine::Animator::StringToHash("IsOpen");

// Returns null when the template has no child of that name, so each part of a panel is optional
// and is tested before use.
template <class T>
T* Part(engine::GameObject* root, const char* name) {
    engine::GameObject* go = engine::ui::FindChild(root, name, true);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// Accepts null, so callers can hide a part without knowing whether the template has it. It
// switches the part's whole object, not just the component.
void Show(engine::Component* c, bool on) {
    if (c != nullptr) {
        c->gameObject()->SetActive(on);
    }
}

}  // namespace

namespace KVX20 {

// The panel.

void UIPopupPanel::Awake() {
    engine::GameObject* root = gameObject();
    title = Part<engine::ui::Text>(root, "Title");
    message = Part<engine::ui::Text>(root, "Message");
    icon = Part<engine::ui::Image>(root, "Icon");
    timeLeft = Part<engine::ui::Text>(root, "TimeLeft");
    yesButton = Part<engine::ui::Button>(root, "YesButton");
    noButton = Part<engine::ui::Button>(root, "NoButton");
    closeButton = Part<engine::ui::Button>(root, "CloseButton");
    // The animator is taken from the panel's own object, unlike the named parts, which are
    // children.
    _animator = root->GetComponent<engine::Animator>();
}

void UIPopupPanel::OnEnable() {
    // Hides the countdown text until Update shows it for a Timed pop-up, so the other types do not
    // display it.
    if (timeLeft != nullptr && timeLeft->gameObject()->activeSelf()) {
        Show(timeLeft, false);
    }
}

// Reads the flag that starts the animations, so it turns false as soon as closing begins, while
// the panel is still on screen. Without an animator controller it is false throughout.
bool UIPopupPanel::IsOpen() const {
    return _animator != nullptr && _animator->HasController() && _animator->GetBool(kIsOpen);
}

std::string UIPopupPanel::CountdownText(float seconds) {
    char digits[16];
    // Rounds to the nearest second and pads to two digits: 4.6 gives "05", 0.4 gives "00", and a
    // negative time counts as 0. The buffer holds any int, which needs at most 11 characters and
    // the terminator.
    std::snprintf(digits, sizeof(digits), "%02d", static_cast<int>(std::lround(std::max(0.0f, seconds))));
    return std::string("This pop-up will be closed automatically in ") + digits + " secs.";
}

void UIPopupPanel::Setup(const std::string& titleText, engine::Sprite* iconImage,
                         const std::string& messageText, Type type, Action yesEvent, Action noEvent,
                         Action closeEvent, float timeToDisplay) {
    transform()->SetAsLastSibling();
    // Remembered so that Update can tell the key press that opened this pop-up from a later one.
    setUpFrame_ = engine::Time::frameCount();
    if (title != nullptr) {
        title->SetText(titleText);
    }
    if (icon != nullptr) {
        // The icon picture stays the template's own: pictures are not yet passed in by reference.
        Show(icon, iconImage != nullptr);
    }
    if (message != nullptr) {
        message->SetText(messageText);
    }
    _popUpType = type;
    // Each case only hides the buttons its type does not use; the ones it does use keep the state
    // the template gave them.
    switch (type) {
        case Type::Info:
            Show(yesButton, false);
            Show(noButton, false);
            if (closeButton != nullptr) {
                // Clears what an earlier Setup added, so old actions do not run again. The
                // caller's action is then added ahead of the closing one.
                closeButton->onClick.RemoveAllListeners();
                if (closeEvent) {
                    closeButton->onClick.AddListener(std::move(closeEvent));
                }
                closeButton->onClick.AddListener(ClosingAction());
            }
            break;
        case Type::Prompt:
            Show(closeButton, false);
            if (yesButton != nullptr) {
                yesButton->onClick.RemoveAllListeners();
                if (yesEvent) {
                    yesButton->onClick.AddListener(std::move(yesEvent));
                } else {
                    engine::Debug::LogDebug(
                        "<color=red>There is no event provided for YES button in popup, IGNORE IF "
                        "INTENSIONAL</color>");
                }
                yesButton->onClick.AddListener(ClosingAction());
            }
            if (noButton != nullptr) {
                noButton->onClick.RemoveAllListeners();
                // A missing No action is normal and is not logged: the button then just closes the
                // pop-up, as in the quit prompt.
                if (noEvent) {
                    noButton->onClick.AddListener(std::move(noEvent));
                }
                noButton->onClick.AddListener(ClosingAction());
            }
            break;
        case Type::Timed:
            Show(yesButton, false);
            Show(noButton, false);
            Show(closeButton, false);
            // Only this type starts the countdown; the others receive a time too but do not read
            // it. Update does the counting.
            counting_ = true;
            remaining_ = timeToDisplay;
            break;
        case Type::Static:
            Show(yesButton, false);
            Show(noButton, false);
            Show(closeButton, false);
            break;
    }
    // Setting the flag starts the opening; a panel without an animator controller is simply shown
    // as it is.
    if (_animator != nullptr && _animator->HasController()) {
        _animator->SetBool(kIsOpen, true);
    }
}

// Makes the listener that closes this panel. It holds a Ref instead of a plain pointer and looks
// the panel up at the click, so it does nothing once the panel is gone.
UIPopupPanel::Action UIPopupPanel::ClosingAction() {
    return [self = engine::Ref<UIPopupPanel>(this)] {
        if (UIPopupPanel* p = self.Get()) {
            p->DoDestroyPopup();
        }
    };
}

void UIPopupPanel::Update() {
    if (destroyed_) {
        return;
    }
    // Second half of closing: DoDestroyPopup has cleared the flag, and the panel is removed when
    // the "Close" state has played past 95 percent. Checking the state's name matters, because the
    // earlier state can still be current, with a high normalized time, just after the flag is
    // cleared.
    if (_animator != nullptr && _animator->HasController() && !IsOpen()) {
        const engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
        if (state.IsName("Close") && state.normalizedTime > 0.95f) {
            DestroyPopup();
            return;
        }
    }
    if (counting_) {
        // The frame's duration on the game's clock, as every other in-game timer.
        Show(timeLeft, true);
        if (remaining_ > 0) {
            remaining_ -= engine::Time::deltaTime();
        }
        // Tested again after the subtraction, so the frame that uses up the time closes the pop-up
        // without writing another text: 0.01 left and a frame of 0.016 give -0.006.
        if (remaining_ > 0) {
            if (timeLeft != nullptr) {
                timeLeft->SetText(CountdownText(remaining_));
            }
        } else {
            // Stops the countdown, so the frames of the closing animation neither show the text
            // again nor ask to close again.
            counting_ = false;
            Show(timeLeft, false);
            DoDestroyPopup();
            return;
        }
    }
    // The press that opened the pop-up is not one that closes it.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != setUpFrame_) {
        // Escape counts as No in a Prompt and as Close in an Info pop-up, so the caller's action
        // runs as if the button had been clicked.
        if (noButton != nullptr) {
            noButton->onClick.Invoke();
        }
        if (closeButton != nullptr) {
            closeButton->onClick.Invoke();
        }
        // Needed for Timed and Static, whose buttons get no listener from Setup. For the other
        // types the button may already have asked to close, and asking twice is harmless.
        DoDestroyPopup();
    }
}

void UIPopupPanel::DoDestroyPopup() {
    if (destroyed_) {
        return;
    }
    // With no animation to wait for, the panel is removed at once.
    if (_animator == nullptr || !_animator->HasController()) {
        DestroyPopup();
        return;
    }
    // Leaves the flag alone when the animator is already on its way into "Close".
    if (!(_animator->IsInTransition(0) && _animator->GetNextAnimatorStateInfo(0).IsName("Close"))) {
        _animator->SetBool(kIsOpen, false);
    }
}

void UIPopupPanel::DestroyPopup() {
    if (destroyed_) {
        return;
    }
    // Set before anything else, so a later call, or an Update that still runs before the object is
    // gone, does nothing and the back key is released only once.
    destroyed_ = true;
    // Gives the back key back to the screen manager. UIController ignores this release in a frame
    // where Escape was pressed.
    Utils::EventAsync(GameEvents::UIPopUP::UIPopUPDeviceBackButton(true));
    engine::Transform* parent = transform()->parent();
    // The panel's parent is destroyed along with everything under it; a panel without a parent
    // removes only its own object.
    engine::Object::Destroy(parent != nullptr ? parent->gameObject() : gameObject());
}

void UIPopupPanel::RegisterLayoutComponent() {
    if (engine::ui::LayoutAsset::HasComponent("UIPopupPanel")) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        "UIPopupPanel", [](engine::GameObject* go, const engine::json::Value&, engine::ui::LayoutContext&) {
            return static_cast<engine::Component*>(go->AddComponent<UIPopupPanel>());
        });
}

// The manager.

UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& title, engine::Sprite* icon,
                                        const std::string& msg, Type type, Action yesEvent, Action noEvent,
                                        Action closeEvent, float timeToClose) {
    // The template is loaded on first use and kept for later pop-ups. The second test succeeds
    // only if the callback ran during the call; otherwise this request shows nothing and returns
    // null.
    if (popUpTemplate == nullptr) {
        Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
            GameConstsConfig::Get().bundleKeys.UIPrefabs, kPopUpPath,
            [this](std::shared_ptr<Content::PrefabAsset> prefab) { popUpTemplate = std::move(prefab); }));
    }
    if (popUpTemplate == nullptr) {
        engine::Debug::LogDebug("UIPopUpManager - PopUp template not loaded !!");
        return nullptr;
    }
    std::string error;
    std::optional<engine::ui::LayoutAsset> layout =
        engine::ui::LayoutAsset::FromValue(popUpTemplate->Json(), &error);
    if (!layout) {
        engine::Debug::LogError("UIPopUpManager - the pop-up template " + popUpTemplate->path + " : " +
                                error);
        // Forgets the unusable template, so the next request loads it again.
        popUpTemplate = nullptr;
        return nullptr;
    }
    engine::GameObject* popUp = layout->Instantiate(nullptr);
    if (popUp == nullptr) {
        return nullptr;
    }
    // The false leaves inactive panels out, and the first one found is the one set up.
    std::vector<UIPopupPanel*> panels = popUp->GetComponentsInChildren<UIPopupPanel>(false);
    if (panels.empty()) {
        return nullptr;
    }
    panels.front()->Setup(title, icon, msg, type, std::move(yesEvent), std::move(noEvent),
                          std::move(closeEvent), timeToClose);
    return panels.front();
}

// The short forms fill in the type and the unused arguments. The 1 at the end has no effect here,
// since Setup reads the time only for Timed.
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& msg, Action cancelEvent) {
    return ShowPopup("", nullptr, msg, Type::Info, {}, {}, std::move(cancelEvent), 1);
}
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& title, const std::string& msg,
                                        Action cancelEvent) {
    return ShowPopup(title, nullptr, msg, Type::Info, {}, {}, std::move(cancelEvent), 1);
}
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& msg, Action yesEvent, Action noEvent) {
    return ShowPopup("", nullptr, msg, Type::Prompt, std::move(yesEvent), std::move(noEvent), {}, 1);
}
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& title, const std::string& msg, Action yesEvent,
                                        Action noEvent) {
    return ShowPopup(title, nullptr, msg, Type::Prompt, std::move(yesEvent), std::move(noEvent), {}, 1);
}
// Gives the user no button, so the pop-up stays until Escape or a call to DoDestroyPopup closes
// it.
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& msg) {
    return ShowPopup("", nullptr, msg, Type::Static, {}, {}, {}, 1);
}
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& title, const std::string& msg) {
    return ShowPopup(title, nullptr, msg, Type::Static, {}, {}, {}, 1);
}
// The only short forms whose time matters are this one and the one below with a title.
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& msg, float timeToClose) {
    return ShowPopup("", nullptr, msg, Type::Timed, {}, {}, {}, timeToClose);
}
UIPopupPanel* UIPopUpManager::ShowPopup(const std::string& title, const std::string& msg, float timeToClose) {
    return ShowPopup(title, nullptr, msg, Type::Timed, {}, {}, {}, timeToClose);
}

// The controller.

void UIPopUpController::Initialize() {
    // Created before subscribing, so the first request finds the manager ready.
    manager_ = std::make_unique<UIPopUpManager>();
    RegisterEvents();
}

void UIPopUpController::RegisterEvents() {
    // Called again after every scene load: the old subscription goes first, so none is doubled.
    subs_.Reset();
    subs_ += EventManager::Instance().Subscribe<&UIPopUpController::OnPopUp>(this);
}

void UIPopUpController::OnPopUp(GameEvents::UIPopUP::UIPopUPEvent& e) {
    // Counts requests received, including those for which no pop-up could be shown.
    ++requests;
    if (manager_ == nullptr) {
        manager_ = std::make_unique<UIPopUpManager>();
    }
    if (e.stopUIScreenManagerOnEscape) {
        Utils::EventAsync(GameEvents::UIPopUP::UIPopUPDeviceBackButton(false));
    }
    // The actions are copied, not moved, because the event belongs to its sender and has to stay
    // whole for other listeners.
    manager_->ShowPopup(e.title, e.icon, e.message, e.type, e.yesEvent, e.noEvent, e.cancelEvent,
                        e.timeToClose);
}

}  // namespace KVX20
