#pragma once

#include <memory>
#include <string_view>

#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "ui/ui_screen_child.h"

namespace GameEvents {
class InGameSettingsEvent;
class TAPEvent;
namespace InGameEvents {
class BatterEndEvent;
class ClassicControlsEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

// The classic controls' panel of eight direction buttons: the chosen direction (read reversed in
// the batter's-end view) is stored as the per-ball setting and sent with every tap while classic
// controls are on, for the drive; a button pressed is sent too, for a push that way. The per-ball
// switch decides whether either becomes the stroke.
class TapDirectionSelectionUI : public UIScreenChild {
public:
    struct Choice {
        GameConsts::SwipeDirection dir;
        engine::Vector3 dragDir;
        int settingValue;
    };
    // The direction, vector and setting value of a button in the given view; none for a name
    // that is not one of the eight.
    static const Choice* ChoiceFor(std::string_view buttonName, bool batterEndView);

    TapDirectionSelectionUI() = default;
    TapDirectionSelectionUI(const TapDirectionSelectionUI& other);

    void OnEnable() override;
    void Start() override;
    void OnClick(engine::ui::Button* button) override;
    void OnValueChange(engine::ui::Toggle* toggle, bool isOn) override;

    void onPressed(std::string_view name);
    void raiseTapDirectionEvent();

    GameConsts::SwipeDirection Dir = GameConsts::SwipeDirection::None;
    engine::Vector3 DragDir;
    bool ClassicControlAct = false;
    bool BatterEndCam = false;

protected:
    void OnCreated() override;

private:
    void OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e);
    void OnClassicControls(GameEvents::InGameEvents::ClassicControlsEvent& e);
    void OnTap(GameEvents::TAPEvent& e);

    std::shared_ptr<GameEvents::InGameSettingsEvent> settingEvent;
    EventManager::Subscription batterEnd;
    EventManager::Subscriptions started;
};
