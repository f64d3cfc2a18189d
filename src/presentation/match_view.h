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

// What the window adds to the match's ground until the cameras and the match screens land: the
// stumps and bails at both ends, the broadcast placement of the ground's one camera high behind
// the bowler's arm, and a short score line. The ground, pitch, creases, stands and crowd are the
// stadium's; the actors draw their dressed rigs; the view gives the match ball a visible body and
// a trail. The bowler always runs in from -z, so a change of ends turns the scenery (stadium and
// crowd) half round about the ground's centre rather than moving the camera.
class MatchView {
public:
    // The objects a change of ends turns, and the camera's name when the view makes its own.
    static constexpr const char* kScenery[] = {"Stadium", "CrowdSystem"};
    static constexpr const char* kCameraName = "GroundViewCamera";

    // Builds the view under one root named "MatchView" (the scene owns it); places the main
    // camera, or makes one.
    void Build(const GroundData& ground, const engine::Vector3& centre);
    // Stands the stumps and bails on the ball's stumps ("BattingSideStumps", "BowlingSideStumps")
    // once they exist, or on stand-ins at the pitch's ends when asked; true once both stand.
    bool PlaceWickets(bool standInsWhenMissing);
    bool built() const { return root_ != nullptr; }

    engine::Camera* camera() const { return camera_; }
    engine::GameObject* root() const { return root_; }
    // The stumps' centres at the batsman's (+z) and the bowler's (-z) end, on the ground.
    engine::Vector3 BatsmanStumps() const;
    engine::Vector3 BowlerStumps() const;

    // The wicket standing on `stumps` (the ball's object the ball met) is broken: its stumps lean
    // back and its bails fly off; false when no wicket stands there.
    bool BreakWicket(const engine::GameObject* stumps);
    // Every wicket stands again (the next delivery).
    void StandWickets();

    // 0 for odd-numbered overs, 1 for even: the scenery is turned half round between them.
    void SetBowlingEnd(int end);
    int bowlingEnd() const { return end_; }

    // Gives `ball` a red body 71 mm across and a trail, once (children of the ball's shown
    // mesh, "BallMesh", when it has one: that is where it is drawn between fixed steps).
    void DressBall(engine::Transform* ball);
    engine::Transform* ballBody() const { return body_; }
    engine::TrailRenderer* ballTrail() const { return trail_; }

private:
    engine::GameObject* root_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Transform* dressedBall_ = nullptr;
    engine::Transform* body_ = nullptr;
    engine::TrailRenderer* trail_ = nullptr;
    GroundData ground_;
    engine::Vector3 centre_;
    int end_ = 0;
    bool wicketsPlaced_[2] = {false, false};
    engine::GameObject* wickets_[2] = {nullptr, nullptr};
};

}  // namespace Presentation
