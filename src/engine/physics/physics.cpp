#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_world.h"

namespace engine {
namespace {

bool HitsTriggers(QueryTriggerInteraction triggers) {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return detail::CollisionWorld::Get().hitTriggers;
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return detail::CollisionWorld::Get().Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), nullptr,
                                                 hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    detail::CollisionWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !detail::CollisionWorld::Get().LayersCollide(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    return detail::CollisionWorld::Get().hitTriggers;
}

void Physics::SetQueriesHitTriggers(bool value) {
    detail::CollisionWorld::Get().hitTriggers = value;
}

void Physics::RunContactPass() {
    detail::CollisionWorld::Get().ContactPass();
}

}  // namespace engine
