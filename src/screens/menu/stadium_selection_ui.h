#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"
#include "ui/ui_events.h"
#include "ui/ui_screen.h"

namespace KVX20 {

// The stadium-selection screen: the offered stadiums as toggles named after them (from the
// template "StadiumTemplate" under "StadiumContent"; a stadium not bought is locked), with the
// pitch ("Green", "Dusty", "Dead") and weather ("Day", "Cloudy", "Night") toggles. The stored
// choice shows switched on; the choice is reported (StadiumSelectionEvent) on "Next" and when
// the screen is left.
class StadiumSelectionUI : public UIScreen<GameConsts::MenuScreenID> {
public:
    std::vector<GameEvents::UI::UIStadiumInfo> stadiumsToDisplay;
    int selectedStadium = 0;
    GameConsts::GroundType groundType = GameConsts::GroundType::Dead;
    GameConsts::ClimateType climateType = GameConsts::ClimateType::Cloudy;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClick(engine::ui::Button* button) override;
    std::vector<engine::ui::Toggle*> StadiumToggles() const;
    static std::vector<GameEvents::UI::UIStadiumInfo> BuiltInStadiums();

protected:
    void OnValueChange(engine::ui::Toggle* toggle, bool isOn) override;

private:
    void BuildToggles();
    void Report() const;
    void SwitchOn(const std::string& name);
    bool switchOnPending_ = false;
    GameConsts::GroundType pendingGround_ = GameConsts::GroundType::Dead;
    GameConsts::ClimateType pendingClimate_ = GameConsts::ClimateType::Cloudy;

    engine::Ref<engine::GameObject> content_;
    engine::Ref<engine::GameObject> template_;
    // Each stadium toggle's own index, its place in the offered list.
    std::map<const engine::ui::Toggle*, int> indexOf_;
};

}  // namespace KVX20
