#include "screens/ingame/panels/tap_direction_selection_ui.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/flow/flow_events.h"

namespace {

using GameConsts::SwipeDirection;

struct ButtonRow {
    std::string_view name;
    TapDirectionSelectionUI::Choice normal;
    TapDirectionSelectionUI::Choice reversed;
};

// Each vector belongs to the direction it is sent with, in either view. The stroke is chosen
// from the direction alone (the batting system reads no swipe vector), so the vectors and the
// setting values stay as the panel has always saved them. The batter's-end view looks down the
// pitch from behind the striker: a button reads the stroke on the other side, and up is still
// in front of the wicket.
const std::array<ButtonRow, 8> kButtons = {{
    {"Up", {SwipeDirection::Up, {0, 1, 0}, 1}, {SwipeDirection::Up, {0, 1, 0}, 1}},
    {"Right", {SwipeDirection::Right, {1, 0, 0}, 2}, {SwipeDirection::Left, {-1, 0, 0}, 2}},
    {"Down", {SwipeDirection::Down, {0, -1, 0}, 3}, {SwipeDirection::Down, {0, -1, 0}, 3}},
    {"Left", {SwipeDirection::Left, {-1, 0, 0}, 4}, {SwipeDirection::Right, {1, 0, 0}, 4}},
    {"UpRight", {SwipeDirection::UpRight, {0.6f, 0.8f, 0}, 4}, {SwipeDirection::Upleft, {-0.6f, 0.8f, 0}, 4}},
    {"Upleft", {SwipeDirection::Upleft, {-0.6f, 0.8f, 0}, 4}, {SwipeDirection::UpRight, {0.6f, 0.8f, 0}, 4}},
    {"DownRight",
     {SwipeDirection::DownRight, {0.8f, -0.6f, 0}, 4},
     {SwipeDirection::DownLeft, {0.8f, 0.6f, 0}, 4}},
    {"DownLeft",
     {SwipeDirection::DownLeft, {0.8f, 0.6f, 0}, 4},
     {SwipeDirection::DownRight, {0.8f, -0.6f, 0}, 4}},
}};

// A saved flag: 1 on, 0 off, anything else leaves it.
void ReadFlag(const char* key, bool& flag) {
    const int v = SaveManager::GetInt(key, -1);
    if (v == 1) {
        flag = true;
    } else if (v == 0) {
        flag = false;
    }
}

}  // namespace

const TapDirectionSelectionUI::Choice* TapDirectionSelectionUI::ChoiceFor(std::string_view buttonName,
                                                                          bool batterEndView) {
    for (const ButtonRow& row : kButtons) {
        if (row.name == buttonName) {
            return batterEndView ? &row.reversed : &row.normal;
        }
    }
    return nullptr;
}

TapDirectionSelectionUI::TapDirectionSelectionUI(const TapDirectionSelectionUI& other)
    : UIScreenChild(other),
      Dir(other.Dir),
      DragDir(other.DragDir),
      ClassicControlAct(other.ClassicControlAct),
      BatterEndCam(other.BatterEndCam) {}

void TapDirectionSelectionUI::OnCreated() {
    batterEnd = EventManager::Instance().Subscribe<&TapDirectionSelectionUI::OnBatterEnd>(this);
}

void TapDirectionSelectionUI::OnEnable() {
    ReadFlag("ClassicControls", ClassicControlAct);
    ReadFlag("BatterEnd", BatterEndCam);
}

void TapDirectionSelectionUI::Start() {
    settingEvent = std::make_shared<GameEvents::InGameSettingsEvent>(GameEvents::InGameSettingsEvent::Pairs{
        {GameConsts::InGameSettingType::BattingDirectionTapControl, 0}});
    using C = TapDirectionSelectionUI;
    started = EventManager::Instance().Subscribe<&C::OnClassicControls, &C::OnTap>(this);
    if (engine::GameObject* up = engine::ui::FindChild(gameObject(), "Up", true)) {
        if (auto* toggle = up->GetComponent<engine::ui::Toggle>()) {
            toggle->SetIsOn(true);
        }
    }
}

void TapDirectionSelectionUI::OnClick(engine::ui::Button* button) {
    if (button != nullptr) {
        onPressed(button->gameObject()->name());
    }
}

void TapDirectionSelectionUI::OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
    if (toggle != nullptr && isOn) {
        onPressed(toggle->gameObject()->name());
    }
}

void TapDirectionSelectionUI::onPressed(std::string_view name) {
    if (!settingEvent) {
        return;
    }
    const Choice* choice = ChoiceFor(name, BatterEndCam);
    if (choice == nullptr) {
        return;
    }
    Dir = choice->dir;
    DragDir = choice->dragDir;
    settingEvent->KeyPairs = {
        {GameConsts::InGameSettingType::BattingDirectionTapControl, choice->settingValue}};
    raiseTapDirectionEvent();
    // Pressed as the ball comes, the button plays a push that way (before it, only the aim).
    if (ClassicControlAct) {
        Utils::EventAsync(GameEvents::InGameEvents::BattingJoystickEvent(Dir, DragDir, true));
    }
}

void TapDirectionSelectionUI::raiseTapDirectionEvent() {
    if (settingEvent) {
        Utils::EventSync(settingEvent);
    }
}

void TapDirectionSelectionUI::OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e) {
    BatterEndCam = e.BatterEnd;
}

void TapDirectionSelectionUI::OnClassicControls(GameEvents::InGameEvents::ClassicControlsEvent& e) {
    ClassicControlAct = e.ClassicControls;
}

void TapDirectionSelectionUI::OnTap(GameEvents::TAPEvent&) {
    if (ClassicControlAct) {
        Utils::EventAsync(GameEvents::InGameEvents::BattingJoystickEvent(Dir, DragDir));
    }
}
