#include "screens/ingame/panels/batting_controls_gate.h"

#include "engine/core/game_object.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"

void BattingControlsGate::Awake() {
    // Heard while hidden too: the subscription is this component's, not its object's activity.
    subscription = EventManager::Instance().Subscribe<&BattingControlsGate::OnTeamSessionStarted>(this);
    gameObject()->SetActive(false);
}

void BattingControlsGate::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    gameObject()->SetActive(e.isUserTeamBatting);
}
