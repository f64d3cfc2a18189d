/*
 * Checks the camera's maths, its enabled list and its per-frame callback against values worked out
 * by hand or by trigonometry. The fixture gives each test a 1280 by 720 screen and one camera
 * tagged as main, at the origin and facing +z until a test moves it. Most tests need the
 * application only to exist; the last one steps it through frames.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Compares each component on its own, with eps in the unit of the values, so pixel checks pass a
// looser one.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
    }
    // Built with the fixture, so it exists before SetUp creates the first object.
    Application app;
    GameObject* go = nullptr;
    Camera* cam = nullptr;
};

TEST_F(CameraTest, LeftHandedYUpZForward) {
    // Looking along +z: +x is to the right of the screen, +y up, depth is distance ahead.
    ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    Vector3 right = cam->WorldToViewportPoint({1, 0, 10});
    Vector3 up = cam->WorldToViewportPoint({0, 1, 10});
    // Only the direction is checked here; the exact edges follow below.
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-5f);
    EXPECT_GT(up.y, 0.5f);
    // The top edge of a 60 degree view, and the right edge at the screen's aspect.
    float half = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    ExpectNear(cam->WorldToViewportPoint({0, half, 10}), {0.5f, 1.0f, 10});
    // The half height is 10 tan 30 = 5.77, and times 16/9 that is 10.26 units to the right, which
    // lands on pixel 1280.
    ExpectNear(cam->WorldToScreenPoint({half * 1280.0f / 720.0f, 0, 10}), {1280.0f, 360.0f, 10}, 0.05f);
    // Turned to look along +x, a point on +x is straight ahead.
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(cam->WorldToViewportPoint({7, 0, 0}), {0.5f, 0.5f, 7});
    EXPECT_LT(cam->WorldToViewportPoint({7, 0, 1}).x, 0.5f);  // +z is now on the left
}

TEST_F(CameraTest, PointsRoundTripThroughScreenViewportAndRays) {
    // A fixed seed makes a failing point repeat on the next run.
    Random::InitState(7);
    struct Setup {
        bool ortho;
        Rect rect;
        Vector3 position;
        Vector3 euler;
    } setups[] = {
        {false, {0, 0, 1, 1}, {0, 1, -10}, {10, 0, 0}},
        {false, {0.5f, 0.25f, 0.5f, 0.5f}, {3, 5, 2}, {35, -120, 5}},
        {true, {0, 0, 1, 1}, {0, 10, 0}, {90, 0, 0}},
        {true, {0.1f, 0.1f, 0.3f, 0.8f}, {-4, 2, 8}, {0, 200, 0}},
    };
    // The setups cover both projections, each with a full and a partial viewport and with a
    // different pose.
    for (const Setup& s : setups) {
        cam->orthographic = s.ortho;
        cam->orthographicSize = 4.0f;
        cam->rect = s.rect;
        go->transform()->SetPositionAndRotation(s.position, Quaternion::Euler(s.euler));
        for (int i = 0; i < 20; ++i) {
            // Depth starts at 1, beyond the near plane at 0.3, so the point lies ahead of the
            // ray's origin.
            Vector3 vp{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(1.0f, 50.0f)};
            Vector3 world = cam->ViewportToWorldPoint(vp);
            ExpectNear(cam->WorldToViewportPoint(world), vp, 2e-3f);
            Vector3 screen = cam->ViewportToScreenPoint(vp);
            // The tolerance is wider in world units, since a small viewport error is magnified at
            // depths of up to 50.
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 2e-2f);
            // The ray through the screen point passes through the world point.
            Ray ray = cam->ScreenPointToRay(screen);
            Vector3 toPoint = world - ray.origin;
            // The dot product is the distance to the nearest point on the ray, which holds only
            // for a direction of unit length.
            float along = Vector3::Dot(toPoint, ray.direction);
            EXPECT_GT(along, 0.0f);
            EXPECT_LT((ray.GetPoint(along) - world).magnitude(), 2e-2f);
        }
    }
}

TEST_F(CameraTest, ViewportRectAndOrthographicSize) {
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(cam->pixelWidth(), 640);
    EXPECT_EQ(cam->pixelHeight(), 720);
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
    // The right half starts at pixel 640 and is 640 wide, so its centre is 640 + 320 = 960.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {960, 360, 5});
    cam->rect = Rect(0.8f, -0.5f, 0.5f, 1.0f);  // clamped to the screen
    // The x edges 0.8 and 1.3 become 0.8 and 1, or 256 pixels; the y edges -0.5 and 0.5 become 0
    // and 0.5, or 360.
    EXPECT_EQ(cam->pixelRect(), Rect(1024, 0, 256, 360));

    cam->rect = Rect(0, 0, 1, 1);
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    float aspect = 1280.0f / 720.0f;
    // Opposite corners at depths 3 and 30 show that distance does not shrink an orthographic view.
    ExpectNear(cam->WorldToViewportPoint({5 * aspect, 5, 3}), {1, 1, 3});
    ExpectNear(cam->WorldToViewportPoint({-5 * aspect, -5, 30}), {0, 0, 30});
    Ray r = cam->ScreenPointToRay({0, 0, 0});
    ExpectNear(r.direction, Vector3::forward);
    // The screen point had z 0, yet the ray starts on the near plane.
    ExpectNear(r.origin, {-5 * aspect, -5, cam->nearClipPlane});
}

TEST_F(CameraTest, MatricesKeepTheClassicConventionAndPhysicalLens) {
    Vector4 p = cam->worldToCameraMatrix() * Vector4(0, 0, 10, 1);
    EXPECT_FLOAT_EQ(p.z, -10.0f);  // camera space looks down -z
    Matrix4x4 product = cam->projectionMatrix() * cam->worldToCameraMatrix();
    Matrix4x4 vp = cam->viewProjectionMatrix();
    for (int i = 0; i < 16; ++i) {
        // Walks all 16 elements by row and column; the z flips in the two factors have to cancel.
        EXPECT_NEAR(product(i / 4, i % 4), vp(i / 4, i % 4), 1e-5f);
    }
    cam->usePhysicalProperties = true;
    cam->focalLength = 50.0f;
    cam->sensorSize = {36.0f, 24.0f};
    // 2 atan(24 / 100) is 26.99 degrees, replacing the default 60.
    EXPECT_NEAR(cam->effectiveFieldOfView(), 26.9915f, 1e-3f);
}

TEST_F(CameraTest, FrustumTestSeesOnlyWhatIsInView) {
    auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 10}, Vector3::one)));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, -10}, Vector3::one)));   // behind
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({100, 0, 10}, Vector3::one)));  // aside
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 2000}, Vector3::one)));  // past far
    // The box reaches z 0.5, past the near plane at 0.3.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 0}, Vector3::one)));  // crosses near
    float edge = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    // The top plane leans, so the half-unit box reaches 0.5 cos 30 + 0.5 sin 30 = 0.68 towards it.
    // Raised by 0.4 its centre is 0.35 outside and the box still crosses; raised by 1.0 it is 0.87
    // outside and misses.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, edge + 0.4f, 10}, Vector3::one)));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, edge + 1.0f, 10}, Vector3::one)));
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera) {
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    cam->SetEnabled(false);
    // The other camera is enabled but untagged, so it must not stand in.
    EXPECT_EQ(Camera::main(), nullptr);
    other->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
    Object::DestroyImmediate(other->gameObject());
    // One camera is disabled and the other destroyed at once, so both ways out of the list are
    // covered.
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, HeadlessRenderedCallbackRunsEachFrame) {
    int calls = 0;
    cam->rendered = [&](Camera* c) {
        EXPECT_EQ(c, cam);
        ++calls;
    };
    // No backend has claimed the drawing, so the render phase itself makes one call per frame.
    app.RunFrames(3, 0.02f);
    EXPECT_EQ(calls, 3);
    cam->SetEnabled(false);
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine
