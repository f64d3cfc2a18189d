#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"
#include "ui/ui_events.h"
#include "ui/ui_screen.h"

namespace KVX20 {

// Which overs values are locked, and their purchase: 200 coins from the ledger or a rewarded
// video. An unlock lasts as long as the screen that made it (the menu scene).
class OversOffer {
public:
    static constexpr int kPrice = 200;
    void SetLocked(int overs, bool locked) { locked_[overs] = locked; }
    // Locked and not bought in this menu.
    bool IsLocked(int overs) const;
    void Unlock(int overs) { bought_.insert(overs); }
    // Takes the price from the ledger; false, with nothing taken, when the balance is short.
    static bool SpendCoins();

private:
    std::map<int, bool> locked_;
    std::set<int> bought_;
};

// A screen that offers overs values as toggles: an open value is chosen at once; a locked one
// opens the offer box ("UnlockOverBoxUI", its text "UPInfoText") and is chosen only once bought
// with "BtnSpendCoin" or "BtnVidAds"; "UnlockClose" turns the toggle before it back on. With too
// few coins "InsufficientMoneyPoppu" shows ("IMPClose" hides it); a purchase shows
// "UnlockOverNotificationPoppu" ("UnlockOKPopup" hides it) and hides the toggle's "LockImage"
// and "VidAdImage".
class OversChoosingScreen : public UIScreen<GameConsts::MenuScreenID> {
public:
    OversOffer offer;
    // The overs value in force: the last open or bought one.
    int chosenOvers = 3;
    // The locked value on offer (0 when none).
    int offeredOvers = 0;

    void Awake() override;

protected:
    // A toggle of `overs` turned on.
    void ChooseOvers(engine::ui::Toggle* toggle, int overs);
    // An overs toggle turned off.
    void OversToggleOff(engine::ui::Toggle* toggle) { OldRefToogle = toggle; }
    // Handles the offer's own buttons; false for any other name.
    bool HandleOfferButton(const std::string& name);
    // What a chosen value does beyond `chosenOvers`: the setting, here at once.
    virtual void OnOversChosen(int overs);

    engine::Ref<engine::ui::Toggle> NowRefToogle;
    engine::Ref<engine::ui::Toggle> OldRefToogle;
    engine::Ref<engine::GameObject> UnlockOverBoxUI;
    engine::Ref<engine::GameObject> UnlockOverNotificationPoppu;
    engine::Ref<engine::GameObject> InsufficientMoneyPoppu;

private:
    void UnlockOffered();
};

// The overs-selection screen: the offered values built as toggles "3Overs", "10Overs", ... from
// the template "OversTemplate" under "OversContent", the difficulty ("Easy", "Medium", "Hard")
// and bat ("DefaultBat", "Bat1", "Bat2") toggles switched on as stored; the three settings written
// when the screen is left.
class OverSelectionUI : public OversChoosingScreen {
public:
    GameConsts::Difficulty gameDifficulty = GameConsts::Difficulty::Easy;
    int currentSelectedBat = 0;
    GameConsts::GameMode gameMode = GameConsts::GameMode::None;
    std::vector<GameEvents::UI::UIOversInfo> oversDetailsToDisplay;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The overs toggles built for this showing.
    std::vector<engine::ui::Toggle*> OversToggles() const;
    // The values offered when no controller answers the request.
    static std::vector<GameEvents::UI::UIOversInfo> BuiltInOvers();

    void OnClick(engine::ui::Button* button) override;

protected:
    void OnValueChange(engine::ui::Toggle* toggle, bool isOn) override;

private:
    void BuildToggles();
    void SaveOverSelectionData() const;
    void SwitchOn(const std::string& name);
    bool switchOnPending_ = false;
    GameConsts::Difficulty pendingDifficulty_ = GameConsts::Difficulty::Easy;
    int pendingBat_ = 0;

    engine::Ref<engine::GameObject> content_;
    engine::Ref<engine::GameObject> template_;
    std::map<const engine::ui::Toggle*, int> oversOf_;
};

}  // namespace KVX20
