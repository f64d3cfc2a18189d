#pragma once

// The Bullet side of the collision world. Private to this folder: nothing above the engine sees
// Bullet.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/matrix4x4.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine::detail {

// What the path of a swept sphere touched on its last pass.
struct Touch {
    Ref<Collider> collider;
    bool trigger = false;
};

struct ColliderBody {
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape synced;                // the shape Bullet holds
    Matrix4x4 matrix = Matrix4x4::zero;  // the transform's world matrix when last synced
    bool shapeDirty = true;
    bool registered = false;
    bool inBullet = false;
    uint64_t order = 0;  // registration sequence: ties between hits are broken by it
    // Swept spheres.
    bool hasPrevious = false;
    Vector3 previous;
    std::vector<Touch> touching;
};

class CollisionWorld {
public:
    static CollisionWorld& Get();

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void MarkDirty(Collider* collider);
    void ResetSweep(Collider* collider);
    void SweptChanged(SphereCollider* sphere);

    void Sync();
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, const Collider* only,
                 RaycastHit& hit);
    void ContactPass();

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersCollide(int layer1, int layer2) const;
    bool hitTriggers = true;

    // Engine reset: the layer matrix and settings go back to their defaults.
    void Reset();

private:
    CollisionWorld();
    void SyncOne(Collider* collider);
    void AddToBullet(ColliderBody& body);
    void RemoveFromBullet(ColliderBody& body);
    void PassOne(SphereCollider* sphere);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;

    std::vector<Collider*> colliders_;    // registration order
    std::vector<SphereCollider*> swept_;  // registered swept spheres, registration order
    uint64_t nextOrder_ = 1;
    uint64_t syncedPoseVersion_ = ~uint64_t{0};
    bool anyDirty_ = true;
    bool inPass_ = false;
    uint32_t ignoredLayers_[32] = {};  // bit b of entry a: layers a and b do not touch
};

// Bullet and engine vectors.
inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace engine::detail
