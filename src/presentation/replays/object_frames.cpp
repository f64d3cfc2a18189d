#include "presentation/replays/object_frames.h"

#include <algorithm>

namespace Presentation::Replays {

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

void ObjectFrames::SetComponents(std::vector<engine::Behaviour*> list) {
    components_.assign(list.begin(), list.end());
}

void ObjectFrames::EnableReplay(bool on) {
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

void ObjectFrames::Start(const std::vector<Transform*>& apart) {
    frames_.clear();
    firstFrame_ = 0;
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

void ObjectFrames::Record(float timeline, std::size_t maxFrames) {
    Transform* root = root_.Get();
    if (root == nullptr || maxFrames == 0) {
        return;
    }
    if (frames_.size() >= maxFrames) {
        frames_.pop_front();
        ++firstFrame_;
        // A key whose successor now starts at or before the first frame is in force nowhere.
        for (std::vector<Key>& track : tracks_) {
            if (track.size() >= 2 && track[1].frame <= firstFrame_) {
                track.erase(track.begin());
                cursor_[static_cast<std::size_t>(&track - tracks_.data())] = 0;
            }
        }
    }
    const std::size_t frame = firstFrame_ + frames_.size();
    frames_.push_back({timeline, root->position(), root->rotation()});
    const bool first = frame == 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Transform* t = nodes_[i].Get();
        const Vector3 position = t != nullptr ? t->localPosition() : Vector3();
        const Quaternion rotation = t != nullptr ? t->localRotation() : Quaternion::identity;
        // Against the last pose kept side by side, not the node's own list: one pass over memory.
        Pose& last = last_[i];
        if (first || !Same(last.position, position) || !Same(last.rotation, rotation)) {
            last = {position, rotation};
            tracks_[i].push_back({frame, position, rotation});
        }
    }
}

const ObjectFrames::Key& ObjectFrames::KeyAt(std::size_t node, std::size_t frame) const {
    // The last key at or before the frame; every track has a key at its recording's first frame
    // and keeps the one in force at its oldest. A replay asks frame after frame near the last
    // answer, so that is tried first.
    const std::vector<Key>& track = tracks_[node];
    std::size_t& hint = cursor_[node];
    for (std::size_t at = hint; at < track.size() && at <= hint + 1; ++at) {
        if (track[at].frame <= frame && (at + 1 == track.size() || track[at + 1].frame > frame)) {
            hint = at;
            return track[at];
        }
    }
    const auto later = std::upper_bound(track.begin(), track.end(), frame,
                                        [](std::size_t f, const Key& key) { return f < key.frame; });
    const auto found = later == track.begin() ? track.begin() : later - 1;
    hint = static_cast<std::size_t>(found - track.begin());
    return *found;
}

bool ObjectFrames::Around(float t, std::size_t& a, std::size_t& b, float& f) const {
    if (frames_.empty()) {
        return false;
    }
    // The first frame whose successor lies past t; before the first frame, the first; past the
    // last, the last held.
    const auto later = std::upper_bound(frames_.begin(), frames_.end(), t,
                                        [](float time, const Frame& fr) { return time < fr.timeline; });
    if (later == frames_.begin()) {
        a = b = 0;
    } else if (later == frames_.end()) {
        a = b = frames_.size() - 1;
    } else {
        b = static_cast<std::size_t>(later - frames_.begin());
        a = b - 1;
    }
    const float span = frames_[b].timeline - frames_[a].timeline;
    f = span > 0 ? std::clamp((t - frames_[a].timeline) / span, 0.0f, 1.0f) : 0.0f;
    return true;
}

bool ObjectFrames::WorldPositionAt(float t, Vector3& out) const {
    std::size_t a = 0, b = 0;
    float f = 0;
    if (!Around(t, a, b, f)) {
        return false;
    }
    out = Vector3::Lerp(frames_[a].position, frames_[b].position, f);
    return true;
}

void ObjectFrames::Keep() {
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

void ObjectFrames::Show(float t) {
    Transform* root = root_.Get();
    std::size_t a = 0, b = 0;
    float f = 0;
    if (root == nullptr || !Around(t, a, b, f)) {
        return;
    }
    root->SetPositionAndRotation(Vector3::Lerp(frames_[a].position, frames_[b].position, f),
                                 Quaternion::Lerp(frames_[a].rotation, frames_[b].rotation, f));
    const std::size_t n = nodes_.size();
    // A node kept where both frames have it is already posed; most of a cricketer's parts are.
    // While kept_, the kept poses and shown_ are sized to the nodes (Keep).
    for (std::size_t i = 0; i < n; ++i) {
        Transform* node = nodes_[i].Get();
        if (node == nullptr) {
            continue;
        }
        const Key& ka = KeyAt(i, firstFrame_ + a);
        const Key& kb = KeyAt(i, firstFrame_ + b);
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

void ObjectFrames::Restore() {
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

}  // namespace Presentation::Replays
