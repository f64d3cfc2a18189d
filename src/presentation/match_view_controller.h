#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"
#include "presentation/match_view.h"

class CricketBall;

namespace GameEvents {
class GroundDataEvent;
class BallCollisionEvent;
namespace Ball {
class BallCompleted;
class BallReleaseEvent;
}  // namespace Ball
namespace InGameEvents {
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Presentation {

// Keeps the match view in step with the match: builds it once the ground is known, writes the
// score line after every ball, switches ends with each over, dresses the match ball as soon as
// there is one, and breaks the wicket the ball breaks until the next delivery. A scene controller: made by
// the match's staged loading, gone with the scene.
class MatchViewController : public IController {
public:
    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    const MatchView& view() const { return view_; }

private:
    void OnGroundData(GameEvents::GroundDataEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);

    MatchView view_;
    std::string lastBall_;
    int framesToBallSearch_ = 0;
    engine::Ref<CricketBall> ball_;
    bool markerDressed_ = false;
    bool wicketsStand_ = false;
    EventManager::Subscriptions subscriptions_;
};

}  // namespace Presentation
