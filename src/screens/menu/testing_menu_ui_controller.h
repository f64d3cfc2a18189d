#pragma once

#include "foundation/bus/event_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_events.h"

namespace ControlLayer {

// Answers the set-up screens' requests for the over counts and the stadiums an exhibition match
// offers, with fixed lists; other modes' requests are left as they came.
class TestingMenuUIController : public KVX20::UIController {
public:
    void Initialize() override;
    void Release() override;

    static std::vector<GameEvents::UI::UIOversInfo> ExhibitionOvers();
    static std::vector<GameEvents::UI::UIStadiumInfo> ExhibitionStadiums();

protected:
    void OnEvent(GameEvents::UIEvent&) override {}
    void RegisterDataPairsKeys() override {}

private:
    void OnFetchOvers(GameEvents::UI::FetchOvers& e);
    void OnFetchStadiums(GameEvents::UI::FetchStadiums& e);
    EventManager::Subscriptions own_;
};

}  // namespace ControlLayer
