/*
 * Turns pointer positions into values, and values into anchors, for sliders and scrollbars. A
 * pointer event that passes Moves reaches the control's UpdateDrag, which works out a place from 0
 * to 1 and hands it to SetValue. RangeControl::Set then constrains and stores the value, redraws
 * through UpdateVisuals and tells listeners last. Reversed directions are mirrored both when
 * drawing and when dragging, and the two must agree or the handle would run away from the pointer.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::ui {

namespace {

// The result indexes Vector2 components: 0 is x, 1 is y.
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool ReversedDirection(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// Normalised place of a screen point along an axis of a rectangle.
bool NormalizedAlong(const RectTransform* rect, Vector2 screen, int axis, float& out) {
    // With a rectangle starting at -100 and 200 long, a local 50 gives (50 + 100) / 200 = 0.75.
    // Points beyond the ends clamp to 0 or 1. On failure out is left unwritten, so callers may
    // read it only after true.
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, local)) {
        return false;
    }
    Rect r = rect->rect();
    float length = r.size()[axis];
    if (length <= 0.0f) {
        return false;
    }
    out = Mathf::Clamp01((local[axis] - r.position()[axis]) / length);
    return true;
}

}  // namespace

// RangeControl ---------------------------------------------------------------------------------

void RangeControl::Set(float value, bool sendCallback) {
    // Comparing after constraining means that a request which lands on the current value, such as
    // 11 on a slider already at its maximum of 10, stays silent.
    float v = Constrain(value);
    if (v == value_) {
        return;
    }
    // Stored before the redraw because UpdateVisuals reads value(), and listeners come last so
    // they find the handle already moved.
    value_ = v;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged.Invoke(value_);
    }
}

void RangeControl::RangeChanged() {
    Set(value_, true);
    // Set returns early when the value itself survives the change, yet its place may still differ:
    // 5 sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void RangeControl::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void RangeControl::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

bool RangeControl::Moves(const PointerEventData& data) const {
    return data.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable();
}

int RangeControl::Axis() const {
    return AxisOf(direction_);
}

bool RangeControl::Reversed() const {
    return ReversedDirection(direction_);
}

void RangeControl::OnDrag(PointerEventData& data) {
    if (Moves(data)) {
        UpdateDrag(data);
    }
}

void RangeControl::OnEnable() {
    Selectable::OnEnable();
    // Written directly rather than through Set, so enabling a control corrects its value without
    // telling listeners.
    value_ = Constrain(value_);
    UpdateVisuals();
}

void RangeControl::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    handleRect_.Remap(map);
    onValueChanged.RemapPersistentCalls(map);
}

// Slider ---------------------------------------------------------------------------------------

float Slider::Constrain(float value) const {
    // Replaced before clamping, as a NaN compares false with both limits and could pass through;
    // infinities also go to the minimum, not to the nearer end.
    if (!std::isfinite(value)) {
        value = minValue_;
    }
    float v = Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful place, so the handle rests at the start.
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    RangeChanged();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    RangeChanged();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    RangeChanged();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = Axis();
    float n = normalizedValue();
    // The fill stretches from the starting edge to the value: n = 0.75 gives anchors 0 to 0.75, or
    // 0.25 to 1 when reversed. Across the axis it spans the whole parent.
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        if (Reversed()) {
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        // Both anchors meet at one point on the axis, so the handle keeps its own length there;
        // reversed, 8 in 2 to 10 is n = 0.75 and lands at 0.25.
        float place = Reversed() ? 1.0f - n : n;
        min[axis] = place;
        max[axis] = place;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // Anchors are fractions of the parent, so the pointer is measured against the parent of the
    // handle, or else of the fill; the control's own rectangle is the last resort.
    const RectTransform* area = nullptr;
    if (RectTransform* h = handleRect()) {
        area = h->parentRect();
    } else if (RectTransform* f = fillRect_.Get()) {
        area = f->parentRect();
    }
    if (!area) {
        area = RectTransform::Of(transform());
    }
    float n;
    if (NormalizedAlong(area, data.position, Axis(), n)) {
        SetNormalizedValue(Reversed() ? 1.0f - n : n);
    }
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (Moves(data)) {
        UpdateDrag(data);
    }
}

void Slider::OnCloned(const CloneMap& map) {
    RangeControl::OnCloned(map);
    fillRect_.Remap(map);
}

// Scrollbar ------------------------------------------------------------------------------------

float Scrollbar::Constrain(float value) const {
    float v = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
    if (numberOfSteps_ > 1) {
        // N steps have N - 1 gaps: with 3 steps, 0.7 * 2 = 1.4 rounds to 1, giving 0.5. Counts of
        // 1 or less leave the value continuous.
        float steps = static_cast<float>(numberOfSteps_ - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetSize(float value) {
    size_ = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    numberOfSteps_ = value;
    RangeChanged();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect();
    if (!handle) {
        return;
    }
    int axis = Axis();
    // Only the part of the track not covered by the handle is available for travel: size 0.5 and
    // value 0.7 give 0.35, so the handle spans 0.35 to 0.85.
    float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    Vector2 min = Vector2::zero;
    Vector2 max = Vector2::one;
    if (Reversed()) {
        min[axis] = 1.0f - movement - size_;
        max[axis] = 1.0f - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + size_;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    // A press outside the handle keeps a zero offset, which centres the handle on the pointer; a
    // press on it keeps the grabbed spot under the pointer instead.
    dragOffset_ = Vector2::zero;
    RectTransform* handle = handleRect();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.pressPosition)) {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.pressPosition, local);
        dragOffset_ = local - handle->rect().center();
    }
}

void Scrollbar::UpdateDrag(const PointerEventData& data) {
    RectTransform* handle = handleRect();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, data.position, local)) {
        return;
    }
    int axis = Axis();
    Rect r = track->rect();
    float handleLength = r.size()[axis] * size_;
    float free = r.size()[axis] - handleLength;
    // A handle as long as its track cannot travel, and dividing by free below would fail.
    if (free <= 0.0f) {
        return;
    }
    // The handle's lower edge, measured from the track's start. On a 200 long track with size 0.2
    // the handle is 40 and free is 160; a pointer 120 along gives 120 - 20 = 100, so n = 0.625.
    float corner = local[axis] - dragOffset_[axis] - r.position()[axis] - handleLength * 0.5f;
    float n = Mathf::Clamp01(corner / free);
    SetValue(Reversed() ? 1.0f - n : n);
}

}  // namespace engine::ui
