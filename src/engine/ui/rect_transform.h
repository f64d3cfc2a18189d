#pragma once

#include <array>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class Graphic;
class CanvasGroup;
class Canvas;
class RectMask2D;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;

// The rectangle of a widget, laid out against its parent's rectangle. The position is the
// object's Transform local position (the pivot's place in the parent); anchors, pivot and
// sizeDelta give the size and the anchored position:
//   size             = sizeDelta + (anchorMax - anchorMin) * parent size
//   anchor reference = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   anchoredPosition = localPosition.xy - anchor reference
// Changing a rectangle keeps the anchored positions of everything below it, so anchored
// children follow their parent's edges.
class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& value);
    void SetSizeDelta(const Vector2& value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // Lower-left corner relative to the lower-left anchor, upper-right to the upper-right one.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);

    // In local space: (-pivot * size, size).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one parent edge, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Parent's rectangle, or null under a plain Transform (or at the top).
    RectTransform* parentRect() const;
    // The rectangle on a transform's object, found fast (it is normally the second component).
    static RectTransform* Of(const Transform* transform);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class Canvas;
    friend class UISystem;
    friend class RectMask2D;
    friend class LayoutGroup;
    friend class ContentSizeFitter;
    friend class LayoutElement;
    friend struct LayoutPass;

    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOrZero() const;
    // Applies a change of this rectangle while keeping every anchored position below it.
    void ChangeRect(const std::function<void()>& fn);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    // Registered by the components on the same object while they are enabled; not copied.
    Graphic* graphic_ = nullptr;
    CanvasGroup* canvasGroup_ = nullptr;
    Canvas* canvas_ = nullptr;
    bool clips_ = false;
    LayoutGroup* layoutGroup_ = nullptr;
    ContentSizeFitter* fitter_ = nullptr;
    LayoutElement* layoutElement_ = nullptr;

public:
    RectTransform() = default;
    RectTransform(const RectTransform& other)
        : Behaviour(other),
          anchorMin_(other.anchorMin_),
          anchorMax_(other.anchorMax_),
          pivot_(other.pivot_),
          sizeDelta_(other.sizeDelta_) {}
};

// Screen points and rectangles. Screen-space canvases put world units on screen pixels, so a
// screen point is a world point on the canvas plane.
struct RectTransformUtility {
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& world) { return Vector2(world.x, world.y); }
    // Centre of the rectangle in screen pixels.
    static Vector2 ScreenCenter(const RectTransform* rect);
};

}  // namespace engine::ui
