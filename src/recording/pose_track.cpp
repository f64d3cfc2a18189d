#include "recording/pose_track.h"

#include <algorithm>
#include <cmath>

namespace Recording {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

void ListNodes(Transform* t, const std::vector<Transform*>& apart, std::vector<engine::Ref<Transform>>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (std::find(apart.begin(), apart.end(), child) != apart.end()) {
            continue;
        }
        out.emplace_back(child);
        ListNodes(child, apart, out);
    }
}

}  // namespace

void PoseTrack::SetComponents(std::vector<engine::Behaviour*> list) {
    components_.assign(list.begin(), list.end());
}

void PoseTrack::EnableReplay(bool on) {
    if (on == replaying_) {
        return;
    }
    replaying_ = on;
    if (on) {
        wereEnabled_.clear();
        for (const auto& c : components_) {
            engine::Behaviour* b = c.Get();
            wereEnabled_.push_back(b != nullptr && b->enabled());
            if (b != nullptr) {
                b->SetEnabled(false);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < components_.size() && i < wereEnabled_.size(); ++i) {
        if (engine::Behaviour* b = components_[i].Get(); b != nullptr && wereEnabled_[i]) {
            b->SetEnabled(true);
        }
    }
}

void PoseTrack::List(const std::vector<Transform*>& apart) {
    nodes_.clear();
    kept_ = false;
    if (Transform* root = root_.Get()) {
        ListNodes(root, apart, nodes_);
    }
    tracks_.resize(nodes_.size());
    for (std::vector<Key>& track : tracks_) {
        track.clear();
    }
    last_.resize(nodes_.size());
    cursor_.assign(nodes_.size(), 0);
}

void PoseTrack::Record(long long step, std::size_t window) {
    Transform* root = root_.Get();
    if (root == nullptr || window == 0) {
        return;
    }
    if (frames_.empty()) {
        firstStep_ = step;
    }
    // A step missed (the root was gone): the window starts again.
    if (firstStep_ + static_cast<long long>(frames_.size()) != step) {
        frames_.clear();
        firstStep_ = step;
    }
    if (frames_.size() >= window) {
        frames_.pop_front();
        ++firstStep_;
        // A key whose successor now starts at or before the first step is in force nowhere.
        for (std::vector<Key>& track : tracks_) {
            if (track.size() >= 2 && track[1].step <= firstStep_) {
                track.erase(track.begin());
                cursor_[static_cast<std::size_t>(&track - tracks_.data())] = 0;
            }
        }
    }
    frames_.push_back({root->position(), root->rotation()});
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Transform* t = nodes_[i].Get();
        const Vector3 position = t != nullptr ? t->localPosition() : Vector3();
        const Quaternion rotation = t != nullptr ? t->localRotation() : Quaternion::identity;
        // Against the last pose kept side by side, not the node's own list: one pass over memory.
        Pose& last = last_[i];
        std::vector<Key>& track = tracks_[i];
        if (track.empty() || !Same(last.position, position) || !Same(last.rotation, rotation)) {
            last = {position, rotation};
            track.push_back({step, position, rotation});
        }
    }
}

const PoseTrack::Key& PoseTrack::KeyAt(std::size_t node, long long step) const {
    // The last key at or before the step (the first before the first key). A replay asks step
    // after step near the last answer, so that is tried first.
    const std::vector<Key>& track = tracks_[node];
    std::size_t& hint = cursor_[node];
    for (std::size_t at = hint; at < track.size() && at <= hint + 1; ++at) {
        if (track[at].step <= step && (at + 1 == track.size() || track[at + 1].step > step)) {
            hint = at;
            return track[at];
        }
    }
    const auto later = std::upper_bound(track.begin(), track.end(), step,
                                        [](long long s, const Key& key) { return s < key.step; });
    const auto found = later == track.begin() ? track.begin() : later - 1;
    hint = static_cast<std::size_t>(found - track.begin());
    return *found;
}

bool PoseTrack::Around(double step, std::size_t& a, std::size_t& b, float& f) const {
    if (frames_.empty()) {
        return false;
    }
    const double at =
        std::clamp(step - static_cast<double>(firstStep_), 0.0, static_cast<double>(frames_.size() - 1));
    a = static_cast<std::size_t>(std::floor(at));
    b = std::min(a + 1, frames_.size() - 1);
    f = static_cast<float>(at - static_cast<double>(a));
    return true;
}

bool PoseTrack::WorldPositionAt(double step, Vector3& out) const {
    std::size_t a = 0, b = 0;
    float f = 0;
    if (!Around(step, a, b, f)) {
        return false;
    }
    out = Vector3::Lerp(frames_[a].position, frames_[b].position, f);
    return true;
}

void PoseTrack::Keep() {
    Transform* root = root_.Get();
    kept_ = root != nullptr;
    if (!kept_) {
        return;
    }
    keptPosition_ = root->localPosition();
    keptRotation_ = root->localRotation();
    // A node's live pose is kept when Show first moves it: most are never moved.
    keptNodePositions_.resize(nodes_.size());
    keptNodeRotations_.resize(nodes_.size());
    shown_.assign(nodes_.size(), 0);
}

void PoseTrack::Show(double step) {
    Transform* root = root_.Get();
    std::size_t a = 0, b = 0;
    float f = 0;
    if (root == nullptr || !Around(step, a, b, f)) {
        return;
    }
    root->SetPositionAndRotation(Vector3::Lerp(frames_[a].position, frames_[b].position, f),
                                 Quaternion::Lerp(frames_[a].rotation, frames_[b].rotation, f));
    const long long stepA = firstStep_ + static_cast<long long>(a);
    const long long stepB = firstStep_ + static_cast<long long>(b);
    // A node kept where both steps have it is already posed; most of a cricketer's parts are.
    // While kept_, the kept poses and shown_ are sized to the nodes (Keep).
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Transform* node = nodes_[i].Get();
        if (node == nullptr || tracks_[i].empty()) {
            continue;
        }
        const Key& ka = KeyAt(i, stepA);
        const Key& kb = KeyAt(i, stepB);
        const Vector3& pa = ka.position;
        const Vector3& pb = kb.position;
        const Quaternion& ra = ka.rotation;
        const Quaternion& rb = kb.rotation;
        const bool still = &ka == &kb || (Same(pa, pb) && Same(ra, rb));
        const bool unmoved = kept_ && shown_[i] == 0;
        if (still && unmoved && Same(pa, node->localPosition()) && Same(ra, node->localRotation())) {
            continue;
        }
        if (unmoved) {
            keptNodePositions_[i] = node->localPosition();
            keptNodeRotations_[i] = node->localRotation();
            shown_[i] = 1;
        }
        node->SetLocalPose(Vector3::Lerp(pa, pb, f), Quaternion::Lerp(ra, rb, f));
    }
}

void PoseTrack::Restore() {
    Transform* root = root_.Get();
    if (!kept_ || root == nullptr) {
        return;
    }
    kept_ = false;
    // The live pose back exactly as it was: the match goes on from it.
    root->SetLocalPose(keptPosition_, keptRotation_);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (shown_[i] == 0) {
            continue;
        }
        if (Transform* node = nodes_[i].Get()) {
            node->SetLocalPose(keptNodePositions_[i], keptNodeRotations_[i]);
        }
    }
}

}  // namespace Recording
