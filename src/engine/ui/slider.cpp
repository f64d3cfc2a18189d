#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::ui {

namespace {

int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// Normalised place of a screen point along an axis of a rectangle.
bool NormalizedAlong(const RectTransform* rect, Vector2 screen, int axis, float& out) {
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

// Slider ---------------------------------------------------------------------------------------

float Slider::Clamp(float value) const {
    if (!std::isfinite(value)) {
        value = minValue_;
    }
    float v = Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool sendCallback) {
    float v = Clamp(value);
    if (v == value_) {
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction_);
    float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        if (Reversed(direction_)) {
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        float place = Reversed(direction_) ? 1.0f - n : n;
        min[axis] = place;
        max[axis] = place;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    const RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.Get()) {
        area = h->parentRect();
    } else if (RectTransform* f = fillRect_.Get()) {
        area = f->parentRect();
    }
    if (!area) {
        area = RectTransform::Of(transform());
    }
    float n;
    if (NormalizedAlong(area, data.position, AxisOf(direction_), n)) {
        SetNormalizedValue(Reversed(direction_) ? 1.0f - n : n);
    }
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(data);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect_.Remap(map);
    handleRect_.Remap(map);
    onValueChanged.RemapPersistentCalls(map);
}

// Scrollbar ------------------------------------------------------------------------------------

void Scrollbar::Set(float value, bool sendCallback) {
    float v = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
    if (numberOfSteps_ > 1) {
        float steps = static_cast<float>(numberOfSteps_ - 1);
        v = std::round(v * steps) / steps;
    }
    if (v == value_) {
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged.Invoke(value_);
    }
}

void Scrollbar::SetSize(float value) {
    size_ = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    numberOfSteps_ = value;
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) {
        return;
    }
    int axis = AxisOf(direction_);
    float movement = Mathf::Clamp01(value_) * (1.0f - size_);
    Vector2 min = Vector2::zero;
    Vector2 max = Vector2::one;
    if (Reversed(direction_)) {
        min[axis] = 1.0f - movement - size_;
        max[axis] = 1.0f - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + size_;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    dragOffset_ = Vector2::zero;
    RectTransform* handle = handleRect_.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.pressPosition)) {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.pressPosition, local);
        dragOffset_ = local - handle->rect().center();
    }
}

void Scrollbar::UpdateDrag(const PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, data.position, local)) {
        return;
    }
    int axis = AxisOf(direction_);
    Rect r = track->rect();
    float handleLength = r.size()[axis] * size_;
    float free = r.size()[axis] - handleLength;
    if (free <= 0.0f) {
        return;
    }
    float corner = local[axis] - dragOffset_[axis] - r.position()[axis] - handleLength * 0.5f;
    float n = Mathf::Clamp01(corner / free);
    SetValue(Reversed(direction_) ? 1.0f - n : n);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(data);
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    handleRect_.Remap(map);
    onValueChanged.RemapPersistentCalls(map);
}

}  // namespace engine::ui
