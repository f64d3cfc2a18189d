/*
 * Runs the two bowling meters, a speed bar and a swing needle, which move back and forth until a
 * tap stops them. An Activate method picks the starting state, Step moves the value each frame and
 * turns it round at its limits, and Tap freezes it and sends it on as a setting from 0 to 100. The
 * two meters share one state, so one moves at a time, while speed keeps its value through the
 * swing phase. The bowler's rating sets the pace of both, and his style sets the needle's range.
 */
#include "screens/ingame/hud/bowling_controls_ui.h"

#include <algorithm>
#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/cricket_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/scoring/scoring_events.h"

namespace Presentation {

using GameConsts::InGameSettingType;

namespace {

// The slowest rate of both meters, in full scales per second: at 0.5 the way from 0 to 1 takes two
// seconds.
constexpr float kMinSpeedSwing = 0.5f;

void Show(engine::GameObject* go, bool on) {
    if (go != nullptr) {
        go->SetActive(on);
    }
}

void Set(InGameSettingType key, int value) {
    Utils::EventAsync(GameEvents::InGameSettingsEvent(GameEvents::InGameSettingsEvent::Pairs{{key, value}}));
}

}  // namespace

void BowlingControlsUI::OnCreated() {
    engine::GameObject* root = gameObject();
    speedCtrl = engine::ui::FindChild(root, "speedCtrl", true);
    swingCtrl = engine::ui::FindChild(root, "swingCtrl", true);
    if (engine::GameObject* fill = engine::ui::FindChild(root, "SpeedOverlay", true)) {
        speedSlider = fill->GetComponent<engine::ui::Image>();
    }
    swingImage = engine::ui::FindChild(root, "Swinger", true);
    // The order matters: ShowSwing compares these indices with the number Lamp returns.
    const char* lamps[3] = {"leftDr", "MidDir", "rightDr"};
    for (int i = 0; i < 3; ++i) {
        if (engine::GameObject* lamp = engine::ui::FindChild(root, lamps[i], true)) {
            swingDir[i] = lamp->GetComponent<engine::ui::Toggle>();
        }
    }
    sidePanel = engine::ui::FindChild(root, "SideSelectionToggleGroup", true);
    if (sidePanel != nullptr) {
        sideToggles = sidePanel->GetComponentsInChildren<engine::ui::Toggle>(true);
        if (!sideToggles.empty()) {
            // Marks a starting side without notifying, so building the panel sends no BowlerSide
            // setting.
            sideToggles.front()->SetIsOnWithoutNotify(true);
        }
    }
    // Heard while hidden: the first ratings come with the innings, before the panel is shown.
    skillSub = EventManager::Instance().Subscribe<&BowlingControlsUI::OnSkill>(this);
    EnableSpeedControl(false);
    EnableSwingControl(false);
    showBowlingSideSelectionBtns(false);
    // Hidden until the HUD shows it for an innings the person bowls.
    root->SetActive(false);
}

void BowlingControlsUI::OnEnable() {
    // Taps are heard just while the panel is shown: OnDisable drops this subscription, but leaves
    // skillSub so that ratings still arrive.
    tapSub = EventManager::Instance().Subscribe<&BowlingControlsUI::OnTapEvent>(this);
    // The current bowler's style sets the needle's range: a leg spinner turns it one way, an off
    // spinner the other.
    engine::Ref<BowlingControlsUI> self(this);
    Utils::EventSync(GameEvents::Ball::GetCurrentBowlerStyleEvent([self](GameConsts::BowlingStyle style) {
        BowlingControlsUI* s = self.Get();
        if (s == nullptr) {
            return;
        }
        // The range carries through to the setting: a leg spinner's needle stops between 50 and
        // 100, an off spinner's between 0 and 50, anyone else's between 0 and 100.
        if (CricketUtils::IsLegSpinner(style)) {
            s->minVal = 0.5f, s->maxVal = 1.0f;
        } else if (CricketUtils::IsOffSpinner(style)) {
            s->minVal = 0.0f, s->maxVal = 0.5f;
        } else {
            s->minVal = 0.0f, s->maxVal = 1.0f;
        }
    }));
}

void BowlingControlsUI::OnDisable() {
    tapSub.Reset();
}

void BowlingControlsUI::EnableSpeedControl(bool on) {
    Show(speedCtrl, on);
}

void BowlingControlsUI::EnableSwingControl(bool on) {
    Show(swingCtrl, on);
}

void BowlingControlsUI::enableBowlingSideSelectionInteraction(bool on) {
    for (engine::ui::Toggle* t : sideToggles) {
        t->SetInteractable(on);
    }
}

void BowlingControlsUI::showBowlingSideSelectionBtns(bool on) {
    Show(sidePanel, on);
}

void BowlingControlsUI::ActivateSpeedControl(float, float stopMeter) {
    // The lower bound doubles as the mark for no stop. With 0.6 the bar turns round at 0.6; with 0
    // it is raised to 0.05, which Step reads as a run up to the full 1.
    stopParam = std::clamp(stopMeter, 0.05f, 1.0f);
    speed = 0;
    if (speedSlider != nullptr) {
        speedSlider->SetFillAmount(0);
    }
    state = ControlState::Speed_UpSide;
}

void BowlingControlsUI::ActivateSwingDirectionControl(float, float, float max) {
    // Draws the needle at the given end for the time until the first step. The speed isn't reset,
    // because the swing tap sends it once more.
    swing = max;
    ShowSwing();
    // Below every range: the next step clamps it to the bowler's least and runs it forward.
    swing = -1.0f;
    // Reverse makes the first step fall below minVal and be clamped to it, then turn forward.
    // Starting forward would make the needle climb up from -1 first.
    state = ControlState::Swing_Reverse;
}

void BowlingControlsUI::ShowSwing() {
    if (swingImage != nullptr) {
        swingImage->transform()->SetLocalEulerAngles({0, 0, NeedleAngle(swing)});
    }
    const int lit = Lamp(swing);
    for (int i = 0; i < 3; ++i) {
        if (swingDir[i] != nullptr) {
            // Set without notifying, since the lamps are toggles used as a display and not as the
            // player's input.
            swingDir[i]->SetIsOnWithoutNotify(i == lit);
        }
    }
}

void BowlingControlsUI::Step(float dt) {
    switch (state) {
        case ControlState::Swing_Forward:
            swing += dt * swingSpeed;
            // The overshoot is cut off, not reflected: from 0.98 a step of 0.07 gives 1.05, which
            // becomes 1 with a limit of 1, and the next step goes down.
            if (swing > maxVal) {
                swing = maxVal;
                state = ControlState::Swing_Reverse;
            }
            ShowSwing();
            break;
        case ControlState::Swing_Reverse:
            swing -= dt * swingSpeed;
            if (swing < minVal) {
                swing = minVal;
                state = ControlState::Swing_Forward;
            }
            ShowSwing();
            break;
        case ControlState::Speed_UpSide:
            speed += dt * ballSpeed;
            if (stopParam > 0.05f) {
                if (speed > stopParam) {
                    speed = stopParam;
                    state = ControlState::Speed_Downside;
                }
            } else if (speed > 1.0f) {
                speed = 1.0f;
                state = ControlState::Speed_Downside;
            }
            break;
        case ControlState::Speed_Downside:
            speed -= dt * ballSpeed;
            // The way down ends at 0 whatever stopParam is; that limits the way up alone.
            if (speed < 0) {
                speed = 0;
                state = ControlState::Speed_UpSide;
            }
            break;
        case ControlState::No_Action:
            return;
    }
    // Reached in the swing states too, where it redraws the unchanged speed. After a tap No_Action
    // has returned above, so the bar stays where it was stopped.
    if (speedSlider != nullptr) {
        speedSlider->SetFillAmount(speed);
    }
}

void BowlingControlsUI::Update() {
    // Space is the keyboard's tap; the screen's taps come as events.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        // The tap comes before the step, so it takes the value drawn in the previous frame and not
        // one the player hasn't seen.
        Tap();
    }
    Step(engine::Time::deltaTime());
}

void BowlingControlsUI::OnTapEvent(GameEvents::TAPEvent&) {
    Tap();
}

// Setting No_Action first means one tap per meter: a second tap, say from the key and the screen
// together, does nothing until a meter is activated again.
void BowlingControlsUI::Tap() {
    switch (state) {
        case ControlState::Swing_Forward:
        case ControlState::Swing_Reverse: {
            state = ControlState::No_Action;
            // The fraction is dropped, so 0.755 gives 75. The clamp also covers a tap before the
            // first step, when swing is still -1 and 0 is sent.
            const int spin = static_cast<int>(std::clamp(swing, 0.0f, 1.0f) * 100.0f);
            Utils::EventAsync(GameEvents::SpeedMultiplierEvent(speed));
            Set(InGameSettingType::BowlingSpin, spin);
            break;
        }
        case ControlState::Speed_UpSide:
        case ControlState::Speed_Downside: {
            state = ControlState::No_Action;
            const int pace = static_cast<int>(std::clamp(speed, 0.0f, 1.0f) * 100.0f);
            Set(InGameSettingType::BowlingSpeed, pace);
            Utils::EventAsync(GameEvents::SpeedMultiplierEvent(speed));
            break;
        }
        case ControlState::No_Action:
            break;
    }
}

void BowlingControlsUI::OnSkill(GameEvents::InGameEvents::SkillUpdateEvent& e) {
    if (e.cricketerType != GameConsts::CricketerType::Bowler) {
        return;
    }
    // A better bowler gets slower meters, which are easier to stop: a rating of 100 gives 0.5, 80
    // gives 0.7 and 0 gives 1.5.
    ballSpeed = swingSpeed = kMinSpeedSwing + (1.0f - static_cast<float>(e.skillValue) / 100.0f);
}

void BowlingControlsUI::OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
    const std::string& name = toggle->gameObject()->name();
    // The lamps are toggles as well, so everything but the two side buttons is turned away by
    // name.
    if (name != "LeftSide" && name != "RightSide") {
        return;
    }
    const int side = name == "LeftSide" ? 0 : 1;
    // Switching off sends nothing, and the other toggles are cleared without notifying, so one
    // choice makes one event: 0 for left or 1 for right.
    if (isOn) {
        // One side at a time.
        for (engine::ui::Toggle* other : sideToggles) {
            if (other != toggle) {
                other->SetIsOnWithoutNotify(false);
            }
        }
        Utils::EventSync(GameEvents::InGameSettingsEvent(
            GameEvents::InGameSettingsEvent::Pairs{{InGameSettingType::BowlerSide, side}}));
    }
}

}  // namespace Presentation
