// Collider shapes as the queries see them, and ray casts.
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

// GoogleTest builds a new fixture for each test, so every test runs with an Application of its
// own, constructed before the test body creates any objects.
class ColliderTest : public ::testing::Test {
protected:
    // The position places the object, while the remaining arguments go to the component's
    // constructor. A center passed there is therefore a local offset on top of the position.
    template <class T, class... Args>
    T* Make(const char* name, const Vector3& position, Args&&... args) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<T>(std::forward<Args>(args)...);
    }
    Application app;
};

TEST_F(ColliderTest, BoundsAndClosestPointFollowRotationAndNonUniformScale) {
    // A box turned 90 degrees about y and stretched along its own x: its long side lies along
    // world z.
    BoxCollider* box = Make<BoxCollider>("Box", {1, 0, 0}, Vector3(0, 0.5f, 0), Vector3(1, 1, 1));
    box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    box->transform()->SetLocalScale({4, 2, 1});
    const Bounds b = box->bounds();
    // The local center (0, 0.5, 0) is doubled by the y scale and added to the position (1, 0, 0).
    ExpectNear(b.center, {1, 1, 0});
    // The scaled size is (4, 2, 1), and the quarter turn swaps x and z.
    ExpectNear(b.size(), {1, 2, 4});
    ExpectNear(box->ClosestPoint({1, 1, 10}), {1, 1, 2});
    // The box spans x 0.5 to 1.5, y 0 to 2 and z -2 to 2, so x and y are clamped while z stays as
    // it was.
    ExpectNear(box->ClosestPoint({5, 5, 0.5f}), {1.5f, 2, 0.5f});
    ExpectNear(box->ClosestPoint({1.2f, 1, 1}), {1.2f, 1, 1});  // inside: itself

    // A sphere takes the largest scale; a capsule along z takes the larger of x and y across it
    // and its own axis for the length.
    SphereCollider* sphere = Make<SphereCollider>("Ball", {0, 0, 0}, 0.5f, Vector3(0, 1, 0));
    sphere->transform()->SetLocalScale({1, 3, -2});
    // The offset follows the y scale alone (1 * 3), whereas the radius takes the largest absolute
    // scale: 0.5 * 3 = 1.5.
    ExpectNear(sphere->bounds().center, {0, 3, 0});
    ExpectNear(sphere->bounds().extents, {1.5f, 1.5f, 1.5f});
    ExpectNear(sphere->ClosestPoint({0, 3, 10}), {0, 3, 1.5f});

    CapsuleCollider* capsule = Make<CapsuleCollider>("Capsule", {0, 0, 5}, Vector3::zero, 0.25f, 2.0f, 2);
    capsule->transform()->SetLocalScale({2, 1, 3});
    // Across the length the radius is 0.25 * 2 = 0.5; along it the whole length is 2 * 3 = 6, half
    // of which is 3, caps included.
    ExpectNear(capsule->bounds().extents, {0.5f, 0.5f, 3.0f});
    // The capsule is centred on z = 5, so its far tip is at 5 + 3 = 8.
    ExpectNear(capsule->ClosestPoint({0, 0, 20}), {0, 0, 8});
    ExpectNear(capsule->ClosestPoint({3, 0, 5}), {0.5f, 0, 5});

    // Disabled or inactive: an empty box, and the point itself.
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds(), Bounds());
    ExpectNear(box->ClosestPoint({9, 9, 9}), {9, 9, 9});
    // The component itself stays enabled here; the inactive object alone must be enough to empty
    // the bounds.
    sphere->gameObject()->SetActive(false);
    EXPECT_EQ(sphere->bounds(), Bounds());
}

TEST_F(ColliderTest, NegativeXScaleMirrorsABoxWithOutwardNormals) {
    // A box offset to +x on a mirrored parent (a left-handed batsman) lies at -x.
    GameObject* batsman = GameObject::Create("Batsman");
    // The negative scale sits on the parent, so the box sees it only through its lossy scale.
    batsman->transform()->SetLocalScale({-1, 1, 1});
    GameObject* pad = GameObject::Create("Pad", batsman->transform());
    BoxCollider* box = pad->AddComponent<BoxCollider>(Vector3(0.5f, 0, 0), Vector3(0.2f, 0.2f, 0.2f));
    ExpectNear(box->bounds().center, {-0.5f, 0, 0});
    ExpectNear(box->bounds().size(), {0.2f, 0.2f, 0.2f});
    ExpectNear(box->transform()->lossyScale(), {-1, 1, 1});

    // One ray and the hit expected from it.
    struct Case {
        Vector3 origin;
        Vector3 direction;
        Vector3 point;
        Vector3 normal;
    };
    // The mirrored box spans x -0.6 to -0.4 and reaches 0.1 either way on y and z. Two rays come
    // along x from opposite sides; a normal flipped by the mirroring would show up there.
    const Case cases[] = {
        {{-3, 0, 0}, {1, 0, 0}, {-0.6f, 0, 0}, {-1, 0, 0}},
        {{3, 0, 0}, {-1, 0, 0}, {-0.4f, 0, 0}, {1, 0, 0}},
        {{-0.5f, 3, 0}, {0, -1, 0}, {-0.5f, 0.1f, 0}, {0, 1, 0}},
        {{-0.5f, 0, -3}, {0, 0, 1}, {-0.5f, 0, -0.1f}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.origin.ToString();
        EXPECT_EQ(hit.collider, box);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        // The directions have unit length, so the distance must equal the gap between origin and
        // hit: 2.4 for the first ray, from -3 to -0.6.
        EXPECT_NEAR(hit.distance, (c.point - c.origin).magnitude(), 1e-4f);
    }
    // Nothing is left where the unmirrored box would be.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 3, 0), Vector3::down));
}

TEST_F(ColliderTest, MovesResizesAndEnablesTakeEffectOnTheNextQuery) {
    BoxCollider* stumps =
        Make<BoxCollider>("BattingSideStumps", {0, 0, 0}, Vector3::zero, Vector3(0.25f, 0.84f, 0.13f));
    RaycastHit hit;
    // Casts straight down from y = 5 at the given x. The hit is captured by reference, so the
    // checks after a call read that call's result.
    auto down = [&](float x) { return Physics::Raycast(Vector3(x, 5, 0), Vector3::down, hit); };
    ASSERT_TRUE(down(0));
    // The top face is at half the height of 0.84.
    EXPECT_NEAR(hit.point.y, 0.42f, 1e-4f);

    stumps->SetSize({1.49f, 0.84f, 1.37f});
    // x = 0.7 lies inside the new half width of 0.745 but well outside the old one of 0.125, so a
    // hit proves that the resize arrived.
    ASSERT_TRUE(down(0.7f));
    stumps->SetSize(Vector3::zero);  // the bowler-end stumps during the run-up
    EXPECT_FALSE(down(0));
    // The collider is still enabled, so this miss comes from its empty shape and not from the
    // enabled check.
    EXPECT_FALSE(stumps->Raycast(Ray({0, 5, 0}, Vector3::down), hit, 10));
    stumps->SetSize({0.25f, 0.84f, 0.13f});

    stumps->transform()->SetPosition({3, 0, 0});
    // The old place must be free as well as the new one taken.
    EXPECT_FALSE(down(0));
    ASSERT_TRUE(down(3));
    stumps->SetEnabled(false);
    EXPECT_FALSE(down(3));
    stumps->SetEnabled(true);
    EXPECT_TRUE(down(3));
    stumps->gameObject()->SetActive(false);
    EXPECT_FALSE(down(3));
    stumps->gameObject()->SetActive(true);
    // The object is active again at this point, so the miss that follows is due to the destruction
    // alone.
    Object::DestroyImmediate(stumps);
    EXPECT_FALSE(down(3));

    // A box flat on one axis is still a face that rays stop on.
    Make<BoxCollider>("Ground", {0, 0, 0}, Vector3::zero, Vector3(100, 0, 100));
    ASSERT_TRUE(down(10));
    // The flat axis is given a tiny half extent of 1e-6, far below the tolerance.
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    ExpectNear(hit.normal, Vector3::up);
}

TEST_F(ColliderTest, InstantiatedCopiesCollideOnTheirOwn) {
    BoxCollider* original = Make<BoxCollider>("Seating", {0, 0, 0}, Vector3::zero, Vector3(1, 1, 1));
    // Set before the copy is made, so that the copy can be checked for having taken it over.
    original->SetIsTrigger(true);
    original->gameObject()->SetTag("Stump");
    GameObject* copy = Object::Instantiate(original->gameObject(), Vector3(5, 0, 0), Quaternion::identity);
    auto* copied = copy->GetComponent<BoxCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->isTrigger());
    EXPECT_EQ(copied->size(), Vector3(1, 1, 1));
    RaycastHit hit;
    // Nobody registers the copy by hand: a hit at x = 5 shows that it joined the collision world
    // by itself.
    ASSERT_TRUE(Physics::Raycast(Vector3(5, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider, copied);
    EXPECT_TRUE(hit.collider->CompareTag("Stump"));
    copied->SetSize({3, 1, 1});  // the copy's size is its own
    EXPECT_EQ(original->size(), Vector3(1, 1, 1));
    Object::DestroyImmediate(original->gameObject());
    // The copy now spans x 3.5 to 6.5, so x = 6 is hit only because of its new size, and with the
    // original already gone.
    EXPECT_TRUE(Physics::Raycast(Vector3(6, 5, 0), Vector3::down));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down));
}

TEST_F(ColliderTest, RaycastTakesTheNearestWithinReachOnTheMaskedLayers) {
    LayerMask::SetLayerName(8, "GroundPlane");
    LayerMask::SetLayerName(9, "Seating");
    const int ground = Physics::NameToLayer("GroundPlane");
    ASSERT_EQ(ground, 8);
    // The colliders are stacked under the ray with their tops at y = 0 (floor), 2.5 (seat), 5.5
    // (marker) and 8.5 (zone).
    BoxCollider* floor = Make<BoxCollider>("Ground", {0, -0.5f, 0}, Vector3::zero, Vector3(200, 1, 200));
    floor->gameObject()->SetLayer(ground);
    BoxCollider* seat = Make<BoxCollider>("Seat", {0, 2, 0}, Vector3::zero, Vector3(1, 1, 1));
    seat->gameObject()->SetLayer(9);
    SphereCollider* ignored = Make<SphereCollider>("Marker", {0, 5, 0}, 0.5f);
    ignored->gameObject()->SetLayer(2);  // "Ignore Raycast"
    BoxCollider* trigger = Make<BoxCollider>("Zone", {0, 8, 0}, Vector3::zero, Vector3(1, 1, 1));
    trigger->SetIsTrigger(true);

    const Vector3 top(0, 20, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(top, Vector3::down, hit));
    EXPECT_EQ(hit.collider, trigger);  // triggers count by default
    EXPECT_EQ(hit.transform(), trigger->transform());
    ASSERT_TRUE(Physics::Raycast(top, Vector3::down, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    // With the trigger ignored, the marker would be next, but the default mask leaves out its
    // layer.
    EXPECT_EQ(hit.collider, seat);
    ASSERT_TRUE(Physics::Raycast(top, Vector3::down, hit, 1000.0f, LayerMask::GetMask({"GroundPlane"})));
    EXPECT_EQ(hit.collider, floor);
    // From y = 20 down to the floor's top at 0; the seat in between is masked out.
    EXPECT_NEAR(hit.distance, 20.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Ray(top, Vector3::down), hit, 1000.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    // AllLayers brings the marker's layer back in, and it lies above the seat.
    EXPECT_EQ(hit.collider, ignored);
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(top, Vector3::down, hit));
    // The global setting now skips the trigger without an argument in the call.
    EXPECT_EQ(hit.collider, seat);

    // Reach, direction and start inside.
    EXPECT_FALSE(Physics::Raycast(top, Vector3::down, 17.4f, LayerMask::GetMask({"Seating"})));
    // The seat's top is 17.5 below the start: a reach of 17.4 falls short and 17.6 gets there.
    EXPECT_TRUE(Physics::Raycast(top, Vector3::down, 17.6f, LayerMask::GetMask({"Seating"})));
    EXPECT_FALSE(Physics::Raycast(top, Vector3::up));
    // A zero direction is a miss, not an error.
    EXPECT_FALSE(Physics::Raycast(top, Vector3::zero));
    // This ray starts in the middle of the seat.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 2, 0), Vector3::up, 100.0f, LayerMask::GetMask({"Seating"})));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 2, 0), Vector3::up, 0.0f));

    // A ray from far away keeps its precision.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1e5f, 0), Vector3::down, hit, Mathf::Infinity,
                                 LayerMask::GetMask({"GroundPlane"})));
    // Neighbouring floats near 100000 are about 0.0078 apart, which is why this tolerance is wider
    // than the others.
    EXPECT_NEAR(hit.point.y, 0.0f, 0.02f);
}

TEST_F(ColliderTest, CameraRayThroughThePointerLandsOnTheGroundPlane) {
    LayerMask::SetLayerName(8, "GroundPlane");
    Screen::SetResolution(1280, 720);
    // The box's center is half its thickness below zero, so its top is at y = 0, where the targets
    // lie.
    BoxCollider* ground = Make<BoxCollider>("Ground", {0, -0.05f, 0}, Vector3::zero, Vector3(300, 0.1f, 300));
    ground->gameObject()->SetLayer(8);
    // The field editor's camera: high above the pitch, looking straight down.
    Camera* camera = GameObject::Create("EditorCamera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 60, 0});
    // A quarter turn about x points the camera's forward axis down.
    camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0));

    for (const Vector3 target : {Vector3(0, 0, 0), Vector3(12, 0, -20), Vector3(-30, 0, 7)}) {
        // A round trip: the target is projected to the screen, and the ray back through that pixel
        // position must land on the target again.
        const Vector3 pointer = camera->WorldToScreenPoint(target);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(pointer), hit, 1000.0f,
                                     LayerMask::GetMask({"GroundPlane"})));
        EXPECT_EQ(hit.collider, ground);
        ExpectNear(hit.point, target, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
