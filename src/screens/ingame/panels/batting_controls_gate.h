#pragma once

#include "engine/core/behaviour.h"
#include "foundation/event_manager.h"
#include "match/scoring/session_events.h"

namespace GameEvents::InGameEvents {
class OnTeamSessionStartedEvent;
}

// Shows the batting controls under it (the meters and the tap panel) only through an innings the
// person at the controls bats: while he bowls, or while the computer plays both sides, nothing
// there can be used and they would only cover the field. Hidden until an innings says so.
class BattingControlsGate : public engine::Behaviour {
public:
    void Awake() override;

private:
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);

    EventManager::Subscription subscription;
};
