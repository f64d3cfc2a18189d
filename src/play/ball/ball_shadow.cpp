/*
 * Places the shadow at the ball's x and z each late update, at its own fixed height, and works out
 * separately whether it should be shown.
 */
#include "play/ball/ball_shadow.h"

#include "ball/records/cricket_ball.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Ball {

void BallShadow::LateUpdate() {
    const CricketBall* ball = cricketBall.Get();
    if (ball == nullptr || !ball->gameObject()->activeInHierarchy()) {
        TargetPos = engine::Vector3(0, -20, 0);
        shown = false;
    } else {
        const engine::Vector3 at = ball->transform()->position();
        TargetPos = engine::Vector3(at.x, height, at.z);
        const GameConsts::BallState state = ball->CurrentBallState();
        // A ball in hand still moves the shadow along; only the flag goes false.
        shown = state != GameConsts::BallState::None && state != GameConsts::BallState::PlayerHand;
    }
    transform()->SetPosition(TargetPos);
}

}  // namespace Ball
