#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;
class Canvas;
class LayoutGroup;
class ContentSizeFitter;

// One graphic as the renderer draws it, back to front.
struct DrawItem {
    const Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    const Canvas* canvas = nullptr;  // the root (or sorting) canvas
    // World corners: lower-left, upper-left, upper-right, lower-right. For screen-space canvases
    // world units are screen pixels (origin lower left).
    std::array<Vector2, 4> corners;
    // Axis-aligned bounds of the corners.
    Rect bounds;
    // Visible part: the intersection of every mask above it (in world units).
    Rect clip;
    bool clipped = false;
    // The graphic's colour times its renderer tint and the canvas groups' alpha.
    Color color;
    int sortingOrder = 0;
    bool worldSpace = false;
    // It can receive the pointer: a raycast target, not blocked by a canvas group, on a
    // screen-space canvas.
    bool raycastable = false;
    bool rotated = false;
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    const Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int index = 0;  // place in the draw list
};

// The retained widget tree's frame work: the layout pass (canvas sizes, layout groups, content
// fitters, world rectangles in draw order) and pointer raycasts against its result. The pass
// runs in every frame's PostLateUpdate and before pointer routing when something changed.
class UISystem {
public:
    // Registers the frame callbacks; called by every widget component when it wakes.
    static void EnsureRegistered();

    static void MarkDirty();
    // Enabled canvases, in enable order.
    static void RegisterCanvas(Canvas* canvas, bool enabled);
    static void RegisterLayoutGroup(LayoutGroup* group, bool enabled);
    static void RegisterFitter(ContentSizeFitter* fitter, bool enabled);
    static bool dirty();
    // The full pass.
    static void Layout();
    // The full pass when something changed since the last one.
    static void EnsureLayout();

    // Back to front, as of the last pass.
    static const std::vector<DrawItem>& drawList();

    // The top-most raycast target under a screen point (canvas sort order, then hierarchy
    // order), as of the last pass; null when none.
    static GameObject* Raycast(Vector2 screenPosition, const Graphic** graphic = nullptr);

    // Per-frame ticking of cross-fades.
    static void TickFades();
    static void AddFading(Graphic* graphic);
};

}  // namespace engine::ui
