#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a widget tree. A screen-space canvas covers the screen: its rectangle is the
// screen size divided by scaleFactor and its scale is scaleFactor, so its world units are
// screen pixels. Canvases draw by ascending sortingOrder; a nested canvas draws with its
// parent's unless it overrides sorting.
class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    float referencePixelsPerUnit = 100.0f;

    bool isRootCanvas() const;
    // Screen size in canvas units.
    Vector2 canvasSize() const;
    // Enable order, for ties of sorting order between root canvases.
    int enableSequence() const { return enableSequence_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Sizes and places a screen-space root canvas on the screen.
    void DriveRootRect();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int enableSequence_ = 0;
};

// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    // How a screen of another shape than the reference is met: by a blend of its width and
    // height, by growing the canvas so the reference fits inside (Expand), or by shrinking it so
    // the canvas fits inside the reference (Shrink).
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    // 0 matches the width, 1 the height, in between a log blend.
    float matchWidthOrHeight = 0.0f;

    void OnEnable() override { Apply(); }
    void Apply();
    // The scale factor for a screen of this size.
    float FactorFor(Vector2 screen) const;

    // Lays the canvas on `go` out for a screen of `reference` and scales it so the whole of the
    // reference fits in the window: a wide window scales with its height, a narrow one (4:3)
    // with its width, so text and controls keep their share of the screen and none is cut.
    static CanvasScaler* ScaleToFit(GameObject* go, Vector2 reference = Vector2(1280.0f, 720.0f));
};

// Fades and gates a whole subtree: alpha multiplies into every graphic below, interactable
// gates every selectable, blocksRaycasts lets the pointer through when off.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the groups at and above `go` let its selectables be used / its graphics be hit.
    static bool AllowsInteraction(const GameObject* go);

private:
    // Re-tints the active controls under this group.
    void TellSelectables();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// Adds a RectTransform to `go` when it has none; every widget component does this when made.
RectTransform* EnsureRectTransform(GameObject* go);

}  // namespace engine::ui
