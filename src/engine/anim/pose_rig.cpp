#include "engine/anim/pose_rig.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/string_to_hash.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

bool Uniform(const Vector3& s) {
    const float tolerance = 1e-4f * std::fabs(s.x);
    return std::fabs(s.x - s.y) <= tolerance && std::fabs(s.x - s.z) <= tolerance && s.x > 0.0f;
}

}  // namespace

bool PoseRig::AddBone(std::string_view name, const Vector3& pivot, const std::vector<Transform*>& parts,
                      std::string& error) {
    Bone bone;
    bone.name = std::string(name);
    bone.hash = StringToHash(name);
    bone.pivot = pivot;
    Transform* rig = transform();
    for (Transform* t : parts) {
        if (t == nullptr || t == rig || !t->IsChildOf(rig)) {
            error = "bone " + bone.name + ": a part is not under the rig";
            return false;
        }
        Part part;
        part.transform = t;
        part.position = t->localPosition();
        part.rotation = t->localRotation();
        // The parent's pose in the rig's frame, walked down from the rig.
        std::vector<Transform*> chain;
        for (Transform* p = t->parent(); p != rig; p = p->parent()) {
            chain.push_back(p);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Transform* p = *it;
            if (!Uniform(p->localScale())) {
                error = "bone " + bone.name + ": " + t->gameObject()->name() + " sits under the stretched " +
                        p->gameObject()->name();
                return false;
            }
            part.parentPosition =
                part.parentPosition + part.parentRotation * (p->localPosition() * part.parentScale);
            part.parentRotation = part.parentRotation * p->localRotation();
            part.parentScale *= p->localScale().x;
        }
        bone.parts.push_back(std::move(part));
    }
    bones_.push_back(std::move(bone));
    return true;
}

void PoseRig::Turn(Bone& bone, const Quaternion& turn) {
    for (Part& part : bone.parts) {
        Transform* t = part.transform.Get();
        if (t == nullptr) {
            continue;
        }
        // Where the part stood in the rig's frame, turned about the pivot, and back into its parent's.
        const Vector3 at = part.parentPosition + part.parentRotation * (part.position * part.parentScale);
        const Vector3 turned = bone.pivot + turn * (at - bone.pivot);
        const Quaternion toParent = Quaternion::Inverse(part.parentRotation);
        const Vector3 local = (toParent * (turned - part.parentPosition)) * (1.0f / part.parentScale);
        t->SetLocalPositionAndRotation(local, toParent * turn * part.parentRotation * part.rotation);
    }
    bone.applied = turn;
}

void PoseRig::ApplyPose() {
    if (!animator_) {
        animator_ = gameObject()->GetComponentInParent<Animator>();
    }
    const Animator* animator = animator_.Get();
    if (animator == nullptr ||
        (!animator->isVisible() && animator->cullingMode != AnimatorCullingMode::AlwaysAnimate)) {
        return;
    }
    for (Bone& bone : bones_) {
        const Quaternion turn = animator->SamplePose(bone.hash);
        if (!(turn == bone.applied)) {
            Turn(bone, turn);
        }
    }
}

void PoseRig::ResetPose() {
    for (Bone& bone : bones_) {
        Turn(bone, Quaternion::identity);
    }
}

void PoseRig::OnCloned(const CloneMap& map) {
    for (Bone& bone : bones_) {
        for (Part& part : bone.parts) {
            part.transform = map.Map(part.transform.Get());
        }
    }
    animator_ = map.Map(animator_.Get());
}

}  // namespace engine
