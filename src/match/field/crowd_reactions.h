#pragma once

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class GamePlayStateEnter;
namespace InGameEvents {
class BallCrossedBoundary;
class WicketFallEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

// The crowd's reactions to the match: still at each ball's start, boards and cheering on a
// boundary or a wicket. The crowd itself is built with the stadium, below the match; these
// match events are known only up here.
class CrowdReactions : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subscriptions.Reset(); }

private:
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    EventManager::Subscriptions subscriptions;
};
