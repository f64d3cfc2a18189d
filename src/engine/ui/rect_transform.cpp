/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the object's Transform in step
 * with them. Nothing computed is cached: rect() and AnchorReference() ask the parent's rectangle
 * each time, so a query climbs the chain of parents. The setters for anchors, pivot and size go
 * through ChangeRect, which notes the anchored positions that the change would disturb, applies
 * it, then writes those positions back as new local positions. SetAnchoredPosition is where the
 * Transform gets written, and real changes mark the UI system dirty. The offset and inset setters
 * are built from these primitives.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

bool Stretched(const RectTransform* rt) {
    return rt->anchorMin().x != rt->anchorMax().x || rt->anchorMin().y != rt->anchorMax().y;
}

// Children whose anchor reference depends on `rt`, and below them those whose size does.
void CollectAnchored(const RectTransform* rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    // Children without a RectTransform are skipped with everything below them: a rectangle under a
    // plain Transform measures against a zero parent rectangle, so a change higher up cannot shift
    // its anchor reference.
    for (Transform* child : rt->transform()->children()) {
        RectTransform* c = RectTransform::Of(child);
        if (!c) {
            continue;
        }
        out.emplace_back(c, c->anchoredPosition());
        // With equal anchors a child's size is its sizeDelta alone, so its own children see the
        // same parent rectangle as before and the walk can stop here.
        if (Stretched(c)) {
            CollectAnchored(c, out);
        }
    }
}

}  // namespace

RectTransform* RectTransform::Of(const Transform* transform) {
    if (!transform) {
        return nullptr;
    }
    GameObject* go = transform->gameObject();
    if (!go) {
        return nullptr;
    }
    // Tries the usual slot first. The exact type comparison is what makes the static_cast valid;
    // any other layout of components falls through to the search below.
    Component* c = go->GetComponentAtIndex(1);
    if (c && c->typeInfo() == &detail::ComponentTypeOf<RectTransform>()) {
        return static_cast<RectTransform*>(c);
    }
    return go->GetComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* t = transform();
    return t ? Of(t->parent()) : nullptr;
}

// With no parent rectangle the anchors contribute nothing: the size is sizeDelta and the anchored
// position equals the local x and y.
Rect RectTransform::ParentRectOrZero() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect::zero;
}

// For anchors (0, 0) to (1, 1), pivot (0.5, 0.5) and a 400 x 200 parent whose own pivot is (0, 0),
// this gives (200, 100).
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 anchor;
    anchor.x = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    anchor.y = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Rect RectTransform::rect() const {
    Rect parent = ParentRectOrZero();
    Vector2 size = sizeDelta_ + Vector2::Scale(anchorMax_ - anchorMin_, parent.size());
    return Rect(-Vector2::Scale(pivot_, size), size);
}

// The positions must be read before fn runs, since they are derived from the values it changes.
// This rectangle is in the list too, because new anchors or a new pivot move its own reference
// point. The final MarkDirty is needed even when no local position moved, as a pure size change
// can leave them all alone.
void RectTransform::ChangeRect(const std::function<void()>& fn) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    kept.emplace_back(this, anchoredPosition());
    if (transform()) {
        CollectAnchored(this, kept);
    }
    fn();
    for (auto& [rt, position] : kept) {
        rt->SetAnchoredPosition(position);
    }
    UISystem::MarkDirty();
}

namespace {
bool Same(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (Same(value, anchorMax_)) {
        return;
    }
    ChangeRect([&] { anchorMax_ = value; });
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (Same(min, anchorMin_) && Same(max, anchorMax_)) {
        return;
    }
    // Both anchors change inside one call, so positions are gathered and restored once, against
    // the final pair.
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(const Vector2& value) {
    if (Same(value, pivot_)) {
        return;
    }
    ChangeRect([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(const Vector2& value) {
    if (Same(value, sizeDelta_)) {
        return;
    }
    ChangeRect([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    Transform* t = transform();
    if (!t) {
        return Vector2::zero;
    }
    Vector3 local = t->localPosition();
    return Vector2(local.x, local.y) - AnchorReference(ParentRectOrZero());
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Transform* t = transform();
    if (!t) {
        return;
    }
    Vector2 xy = AnchorReference(ParentRectOrZero()) + value;
    Vector3 local = t->localPosition();
    // Re-applying an unchanged position neither touches the Transform nor marks the UI dirty. The
    // local z is carried over as it was.
    if (local.x != xy.x || local.y != xy.y) {
        t->SetLocalPosition(Vector3(xy.x, xy.y, local.z));
        UISystem::MarkDirty();
    }
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// Moves the lower-left corner and leaves offsetMax where it was: the size shrinks by the offset,
// and the position shifts by the part of it on the far side of the pivot. With pivot 0.5, raising
// offsetMin.x by 10 cuts the width by 10 and moves the pivot by 5.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - offsetMin();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - offsetMax();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRectOrZero().size();
    Vector2 delta = sizeDelta_;
    // Takes off the share of the size that comes from the anchors: to be 380 wide in a 400 wide
    // parent with anchors 0 and 1, sizeDelta becomes -20.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    min[axis] = anchorValue;
    max[axis] = anchorValue;
    // Collapsing the anchors on this axis comes first, because only then is sizeDelta the whole
    // size. The other axis keeps its anchors, size and anchored position.
    SetAnchors(min, max);
    Vector2 delta = sizeDelta_;
    delta[axis] = size;
    SetSizeDelta(delta);
    Vector2 position = anchoredPosition();
    // Measured from the edge to the pivot. For the right edge, inset 10, size 40 and pivot 0.5
    // give -30, so the rectangle spans -50 to -10 from that edge.
    position[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(position);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    if (Transform* t = transform()) {
        const Matrix4x4& m = t->localToWorldMatrix();
        for (auto& c : corners) {
            c = m.MultiplyPoint3x4(c);
        }
    }
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& local) {
    if (!rect || !rect->transform()) {
        local = Vector2::zero;
        return false;
    }
    Vector3 p = rect->transform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    local = Vector2(p.x, p.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect) {
    if (!rect || !rect->transform()) {
        return Vector2::zero;
    }
    // The local origin is the pivot, so the centre has to be worked out: a 100 x 50 rectangle with
    // pivot (0, 0) has it at (50, 25).
    Vector2 c = rect->rect().center();
    Vector3 w = rect->transform()->TransformPoint(Vector3(c.x, c.y, 0.0f));
    return Vector2(w.x, w.y);
}

void RectTransform::Awake() {
    UISystem::EnsureRegistered();
    if (Transform* own = transform()) {
        own->SetLayoutWatched(true);
    }
}
// A rectangle that appears or goes away changes which children a layout group has to place, so
// these three callbacks all mark the UI dirty.
void RectTransform::OnEnable() {
    UISystem::MarkDirty();
}
void RectTransform::OnDisable() {
    UISystem::MarkDirty();
}
void RectTransform::OnDestroy() {
    UISystem::MarkDirty();
}

}  // namespace engine::ui
