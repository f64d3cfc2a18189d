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
    tracks_.assign(nodes_.size(), Keys{});
    successions_.clear();
    last_.resize(nodes_.size());
    cursor_.assign(nodes_.size(), 0);
}

void PoseTrack::Record(long long step, std::size_t window) {
    Transform* root = root_.Get();
    if (root == nullptr || window == 0) {
        return;
    }
    // The first step, or a step missed (the root was gone): the window starts again.
    if (frames_.empty() || firstStep_ + static_cast<long long>(frames_.size()) != step) {
        frames_.clear();
        firstStep_ = step;
    }
    if (frames_.size() >= window) {
        frames_.pop_front();
        ++firstStep_;
        // A key whose successor now starts at or before the first step is in force nowhere.
        while (!successions_.empty() && successions_.front().first <= firstStep_) {
            Keys& track = tracks_[successions_.front().second];
            successions_.pop_front();
            ++track.head;
            cursor_[static_cast<std::size_t>(&track - tracks_.data())] = track.head;
            if (track.head >= 64 && track.head * 2 >= track.keys.size()) {
                track.keys.erase(track.keys.begin(), track.keys.begin() + static_cast<long>(track.head));
                track.head = 0;
                cursor_[static_cast<std::size_t>(&track - tracks_.data())] = 0;
            }
        }
    }
    frames_.push_back({root->position(), root->rotation()});
}

void PoseTrack::RecordNode(std::size_t i, long long step) {
    const Transform* t = nodes_[i].Get();
    const Vector3 position = t != nullptr ? t->localPosition() : Vector3();
    const Quaternion rotation = t != nullptr ? t->localRotation() : Quaternion::identity;
    Pose& last = last_[i];
    Keys& track = tracks_[i];
    const bool first = track.head == track.keys.size();
    if (!first && Same(last.position, position) && Same(last.rotation, rotation)) {
        return;
    }
    last = {position, rotation};
    if (!first && track.keys.back().step == step) {
        track.keys.back() = {step, position, rotation};
        return;
    }
    if (!first) {
        successions_.emplace_back(step, i);
    }
    track.keys.push_back({step, position, rotation});
}

void PoseTrack::RecordNodes(long long step) {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        RecordNode(i, step);
    }
}

const PoseTrack::Key& PoseTrack::KeyAt(std::size_t node, long long step) const {
    // The last key at or before the step (the first before the first key). A replay asks step
    // after step near the last answer, so that is tried first.
    const Keys& track = tracks_[node];
    const std::vector<Key>& keys = track.keys;
    std::size_t& hint = cursor_[node];
    hint = std::max(hint, track.head);
    for (std::size_t at = hint; at < keys.size() && at <= hint + 1; ++at) {
        if (keys[at].step <= step && (at + 1 == keys.size() || keys[at + 1].step > step)) {
            hint = at;
            return keys[at];
        }
    }
    const auto begin = keys.begin() + static_cast<long>(track.head);
    const auto later =
        std::upper_bound(begin, keys.end(), step, [](long long s, const Key& key) { return s < key.step; });
    const auto found = later == begin ? begin : later - 1;
    hint = static_cast<std::size_t>(found - keys.begin());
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
        if (node == nullptr || tracks_[i].head == tracks_[i].keys.size()) {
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
