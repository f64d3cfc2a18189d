#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Recording {

// One object's poses, step by step through the recording's window: the object's place in the
// world at every step, and the local pose of each node under it (a cricketer's limbs, his bat)
// only at the steps where it changed, leaving out the nodes of objects kept on their own (the
// ball in a hand).
//
// Showing a step puts the object in its recorded pose; Keep and Restore bracket that, so that
// the live pose comes back exactly, float for float.
class PoseTrack {
public:
    explicit PoseTrack(engine::Transform* root) : root_(root) {}

    engine::Transform* Root() const { return root_.Get(); }
    // What moves the object in the live match, switched off while a replay plays.
    void SetComponents(std::vector<engine::Behaviour*> list);
    void EnableReplay(bool on);

    // The nodes under the root are listed again (a bat may have been changed), leaving out those
    // under any of `apart`; each is kept from the step its pose is first recorded at.
    void List(const std::vector<engine::Transform*>& apart);
    std::size_t NodeCount() const { return nodes_.size(); }
    engine::Transform* Node(std::size_t i) const { return nodes_[i].Get(); }
    // Stores the root's present place as step `step` (one more than the last); the oldest step
    // goes past `window` steps, and with it the node poses in force nowhere after it.
    void Record(long long step, std::size_t window);
    // Node `i`'s present pose from step `step` on, kept when it differs from the last kept.
    void RecordNode(std::size_t i, long long step);
    // Every node's present pose at `step`: what the recording does without knowing which changed.
    void RecordNodes(long long step);
    std::size_t StepCount() const { return frames_.size(); }
    long long FirstStep() const { return firstStep_; }

    // The recorded place of the object at a step, or between two steps (held at the ends).
    bool WorldPositionAt(double step, engine::Vector3& out) const;

    void Keep();
    // The pose at `step`, blended between the steps either side of it; nothing without a step.
    void Show(double step);
    void Restore();

private:
    struct Frame {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // A node's pose from step `step` on.
    struct Key {
        long long step = 0;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // The kept steps either side of `step` and the fraction toward the later one.
    bool Around(double step, std::size_t& a, std::size_t& b, float& f) const;
    // The key of node `node` in force at step `step`.
    const Key& KeyAt(std::size_t node, long long step) const;

    engine::Ref<engine::Transform> root_;
    std::vector<engine::Ref<engine::Behaviour>> components_;
    std::vector<bool> wereEnabled_;
    bool replaying_ = false;
    std::vector<engine::Ref<engine::Transform>> nodes_;
    // The root's pose at every step of the window, the oldest first.
    std::deque<Frame> frames_;
    long long firstStep_ = 0;
    // Per node, a key at each step where its pose differs from the step before: nearly all of a
    // cricketer's parts hold still from one step to the next, so a pose a step for each would
    // hold a delivery's every limb hundreds of times over. Keys before `head` are in force
    // nowhere in the window any more.
    struct Keys {
        std::vector<Key> keys;
        std::size_t head = 0;
    };
    std::vector<Keys> tracks_;
    // When each key that followed another was made, and whose: the one before goes once the
    // window starts at that step.
    std::deque<std::pair<long long, std::size_t>> successions_;
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // Each node's last recorded pose (its track is empty until its first step), and where its
    // track was last read.
    std::vector<Pose> last_;
    mutable std::vector<std::size_t> cursor_;

    bool kept_ = false;
    engine::Vector3 keptPosition_;
    engine::Quaternion keptRotation_;
    std::vector<engine::Vector3> keptNodePositions_;
    std::vector<engine::Quaternion> keptNodeRotations_;
    // Which nodes Show moved off their kept pose: the others (a bat in its hand, a still limb)
    // need no putting back.
    std::vector<char> shown_;
};

}  // namespace Recording
