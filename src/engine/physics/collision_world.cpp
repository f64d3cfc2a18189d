/*
 * Mirrors the registered colliders into a Bullet world and runs ray casts and the contact passes
 * of swept spheres against it. Both start with Sync, which reads the colliders again only after a
 * pose or a setting changed and keeps empty shapes out of Bullet. Bullet finds the candidates;
 * CastSphere then refines each hit, where it can, from the shape stored at that sync. A contact
 * pass sweeps each swept sphere from its last position to its current one, compares the hits with
 * the remembered touches, and delivers exits before enters. Registration order settles ties, so
 * results do not depend on the order in which Bullet reports.
 */
#include "engine/physics/collision_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/physics/shape_cast.h"

namespace engine::detail {
namespace {

// The rotated axes are the columns of the matrix, but Bullet's constructor takes its elements row
// by row, hence all the x components first.
btMatrix3x3 Basis(const Quaternion& q) {
    const Vector3 x = q * Vector3::right;
    const Vector3 y = q * Vector3::up;
    const Vector3 z = q * Vector3::forward;
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

btTransform Translation(const Vector3& p) {
    btTransform t;
    t.setIdentity();
    t.setOrigin(ToBullet(p));
    return t;
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(s.halfExtents));
            // Bullet rounds a box's corners by its margin (0.04 by default, more than a stump is
            // thick); without one the box is exact.
            box->setMargin(0.0f);
            return box;
        }
        case ColliderShape::Kind::Capsule: {
            // Bullet's capsule height is the distance between the cap centres, without the caps: a
            // half height of 2.5 gives 5.
            const float height = 2.0f * s.halfHeight;
            if (s.axis == 0) {
                return std::make_unique<btCapsuleShapeX>(s.radius, height);
            }
            if (s.axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(s.radius, height);
            }
            return std::make_unique<btCapsuleShape>(s.radius, height);
        }
    }
    return nullptr;
}

bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Center and rotation are left out on purpose. They go into the object's transform, so a collider
// that only moved keeps its Bullet shape.
bool SameDimensions(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.empty == b.empty && a.radius == b.radius && a.halfHeight == b.halfHeight &&
           a.axis == b.axis && SameVector(a.halfExtents, b.halfExtents);
}

// Register stores a Collider pointer as the user pointer, so the cast back from void must name
// exactly that type. An object without one, such as the probe of a contact pass, gives null.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The range check comes before the shift, which would be undefined for a layer of 32 or more. The
// mask is shifted as unsigned so that bit 31 works like the others.
bool LayerInMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

// Entry and exit distances of a ray through a box; false when it misses.
bool RayThroughBox(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max,
                   float& enter, float& exit) {
    // Starting at 0 drops whatever lies behind the origin, and an origin inside the box gets an
    // entry of 0.
    enter = 0.0f;
    exit = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either lies outside them, and misses, or is not
        // limited by them at all. Going on would divide by zero.
        if (direction[i] == 0.0f) {
            if (origin[i] < min[i] || origin[i] > max[i]) {
                return false;
            }
            continue;
        }
        float a = (min[i] - origin[i]) / direction[i];
        float b = (max[i] - origin[i]) / direction[i];
        if (a > b) {
            std::swap(a, b);
        }
        // The ray is inside the box only while it is between all three pairs of faces, so the
        // latest entry and the earliest exit count. From x = -3 along +x, faces at -1 and 1 give 2
        // and 4.
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) {
            return false;
        }
    }
    return true;
}

// Every collider a ray meets, each refined afterwards.
struct RayCandidates : btCollisionWorld::RayResultCallback {
    struct Candidate {
        Collider* collider;
        float fraction;
        Vector3 normal;
    };
    // Runs before Bullet's narrow test, so colliders ruled out by the single-collider filter, the
    // trigger setting or the layer mask cost no exact work.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = ColliderOf(proxy);
        if (!c || (only && c != only) || (c->isTrigger() && !triggers)) {
            return false;
        }
        return LayerInMask(c->gameObject()->layer(), mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 normal = r.m_hitNormalLocal;
        if (!normalInWorldSpace) {
            normal = r.m_collisionObject->getWorldTransform().getBasis() * normal;
        }
        found.push_back({ColliderOf(r.m_collisionObject), r.m_hitFraction, FromBullet(normal).normalized()});
        m_collisionObject = r.m_collisionObject;
        // Returning the fraction unchanged keeps Bullet from shortening the ray at this hit.
        // Farther candidates are still reported, which matters because refinement can change which
        // one is nearest.
        return m_closestHitFraction;
    }
    int mask = Physics::DefaultRaycastLayers;
    bool triggers = true;
    const Collider* only = nullptr;
    std::vector<Candidate> found;
};

// What one pass found for one swept sphere.
struct Hit {
    Collider* collider = nullptr;
    float fraction = 0.0f;
    Vector3 point;
    Vector3 normal;  // from the collider towards the sphere
    // Zero or negative for an overlap (how deep it is); zero for a hit found by the sweep.
    float separation = 0.0f;
    // Registration order of the collider, filled in by PassOne after both searches.
    uint64_t order = 0;
    bool trigger = false;
    bool atStart = false;  // overlapped where the path begins
};

struct PathFilter {
    const SphereCollider* sphere = nullptr;
    const CollisionWorld* world = nullptr;
    // A sphere never touches colliders on its own object, two triggers ignore each other, and the
    // layer table decides the rest.
    bool Accepts(const Collider* other) const {
        if (!other || other == sphere || other->gameObject() == sphere->gameObject()) {
            return false;
        }
        if (sphere->isTrigger() && other->isTrigger()) {
            return false;
        }
        return world->LayersCollide(sphere->gameObject()->layer(), other->gameObject()->layer());
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ColliderOf(proxy)); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are merely close; only touching or overlapping ones
        // count.
        if (cp.getDistance() > 0.0f) {
            return 0.0f;
        }
        // Bullet may pass the probe as either side of the pair. Normal and point are chosen so
        // that the point is on the other collider and the normal leads from it to the sphere.
        const bool probeIsA = a->getCollisionObject() == probe;
        Collider* other = ColliderOf(probeIsA ? b->getCollisionObject() : a->getCollisionObject());
        // The manifold's normal points from B to A.
        const btVector3 normal = probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        const btVector3 point = probeIsA ? cp.m_positionWorldOnB : cp.m_positionWorldOnA;
        // Fraction 0 and atStart set: this contact exists before the path begins. One collider may
        // add several points, which PassOne reduces to one.
        found.push_back({other, 0.0f, FromBullet(point), FromBullet(normal).normalized(), cp.getDistance(), 0,
                         false, true});
        return 0.0f;
    }
    PathFilter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<Hit> found;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ColliderOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 normal = r.m_hitNormalLocal;
        if (!normalInWorldSpace) {
            normal = r.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        }
        found.push_back({ColliderOf(r.m_hitCollisionObject), r.m_hitFraction, FromBullet(r.m_hitPointLocal),
                         FromBullet(normal).normalized(), 0.0f, 0, false, false});
        // Every collider along the path, not only the nearest.
        return m_closestHitFraction;
    }
    PathFilter filter;
    std::vector<Hit> found;
};

// The behaviours of a collider's object that hear its contacts: every one that woke, enabled or
// not, so that a disabled one can wake itself on a contact.
std::vector<Ref<Behaviour>> Receivers(const Collider* collider) {
    std::vector<Ref<Behaviour>> out;
    GameObject* go = collider->gameObject();
    if (!go) {
        return out;
    }
    for (Behaviour* b : go->GetComponents<Behaviour>()) {
        // Colliders are behaviours too, but they are not listeners.
        if (!dynamic_cast<Collider*>(b) && ObjectAccess::awoken(b) && !b->IsDestroyed()) {
            out.emplace_back(b);
        }
    }
    return out;
}

template <class Fn>
void Deliver(const Collider* to, const char* callback, Fn&& fn) {
    // The list is a snapshot of references taken before the first call, so a callback may destroy
    // a later receiver; its reference then gives null and it is skipped.
    for (Ref<Behaviour>& ref : Receivers(to)) {
        Behaviour* b = ref.Get();
        if (!b) {
            continue;
        }
        Guarded(callback, b, [&] { fn(b); });
    }
}

}  // namespace

CollisionWorld& CollisionWorld::Get() {
    // Never destroyed: colliders may outlive every static that would hold it.
    static CollisionWorld* world = new CollisionWorld();
    return *world;
}

CollisionWorld::CollisionWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
    // After the behaviours' FixedUpdate and every other work of the fixed step, whenever that work
    // joined (a match started later in the process joins after the world was made, and would
    // otherwise see a step's contacts before its own step where the first match saw them after),
    // and after animation (before LateUpdate) for a ball that rides on an animated hand.
    Application::AddFrameCallback(
        FramePhase::FixedStep, [] { CollisionWorld::Get().ContactPass(); }, 100);
    // Continues from where the fixed step's pass ended, so only the movement since then is swept.
    Application::AddFrameCallback(
        FramePhase::Animation, [] { CollisionWorld::Get().ContactPass(); }, 100);
    Application::AddResetListener([] { CollisionWorld::Get().Reset(); });
}

// Only notes the collider as registered; Bullet learns of it at the next Sync, when its pose and
// size are read. Registering twice changes nothing.
void CollisionWorld::Register(Collider* collider) {
    ColliderBody& b = *collider->body_;
    if (b.registered) {
        return;
    }
    b.registered = true;
    // A fresh number at every registration, so a collider that is disabled and enabled again moves
    // to the end of the order.
    b.order = nextOrder_++;
    b.shapeDirty = true;
    // With no previous position, the first pass starts where the sphere is now and not where it
    // was before it was disabled.
    b.hasPrevious = false;
    b.touching.clear();
    b.object.setUserPointer(collider);
    colliders_.push_back(collider);
    // Appending keeps the swept list sorted, since the number just given is the highest.
    if (auto* sphere = dynamic_cast<SphereCollider*>(collider); sphere && sphere->swept()) {
        swept_.push_back(sphere);
    }
    anyDirty_ = true;
}

void CollisionWorld::SweptChanged(SphereCollider* sphere) {
    ColliderBody& b = *sphere->body_;
    b.hasPrevious = false;
    b.touching.clear();
    // Erasing first means that switching on a sphere that is already swept cannot list it twice.
    std::erase(swept_, sphere);
    if (b.registered && sphere->swept()) {
        // Passes visit spheres in registration order.
        auto at = std::find_if(swept_.begin(), swept_.end(),
                               [&](const SphereCollider* s) { return s->body_->order > b.order; });
        // With orders 3 and 7 listed, a sphere of order 5 goes in front of 7.
        swept_.insert(at, sphere);
    }
}

// Drops the collider's own path and touches without any exit callbacks. A swept sphere that was
// touching it keeps its entry, so if the collider is only disabled, that sphere's next pass finds
// no overlap and reports the exit.
void CollisionWorld::Unregister(Collider* collider) {
    ColliderBody& b = *collider->body_;
    if (!b.registered) {
        return;
    }
    RemoveFromBullet(b);
    std::erase(colliders_, collider);
    std::erase(swept_, collider);
    b.registered = false;
    b.hasPrevious = false;
    b.touching.clear();
}

// Both flags are needed: anyDirty_ gets Sync past its version check, and shapeDirty gets SyncOne
// past its matrix comparison.
void CollisionWorld::MarkDirty(Collider* collider) {
    collider->body_->shapeDirty = true;
    anyDirty_ = true;
}

void CollisionWorld::ResetSweep(Collider* collider) {
    // The touches are kept, so the next pass still ends those that the sphere no longer overlaps.
    collider->body_->hasPrevious = false;
}

void CollisionWorld::AddToBullet(ColliderBody& body) {
    // inBullet is separate from registered: a collider with an empty shape is registered but not
    // in Bullet. The flag also makes both of these helpers harmless to repeat.
    if (!body.inBullet) {
        world_.addCollisionObject(&body.object, btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
        body.inBullet = true;
    }
}

void CollisionWorld::RemoveFromBullet(ColliderBody& body) {
    if (body.inBullet) {
        world_.removeCollisionObject(&body.object);
        body.inBullet = false;
    }
}

void CollisionWorld::Sync() {
    const uint64_t version = Transform::poseVersion();
    // The cheap way out for repeated queries in an unchanged scene. One moved transform anywhere
    // sends the whole list through SyncOne, which returns early for colliders whose own matrix is
    // the same.
    if (version == syncedPoseVersion_ && !anyDirty_) {
        return;
    }
    for (Collider* c : colliders_) {
        SyncOne(c);
    }
    syncedPoseVersion_ = version;
    anyDirty_ = false;
}

void CollisionWorld::SyncOne(Collider* collider) {
    ColliderBody& b = *collider->body_;
    const Matrix4x4& m = collider->transform()->localToWorldMatrix();
    // Compares bytes, not numbers: a matrix with NaN in it equals itself here, so a broken pose is
    // not worked through again at every sync.
    if (!b.shapeDirty && std::memcmp(&m, &b.matrix, sizeof m) == 0) {
        return;
    }
    b.matrix = m;
    b.shapeDirty = false;
    const ColliderShape s = collider->worldShape();
    if (s.empty) {
        RemoveFromBullet(b);
        // Remembering the empty shape makes SameDimensions fail once the collider has a size
        // again, so its Bullet shape is then rebuilt.
        b.synced = s;
        return;
    }
    if (!b.shape || !SameDimensions(s, b.synced)) {
        // A new shape may need another kind of broadphase entry: leave and join again.
        RemoveFromBullet(b);
        // The old shape is freed here, which is allowed only because the object has just left the
        // Bullet world.
        b.shape = MakeShape(s);
        b.object.setCollisionShape(b.shape.get());
    }
    b.synced = s;
    // Set before the object joins or is refreshed below, because Bullet computes its bounds from
    // this transform.
    b.object.setWorldTransform(btTransform(Basis(s.rotation), ToBullet(s.center)));
    if (b.inBullet) {
        // Bullet does not refresh a moved object's bounds by itself.
        world_.updateSingleAabb(&b.object);
    } else {
        AddToBullet(b);
    }
}

bool CollisionWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers_,
                             const Collider* only, RaycastHit& hit) {
    // Brings moved and resized colliders up to date before anything is tested. From here on, hit
    // is written only if something is found, so a miss leaves the caller's value as it was.
    Sync();
    // The negated comparison also turns away a NaN distance, and the length check a zero
    // direction. Infinity is a valid distance.
    if (!(maxDistance > 0.0f) || !Finite(ray.origin) || !Finite(ray.direction) ||
        ray.direction.sqrMagnitude() < 0.5f || world_.getNumCollisionObjects() == 0) {
        return false;
    }
    // Bullet casts segments: the ray is clipped to the space the colliders occupy, so an
    // unbounded one keeps its precision.
    btVector3 lo;
    btVector3 hi;
    broadphase_.getBroadphaseAabb(lo, hi);
    // Keeps surfaces on the very edge of the occupied space, such as the only floor, away from the
    // ends of the clipped segment.
    const Vector3 slack(1.0f, 1.0f, 1.0f);
    float enter = 0.0f;
    float exit = 0.0f;
    if (!RayThroughBox(ray.origin, ray.direction, FromBullet(lo) - slack, FromBullet(hi) + slack, enter,
                       exit)) {
        return false;
    }
    // For a ray from a height of 100000 onto a floor at 0, this moves the start to about one unit
    // above the floor.
    const float near = enter;
    const float far = std::min(maxDistance, exit);
    // Also false when the reach ends before the occupied space begins, as with a maximum of 5 and
    // an entry at 8.
    if (!(far > near)) {
        return false;
    }
    const Vector3 start = ray.GetPoint(near);
    const Vector3 end = ray.GetPoint(far);
    RayCandidates candidates;
    candidates.mask = layerMask;
    candidates.triggers = hitTriggers_;
    candidates.only = only;
    world_.rayTest(ToBullet(start), ToBullet(end), candidates);
    // The nearest, solved exactly where the shape allows it.
    bool any = false;
    float best = Mathf::Infinity;
    uint64_t bestOrder = 0;
    for (const RayCandidates::Candidate& c : candidates.found) {
        if (!c.collider) {
            continue;
        }
        float fraction = c.fraction;
        Vector3 normal = c.normal;
        ShapeCast exact;
        // A sphere of radius zero is a ray. Where there is no exact answer, or the start is
        // inside, Bullet's own fraction and normal stand.
        if (CastSphere(c.collider->body_->synced, start, end, 0.0f, exact) && !exact.startedInside) {
            fraction = exact.fraction;
            normal = exact.normal;
        }
        const uint64_t order = c.collider->body_->order;
        // At equal distance the collider registered first wins.
        if (!any || fraction < best || (fraction == best && order < bestOrder)) {
            any = true;
            best = fraction;
            bestOrder = order;
            hit.collider = c.collider;
            hit.normal = normal;
        }
    }
    if (!any) {
        return false;
    }
    // The fraction is measured along the clipped segment and has to be mapped back: near 10, far
    // 30 and fraction 0.25 give a distance of 15.
    hit.distance = near + best * (far - near);
    hit.point = ray.GetPoint(hit.distance);
    return true;
}

void CollisionWorld::ContactPass() {
    // Reached when a callback of the running pass triggers another; the inner one is logged and
    // skipped.
    if (inPass_) {
        Debug::LogError("Physics: a contact pass cannot start inside another");
        return;
    }
    if (swept_.empty()) {
        return;
    }
    inPass_ = true;
    // A copy, because callbacks can enable, disable or destroy swept spheres and so change swept_
    // during the loop. Spheres that join during a pass wait for the next one.
    const std::vector<Ref<SphereCollider>> spheres(swept_.begin(), swept_.end());
    for (const Ref<SphereCollider>& ref : spheres) {
        SphereCollider* sphere = ref.Get();
        // Checked again for each sphere, since callbacks for an earlier one may have disabled it
        // or switched off its sweep.
        if (sphere && sphere->body_->registered && sphere->swept()) {
            PassOne(sphere);
        }
    }
    inPass_ = false;
}

void CollisionWorld::PassOne(SphereCollider* sphere) {
    // Callbacks for earlier spheres may have moved or resized things.
    Sync();
    ColliderBody& body = *sphere->body_;
    std::vector<Hit> hits;
    // A sphere with an empty shape is not in Bullet. It finds no hits, so all its touches end
    // below, and it forgets its path.
    if (body.inBullet) {
        const Vector3 current = body.synced.center;
        const float radius = body.synced.radius;
        // Without a previous position the path has no length, and only the overlap test runs.
        const Vector3 previous = body.hasPrevious ? body.previous : current;
        // Stored before any callback runs, so a ResetSweep from a callback is not undone by this
        // pass.
        body.previous = current;
        body.hasPrevious = true;

        btSphereShape probeShape(radius);
        PathFilter filter{sphere, this};
        // What the sphere already overlapped where the path begins: a sweep does not see those.
        btCollisionObject probe;
        probe.setCollisionShape(&probeShape);
        probe.setWorldTransform(Translation(previous));
        OverlapCallback overlaps;
        overlaps.filter = filter;
        overlaps.probe = &probe;
        // Tests the sphere where the path starts, not where it ends; what it meets on the way is
        // left to the sweep. This is also how a resting sphere notices a collider that moved onto
        // it.
        world_.contactTest(&probe, overlaps);
        hits = std::move(overlaps.found);
        if ((current - previous).sqrMagnitude() > 0.0f) {
            SweepCallback sweep;
            sweep.filter = filter;
            world_.convexSweepTest(&probeShape, Translation(previous), Translation(current), sweep, 0.0f);
            for (Hit& h : sweep.found) {
                // Bullet tells what the path meets; the shape tells exactly where it first touched.
                ShapeCast exact;
                // If the shape has no exact solution, the values from Bullet stay in place.
                if (h.collider && CastSphere(h.collider->body_->synced, previous, current, radius, exact)) {
                    h.fraction = exact.fraction;
                    h.point = exact.point;
                    h.normal = exact.normal;
                    h.atStart = exact.startedInside;
                }
                hits.push_back(h);
            }
        }
    } else {
        body.hasPrevious = false;
    }

    // One hit per collider, the first along the path.
    for (Hit& h : hits) {
        h.order = h.collider ? h.collider->body_->order : 0;
    }
    std::erase_if(hits, [](const Hit& h) { return h.collider == nullptr; });
    // Earliest along the path first, then registration order, so callbacks come in a repeatable
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.order < b.order;
    });
    std::vector<Hit> first;
    for (const Hit& h : hits) {
        auto seen =
            std::find_if(first.begin(), first.end(), [&](const Hit& f) { return f.collider == h.collider; });
        if (seen == first.end()) {
            first.push_back(h);
            first.back().trigger = sphere->isTrigger() || h.collider->isTrigger();
        } else {
            // A collider found by both the overlap test and the sweep is one hit; it counts as
            // overlapped at the start if either of them said so.
            seen->atStart = seen->atStart || h.atStart;
        }
    }

    // A contact goes on while the sphere still overlaps the collider where this path begins
    // (where the last one ended); otherwise it ended, and touching it again is a new contact.
    auto held = [&](const Collider* c) {
        return std::any_of(first.begin(), first.end(),
                           [&](const Hit& h) { return h.collider == c && h.atStart; });
    };
    std::vector<Touch> ended;
    for (const Touch& t : body.touching) {
        // A collider that no longer exists drops out here without an exit callback.
        if (Collider* c = t.collider.Get(); c && !held(c)) {
            ended.push_back(t);
        }
    }
    std::vector<Hit> began;
    for (const Hit& h : first) {
        const bool before = std::any_of(body.touching.begin(), body.touching.end(),
                                        [&](const Touch& t) { return t.collider.Get() == h.collider; });
        // A known collider that was not held appears in both lists: it gets an exit and then a new
        // enter. This happens when a sphere went through a thin wall in the last pass and meets it
        // again on the way back in this one.
        if (!before || !held(h.collider)) {
            began.push_back(h);
        }
    }
    // Updated before the callbacks, so that one which disables the sphere, and so clears its
    // touches, has the last word.
    body.touching.clear();
    for (const Hit& h : first) {
        body.touching.push_back({h.collider, h.trigger});
    }

    // Callbacks may destroy, disable or move anything; every step checks again.
    Ref<SphereCollider> self(sphere);
    for (const Touch& t : ended) {
        Collider* other = t.collider.Get();
        if (!self || !other) {
            continue;
        }
        // Uses the kind remembered from the last pass, not the collider's current trigger flag.
        if (t.trigger) {
            Deliver(sphere, "OnTriggerExit", [&](Behaviour* b) { b->OnTriggerExit(other); });
            Deliver(other, "OnTriggerExit", [&](Behaviour* b) { b->OnTriggerExit(self.Get()); });
        } else {
            Deliver(sphere, "OnContactExit", [&](Behaviour* b) { b->OnContactExit(other); });
            Deliver(other, "OnContactExit", [&](Behaviour* b) { b->OnContactExit(self.Get()); });
        }
    }
    for (const Hit& h : began) {
        Ref<Collider> otherRef(h.collider);
        if (!self || !otherRef) {
            continue;
        }
        if (!otherRef->body_->registered) {
            // Disabled by an earlier callback of this pass: no contact, and none remembered.
            std::erase_if(body.touching, [&](const Touch& t) { return t.collider == otherRef; });
            continue;
        }
        Collider* other = otherRef.Get();
        if (h.trigger) {
            Deliver(sphere, "OnTriggerEnter", [&](Behaviour* b) { b->OnTriggerEnter(other); });
            // The first delivery may have destroyed either side, so both are checked again before
            // the second.
            if (self && otherRef) {
                Deliver(other, "OnTriggerEnter", [&](Behaviour* b) { b->OnTriggerEnter(self.Get()); });
            }
            continue;
        }
        const std::vector<ContactPoint> mine{{h.point, h.normal, sphere, other, h.separation}};
        // The same contact seen from the other side: the normal is reversed and the two colliders
        // change places.
        const std::vector<ContactPoint> theirs{{h.point, -h.normal, other, sphere, h.separation}};
        Deliver(sphere, "OnContactEnter", [&](Behaviour* b) { b->OnContactEnter(other, mine); });
        if (self && otherRef) {
            Deliver(other, "OnContactEnter", [&](Behaviour* b) { b->OnContactEnter(self.Get(), theirs); });
        }
    }
}

void CollisionWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Physics: layers " + std::to_string(layer1) + " and " + std::to_string(layer2) +
                        " must be from 0 to 31");
        return;
    }
    // The table is kept symmetric so that a lookup works in either order: ignoring layers 3 and 8
    // sets bit 8 in row 3 and bit 3 in row 8.
    const uint32_t bit1 = 1u << layer2;
    const uint32_t bit2 = 1u << layer1;
    if (ignore) {
        ignoredLayers_[layer1] |= bit1;
        ignoredLayers_[layer2] |= bit2;
    } else {
        ignoredLayers_[layer1] &= ~bit1;
        ignoredLayers_[layer2] &= ~bit2;
    }
}

bool CollisionWorld::LayersCollide(int layer1, int layer2) const {
    // An object on a layer outside 0 to 31 has no row in the table and collides with nothing.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        return false;
    }
    return ((ignoredLayers_[layer1] >> layer2) & 1u) == 0;
}

// Restores the settings but leaves registered colliders alone; marking everything dirty makes the
// next query sync again.
void CollisionWorld::Reset() {
    std::fill(std::begin(ignoredLayers_), std::end(ignoredLayers_), 0u);
    hitTriggers = true;
    syncedPoseVersion_ = ~uint64_t{0};
    anyDirty_ = true;
}

}  // namespace engine::detail
