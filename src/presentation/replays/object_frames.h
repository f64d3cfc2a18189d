#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Presentation::Replays {

// One recorded object, frame by frame on a replay's timeline: the object's place in the world
// and the local pose of every node under it (a cricketer's limbs, his bat), but the nodes of
// objects recorded on their own (the ball in a hand).
//
// Showing a time puts the object in its recorded pose; Keep and Restore bracket that, so that
// the live pose comes back exactly, float for float.
class ObjectFrames {
public:
    explicit ObjectFrames(engine::Transform* root) : root_(root) {}

    engine::Transform* Root() const { return root_.Get(); }
    // What moves the object in the live match, switched off while a replay plays.
    void SetComponents(std::vector<engine::Behaviour*> list);
    void EnableReplay(bool on);

    // A new recording: the nodes under the root are listed again (a bat may have been changed),
    // leaving out those under any of `apart`.
    void Start(const std::vector<engine::Transform*>& apart);
    // Stores the present pose at the given timeline position; the oldest frame goes past
    // `maxFrames`.
    void Record(float timeline, std::size_t maxFrames);
    std::size_t FrameCount() const { return frames_.size(); }

    // The recorded place of the object at timeline position t (held at the ends).
    bool WorldPositionAt(float t, engine::Vector3& out) const;

    void Keep();
    // The blended pose at t; nothing without a frame.
    void Show(float t);
    void Restore();

private:
    struct Frame {
        float timeline = 0;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // A node's pose from the frame `frame` (counted from the recording's start) on.
    struct Key {
        std::size_t frame = 0;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // The frame at or before t and the fraction toward the next one.
    bool Around(float t, std::size_t& a, std::size_t& b, float& f) const;

    engine::Ref<engine::Transform> root_;
    std::vector<engine::Ref<engine::Behaviour>> components_;
    std::vector<bool> wereEnabled_;
    bool replaying_ = false;
    std::vector<engine::Ref<engine::Transform>> nodes_;
    std::deque<Frame> frames_;
    // The recording's count of frames_.front(): older frames have gone past the limit.
    std::size_t firstFrame_ = 0;
    // Per node, a key at each frame where its pose differs from the frame before: nearly all of a
    // cricketer's parts hold still from one frame to the next, so a pose a frame for each would
    // hold a delivery's every limb hundreds of times over.
    std::vector<std::vector<Key>> tracks_;
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // Each node's last recorded pose, and where its track was last read.
    std::vector<Pose> last_;
    mutable std::vector<std::size_t> cursor_;
    // The key of node `node` in force at frame `frame`.
    const Key& KeyAt(std::size_t node, std::size_t frame) const;

    bool kept_ = false;
    engine::Vector3 keptPosition_;
    engine::Quaternion keptRotation_;
    std::vector<engine::Vector3> keptNodePositions_;
    std::vector<engine::Quaternion> keptNodeRotations_;
    // Which nodes Show moved off their kept pose: the others (a bat in its hand, a still limb)
    // need no putting back.
    std::vector<char> shown_;
};

}  // namespace Presentation::Replays
