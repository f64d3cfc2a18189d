#pragma once

#include "data/economy/energy_manager.h"
#include "data/records/profile_events.h"
#include "engine/core/behaviour.h"
#include "foundation/bus/event_manager.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace Presentation {

// The energy widget: the stock as "3/5" and the countdown to the next unit as "04 : 09".
class EnergyDisplay : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // The limit and period; the global tuning unless set before Awake.
    GameLogic::EnergyManager::Settings settings = GameLogic::EnergyManager::Settings{};
    bool useGlobalSettings = true;
    GameLogic::EnergyManager::Clock clock = GameLogic::EnergyManager::GameClock();

    float timeLeft = 0;
    float maxEnergyRegenTime = 0;
    bool isTimeReceived = false;
    engine::ui::Text* energyValueText = nullptr;
    engine::ui::Text* countDownTime = nullptr;
    float maxEnergyLimit = 0;
    engine::Animator* animator = nullptr;

private:
    void OnTimeToRegen(float energy, double minutes);
    void OnUserProfileEvent(GameEvents::UserProfileEvent& e);
    void ShowValue(int value, bool animate);
    bool ClockReady() const { return clock && clock().has_value(); }

    EventManager::FreshOnCopy<EventManager::Subscription> profileEvents;
};

}  // namespace Presentation
