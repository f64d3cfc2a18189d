/*
 * Offers overs values as toggles, sells a locked one for coins or a watched video, and keeps the
 * overs, difficulty and bat choices as settings. Enabling the screen reads the stored settings,
 * fetches the offered list, settles on an open value and builds the toggles; Update then switches
 * on the difficulty and bat toggles. A toggle turned on goes through OnValueChange to ChooseOvers,
 * which applies an open value or puts a locked one on offer until UnlockOffered completes the
 * sale. Leaving the screen writes the settings and discards the built toggles.
 */
#include "screens/menu/overs_selection_ui.h"

#include <optional>
#include <utility>

#include "data/records/profile_events.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"

namespace KVX20 {

using GameConsts::GameSettingType;
using SettingsPairs = GameEvents::GameSettingsEvent::Pairs;

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) {
        g->SetActive(on);
    }
}

void ShowChild(engine::ui::Toggle* toggle, const char* name, bool on) {
    if (toggle == nullptr) {
        return;
    }
    if (engine::GameObject* child = engine::ui::FindChild(toggle->gameObject(), name, true)) {
        child->SetActive(on);
    }
}

}  // namespace

// A value never passed to SetLocked counts as open, and a purchase outweighs the lock: after
// SetLocked(20, true) and Unlock(20), IsLocked(20) is false.
bool OversOffer::IsLocked(int overs) const {
    const auto it = locked_.find(overs);
    return it != locked_.end() && it->second && bought_.count(overs) == 0;
}

bool OversOffer::SpendCoins() {
    const std::optional<float> balance =
        EventManager::Instance().Ask(GameEvents::FetchCurrentIngameCurrency{});
    // No answer about the balance counts as too little money. The cast drops the fraction, so
    // 199.9 becomes 199 and is refused, while 200 is enough.
    if (!balance || static_cast<int>(*balance) < kPrice) {
        return false;
    }
    // Stays false unless the ledger's callback reports success. The callback holds a reference to
    // this local, so it must run before EventAsync returns and must not be kept for later.
    bool spent = false;
    Utils::EventAsync(
        GameEvents::CutIngameCurrency(static_cast<float>(kPrice), [&spent](bool s) { spent = s; }));
    return spent;
}

void OversChoosingScreen::Awake() {
    UIScreen::Awake();
    UnlockOverBoxUI = engine::ui::FindChild(gameObject(), "UnlockOverBoxUI", true);
    UnlockOverNotificationPoppu = engine::ui::FindChild(gameObject(), "UnlockOverNotificationPoppu", true);
    InsufficientMoneyPoppu = engine::ui::FindChild(gameObject(), "InsufficientMoneyPoppu", true);
}

// Turning on a locked toggle only opens the offer: chosenOvers keeps its last value, so leaving
// the screen with the box open still saves that one. With 10 in force and 20 locked, this sets
// offeredOvers to 20 and leaves chosenOvers at 10.
void OversChoosingScreen::ChooseOvers(engine::ui::Toggle* toggle, int overs) {
    // Remembered for open values too; UnlockOffered uses it to find the marks to hide, and the
    // close button to find the toggle to turn off.
    NowRefToogle = toggle;
    if (offer.IsLocked(overs)) {
        offeredOvers = overs;
        if (engine::GameObject* box = UnlockOverBoxUI.Get()) {
            if (engine::GameObject* info = engine::ui::FindChild(box, "UPInfoText", true)) {
                if (auto* text = info->GetComponent<engine::ui::Text>()) {
                    text->SetText("Unlock " + std::to_string(overs) + " overs for a match");
                }
            }
            box->SetActive(true);
        }
        return;
    }
    // Choosing an open value withdraws an offer still on screen, so a later press of a buy button
    // has nothing to sell.
    offeredOvers = 0;
    Show(UnlockOverBoxUI, false);
    chosenOvers = overs;
    OnOversChosen(overs);
}

void OversChoosingScreen::OnOversChosen(int overs) {
    Utils::EventAsync(GameEvents::GameSettingsEvent(SettingsPairs{{GameSettingType::Overs, overs}}));
}

// The common end of both ways to pay; the caller must have made sure that offeredOvers is not 0.
void OversChoosingScreen::UnlockOffered() {
    const int overs = offeredOvers;
    // Cleared once the value is copied, so that a second buy press or a late video callback finds
    // no offer and cannot complete the same sale again.
    offeredOvers = 0;
    offer.Unlock(overs);
    chosenOvers = overs;
    OnOversChosen(overs);
    Show(UnlockOverBoxUI, false);
    Show(UnlockOverNotificationPoppu, true);
    ShowChild(NowRefToogle.Get(), "VidAdImage", false);
    ShowChild(NowRefToogle.Get(), "LockImage", false);
    engine::Debug::Log("Overs : " + std::to_string(overs) + " overs unlocked for a match");
}

// A true result means the click is used up, even when nothing was done, and
// OverSelectionUI::OnClick then does not pass it to the base screen.
bool OversChoosingScreen::HandleOfferButton(const std::string& name) {
    if (name == "BtnSpendCoin") {
        // With nothing on offer the press is swallowed before any coins move. A quick second press
        // after a purchase lands here, because UnlockOffered has set offeredOvers to 0, and so
        // does not cost another 200.
        if (offeredOvers == 0) {
            return true;
        }
        if (OversOffer::SpendCoins()) {
            UnlockOffered();
        } else {
            Show(InsufficientMoneyPoppu, true);
        }
    } else if (name == "BtnVidAds") {
        if (offeredOvers == 0) {
            return true;
        }
        // The value is copied into the callback because the offer can change while the video
        // plays.
        const int overs = offeredOvers;
        DisplayRewardVideoAndInvokeCallback request;
        engine::Ref<OversChoosingScreen> self(this);
        // The unlock needs a living screen, a video watched to the reward, and the same offer
        // still open. If 20 was on offer and the box has since been closed (0) or moved on to 30,
        // the comparison fails and nothing is unlocked.
        request.action = [self, overs](bool watched) {
            OversChoosingScreen* s = self.Get();
            if (s != nullptr && watched && s->offeredOvers == overs) {
                s->UnlockOffered();
            }
        };
        ShowRewardVideoWithAlertPopUp(std::move(request));
    } else if (name == "UnlockClose") {
        offeredOvers = 0;
        Show(UnlockOverBoxUI, false);
        // Taken before the old toggle is turned on: that notifies OnValueChange, and ChooseOvers
        // then overwrites NowRefToogle with the old toggle.
        engine::ui::Toggle* offered = NowRefToogle.Get();
        if (engine::ui::Toggle* old = OldRefToogle.Get(); old != nullptr && old != offered) {
            old->SetIsOn(true);
        }
        // The toggle group may already have turned the refused toggle off when the old one came
        // on; this covers the case where it has not.
        if (offered != nullptr && offered->isOn()) {
            offered->SetIsOn(false);
        }
    } else if (name == "UnlockOKPopup") {
        Show(UnlockOverNotificationPoppu, false);
    } else if (name == "IMPClose") {
        Show(InsufficientMoneyPoppu, false);
    } else {
        return false;
    }
    return true;
}

// The overs screen.

std::vector<GameEvents::UI::UIOversInfo> OverSelectionUI::BuiltInOvers() {
    return {{3, true}, {10, true}, {20, false}, {30, false}, {50, false}};
}

void OverSelectionUI::Awake() {
    OversChoosingScreen::Awake();
    content_ = engine::ui::FindChild(gameObject(), "OversContent", true);
    template_ = engine::ui::FindChild(gameObject(), "OversTemplate", true);
    if (engine::GameObject* t = template_.Get()) {
        t->SetActive(false);
    }
}

// Rebuilds the screen's state each time it is shown. The locals hold the defaults that remain if
// nobody answers the settings request: the current chosenOvers, and 0 for the rest.
void OverSelectionUI::OnEnable() {
    UIScreen::OnEnable();
    int overs = chosenOvers;
    int difficulty = 0;
    int bat = 0;
    int mode = 0;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&](SettingsPairs& pairs) {
            // The pairs are read by position, so these indexes must follow the order of the keys
            // requested below.
            mode = pairs[0].val;
            overs = pairs[1].val;
            difficulty = pairs[2].val;
            bat = pairs[3].val;
        },
        {GameSettingType::GameMode, GameSettingType::Overs, GameSettingType::GameDifficulty,
         GameSettingType::EquippedBat}));
    gameMode = static_cast<GameConsts::GameMode>(mode);
    chosenOvers = overs;
    gameDifficulty = GameConsts::IsDefined<GameConsts::Difficulty>(difficulty)
                         ? static_cast<GameConsts::Difficulty>(difficulty)
                         : GameConsts::Difficulty::Easy;
    // Only 0, 1 and 2 have a toggle here; another stored bat, such as 5, falls back to the default
    // bat.
    currentSelectedBat = bat >= 0 && bat <= 2 ? bat : 0;
    // One list: the controller's answer, or the built-in values when nobody answers.
    bool answered = false;
    Utils::EventAsync(GameEvents::UI::FetchOvers(GameConsts::GameMode::Exibition,
                                                 [this, &answered](GameEvents::UI::FetchOvers& e) {
                                                     answered = true;
                                                     oversDetailsToDisplay = e.overs;
                                                 }));
    if (!answered) {
        oversDetailsToDisplay = BuiltInOvers();
    }
    // A stored value that is not open here (quick play's 2, a value bought for one match) is not
    // played again unasked: the first open value is.
    bool open = false;
    // The lock state is registered before it is asked for. A value bought earlier on this same
    // screen passes as open, although its isPurchased is still false.
    for (const auto& info : oversDetailsToDisplay) {
        offer.SetLocked(info.numberOfOvers, !info.isPurchased);
        open = open || (info.numberOfOvers == chosenOvers && !offer.IsLocked(chosenOvers));
    }
    // With the built-in list and a stored 2, no entry matched above, so this picks 3, the first
    // purchased one. If no entry is purchased, chosenOvers stays as it was.
    for (std::size_t i = 0; !open && i < oversDetailsToDisplay.size(); ++i) {
        if (oversDetailsToDisplay[i].isPurchased) {
            chosenOvers = oversDetailsToDisplay[i].numberOfOvers;
            open = true;
        }
    }
    BuildToggles();
    pendingDifficulty_ = gameDifficulty;
    pendingBat_ = currentSelectedBat;
    switchOnPending_ = true;
}

void OverSelectionUI::Update() {
    UIScreen::Update();
    // Once the toggles have joined their groups (they do as they are enabled, after the screen).
    if (switchOnPending_) {
        switchOnPending_ = false;
        // A group may have turned its first toggle on meanwhile: the stored choice wins.
        SwitchOn(std::string(GameConsts::EnumName(pendingDifficulty_)));
        SwitchOn(pendingBat_ == 0 ? "DefaultBat" : "Bat" + std::to_string(pendingBat_));
        // Set again after the switching, since a toggle that is missing or already on may not have
        // sent the change that would set these fields.
        gameDifficulty = pendingDifficulty_;
        currentSelectedBat = pendingBat_;
    }
}

void OverSelectionUI::SwitchOn(const std::string& name) {
    if (engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true)) {
        if (auto* toggle = go->GetComponent<engine::ui::Toggle>()) {
            toggle->SetIsOn(true);
        }
    }
}

void OverSelectionUI::BuildToggles() {
    engine::GameObject* content = content_.Get();
    engine::GameObject* prefab = template_.Get();
    // The keys are raw pointers to the previous toggles, so the map is emptied even when nothing
    // can be built.
    oversOf_.clear();
    if (content == nullptr || prefab == nullptr) {
        return;
    }
    engine::ui::DestroyChildren(content);
    auto* group = content->GetComponent<engine::ui::ToggleGroup>();
    for (const GameEvents::UI::UIOversInfo& info : oversDetailsToDisplay) {
        offer.SetLocked(info.numberOfOvers, !info.isPurchased);
        // Asks the offer rather than info.isPurchased, so a value bought in this menu is rebuilt
        // without its lock and video marks.
        const bool locked = offer.IsLocked(info.numberOfOvers);
        engine::GameObject* go = engine::Object::Instantiate(prefab, content->transform(), false);
        go->SetName(std::to_string(info.numberOfOvers) + "Overs");
        go->SetActive(true);
        if (engine::GameObject* label = engine::ui::FindChild(go, "OversText", true)) {
            if (auto* text = label->GetComponent<engine::ui::Text>()) {
                text->SetText(std::to_string(info.numberOfOvers));
            }
        }
        for (const char* mark : {"LockImage", "VidAdImage"}) {
            if (engine::GameObject* m = engine::ui::FindChild(go, mark, true)) {
                m->SetActive(locked);
            }
        }
        auto* toggle = go->GetComponent<engine::ui::Toggle>();
        if (toggle == nullptr) {
            continue;
        }
        ReassignListenersToToggles(toggle);
        toggle->SetGroup(group);
        oversOf_[toggle] = info.numberOfOvers;
        // Set silently: a notification would run ChooseOvers and send the overs setting while the
        // list is still being built.
        toggle->SetIsOnWithoutNotify(info.numberOfOvers == chosenOvers);
        if (info.numberOfOvers == chosenOvers) {
            // Gives the close button a toggle to return to, even before any overs toggle has been
            // turned off.
            OldRefToogle = toggle;
        }
    }
}

// Collected from the children of the content object, not from oversOf_; empty when that object is
// not there.
std::vector<engine::ui::Toggle*> OverSelectionUI::OversToggles() const {
    std::vector<engine::ui::Toggle*> out;
    if (engine::GameObject* content = content_.Get()) {
        for (engine::ui::Toggle* t : content->GetComponentsInChildren<engine::ui::Toggle>(true)) {
            out.push_back(t);
        }
    }
    return out;
}

// Overs toggles are recognised by pointer through oversOf_, the others by object name. Turning off
// matters only for an overs toggle, which becomes the one to go back to if an offer is closed.
void OverSelectionUI::OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
    UIScreen::OnValueChange(toggle, isOn);
    const auto overs = oversOf_.find(toggle);
    if (!isOn) {
        if (overs != oversOf_.end()) {
            OversToggleOff(toggle);
        }
        return;
    }
    const std::string& name = toggle->gameObject()->name();
    if (overs != oversOf_.end()) {
        ChooseOvers(toggle, overs->second);
    } else if (name == "Bat1") {
        currentSelectedBat = 1;
    } else if (name == "Bat2") {
        // The exact names come first because the looser test below also matches "Bat1" and "Bat2";
        // what is left for it, such as "DefaultBat", means bat 0.
        currentSelectedBat = 2;
    } else if (name.find("Bat") != std::string::npos) {
        currentSelectedBat = 0;
    } else if (auto difficulty = GameConsts::EnumFromName<GameConsts::Difficulty>(name)) {
        gameDifficulty = *difficulty;
    }
}

void OverSelectionUI::OnClick(engine::ui::Button* button) {
    if (HandleOfferButton(button->gameObject()->name())) {
        return;
    }
    if (button->gameObject()->name() == "Next") {
        // The choice is kept before the controller moves on.
        SaveOverSelectionData();
    }
    UIScreen::OnClick(button);
}

void OverSelectionUI::SaveOverSelectionData() const {
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        SettingsPairs{{GameSettingType::Overs, chosenOvers},
                      {GameSettingType::GameDifficulty, static_cast<int>(gameDifficulty)},
                      {GameSettingType::EquippedBat, currentSelectedBat}}));
    engine::Debug::Log("OverSelection : " + std::to_string(chosenOvers) + " overs, " +
                       std::string(GameConsts::EnumName(gameDifficulty)) + ", bat " +
                       std::to_string(currentSelectedBat));
}

void OverSelectionUI::OnDisable() {
    UIScreen::OnDisable();
    // Saves on every way out, not only through "Next". An offer left unpaid is not saved, since it
    // never reached chosenOvers.
    SaveOverSelectionData();
    if (engine::GameObject* content = content_.Get()) {
        engine::ui::DestroyChildren(content);
    }
    // The toggles are being destroyed, so their pointers must not stay behind as keys.
    oversOf_.clear();
}

}  // namespace KVX20
