/*
 * Turns what happens on a screen into bus events and keeps the screen's input in step with its
 * animation. Awake hooks the child controls, finds or loads an animator and makes sure there is a
 * canvas group; Update then reads the animator's state to allow or block input and to deactivate a
 * closed screen. The "IsOpen" animator bool is the one record of whether an animated screen is
 * open. Rewarded-video requests are stored on the screen, because the availability answer and the
 * video's result arrive through callbacks, which hold the screen weakly since it may be gone by
 * then.
 */
#include "ui/ui_screen.h"

#include <memory>
#include <utility>

#include "data/records/profile_events.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/content/globals.h"
#include "platform_services/reward_video_ad.h"
#include "ui/ui_events.h"
#include "ui/ui_screen_child.h"

namespace {

// Hashed once at start-up; IsOpen and IsAnimationOpen must use the same parameter, since one reads
// what the other writes.
const int kIsOpen = engine::Animator::StringToHash("IsOpen");
constexpr const char* kDefaultAnimator = "UIScreen Animations/DefaultUIScreenAnimator";

using GameConsts::GameSettingType;
using SettingsPairs = GameEvents::GameSettingsEvent::Pairs;
using PopUpAction = GameEvents::UIPopUP::UIPopUPEvent::Action;

}  // namespace

// Adds one more listener each time it is called, so hooking a button twice would report every
// click twice. ReassignListenersToButtons clears the list first for that reason.
void UIScreenBase::HookButton(engine::ui::Button* button) {
    // Through weak references: a button may outlive the screen, and the screen the button.
    engine::Ref<UIScreenBase> self(this);
    engine::Ref<engine::ui::Button> b(button);
    button->onClick.AddListener([self, b] {
        if (UIScreenBase* s = self.Get(); s != nullptr && b.Get() != nullptr) {
            s->OnClick(b.Get());
        }
    });
}

void UIScreenBase::HookToggle(engine::ui::Toggle* toggle) {
    engine::Ref<UIScreenBase> self(this);
    engine::Ref<engine::ui::Toggle> t(toggle);
    toggle->onValueChanged.AddListener([self, t](bool on) {
        if (UIScreenBase* s = self.Get(); s != nullptr && t.Get() != nullptr) {
            s->OnValueChange(t.Get(), on);
        }
    });
}

// The searches pass true to take in inactive children, so panels that start hidden are hooked too.
// Controls created after this point are not covered and need ReassignListenersToButtons or
// ReassignListenersToToggles.
void UIScreenBase::Awake() {
    for (engine::ui::Button* button : gameObject()->GetComponentsInChildren<engine::ui::Button>(true)) {
        HookButton(button);
    }
    for (engine::ui::Toggle* toggle : gameObject()->GetComponentsInChildren<engine::ui::Toggle>(true)) {
        HookToggle(toggle);
    }
    engine::Ref<UIScreenBase> self(this);
    for (engine::ui::ScrollRect* scroll :
         gameObject()->GetComponentsInChildren<engine::ui::ScrollRect>(true)) {
        engine::Ref<engine::ui::ScrollRect> r(scroll);
        // The scroll position is dropped; OnScrollValueChanged gets the scroll rect and can read
        // the position from it.
        scroll->onValueChanged.AddListener([self, r](engine::Vector2) {
            if (UIScreenBase* s = self.Get(); s != nullptr && r.Get() != nullptr) {
                s->OnScrollValueChanged(r.Get());
            }
        });
    }
    animator_ = gameObject()->GetComponent<engine::Animator>();
    if (requireAnimations) {
        if (animator_ == nullptr) {
            const GameConstsConfig& names = GameConstsConfig::Get();
            // The controller arrives through a callback. Until then animator_ is null, so IsOpen
            // answers false, IsAnimationOpen does nothing, and Update handles only the click
            // cool-down.
            Utils::EventAsync(GameEvents::AssetEvents::LoadAnimatorControllerEvent(
                names.bundleKeys.UIPrefabs, kDefaultAnimator,
                [self](std::shared_ptr<Content::AnimatorControllerAsset> asset) {
                    UIScreenBase* s = self.Get();
                    // The screen may have been destroyed while the asset loaded, and a failed load
                    // hands over null; either way there is nothing to set up.
                    if (s == nullptr || asset == nullptr) {
                        return;
                    }
                    std::string error;
                    // The parser takes text, so the asset's JSON value is written out again first.
                    auto controller =
                        engine::ParseAnimatorController(engine::json::Dump(asset->Json()), error);
                    if (controller == nullptr) {
                        engine::Debug::LogError("UIScreen : the default screen animation " + asset->path +
                                                " is not an animator: " + error);
                        return;
                    }
                    auto* anim = s->gameObject()->AddComponent<engine::Animator>();
                    anim->SetController(std::move(controller));
                    s->UseAnimator(anim);
                }));
        }
        // Also reached with a null animator while the default one is loading, which UseAnimator
        // accepts.
        UseAnimator(animator_);
    } else if (animator_ != nullptr) {
        // The pointer is cleared along with the component, so Update and IsOpen treat the screen
        // as having no animation instead of touching a destroyed object.
        engine::Object::Destroy(animator_);
        animator_ = nullptr;
    }
    canvasGroup_ = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (canvasGroup_ == nullptr) {
        canvasGroup_ = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    }
    // Zero offsets put the rect's corners exactly on its anchors, whatever margins the layout gave
    // it.
    if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

// Unscaled time lets the screen open and close while the game's time scale is 0, as in a pause.
// The mode is applied only here, so changing isUnscaleTimeAnimation later has no effect until this
// is called again.
void UIScreenBase::UseAnimator(engine::Animator* anim) {
    animator_ = anim;
    if (animator_ != nullptr) {
        animator_->updateMode = isUnscaleTimeAnimation ? engine::AnimatorUpdateMode::UnscaledTime
                                                       : engine::AnimatorUpdateMode::Normal;
    }
}

void UIScreenBase::OnEnable() {
    // A deep link (an energy offer, a notification) may ask the menu to open this screen's sub-panel.
    engine::Ref<UIScreenBase> self(this);
    Utils::EventSync(GameEvents::GameSettingsEvent(
        [self](SettingsPairs& pairs) {
            UIScreenBase* s = self.Get();
            // The answer is read in the order the keys were asked for at the end of this call: the
            // target screen first, its sub-panel second. Keep the two in step.
            if (s == nullptr || pairs.empty() || pairs[0].key != GameSettingType::GoToMenuUIScreenDirectly ||
                pairs[0].val != s->screenID) {
                return;
            }
            // Both settings are set back to 0 before the sub-panel opens, so the deep link is used
            // once and does not open the panel again the next time this screen is enabled.
            Utils::EventSync(GameEvents::GameSettingsEvent(
                SettingsPairs{{GameSettingType::GoToMenuUIScreenDirectly, 0},
                              {GameSettingType::GoToMenuUIScreenDirectlySubPanel, 0}}));
            if (pairs.size() > 1 && pairs[1].key == GameSettingType::GoToMenuUIScreenDirectlySubPanel) {
                s->checkGoToSubPanelDirectly(pairs[1].val);
            }
        },
        {GameSettingType::GoToMenuUIScreenDirectly, GameSettingType::GoToMenuUIScreenDirectlySubPanel}));
}

void UIScreenBase::Update() {
    // Counted before the animator check below, so that a screen without an animator also gets its
    // input back after a click. There OnClick's 2 becomes 1 in the first Update and 0 in the
    // second, which turns input on.
    if (onClickCoolDownCounter > 0) {
        if (--onClickCoolDownCounter == 0) {
            SetInteractable(true);
        }
    }
    if (animator_ == nullptr || !animator_->HasController() || canvasGroup_ == nullptr) {
        return;
    }
    const engine::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
    // Both conditions matter: when closing begins, the bool turns false at once while the animator
    // may still be in the "Open" state, and input has to stop right then.
    if (state.IsName("Open") && IsOpen()) {
        // Input is allowed from the middle of the opening animation on; normalizedTime runs from 0
        // to 1 over one pass. The flags are tested first so that the group is written only when
        // something changes.
        if (state.normalizedTime > 0.5f &&
            (!canvasGroup_->interactable() || !canvasGroup_->blocksRaycasts())) {
            canvasGroup_->SetInteractable(true);
            canvasGroup_->SetBlocksRaycasts(true);
        }
    } else if (canvasGroup_->interactable() || canvasGroup_->blocksRaycasts()) {
        canvasGroup_->SetInteractable(false);
        canvasGroup_->SetBlocksRaycasts(false);
    }
    // Deactivates the object once the closing animation is nearly done, for example after 0.38 s
    // of a 0.4 s clip. Testing the bool keeps a screen that was reopened in the middle of closing
    // from being switched off, and the transition test waits until the animator has settled.
    if (!IsOpen() && state.IsName("Close") && state.normalizedTime > 0.95f && !animator_->IsInTransition(0)) {
        gameObject()->SetActive(false);
    }
}

// False without a controller, so a screen that has no animation never counts as open here, even
// when it is visible.
bool UIScreenBase::IsOpen() const {
    return animator_ != nullptr && animator_->HasController() && animator_->GetBool(kIsOpen);
}

// Switches the object directly, without playing an animation; IsAnimationOpen is the animated way.
void UIScreenBase::Enable(bool isActive) {
    gameObject()->SetActive(isActive);
}

// Does nothing before Awake has set the canvas group. It leaves blocksRaycasts as it is, whereas
// Update changes both flags.
void UIScreenBase::SetInteractable(bool canInteract) {
    if (canvasGroup_ != nullptr) {
        canvasGroup_->SetInteractable(canInteract);
    }
}

int UIScreenBase::GetSiblingIndex() const {
    return transform()->GetSiblingIndex();
}

void UIScreenBase::SetSiblingIndex(int index) {
    transform()->SetSiblingIndex(index);
}

std::function<void()> UIScreenBase::GetEscapeAction() const {
    // An empty function, not one that does nothing, tells the caller that the screen has no
    // reaction of its own.
    if (onEscape.empty()) {
        return {};
    }
    // The returned action works on its own copy, so it stays valid when onEscape changes, even
    // from inside a handler, or when the screen is destroyed.
    std::vector<std::function<void()>> handlers = onEscape;
    return [handlers] {
        for (const auto& h : handlers) {
            // Calling an empty std::function throws, so unset entries are skipped.
            if (h) {
                h();
            }
        }
    };
}

// Looks the component up instead of using canvasGroup_, so a group that is already on the object
// is found even before Awake.
engine::ui::CanvasGroup* UIScreenBase::GetCanvasGroup() const {
    return gameObject()->GetComponent<engine::ui::CanvasGroup>();
}

void UIScreenBase::OnClick(engine::ui::Button* button) {
    const std::string& name = button->gameObject()->name();
    engine::Debug::LogDebug("<color=green> Clicked : [" + name + "]</color>");
    // Input goes off before any event is sent, so the handlers run with the screen already
    // blocked; Update turns it on again.
    SetInteractable(false);
    onClickCoolDownCounter = 2;
    // A button named "Back" sends two events: the request to go back, then the ordinary UIEvent
    // that every button sends. Renaming such a button in a layout takes away its going back.
    if (name == "Back") {
        engine::Debug::LogDebug("Back pressed");
        Utils::EventSync(GameEvents::UIScreenEvent(0, GameEvents::UIScreenEventType::Back));
    }
    Utils::EventSync(GameEvents::UIEvent(screenID, name, true));
}

void UIScreenBase::OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
    const std::string& name = toggle->gameObject()->name();
    // Only switching on is logged; the event goes out for both values.
    if (isOn) {
        engine::Debug::LogDebug("<color=green> OnValueChange : [" + name + ", " + (isOn ? "True" : "False") +
                                "] </color>");
    }
    Utils::EventSync(GameEvents::UIEvent(screenID, name, isOn));
}

// Without a controller the answer is true for any name, so code that waits for a state to be
// reached is not held up by a screen without animation.
bool UIScreenBase::IsAnimatorRunning(std::string_view name) const {
    if (animator_ == nullptr || !animator_->HasController()) {
        return true;
    }
    return animator_->GetCurrentAnimatorStateInfo(0).IsName(name);
}

void UIScreenBase::IsAnimationOpen(bool isOpen) {
    if (animator_ != nullptr && animator_->HasController()) {
        animator_->SetBool(kIsOpen, isOpen);
    }
}

// Collects the children afresh on each call, inactive ones included. An override that does not
// call this version leaves out the children's receivers.
void UIScreenBase::RegisterDataPairs() {
    _allChildScreens = gameObject()->GetComponentsInChildren<UIScreenChild>(true);
    for (UIScreenChild* child : _allChildScreens) {
        child->registerDataPairs(*this);
    }
}

// The reference is to the screen's own list, which the next call clears and refills, so a caller
// should not keep iterators or pointers into it.
const std::vector<UIDataPairDelegate>& UIScreenBase::GetDataPairs() {
    // Asked again for each new receiver table: the receivers are registered afresh, not doubled.
    delegatePairs.clear();
    RegisterDataPairs();
    return delegatePairs;
}

// A pair added outside RegisterDataPairs lasts only until the next GetDataPairs, which clears the
// list first.
void UIScreenBase::AddDataPair(int key, UIDataPairDelegate::Action action) {
    delegatePairs.emplace_back(key, std::move(action));
}

engine::ui::Button* UIScreenBase::GetButton(std::string_view name, bool checkDisabled) const {
    // Passing true for checkDisabled includes buttons on inactive objects. The first match wins
    // when several share a name, and null means there was none.
    for (engine::ui::Button* b : gameObject()->GetComponentsInChildren<engine::ui::Button>(checkDisabled)) {
        if (b->gameObject()->name() == name) {
            return b;
        }
    }
    return nullptr;
}

// Removes every listener on the button, those added by other code too, and then hooks the screen's
// own. Other listeners have to be added after this call.
void UIScreenBase::ReassignListenersToButtons(engine::ui::Button* button) {
    if (button != nullptr) {
        button->onClick.RemoveAllListeners();
        HookButton(button);
    }
}

void UIScreenBase::ReassignListenersToButtons(const std::vector<engine::ui::Button*>& buttons) {
    for (engine::ui::Button* b : buttons) {
        ReassignListenersToButtons(b);
    }
}

// As with buttons, listeners from elsewhere are lost and must be added again afterwards.
void UIScreenBase::ReassignListenersToToggles(engine::ui::Toggle* toggle) {
    if (toggle != nullptr) {
        toggle->onValueChanged.RemoveAllListeners();
        HookToggle(toggle);
    }
}

void UIScreenBase::ReassignListenersToToggles(const std::vector<engine::ui::Toggle*>& toggles) {
    for (engine::ui::Toggle* t : toggles) {
        ReassignListenersToToggles(t);
    }
}

// Rewarded videos.

UIScreenBase::GainRewardByVideoOrGoToScreen UIScreenBase::Get_GainRewardByVideoOrGoToScreen(int gotoScreen,
                                                                                            int subScreenID) {
    GainRewardByVideoOrGoToScreen r;
    // The action is a static function, so it holds no pointer to this screen.
    r.action = &UIScreenBase::onVideoAdAddEnergy;
    r.videoPopUp_Title = "Not Enough Energy";
    r.videoPopUp_Message =
        "Watch Video for " + std::to_string(Globals::Instance()->energyAddedByVideoAd) + " Energy";
    // A gotoScreen of 0 means no shop to offer: when no video is available, the request then ends
    // without a pop-up.
    r.gotoScreenPopUp_ScreenID = gotoScreen;
    r.gotoScreenPopUp_SubScreenID = subScreenID;
    r.gotoScreenPopUp_Title = "Not Enough Energy";
    r.gotoScreenPopUp_Message = "Would you like to buy Energy ?";
    return r;
}

UIScreenBase::DisplayRewardVideoAndInvokeCallback UIScreenBase::Get_DisplayRewardVideoAndInvokeCallback() {
    DisplayRewardVideoAndInvokeCallback r;
    // Blanks the struct's default texts, so a caller who wants wording in the no-video pop-up
    // fills it in. The action is left empty too.
    r.noVideoPopUpTitle.clear();
    r.noVideoPopUpMessage.clear();
    return r;
}

void UIScreenBase::ShowRewardVideoWithAlertPopUp(GainRewardByVideoOrGoToScreen request) {
    // Stored before asking, since the answer may come back during the EventSync call itself.
    gainRewardByVideoOrGoToScreen = std::move(request);
    hasEnergyRequest_ = true;
    engine::Ref<UIScreenBase> self(this);
    Utils::EventSync(GameEvents::IsRewardVideoAdAvailableEvent([self](bool available) {
        if (UIScreenBase* s = self.Get()) {
            s->onIsRewardVideoAvialable(available);
        }
    }));
}

void UIScreenBase::ShowRewardVideoWithAlertPopUp(DisplayRewardVideoAndInvokeCallback request) {
    displayRewardVideoAndInvokeCallback = std::move(request);
    hasPlainRequest_ = true;
    // Without a network the availability question is not asked at all; the user gets a pop-up
    // instead.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        Utils::EventSync(GameEvents::UIPopUP::UIPopUPEvent("", "No internet connectivity", PopUpAction{}));
        return;
    }
    engine::Ref<UIScreenBase> self(this);
    Utils::EventSync(GameEvents::IsRewardVideoAdAvailableEvent([self](bool available) {
        if (UIScreenBase* s = self.Get()) {
            s->onIsRewardVideoAvialable(available);
        }
    }));
}

// A video that failed or was cut short grants nothing.
void UIScreenBase::onVideoAdAddEnergy(bool isSuccessfull) {
    if (isSuccessfull) {
        Utils::EventAsync(GameEvents::UpdateEnergyEvent(Globals::Instance()->energyAddedByVideoAd));
    }
}

// Both kinds of request end up here, and the flags tell which one is waiting. An energy request
// takes precedence over a plain one if both are set.
void UIScreenBase::onIsRewardVideoAvialable(bool isADAvailable) {
    engine::Debug::LogDebug(std::string("IsRewardVideoAvialable") + (isADAvailable ? "True" : "False"));
    const std::function<void()> showVideo = ShowVideoAction();
    if (isADAvailable && hasEnergyRequest_) {
        // The energy flow asks first: yes plays the video, and the empty no action just closes the
        // prompt.
        Utils::EventSync(GameEvents::UIPopUP::UIPopUPEvent(gainRewardByVideoOrGoToScreen.videoPopUp_Title,
                                                           gainRewardByVideoOrGoToScreen.videoPopUp_Message,
                                                           showVideo, PopUpAction{}));
    } else if (isADAvailable && hasPlainRequest_) {
        // A plain request plays at once, without a prompt.
        showVideo();
    } else if (!isADAvailable && hasPlainRequest_ && !hasEnergyRequest_) {
        Utils::EventAsync(GameEvents::UIPopUP::UIPopUPEvent(
            displayRewardVideoAndInvokeCallback.noVideoPopUpTitle,
            displayRewardVideoAndInvokeCallback.noVideoPopUpMessage, PopUpAction{}));
        // The plain request ends here without its action being called, so the caller is not told
        // that there was no video. Assigning {} also brings back the default "ALERT" texts.
        displayRewardVideoAndInvokeCallback = {};
        hasPlainRequest_ = false;
    } else if (!isADAvailable && hasEnergyRequest_) {
        // Copied into locals so that the yes action holds two plain numbers and works even if this
        // screen is gone by then.
        const int screen = gainRewardByVideoOrGoToScreen.gotoScreenPopUp_ScreenID;
        const int sub = gainRewardByVideoOrGoToScreen.gotoScreenPopUp_SubScreenID;
        if (screen == 0) {
            return;
        }
        Utils::EventSync(GameEvents::UIPopUP::UIPopUPEvent(
            gainRewardByVideoOrGoToScreen.gotoScreenPopUp_Title,
            gainRewardByVideoOrGoToScreen.gotoScreenPopUp_Message, PopUpAction([screen, sub] {
                // The deep link is posted ahead of the switch, for the target's OnEnable to find.
                // With screen 4 and sub-panel 2, the screen whose id is 4 ends up calling
                // checkGoToSubPanelDirectly(2).
                Utils::EventAsync(GameEvents::GameSettingsEvent(
                    SettingsPairs{{GameSettingType::GoToMenuUIScreenDirectly, screen},
                                  {GameSettingType::GoToMenuUIScreenDirectlySubPanel, sub}}));
                Utils::EventAsync(GameEvents::UIScreenEvent(screen, GameEvents::UIScreenEventType::Switch));
            }),
            PopUpAction{}));
    }
}

// Only weak references are captured, because the prompt and the video can both outlast the screen.
// If it is gone when the video ends, the result is dropped.
std::function<void()> UIScreenBase::ShowVideoAction() {
    return [self = engine::Ref<UIScreenBase>(this)] {
        Utils::EventSync(GameEvents::ShowRewardVideoAdsEvent([self](bool done) {
            if (UIScreenBase* s = self.Get()) {
                s->onRewardedVideoAdCompleted(done);
            }
        }));
    };
}

void UIScreenBase::onRewardedVideoAdCompleted(bool isSuccessfull) {
    // The action is copied out and all request state cleared before it is called, so an action
    // that starts another video request does not have its new request wiped on return.
    std::function<void(bool)> action;
    if (hasEnergyRequest_) {
        action = gainRewardByVideoOrGoToScreen.action;
    } else if (hasPlainRequest_) {
        action = displayRewardVideoAndInvokeCallback.action;
    }
    gainRewardByVideoOrGoToScreen = {};
    displayRewardVideoAndInvokeCallback = {};
    hasEnergyRequest_ = false;
    hasPlainRequest_ = false;
    if (action) {
        action(isSuccessfull);
    }
}

// Layout components.

void UIScreenBase::ReadLayoutFields(UIScreenBase* screen, const engine::json::Value& spec,
                                    engine::ui::LayoutContext& context, int idCount,
                                    const std::function<std::optional<int>(std::string_view)>& idByName) {
    // Takes the id as a name or a number. A bad id is reported and screenID keeps its value while
    // the other fields are still read; a missing id is accepted silently.
    const engine::json::Value& id = spec["screenID"];
    if (const std::string* name = id.TryString()) {
        if (std::optional<int> value = idByName(*name)) {
            screen->screenID = *value;
        } else {
            context.Error("UIScreen: unknown screen id \"" + *name + "\"");
        }
    } else if (auto number = id.TryInt()) {
        // Valid numbers run from 0 to idCount - 1; with an idCount of 8, 7 is accepted and 8 is an
        // error.
        if (*number >= 0 && *number < idCount) {
            screen->screenID = static_cast<int>(*number);
        } else {
            context.Error("UIScreen: screen id " + std::to_string(*number) + " is out of range");
        }
    } else if (!id.IsNull()) {
        context.Error("UIScreen: the screen id is neither a name nor a number");
    }
    // The current value is the fallback, so a field left out of the layout keeps the default from
    // the class.
    screen->requireAnimations = spec["requireAnimations"].AsBool(screen->requireAnimations);
    screen->isUnscaleTimeAnimation = spec["isUnscaleTimeAnimation"].AsBool(screen->isUnscaleTimeAnimation);
    screen->canGoBack = spec["canGoBack"].AsBool(screen->canGoBack);
    screen->addToPrevStack = spec["addToPrevStack"].AsBool(screen->addToPrevStack);
}

namespace {

template <class T>
void RegisterScreenKind(const std::string& type) {
    // Makes a repeated registration do nothing, so RegisterUIScreenLayoutComponents can be called
    // more than once.
    if (engine::ui::LayoutAsset::HasComponent(type)) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        type,
        [](engine::GameObject* go, const engine::json::Value& spec,
           engine::ui::LayoutContext& context) -> engine::Component* {
            auto* screen = go->AddComponent<UIScreen<T>>();
            // The enum's highest value plus one gives the count: a max of 7 lets ids 0 to 7
            // through. Gaps inside the enum are not detected for numeric ids.
            UIScreenBase::ReadLayoutFields(screen, spec, context, GameConsts::EnumRange<T>::max + 1,
                                           [](std::string_view name) -> std::optional<int> {
                                               if (auto v = GameConsts::EnumFromName<T>(name)) {
                                                   return static_cast<int>(*v);
                                               }
                                               return std::nullopt;
                                           });
            return screen;
        });
}

}  // namespace

// Has to run before a layout that uses either type name is built. A new kind of screen needs its
// own enum and one more line here.
void RegisterUIScreenLayoutComponents() {
    RegisterScreenKind<GameConsts::MenuScreenID>("MenuScreen");
    RegisterScreenKind<GameConsts::GameScreenID>("GameScreen");
}
