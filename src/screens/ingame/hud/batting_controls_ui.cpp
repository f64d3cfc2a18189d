/*
 * Connects the batting panel's widgets to the match's events. OnCreated finds the buttons by
 * object name, hides them and leaves the whole panel inactive; the Enable methods then show what
 * is asked for. OnClick and OnValueChange carry the player's input the other way, as run, dive and
 * shot-type events. The run, cancel and dive buttons depend on each other, so their visibility
 * goes through EnableRunButton and EnableCancelRunButton.
 */
#include "screens/ingame/hud/batting_controls_ui.h"

#include "cricketers/cricketer_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_settings_event.h"

namespace Presentation {

namespace {

// Takes null, so a layout may leave out any of the buttons without a test at each call.
void Show(engine::GameObject* go, bool on) {
    if (go != nullptr) {
        go->SetActive(on);
    }
}

}  // namespace

void BattingControlsUI::OnCreated() {
    engine::GameObject* root = gameObject();
    tapControls = engine::ui::FindChild(root, "DirectionControls", true);
    // The panel goes by either of two names; the second is tried when the first isn't found.
    if (tapControls == nullptr) {
        tapControls = engine::ui::FindChild(root, "TapDirectionPanel", true);
    }
    runBtn = engine::ui::FindChild(root, "RUN", true);
    cancelBtn = engine::ui::FindChild(root, "CancelBtn", true);
    loftBtn = engine::ui::FindChild(root, "Loft", true);
    diveBtn = engine::ui::FindChild(root, "Dive", true);
    if (loftBtn != nullptr) {
        // The toggle, its picture and its words are sought under the loft button alone. Without
        // that button they stay null, and the methods that use them test for it.
        toggle = loftBtn->GetComponentInChildren<engine::ui::Toggle>(true);
        if (engine::GameObject* picture = engine::ui::FindChild(loftBtn, "LoftImage", true)) {
            loftToggle = picture->GetComponent<engine::ui::Image>();
        }
        if (engine::GameObject* words = engine::ui::FindChild(loftBtn, "loft_Text", true)) {
            loftGroundText = words->GetComponent<engine::ui::Text>();
        }
    }
    Show(diveBtn, false);
    EnableRunButton(false);
    EnableCancelRunButton(false);
    EnableLoftButton(false);
    FollowScheme();
    // Chosen on the batting-scheme screen after this panel is made, and heard while it is hidden.
    schemeSub = EventManager::Instance().Subscribe<GameEvents::InGameEvents::ClassicControlsEvent>(
        [this](GameEvents::InGameEvents::ClassicControlsEvent& e) {
            EnableDirectionControls(e.ClassicControls);
        });
    // Hidden until the HUD shows it for an innings the person bats.
    root->SetActive(false);
}

// The saved scheme is read again at each show, so the panel doesn't depend on having heard the
// event.
void BattingControlsUI::OnEnable() {
    FollowScheme();
}

void BattingControlsUI::FollowScheme() {
    // The scheme chosen before the match: 1 the direction buttons, else the swipes (the default).
    EnableDirectionControls(SaveManager::GetInt("ClassicControls", 0) == 1);
}

void BattingControlsUI::EnableRunButton(bool on) {
    Show(runBtn, on);
    // Showing run takes cancel and dive away, but hiding it leaves them as they are, so a caller
    // that wants all three gone has to ask for both.
    if (on) {
        EnableCancelRunButton(false);
    }
}

void BattingControlsUI::EnableCancelRunButton(bool on) {
    Show(cancelBtn, on);
    // Dive has no switch of its own: it is offered exactly when a run can be cancelled.
    Show(diveBtn, on);
}

void BattingControlsUI::EnableLoftButton(bool on) {
    Show(loftBtn, on);
}

void BattingControlsUI::EnableDirectionControls(bool on) {
    Show(tapControls, on);
}

// isOn decides just the shot type that is sent. The picture goes back to the loft sprite and the
// toggle to off in both cases.
void BattingControlsUI::OnSetLoftToGround(bool isOn) {
    Utils::EventSync(GameEvents::InGameSettingsEvent(
        GameEvents::InGameSettingsEvent::Pairs{{GameConsts::InGameSettingType::ShotType, isOn ? 1 : 0}}));
    if (loftToggle != nullptr) {
        loftToggle->SetSprite(kLoftSprite);
    }
    if (toggle != nullptr) {
        toggle->SetIsOn(false);
    }
}

void BattingControlsUI::ToggleCancelRunWithDelay(bool on, float seconds) {
    // The latest request wins: a show due in 2 s, followed 1 s later by a hide due in 0.5 s,
    // leaves the hide alone to run.
    CancelInvoke("CancelShown");
    Invoke(
        "CancelShown", [this, on] { EnableCancelRunButton(on); }, seconds);
}

void BattingControlsUI::ToggleCancelInteractabilityWithDelay(bool on, float seconds) {
    // A key of its own, so that a delayed change of usability doesn't drop a pending change of
    // visibility.
    CancelInvoke("CancelUsable");
    Invoke(
        "CancelUsable", [this, on] { SetCancelInteractable(on); }, seconds);
}

void BattingControlsUI::EnableCancelInteractability() {
    SetCancelInteractable(true);
}

void BattingControlsUI::SetCancelInteractable(bool on) {
    if (cancelBtn != nullptr) {
        if (auto* button = cancelBtn->GetComponent<engine::ui::Button>()) {
            button->SetInteractable(on);
        }
    }
}

// Starting and cancelling a run share one event; isCancelRun tells the listeners which is meant.
void BattingControlsUI::RaiseRun(bool cancel) {
    GameEvents::InGameEvents::BatsmanStartRunEvent run;
    run.isCancelRun = cancel;
    EventManager::Instance().TriggerEvent(run);
}

void BattingControlsUI::OnClick(engine::ui::Button* button) {
    // Presses are told apart by object name, the same names OnCreated searches for, so a renamed
    // widget has to be changed in both places.
    const std::string& name = button->gameObject()->name();
    if (name == "RUN") {
        // Hidden before the event goes out, so that buttons shown by a listener in answer to the
        // run aren't hidden again here.
        EnableRunButton(false);
        // Only a tutorial's hint holds the game for this press; any other time scale (a paced
        // replay, a test's fast-forward) is not the run button's to change.
        if (runTutTrigger) {
            runTutTrigger = false;
            engine::Time::SetTimeScale(1.0f);
        }
        RaiseRun(false);
    } else if (name == "CancelBtn") {
        RaiseRun(true);
        // Here the hiding follows the event, so both buttons end up hidden even if a listener
        // showed one during the call.
        EnableCancelRunButton(false);
        EnableRunButton(false);
    } else if (name == "Dive") {
        EventManager::Instance().TriggerEvent(GameEvents::DiveEvent(true));
    }
}

void BattingControlsUI::OnValueChange(engine::ui::Toggle* changed, bool isOn) {
    if (changed != toggle) {
        return;
    }
    // On sends shot type 1 and turns the picture and the words to ground; off sends 0 and turns
    // them back to loft.
    Utils::EventSync(GameEvents::InGameSettingsEvent(
        GameEvents::InGameSettingsEvent::Pairs{{GameConsts::InGameSettingType::ShotType, isOn ? 1 : 0}}));
    if (loftToggle != nullptr) {
        loftToggle->SetSprite(isOn ? kGroundSprite : kLoftSprite);
    }
    if (loftGroundText != nullptr) {
        loftGroundText->SetText(isOn ? "GROUND" : "LOFT");
    }
}

}  // namespace Presentation
