/*
 * Poses figures by moving rigid parts about bone pivots. Binding records each part's rest pose and
 * its parent's pose in the rig's frame. Posing takes a turn per bone, puts the parent bone's
 * motion on top and writes local transforms computed from those rest values, so rounding does not
 * build up from frame to frame. Live rigs share one list, which a frame callback walks;
 * constructors add to it and the destructor blanks its entry.
 */
#include "engine/anim/pose_rig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/string_to_hash.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Never freed: rigs the engine frees at exit may outlive this file's statics.
std::vector<PoseRig*>& Rigs() {
    static auto* rigs = new std::vector<PoseRig*>();
    return *rigs;
}

void PoseAll() {
    if (!Application::drawsFrames()) {
        return;
    }
    auto& rigs = Rigs();
    // Walked by index: a rig constructed during the walk may reallocate the vector, which would
    // break iterators.
    for (size_t i = 0; i < rigs.size(); ++i) {
        if (PoseRig* rig = rigs[i]; rig != nullptr && rig->isActiveAndEnabled()) {
            rig->ApplyPose();
        }
    }
    // Blanked entries go only after the walk, so no rig shifts to an index already passed.
    std::erase(rigs, nullptr);
}

// The static inside is initialized on the first call only, so all rigs share one callback.
void Register(PoseRig* rig) {
    // After LateUpdate has placed the actors, before the cameras follow them and the frame is drawn.
    static const int tick = Application::AddFrameCallback(
        FramePhase::PostLateUpdate, [] { PoseAll(); }, -100);
    (void)tick;
    Rigs().push_back(rig);
}

// The tolerance is relative: at x = 2, y and z may differ by 0.0002. Zero and negative scales are
// refused; Move divides by their product.
bool Uniform(const Vector3& s) {
    const float tolerance = 1e-4f * std::fabs(s.x);
    return std::fabs(s.x - s.y) <= tolerance && std::fabs(s.x - s.z) <= tolerance && s.x > 0.0f;
}

}  // namespace

PoseRig::PoseRig() {
    Register(this);
}

// The copied bones still refer to the source's parts until OnCloned maps them.
PoseRig::PoseRig(const PoseRig& other) : Behaviour(other), bones_(other.bones_), animator_(other.animator_) {
    Register(this);
}

PoseRig::~PoseRig() {
    auto& rigs = Rigs();
    // Blanked, not erased, because PoseAll may be in the middle of its walk.
    std::replace(rigs.begin(), rigs.end(), this, static_cast<PoseRig*>(nullptr));
}

bool PoseRig::AddBone(std::string_view name, const Vector3& pivot, const std::vector<Transform*>& parts,
                      std::string& error, std::string_view parent) {
    Bone bone;
    bone.name = std::string(name);
    bone.hash = StringToHash(name);
    bone.pivot = pivot;
    if (!parent.empty()) {
        // The first bone of that name wins. Its index stays valid because bones are only appended
        // or all cleared.
        for (size_t i = 0; i < bones_.size() && bone.parent < 0; ++i) {
            if (bones_[i].name == parent) {
                bone.parent = static_cast<int>(i);
            }
        }
        if (bone.parent < 0) {
            error = "bone " + bone.name + ": its parent " + std::string(parent) + " is not a bone before it";
            return false;
        }
    }
    Transform* rig = transform();
    for (Transform* t : parts) {
        // This must precede the walk below, which ends only on meeting the rig; from the rig
        // itself it would start above it.
        if (t == nullptr || t == rig || !t->IsChildOf(rig)) {
            error = "bone " + bone.name + ": a part is not under the rig";
            return false;
        }
        Part part;
        part.transform = t;
        // The parent's pose in the rig's frame, walked down from the rig.
        std::vector<Transform*> chain;
        for (Transform* p = t->parent(); p != rig; p = p->parent()) {
            chain.push_back(p);
        }
        Quaternion parentRotation = Quaternion::identity;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Transform* p = *it;
            if (!Uniform(p->localScale())) {
                error = "bone " + bone.name + ": " + t->gameObject()->name() + " sits under the stretched " +
                        p->gameObject()->name();
                return false;
            }
            // Position first: it needs the rotation and scale of the parents above, before this
            // one's are folded in.
            part.parentPosition =
                part.parentPosition + parentRotation * (p->localPosition() * part.parentScale);
            parentRotation = parentRotation * p->localRotation();
            part.parentScale *= p->localScale().x;
        }
        part.toParent = Quaternion::Inverse(parentRotation);
        part.restPosition = part.parentPosition + parentRotation * (t->localPosition() * part.parentScale);
        part.restRotation = parentRotation * t->localRotation();
        bone.parts.push_back(std::move(part));
    }
    bones_.push_back(std::move(bone));
    return true;
}

// Works from the rest pose. A sleeve resting at (0.3, 1.35, 0) that is moved to (0.3, 1.4, -0.05)
// under a parent at (0, 1.2, 0) gets local position (0.3, 0.2, -0.05).
void PoseRig::Move(Bone& bone, const Motion& motion) {
    for (Part& part : bone.parts) {
        if (Transform* t = part.transform.Get()) {
            // Moved in the rig's frame, then put back into its parent's.
            const Vector3 moved = motion.rotation * part.restPosition + motion.offset;
            t->SetLocalPositionAndRotation(
                (part.toParent * (moved - part.parentPosition)) * (1.0f / part.parentScale),
                part.toParent * motion.rotation * part.restRotation);
        }
    }
    bone.applied = motion;
}

void PoseRig::Pose(const Animator* animator) {
    // A parent comes before its children, so its motion is this frame's by the time they read it.
    for (Bone& bone : bones_) {
        const Quaternion turn = animator != nullptr ? animator->SamplePose(bone.hash) : Quaternion::identity;
        // A turn about the pivot, then whatever carries the parent.
        Motion motion{turn, bone.pivot - turn * bone.pivot};
        if (bone.parent >= 0) {
            const Motion& up = bones_[static_cast<size_t>(bone.parent)].applied;
            motion = Motion{up.rotation * motion.rotation, up.rotation * motion.offset + up.offset};
        }
        // Unchanged bones are not written, so a part moved by other code stays there until its
        // bone's motion changes.
        if (motion.rotation != bone.applied.rotation || !(motion.offset == bone.applied.offset)) {
            Move(bone, motion);
        }
    }
}

void PoseRig::ApplyPose() {
    if (!animator_) {
        animator_ = gameObject()->GetComponentInParent<Animator>();
    }
    const Animator* animator = animator_.Get();
    // Returning leaves the last pose standing; it does not reset the parts.
    if (animator == nullptr ||
        (!animator->isVisible() && animator->cullingMode != AnimatorCullingMode::AlwaysAnimate)) {
        return;
    }
    Pose(animator);
}

void PoseRig::ResetPose() {
    // Without an animator each turn is the identity and each offset zero, which gives the rest
    // pose.
    Pose(nullptr);
}

void PoseRig::OnCloned(const CloneMap& map) {
    // Only the references change; the rest values are relative to the rig and hold for the copy
    // too.
    for (Bone& bone : bones_) {
        for (Part& part : bone.parts) {
            part.transform = map.Map(part.transform.Get());
        }
    }
    animator_ = map.Map(animator_.Get());
}

}  // namespace engine
