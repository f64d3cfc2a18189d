#pragma once

#include <memory>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"

namespace GameEvents {
class MatchIntroDataEvent;
}
namespace GameLogic {
class MatchIntroData;
}

namespace ControlLayer {

// The match scene's answer to every request for the match-intro record (venue and conditions):
// the record stored under "MATCHINTRODATA", or the defaults when none is stored or it cannot be
// read (the defaults are not stored).
class MatchIntroDataController : public IController {
public:
    static constexpr const char* kPreferenceKey = "MATCHINTRODATA";

    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override;
    void UnRegisterEvents() override { subscription_.Reset(); }

    static GameLogic::MatchIntroData Defaults();
    // The stored record, or the defaults.
    static std::shared_ptr<GameLogic::MatchIntroData> Read();

private:
    void OnRequest(GameEvents::MatchIntroDataEvent& e);

    EventManager::Subscription subscription_;
};

}  // namespace ControlLayer
