#include "presentation/match_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "ball/records/ball_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "match/scoring/statistics_records.h"

namespace Presentation {
namespace {

using engine::Vector3;

class MatchViewTest : public ::testing::Test {
protected:
    engine::Application app;
    GroundData ground;
    MatchView view;
};

// The wickets stand on the ball's stumps (or at the pitch's ends without them), at their real
// size; the one main camera is placed high behind the bowler's stumps looking down the pitch.
TEST_F(MatchViewTest, WicketsStandOnTheStumpsAndTheMainCameraLooksDownThePitch) {
    engine::GameObject* stumps = engine::GameObject::Create("BattingSideStumps");
    stumps->transform()->SetPosition({0, 0, ground.pitchLength / 2});
    stumps->transform()->SetLocalScale(Vector3::one * 2.0f);
    engine::GameObject* groundCamera = engine::GameObject::Create("GroundViewCamera");
    groundCamera->SetTag("MainCamera");
    auto* existing = groundCamera->AddComponent<engine::Camera>();
    view.Build(ground, Vector3::zero);
    EXPECT_TRUE(view.PlaceWickets(true));
    EXPECT_EQ(engine::GameObject::Find("BowlingSideStumps"), nullptr) << "no second set of the ball's";
    app.RunFrames(1, 1.0f / 60.0f);
    engine::GameObject* far = engine::GameObject::Find("BatsmanWicket");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->transform()->parent(), stumps->transform());
    EXPECT_NEAR(engine::GameObject::Find("BowlerWicket")->transform()->position().z, -ground.pitchLength / 2,
                1e-5f);
    engine::GameObject* middle = far->FindChild("MiddleStump", true);
    ASSERT_NE(middle, nullptr);
    // The cylinder primitive is 2 high: half the stump's 71.1 cm.
    EXPECT_NEAR(middle->transform()->lossyScale().y, Metres(0.711f) * 0.5f, 1e-5f);
    EXPECT_NEAR(middle->transform()->lossyScale().x, Metres(0.035f), 1e-5f);

    engine::Camera* cam = view.camera();
    EXPECT_EQ(cam, existing);
    EXPECT_EQ(engine::Camera::main(), cam);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::Camera>().size(), 1u);
    EXPECT_LT(cam->transform()->position().z, view.BowlerStumps().z - Metres(20));
    EXPECT_GT(cam->transform()->position().y, Metres(5));
    // Both wickets in the picture, the batsman's above the bowler's, both near the middle.
    const Vector3 farTop = cam->WorldToViewportPoint(view.BatsmanStumps() + Vector3(0, Metres(0.7f), 0));
    const Vector3 near = cam->WorldToViewportPoint(view.BowlerStumps());
    for (const Vector3& p : {farTop, near}) {
        EXPECT_GT(p.z, 0);
        EXPECT_NEAR(p.x, 0.5f, 0.05f);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, 1.0f);
    }
    EXPECT_GT(farTop.y, near.y);
}

// A broken wicket: the stumps lean back from their feet and the bails lie on the ground behind;
// the next delivery finds it standing as it was.
TEST_F(MatchViewTest, TheBrokenWicketStandsAgainForTheNextDelivery) {
    engine::GameObject* stumps = engine::GameObject::Create("BattingSideStumps");
    stumps->transform()->SetPosition({0, 0, ground.pitchLength / 2});
    view.Build(ground, Vector3::zero);
    ASSERT_TRUE(view.PlaceWickets(true));
    engine::GameObject* wicket = engine::GameObject::Find("BatsmanWicket");
    std::vector<std::pair<Vector3, Vector3>> standing;
    for (engine::Transform* t : wicket->transform()->children()) {
        standing.push_back({t->position(), t->eulerAngles()});
    }
    EXPECT_FALSE(view.BreakWicket(view.root())) << "no wicket stands on the view itself";
    ASSERT_TRUE(view.BreakWicket(stumps));
    engine::Transform* middle = wicket->FindChild("MiddleStump")->transform();
    EXPECT_GT(middle->position().z, ground.pitchLength / 2) << "leans away from the bowler";
    // Its foot stays on the ground: the centre is half the stump up the leaning axis.
    const Vector3 foot = middle->position() - middle->up() * middle->lossyScale().y;
    EXPECT_NEAR(foot.y, 0, 1e-4f);
    EXPECT_NEAR(foot.z, ground.pitchLength / 2, 1e-4f);
    EXPECT_LT(wicket->FindChild("OffBail")->transform()->position().y, Metres(0.05f));
    view.StandWickets();
    size_t i = 0;
    for (engine::Transform* t : wicket->transform()->children()) {
        EXPECT_LT((t->position() - standing[i].first).magnitude(), 1e-5f) << t->gameObject()->name();
        ++i;
    }
}

TEST_F(MatchViewTest, TheSceneryTurnsHalfRoundWithTheEnds) {
    engine::GameObject* stadium = engine::GameObject::Create("Stadium");
    engine::GameObject* stand = engine::GameObject::Create("Stand", stadium->transform());
    stand->transform()->SetPosition({3, 1, 20});
    view.Build(ground, Vector3::zero);
    view.SetBowlingEnd(1);
    EXPECT_NEAR(stand->transform()->position().x, -3, 1e-4f);
    EXPECT_NEAR(stand->transform()->position().y, 1, 1e-4f);
    EXPECT_NEAR(stand->transform()->position().z, -20, 1e-4f);
    view.SetBowlingEnd(3);  // still the same end
    EXPECT_NEAR(stand->transform()->position().z, -20, 1e-4f);
    view.SetBowlingEnd(2);
    EXPECT_EQ(view.bowlingEnd(), 0);
    EXPECT_NEAR(stand->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(stand->transform()->position().z, 20, 1e-4f);
}

// The ball is drawn at its real size whatever scale the ball is given, on its shown mesh, but never
// smaller than four and a half pixels across for the broadcast camera (its trail as wide), and a
// jump back to the bowler's hand leaves no trail across the ground.
TEST_F(MatchViewTest, BallBodyKeepsItsRealSizeAndAJumpClearsTheTrail) {
    view.Build(ground, Vector3::zero);
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    engine::GameObject* shown = engine::GameObject::Create("BallMesh", ball->transform());
    ball->transform()->SetLocalScale(Vector3::one * 0.2922f);
    view.DressBall(ball->transform());
    view.DressBall(ball->transform());  // once only
    EXPECT_EQ(shown->transform()->childCount(), 2);
    ASSERT_NE(view.ballBody(), nullptr);
    EXPECT_EQ(view.ballBody()->parent(), shown->transform());
    // Down the pitch at about 100 km/h.
    for (int i = 0; i < 38; ++i) {
        ball->transform()->SetPosition({0, 0.5f, -2.4f + 0.13f * static_cast<float>(i)});
        app.RunFrames(1, 1.0f / 60.0f);
    }
    // Across as the camera draws it, in pixels.
    auto drawnAcross = [this] {
        engine::Camera* camera = engine::Camera::main();
        const Vector3 at = view.ballBody()->position();
        const float d = view.ballBody()->lossyScale().x;
        const Vector3 a = camera->WorldToScreenPoint(at);
        const Vector3 b = camera->WorldToScreenPoint(at + camera->transform()->up() * d);
        return engine::Vector2(b.x - a.x, b.y - a.y).magnitude();
    };
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_GE(view.ballBody()->lossyScale().x, Metres(0.0713f) - 1e-5f) << "never smaller than life";
    EXPECT_NEAR(drawnAcross(), 4.5f, 0.05f) << "seen from the stand, 4.5 pixels across";
    EXPECT_NEAR(view.ballTrail()->startWidth, view.ballBody()->lossyScale().x, 1e-5f);
    ball->transform()->SetLocalScale(Vector3::one);
    app.RunFrames(1, 1.0f / 60.0f);
    EXPECT_NEAR(drawnAcross(), 4.5f, 0.05f) << "whatever scale the ball is given";
    EXPECT_GT(view.ballTrail()->positionCount(), 5);
    ball->transform()->SetPosition({0, 0.6f, -2.4f});
    app.RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(view.ballTrail()->positionCount(), 1);
    // Close to the camera it is its real size.
    engine::Transform* cam = engine::Camera::main()->transform();
    ball->transform()->SetPosition(cam->position() + cam->forward() * 2.0f);
    app.RunFrames(1, 1.0f / 60.0f);
    EXPECT_NEAR(view.ballBody()->lossyScale().x, Metres(0.0713f), 1e-5f);
}

}  // namespace
}  // namespace Presentation
