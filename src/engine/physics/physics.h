#pragma once

#include <string_view>

#include "engine/core/layer_mask.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Transform;

// One point of a contact, as the receiving side sees it.
struct ContactPoint {
    // On the other collider's surface, where the swept sphere first touched it.
    Vector3 point;
    // Unit, from the other collider towards this side's collider (for the ball: from what it
    // hit towards the ball).
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Negative when the two already overlapped as the pass began.
    float separation = 0.0f;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit, outward from the collider
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform() const;
};

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Questions to the collision world, and its contact pass. There are no dynamics: the game moves
// everything itself; the world answers queries and reports contacts of swept spheres.
//
// Every query first brings the world up to date with the transforms and the colliders' sizes,
// so a move or a resize is seen by the next query.
//
// The contact pass runs after every fixed step (after FixedUpdate) and once more after
// animation each frame (a ball carried in a hand moves with the hand). Each enabled swept sphere
// is swept from where the previous pass left it to where it is now against the enabled
// colliders of other objects whose layers collide with its own:
//   - a solid collider that the path touches, and did not touch on the previous pass, gets
//     OnContactEnter on both sides, in the order the path meets them, with the point on the
//     surface first touched; one that it no longer touches gets OnContactExit;
//   - a trigger (or anything, for a swept sphere that is itself a trigger) gets OnTriggerEnter
//     and OnTriggerExit in the same way.
// The messages go to the behaviours of both colliders' objects, disabled ones included.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest collider hit within maxDistance whose layer is in layerMask. A ray that starts
    // inside a collider does not hit it. Triggers count when queriesHitTriggers (or Collide).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static int NameToLayer(std::string_view name) { return LayerMask::NameToLayer(name); }

    // Layers that never touch in the contact pass. Back to all colliding at an engine reset.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // One contact pass now, besides the frame's own (refused, logged, from inside a pass).
    static void RunContactPass();
};

}  // namespace engine
