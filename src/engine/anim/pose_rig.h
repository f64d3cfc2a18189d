#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform;

// Poses a figure built of rigid parts as its animator's clips turn its bones. A bone is a joint:
// the parts bound to it (an arm, its sleeve, its glove, the bat in its hand) turn together about
// its pivot, in the rig's own frame, from where they were when bound. Parts of one limb may sit
// in different groups of the rig; each keeps its own parent. Every rig is posed once a frame after
// LateUpdate while frames are drawn, unless its animator is culled and not seen: nobody sees a
// headless pose, and a headless frame spends nothing on rigs.
class PoseRig : public Behaviour {
public:
    PoseRig();
    PoseRig(const PoseRig& other);
    ~PoseRig() override;
    PoseRig& operator=(const PoseRig&) = delete;

    // Binds parts under this object to a bone. A part must sit under parents of uniform scale
    // (a turn inside a stretched parent would shear it); false, with why, and nothing bound when
    // one does not. A bone with a parent (one added before it) is carried by the parent's turn,
    // as an arm by the body.
    bool AddBone(std::string_view name, const Vector3& pivot, const std::vector<Transform*>& parts,
                 std::string& error, std::string_view parent = {});
    int boneCount() const { return static_cast<int>(bones_.size()); }
    void ClearBones() { bones_.clear(); }

    // The animator whose clips pose the rig; without one, the nearest on this object or above.
    void SetAnimator(Animator* animator) { animator_ = animator; }
    // Poses the parts as the animator's clips stand now.
    void ApplyPose();
    // Puts every part back where it was bound.
    void ResetPose();

    void OnCloned(const CloneMap& map) override;

private:
    struct Part {
        Ref<Transform> transform;
        // The part's parent in the rig's frame, when bound.
        Quaternion toParent;  // the inverse of the parent's rotation
        Vector3 parentPosition;
        float parentScale = 1.0f;
        // The part itself in the rig's frame, when bound.
        Vector3 restPosition;
        Quaternion restRotation;
    };
    // A rigid motion in the rig's frame: x -> rotation * x + offset.
    struct Motion {
        Quaternion rotation;
        Vector3 offset;
    };
    struct Bone {
        std::string name;
        int hash = 0;
        int parent = -1;
        Vector3 pivot;
        std::vector<Part> parts;
        Motion applied;  // where the parts stand now
    };

    void Move(Bone& bone, const Motion& motion);
    // Turns each bone as the animator's clips say, or back to where it was bound without one.
    void Pose(const Animator* animator);

    std::vector<Bone> bones_;
    Ref<Animator> animator_;
};

}  // namespace engine
