#include "match/field/crowd_reactions.h"

#include "ball/records/ball_events.h"
#include "builders/stadium/crowd_system.h"
#include "engine/core/game_object.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

namespace {

StadiumBuilder::CrowdSystem* Crowd() {
    return engine::Object::FindObjectOfType<StadiumBuilder::CrowdSystem>();
}

}  // namespace

void CrowdReactions::RegisterEvents() {
    using C = CrowdReactions;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnGamePlayStateEnter, &C::OnBallCrossedBoundary, &C::OnWicketFall>(this);
}

void CrowdReactions::OnGamePlayStateEnter(GameEvents::GamePlayStateEnter&) {
    if (auto* crowd = Crowd()) {
        crowd->EnableBoardAnimation(StadiumBuilder::CrowdSystem::BoardType::Static);
        crowd->EnableCrowdAnimation(false);
    }
}

void CrowdReactions::OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e) {
    auto* crowd = Crowd();
    if (crowd == nullptr) {
        return;
    }
    using B = StadiumBuilder::CrowdSystem::BoardType;
    if (e.score == 6) {
        crowd->EnableBoardAnimation(B::Six);
    } else if (e.score == 4) {
        crowd->EnableBoardAnimation(B::Four);
    }
    crowd->EnableCrowdAnimation(true);
}

void CrowdReactions::OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e) {
    auto* crowd = Crowd();
    if (crowd != nullptr && e.wicketType != GameConsts::WicketType::None) {
        crowd->EnableBoardAnimation(StadiumBuilder::CrowdSystem::BoardType::Out);
        crowd->EnableCrowdAnimation(true);
    }
}
