#pragma once

#include <vector>

#include "foundation/bus/event_manager.h"
#include "ui/ui_screen_child.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Toggle;
}  // namespace engine::ui
namespace GameEvents {
class TAPEvent;
namespace InGameEvents {
class SkillUpdateEvent;
}
}  // namespace GameEvents

namespace Presentation {

// The bowling panel: the side of the wicket, the speed meter and the swing needle. The HUD starts
// and freezes the meters per sub-state; a tap (or Space) fixes the running one, and the value goes
// to the per-ball settings the delivery is set up from. Weaker bowlers' meters run faster.
class BowlingControlsUI : public UIScreenChild {
public:
    enum class ControlState {
        No_Action = 0,
        Swing_Forward = 1,
        Swing_Reverse = 2,
        Speed_UpSide = 3,
        Speed_Downside = 4
    };

    void EnableSpeedControl(bool on);
    void EnableSwingControl(bool on);
    void enableBowlingSideSelectionInteraction(bool on);
    void showBowlingSideSelectionBtns(bool on);
    void ActivateSpeedControl(float speed, float stopMeter);
    void DeActivateSpeedControl() { state = ControlState::No_Action; }
    void ActivateSwingDirectionControl(float speed, float min, float max);
    void DeactivateSwingDirectionControl() { state = ControlState::No_Action; }
    // The tap that fixes the running meter.
    void Tap();
    // Steps the meters by dt seconds of game time.
    void Step(float dt);

    ControlState currentState() const { return state; }
    float speedValue() const { return speed; }
    float swingValue() const { return swing; }
    float meterRate() const { return ballSpeed; }
    // The needle's turn for a swing value, degrees about the screen's axis.
    static float NeedleAngle(float swingValue) { return swingValue * -180.0f + 36.0f; }
    // The lamp a swing value lights: 0 left, 1 middle, 2 right.
    static int Lamp(float swingValue) { return swingValue < 0.33f ? 0 : swingValue < 0.66f ? 1 : 2; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChange(engine::ui::Toggle* toggle, bool isOn) override;

protected:
    void OnCreated() override;

private:
    void OnTapEvent(GameEvents::TAPEvent& e);
    void OnSkill(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void ShowSwing();

    engine::GameObject* speedCtrl = nullptr;
    engine::GameObject* swingCtrl = nullptr;
    engine::ui::Image* speedSlider = nullptr;
    engine::GameObject* swingImage = nullptr;
    engine::ui::Toggle* swingDir[3] = {nullptr, nullptr, nullptr};
    engine::GameObject* sidePanel = nullptr;
    std::vector<engine::ui::Toggle*> sideToggles;
    ControlState state = ControlState::No_Action;
    float ballSpeed = 1.5f;
    float speed = 0;
    float stopParam = 0;
    float swing = 0;
    float swingSpeed = 1;
    float minVal = 0;
    float maxVal = 0.5f;
    EventManager::Subscription tapSub;
    EventManager::Subscription skillSub;
};

}  // namespace Presentation
