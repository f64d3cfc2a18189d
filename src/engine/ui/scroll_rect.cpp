/*
 * Scrolls a content rectangle behind a viewport in answer to drags, the wheel and scrollbars. The
 * input handlers write the content's anchored position straight away; LateUpdate then adds
 * spring-back and inertia, samples the drag speed, and updates the bars and fires onValueChanged
 * if anything moved. Limits come from CalculateOffset, which compares the view and content boxes,
 * both in the viewport's space. Scrollbars and content drive each other, and updatingBars_ stops a
 * bar update made here from coming back as a scroll request.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

// Turns an overshoot into a damped one with the same sign that approaches viewSize but does not
// reach it. An overshoot of 100 in a 200 wide view gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameBox(const Vector2& a, const Vector2& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
}

}  // namespace

void ScrollRect::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}

void ScrollRect::OnEnable() {
    HookScrollbars();
}

// Forgets the drag and the speed, so the content does not go on coasting when the component is
// enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::SetContent(RectTransform* rect) {
    content_ = rect;
}
// Without an assigned viewport the object's own rectangle serves as the view.
RectTransform* ScrollRect::viewport() const {
    RectTransform* v = viewport_.Get();
    return v ? v : RectTransform::Of(transform());
}
void ScrollRect::SetViewport(RectTransform* rect) {
    viewport_ = rect;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // The old bar must lose its listener before the reference is replaced. Clearing the id then
    // tells HookScrollbars that the new bar still needs one.
    if (Scrollbar* old = horizontalScrollbar_.Get()) {
        old->onValueChanged.RemoveListener(hListener_);
    }
    horizontalScrollbar_ = bar;
    hListener_ = 0;
    HookScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = verticalScrollbar_.Get()) {
        old->onValueChanged.RemoveListener(vListener_);
    }
    verticalScrollbar_ = bar;
    vListener_ = 0;
    HookScrollbars();
}

// Can be called repeatedly: an id of 0 means not hooked yet, so enabling the component again does
// not add a second listener. The callbacks hold a Ref instead of a raw pointer and test it,
// because a bar can outlive this object.
void ScrollRect::HookScrollbars() {
    Ref<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar_.Get(); h && hListener_ == 0) {
        hListener_ = h->onValueChanged.AddListener([self](float v) {
            if (ScrollRect* s = self.Get(); s && !s->updatingBars_) {
                s->SetNormalizedAxis(v, 0);
            }
        });
    }
    if (Scrollbar* v = verticalScrollbar_.Get(); v && vListener_ == 0) {
        vListener_ = v->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* s = self.Get(); s && !s->updatingBars_) {
                s->SetNormalizedAxis(value, 1);
            }
        });
    }
}

ScrollRect::Box ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) {
        return {};
    }
    Rect r = v->rect();
    return {r.min(), r.max()};
}

// The content's corners in the viewport's space.
ScrollRect::Box ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v) {
        return {};
    }
    std::array<Vector3, 4> corners;
    // Going through world space takes in scale and rotation between content and viewport; the
    // result is the upright box around the four transformed corners.
    c->GetWorldCorners(corners);
    // The inverted extremes make the first corner replace both values.
    Vector2 min(1e30f, 1e30f);
    Vector2 max(-1e30f, -1e30f);
    for (const auto& w : corners) {
        Vector3 p = v->transform()->InverseTransformPoint(w);
        min = Vector2::Min(min, Vector2(p.x, p.y));
        max = Vector2::Max(max, Vector2(p.x, p.y));
    }
    // Content smaller than the view is padded out around its pivot, so it cannot move.
    Box view = ViewBounds();
    Box box{min, max};
    Vector2 excess = view.size() - box.size();
    Vector2 pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        if (excess[i] > 0.0f) {
            // A 50 high content in a 200 high view has an excess of 150. With pivot y at 1 it is
            // all added below, so the content rests against the top.
            box.min[i] -= excess[i] * pivot[i];
            box.max[i] += excess[i] * (1.0f - pivot[i]);
        }
    }
    return box;
}

// Returns the correction that closes any gap left between content and view edges once the content
// has moved by delta, or zero if there is none. With a view of 0 to 200 and content of 0 to 500, a
// delta of 30 gives -30, and a delta of -320 leaves the right edge at 180 and gives 20.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Box view = ViewBounds();
    Box content = ContentBounds();
    Vector2 min = content.min;
    Vector2 max = content.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        // ContentBounds pads its box to at least the view's size, so a gap can open on one side
        // only and a single correction per axis is enough.
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) {
        return;
    }
    Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current value, whatever the caller computed for it.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) {
        // Pressing the button stops coasting content at once, before any drag has begun.
        velocity_ = Vector2::zero;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = viewport();
    if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !v || !content_) {
        return;
    }
    RectTransformUtility::ScreenPointToLocalPointInRectangle(v, data.position, pointerStartLocal_);
    // OnDrag measures from these two start values and not from the previous event, so the damping
    // past an edge does not build up from one event to the next.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = viewport();
    if (!dragging_ || data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !v ||
        !content_) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(v, data.position, local)) {
        return;
    }
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The content box reflects the current position, so the delta is taken from there and not from
    // the start of the drag.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This puts the content exactly at the limit, which is the final result for clamped movement.
    // Elastic movement then gives back a damped part: dragged 100 past the edge of a 200 wide
    // view, the content shows about 43 of it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().size();
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, viewSize.x);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewSize.y);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) {
        // The velocity is left alone, as LateUpdate uses it for inertia after the release.
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content_) {
        return;
    }
    Vector2 delta = data.scrollDelta;
    // Anchored y grows upwards, so a positive wheel y has to lower the content to reveal what lies
    // above.
    delta.y *= -1.0f;
    // With one scrolling axis the stronger wheel direction drives it: (3, -1) at this point
    // scrolls a vertical list by 3.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Clamped movement is corrected here; an elastic overshoot is left for LateUpdate to pull
    // back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) {
        return;
    }
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    // During a drag the pointer owns the position, so spring and inertia wait until it ends.
    if (!dragging_ && (offset.sqrMagnitude() > 0.0f || velocity_.sqrMagnitude() > 0.0f)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                float smooth = elasticity;
                // Keeps the smoothing time above zero; the negated test also catches NaN.
                if (!(smooth > 0.0f)) {
                    smooth = 0.0001f;
                }
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   smooth, 1e30f, dt);
                // Drops the last slow crawl to zero, so the motion comes to an end.
                if (std::fabs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame length: with a rate
                // of 0.25, a speed of 100 is 50 after half a second and 25 after a full one,
                // however many frames that took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // prevPosition_ still holds the value from the last LateUpdate, so it must not be
        // refreshed before this. Blending by dt * 10 (0.2 for a 0.02 s frame) keeps one jerky
        // frame from deciding the release speed.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    Box view = ViewBounds();
    Box content = ContentBounds();
    Vector2 position = c->anchoredPosition();
    if (!hasPrev_ || !SameBox(view.min, prevView_.min) || !SameBox(view.max, prevView_.max) ||
        !SameBox(content.min, prevContent_.min) || !SameBox(content.max, prevContent_.max) ||
        !SameBox(position, prevPosition_)) {
        // The bars are updated before the event fires, so listeners find them already matching the
        // content.
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
    }
    // These values were read before the listeners ran. If a listener moves the content, the next
    // frame sees a difference and reports it.
    prevPosition_ = position;
    prevView_ = view;
    prevContent_ = content;
    hasPrev_ = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Box view = ViewBounds();
    Box content = ContentBounds();
    float hidden = content.size().x - view.size().x;
    if (hidden <= 0.0f) {
        return view.min.x > content.min.x ? 1.0f : 0.0f;
    }
    // Runs from 0 with the left edges aligned to 1 with the right edges aligned. A 500 wide
    // content starting 150 left of a 200 wide view has 300 hidden and gives 0.5.
    return (view.min.x - content.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    Box view = ViewBounds();
    Box content = ContentBounds();
    float hidden = content.size().y - view.size().y;
    if (hidden <= 0.0f) {
        return view.min.y > content.min.y ? 1.0f : 0.0f;
    }
    // 0 is the bottom of the content and 1 the top, as y grows upwards.
    return (view.min.y - content.min.y) / hidden;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c || !std::isfinite(value)) {
        return;
    }
    Box view = ViewBounds();
    Box content = ContentBounds();
    float hidden = content.size()[axis] - view.size()[axis];
    // Inverts the normalized position: for value 0.5 and 300 hidden, the content's lower edge
    // belongs 150 before the view's. The anchored position is then shifted by the distance from
    // the present edge.
    float contentMin = view.min[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    float target = position[axis] + contentMin - content.min[axis];
    // Tiny differences are ignored, which also spares the velocity; a real jump cancels the motion
    // on that axis.
    if (std::fabs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        c->SetAnchoredPosition(position);
        velocity_[axis] = 0.0f;
    }
}

void ScrollRect::UpdateScrollbars() {
    updatingBars_ = true;
    Box view = ViewBounds();
    Box content = ContentBounds();
    if (Scrollbar* h = horizontalScrollbar_.Get()) {
        // The handle shows the visible share, 200 / 500 = 0.4 for example; empty content gives a
        // full-length handle and avoids dividing by zero.
        float s = content.size().x > 0.0f ? Mathf::Clamp01(view.size().x / content.size().x) : 1.0f;
        h->SetSize(s);
        h->SetValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.Get()) {
        float s = content.size().y > 0.0f ? Mathf::Clamp01(view.size().y / content.size().y) : 1.0f;
        v->SetSize(s);
        v->SetValue(verticalNormalizedPosition());
    }
    updatingBars_ = false;
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content_.Remap(map);
    viewport_.Remap(map);
    horizontalScrollbar_.Remap(map);
    verticalScrollbar_.Remap(map);
    // The copied ids belong to listeners that call the source object. Zero makes HookScrollbars
    // register the clone's own.
    hListener_ = 0;
    vListener_ = 0;
    onValueChanged.RemapPersistentCalls(map);
}

}  // namespace engine::ui
