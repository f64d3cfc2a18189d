#include "presentation/match_view_controller.h"

#include <cmath>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_ball.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "presentation/marker_view.h"

namespace Presentation {

namespace IGE = GameEvents::InGameEvents;

namespace {
// The match ball and the stumps are looked for this often (a scan of the scene's objects).
constexpr int kBallSearchFrames = 15;
}  // namespace

void MatchViewController::Initialize() {
    RegisterEvents();
}

void MatchViewController::Release() {
    UnRegisterEvents();
}

void MatchViewController::RegisterEvents() {
    subscriptions_ =
        EventManager::Instance()
            .Subscribe<&MatchViewController::OnGroundData, &MatchViewController::OnBallCompleted,
                       &MatchViewController::OnMatchData, &MatchViewController::OnSessionStarted,
                       &MatchViewController::OnBallCollision, &MatchViewController::OnBallRelease>(this);
}

void MatchViewController::UnRegisterEvents() {
    subscriptions_.Reset();
}

void MatchViewController::Update() {
    if (!view_.built()) {
        // The rules hold the ground's geometry once their template has loaded.
        Utils::EventSync(IGE::GetGroundDataEvent([this](const GroundData& ground, engine::Vector3 centre) {
            if (!view_.built()) {
                view_.Build(ground, centre);
            }
        }));
        return;
    }
    // Dressed the frame it stands, so the first ball's marker is drawn before the drag (a look-up
    // by name, not a walk).
    if (!markerDressed_) {
        markerDressed_ = DressPitchMarker(engine::GameObject::Find("PitchMarker"));
    }
    if (--framesToBallSearch_ <= 0) {
        framesToBallSearch_ = kBallSearchFrames;
        if (!wicketsStand_) {
            wicketsStand_ = view_.PlaceWickets(false);
        }
        // A walk over every object: only while there is no match ball held.
        if (!ball_) {
            ball_ = engine::Object::FindObjectOfType<CricketBall>();
            if (ball_) {
                view_.DressBall(ball_->transform());
            }
        }
    }
}

void MatchViewController::OnGroundData(GameEvents::GroundDataEvent& e) {
    if (!view_.built()) {
        view_.Build(e.data, e.groundCenter);
    }
}

void MatchViewController::OnBallCompleted(GameEvents::Ball::BallCompleted&) {}

void MatchViewController::OnMatchData(IGE::MatchDataAfterBallCompleteEvent& e) {
    if (!e.matchData) {
        return;
    }
    // Ends change with every over.
    view_.SetBowlingEnd(static_cast<int>(std::floor(e.matchData->oversBowled)) % 2);
}

void MatchViewController::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    // The delivery into the stumps, or the ball in hand breaking them.
    if (e.ballState == GameConsts::BallState::StumpCollision ||
        e.ballState == GameConsts::BallState::PlayerHand) {
        view_.BreakWicket(e.colliderObject);
    }
}

void MatchViewController::OnBallRelease(GameEvents::Ball::BallReleaseEvent&) {
    view_.StandWickets();
}

void MatchViewController::OnSessionStarted(IGE::OnTeamSessionStartedEvent& e) {
    OnMatchData(e);
}

}  // namespace Presentation
