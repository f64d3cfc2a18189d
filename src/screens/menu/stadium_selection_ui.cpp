/*
 * Shows the stadiums as toggles, along with ground and climate toggles, and reports the three
 * choices as one event. Enabling the screen fetches the list, asks for the stored choices,
 * replaces an unusable stadium and builds the toggles; Update then switches on the stored ground
 * and climate. OnValueChange keeps the three fields current, and Report sends them when "Next" is
 * clicked and again when the screen is disabled. A stadium is known by its position in
 * stadiumsToDisplay, so the index is only meaningful against that list.
 */
#include "screens/menu/stadium_selection_ui.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/utils.h"

namespace KVX20 {

// Names count from 1 while indexes count from 0: "STADIUM 2" is index 1. The first two are open
// and the other five locked.
std::vector<GameEvents::UI::UIStadiumInfo> StadiumSelectionUI::BuiltInStadiums() {
    std::vector<GameEvents::UI::UIStadiumInfo> stadiums;
    for (int i = 1; i <= 7; ++i) {
        stadiums.push_back({"STADIUM " + std::to_string(i), i <= 2});
    }
    return stadiums;
}

void StadiumSelectionUI::Awake() {
    UIScreen::Awake();
    content_ = engine::ui::FindChild(gameObject(), "StadiumContent", true);
    template_ = engine::ui::FindChild(gameObject(), "StadiumTemplate", true);
    if (engine::GameObject* t = template_.Get()) {
        t->SetActive(false);
    }
}

void StadiumSelectionUI::OnEnable() {
    UIScreen::OnEnable();
    // Stays false when nobody answers, which tells a missing answer from an empty list; only the
    // former brings in the built-in stadiums.
    bool answered = false;
    Utils::EventAsync(GameEvents::UI::FetchStadiums(GameConsts::GameMode::Exibition,
                                                    [this, &answered](GameEvents::UI::FetchStadiums& e) {
                                                        answered = true;
                                                        stadiumsToDisplay = e.stadiums;
                                                    }));
    if (!answered) {
        stadiumsToDisplay = BuiltInStadiums();
    }
    // The event goes out with the current fields and its callback copies the event's values back,
    // so without an answer the earlier choice stands. Report sends the same event with no
    // callback.
    Utils::EventAsync(GameEvents::UI::StadiumSelectionEvent(selectedStadium, climateType, groundType,
                                                            [this](GameEvents::UI::StadiumSelectionEvent& e) {
                                                                climateType = e.climateType;
                                                                groundType = e.groundType;
                                                                selectedStadium = e.stadiumIndex;
                                                            }));
    // A stored stadium that is locked here is not played unasked.
    if (selectedStadium < 0 || selectedStadium >= static_cast<int>(stadiumsToDisplay.size()) ||
        !stadiumsToDisplay[static_cast<std::size_t>(selectedStadium)].isPurchased) {
        // Index 0 also stands in for an index outside the list, and the range tests run before the
        // list is read. With the built-in seven, a stored 4 is in range but locked and becomes 0,
        // as does a stored 9.
        selectedStadium = 0;
    }
    BuildToggles();
    // Copied now because a toggle group can change groundType and climateType through
    // OnValueChange before Update runs.
    pendingGround_ = groundType;
    pendingClimate_ = climateType;
    switchOnPending_ = true;
}

void StadiumSelectionUI::Update() {
    UIScreen::Update();
    // Once the toggles have joined their groups (they do as they are enabled, after the screen).
    if (switchOnPending_) {
        switchOnPending_ = false;
        // A group may have turned its first toggle on meanwhile: the stored choice wins.
        SwitchOn(std::string(GameConsts::EnumName(pendingGround_)));
        SwitchOn(std::string(GameConsts::EnumName(pendingClimate_)));
        // Restores the stored values even if a toggle was not found or was already on and sent no
        // change.
        groundType = pendingGround_;
        climateType = pendingClimate_;
    }
}

// Relies on the ground and climate toggles bearing the exact names of their enum values; a name
// that is not found is passed over.
void StadiumSelectionUI::SwitchOn(const std::string& name) {
    if (engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true)) {
        if (auto* toggle = go->GetComponent<engine::ui::Toggle>()) {
            toggle->SetIsOn(true);
        }
    }
}

void StadiumSelectionUI::BuildToggles() {
    engine::GameObject* content = content_.Get();
    engine::GameObject* prefab = template_.Get();
    // Emptied before the early return, so that no pointer to an earlier toggle survives a build
    // that cannot go ahead.
    indexOf_.clear();
    if (content == nullptr || prefab == nullptr) {
        return;
    }
    engine::ui::DestroyChildren(content);
    auto* group = content->GetComponent<engine::ui::ToggleGroup>();
    for (std::size_t i = 0; i < stadiumsToDisplay.size(); ++i) {
        const GameEvents::UI::UIStadiumInfo& info = stadiumsToDisplay[i];
        engine::GameObject* go = engine::Object::Instantiate(prefab, content->transform(), false);
        go->SetName(info.name);
        go->SetActive(true);
        if (engine::GameObject* label = engine::ui::FindChild(go, "StadiumName", true)) {
            if (auto* text = label->GetComponent<engine::ui::Text>()) {
                text->SetText(info.name);
            }
        }
        if (engine::GameObject* lock = engine::ui::FindChild(go, "LockImage", true)) {
            lock->SetActive(!info.isPurchased);
        }
        auto* toggle = go->GetComponent<engine::ui::Toggle>();
        if (toggle == nullptr) {
            continue;
        }
        ReassignListenersToToggles(toggle);
        // A locked stadium is shown but cannot be pressed, so unlike a locked overs value it never
        // reaches OnValueChange by a tap.
        toggle->SetInteractable(info.isPurchased);
        toggle->SetGroup(group);
        indexOf_[toggle] = static_cast<int>(i);
        // Marks the current choice without a notification, so building the list does not run the
        // selection code.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == selectedStadium);
    }
}

std::vector<engine::ui::Toggle*> StadiumSelectionUI::StadiumToggles() const {
    std::vector<engine::ui::Toggle*> out;
    if (engine::GameObject* content = content_.Get()) {
        out = content->GetComponentsInChildren<engine::ui::Toggle>(true);
    }
    return out;
}

void StadiumSelectionUI::OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
    UIScreen::OnValueChange(toggle, isOn);
    // Only the toggle that comes on carries a choice; the one its group turns off is ignored, and
    // the field is simply overwritten.
    if (!isOn) {
        return;
    }
    const std::string& name = toggle->gameObject()->name();
    // The pointer lookup comes first, so a stadium whose name happened to equal a ground or
    // climate name would still be taken as a stadium.
    if (const auto it = indexOf_.find(toggle); it != indexOf_.end()) {
        selectedStadium = it->second;
    } else if (auto ground = GameConsts::EnumFromName<GameConsts::GroundType>(name)) {
        groundType = *ground;
    } else if (auto climate = GameConsts::EnumFromName<GameConsts::ClimateType>(name)) {
        climateType = *climate;
    }
}

void StadiumSelectionUI::OnClick(engine::ui::Button* button) {
    if (button->gameObject()->name() == "Next") {
        // Kept before the controller starts the match.
        Report();
    }
    UIScreen::OnClick(button);
}

void StadiumSelectionUI::Report() const {
    Utils::EventAsync(
        GameEvents::UI::StadiumSelectionEvent(selectedStadium, climateType, groundType, nullptr));
}

void StadiumSelectionUI::OnDisable() {
    UIScreen::OnDisable();
    // Reported here as well, so a choice is kept when the screen is left by another way than
    // "Next"; after "Next" the same values are sent a second time.
    Report();
    if (engine::GameObject* content = content_.Get()) {
        engine::ui::DestroyChildren(content);
    }
    // Drops the pointers to the toggles destroyed above; the next OnEnable fills the map again.
    indexOf_.clear();
}

}  // namespace KVX20
