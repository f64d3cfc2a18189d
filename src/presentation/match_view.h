#pragma once

#include <string>
#include <vector>

#include "ball/records/ground_data.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class TrailRenderer;
namespace ui {
class Text;
}
}  // namespace engine

class BallData;
namespace GameLogic {
class MatchData;
}

namespace Presentation {

// World units of the real game: one is 3.42 m.
constexpr float kMetresPerUnit = 3.42f;
constexpr float Metres(float m) {
    return m / kMetresPerUnit;
}

// The match as the window shows it until the cameras and the match screens land: the ground
// (outfield, boundary rope and boards, the pitch with its creases), the stumps and bails at both
// ends, a fixed broadcast camera high behind the bowler's arm, a light, and a short score line.
// The ball and the actors draw themselves through their own renderers; the view gives the match
// ball a visible body and a trail when it has none. The bowler always runs in from -z, so the
// view shows the change of ends by turning its boards (one side in the pavilion's colours) half
// round, not by moving the camera; an assembled stadium is left where it stands, since the ball
// meets its colliders.
class MatchView {
public:
    // Builds the scene's objects under one root named "MatchView" (the scene owns them).
    void Build(const GroundData& ground, const engine::Vector3& centre);
    bool built() const { return root_ != nullptr; }

    engine::Camera* camera() const { return camera_; }
    engine::GameObject* root() const { return root_; }
    // The stumps' centres at the batsman's (+z) and the bowler's (-z) end, on the ground.
    engine::Vector3 BatsmanStumps() const;
    engine::Vector3 BowlerStumps() const;

    // 0 for odd-numbered overs, 1 for even: the boards are turned half round between them.
    void SetBowlingEnd(int end);
    int bowlingEnd() const { return end_; }
    // What turns with the ends: the boards.
    engine::Transform* boards() const;

    // Gives `ball` a red body 71 mm across and a trail, once (children of the ball's shown
    // mesh, "BallMesh", when it has one: that is where it is drawn between fixed steps).
    void DressBall(engine::Transform* ball);
    engine::Transform* ballBody() const { return body_; }
    engine::TrailRenderer* ballTrail() const { return trail_; }

    void SetScoreLine(const std::string& text);
    std::string scoreLine() const;

private:
    engine::GameObject* root_ = nullptr;
    engine::GameObject* boards_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::ui::Text* score_ = nullptr;
    engine::Transform* dressedBall_ = nullptr;
    engine::Transform* body_ = nullptr;
    engine::TrailRenderer* trail_ = nullptr;
    GroundData ground_;
    engine::Vector3 centre_;
    int end_ = 0;
};

// "Runs/wickets" line of the score: "IND 45/2  Over 4.3 of 5  Last ball: FOUR".
std::string ScoreLineText(const GameLogic::MatchData& data, const std::string& lastBall);
// What a delivery came to, as the score line says it: "dot ball", "1 run", "FOUR", "SIX",
// "OUT (bowled)", "wide", "no ball, 1 run", "2 leg byes".
std::string BallOutcomeText(const BallData& ball);

}  // namespace Presentation
