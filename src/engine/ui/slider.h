#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// What Slider and Scrollbar share: a value kept in the control's range and told to listeners when
// it changes, the direction it grows in, a handle, and dragging with the left button.
class RangeControl : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SliderDirection;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

protected:
    // The value as the control keeps it (in range, on its steps); a value that is not a number
    // becomes the bottom of the range.
    virtual float Constrain(float value) const = 0;
    virtual void UpdateVisuals() = 0;
    virtual void UpdateDrag(const PointerEventData& data) = 0;

    // After a change of the range: the value moves into it (telling listeners) and the visuals follow.
    void RangeChanged();
    // A press or drag that moves the value: the left button on an active, interactable control.
    bool Moves(const PointerEventData& data) const;
    int Axis() const;
    bool Reversed() const;

private:
    void Set(float value, bool sendCallback);

    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
};

// A value between min and max, shown by a fill rectangle and a handle; pressed or dragged to
// the pointer's place.
class Slider : public RangeControl {
public:
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override;

protected:
    float Constrain(float value) const override;
    void UpdateVisuals() override;
    void UpdateDrag(const PointerEventData& data) override;

private:
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fillRect_;
};

// A value from 0 to 1 with a handle of a given size, dragged along its track.
class Scrollbar : public RangeControl, public IBeginDragHandler {
public:
    float size() const { return size_; }
    void SetSize(float value);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int value);

    void OnBeginDrag(PointerEventData& data) override;

protected:
    float Constrain(float value) const override;
    void UpdateVisuals() override;
    void UpdateDrag(const PointerEventData& data) override;

private:
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 dragOffset_;
};

}  // namespace engine::ui
