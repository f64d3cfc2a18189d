/*
 * Runs the UI's share of each frame: input, fades, then layout. Registrations and changes only
 * raise a dirty flag; EnsureLayout later rebuilds everything in one go. Layout settles sizes,
 * walks each root canvas from the top down and flattens the result into one list sorted from back
 * to front. Raycast reads the same list from its end, so what is hit agrees with what is drawn on
 * top. All state sits in the single SystemState behind S().
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Draw items that sort as one block. Groups are ordered by sortingOrder and then by sequence;
// inside a group, items keep the order of the tree walk.
struct SortGroup {
    int sortingOrder = 0;
    int sequence = 0;
    const Canvas* canvas = nullptr;
    bool worldSpace = false;
    std::vector<DrawItem> items;
};

struct SystemState {
    bool dirty = true;
    // No real screen has this size, so the first frame always counts as a change.
    std::pair<int, int> screen{-1, -1};
    std::vector<Canvas*> canvases;
    std::vector<LayoutGroup*> groups;
    std::vector<ContentSizeFitter*> fitters;
    // Refs, because a graphic may be destroyed while it is still fading.
    std::vector<Ref<Graphic>> fading;
    std::vector<DrawItem> drawList;
    std::vector<SortGroup> sortGroups;
};

SystemState& S() {
    static SystemState s;
    return s;
}

// Counts the transform itself, so a root has depth 1 and its child 2.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) {
        ++d;
    }
    return d;
}

// What a node hands down to its children. Visit works on its own copy, so a change reaches the
// subtree but not siblings. The group is an index because the vector of groups may grow and move
// during the walk.
struct Context {
    size_t group = 0;
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not overlap give an empty one rather than a negative size: 0 to 10
    // against 20 to 30 yields 20 to 20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

// The pass over one canvas tree: world corners top-down, with sizes carried from the parent so
// no rectangle is computed twice.
struct LayoutPass {
    std::vector<SortGroup>& groups;
    // Entries at or beyond this index are left over from an earlier pass and must not be read.
    size_t used = 0;

    // Groups are reused between passes so their item lists keep their memory.
    size_t NewGroup(int sortingOrder, int sequence, const Canvas* canvas, bool worldSpace) {
        if (used == groups.size()) {
            groups.emplace_back();
        }
        SortGroup& g = groups[used];
        g.sortingOrder = sortingOrder;
        g.sequence = sequence;
        g.canvas = canvas;
        g.worldSpace = worldSpace;
        g.items.clear();
        return used++;
    }

    // Adds a node's own item before visiting its children, so children are drawn over their parent
    // and later siblings over earlier ones. An inactive object ends the walk for its whole
    // subtree.
    void Visit(Transform* t, const Context& parentContext, const Vector2& parentSize) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) {
            return;
        }
        Context ctx = parentContext;
        RectTransform* rt = RectTransform::Of(t);
        // Stays zero for a plain transform, so anchors of rectangles below it add nothing to their
        // size.
        Vector2 size = Vector2::zero;
        if (rt) {
            // Anchors 0.25 to 0.75 in a parent 200 wide with a sizeDelta of 10 give 10 + 0.5 * 200
            // = 110.
            size = rt->sizeDelta_ + Vector2::Scale(rt->anchorMax_ - rt->anchorMin_, parentSize);
            if (Canvas* c = rt->canvas_; c && c->overrideSorting()) {
                // A root canvas already received its group in Layout; without this check one that
                // overrides sorting would open a second. A nested canvas takes over world space
                // from the group around it.
                if (groups[ctx.group].canvas != c) {
                    ctx.group =
                        NewGroup(c->sortingOrder(), c->enableSequence(), c, groups[ctx.group].worldSpace);
                }
            }
            if (CanvasGroup* cg = rt->canvasGroup_) {
                // Ignoring the parents replaces what was inherited; otherwise alphas multiply, so
                // 0.5 inside 0.5 gives 0.25, and one blocking switch turned off above disables the
                // whole branch.
                if (cg->ignoreParentGroups()) {
                    ctx.alpha = cg->alpha();
                    ctx.blocks = cg->blocksRaycasts();
                } else {
                    ctx.alpha *= cg->alpha();
                    ctx.blocks = ctx.blocks && cg->blocksRaycasts();
                }
            }
            if (rt->graphic_ || rt->clips_) {
                // The pivot is the local origin: pivot 0.5 and size 100 span -50 to 50.
                Vector2 min = -Vector2::Scale(rt->pivot_, size);
                Vector2 max = min + size;
                const Matrix4x4& m = t->localToWorldMatrix();
                // The corners go round the outline in order; the edge tests in Hit depend on that.
                Vector3 c0 = m.MultiplyPoint3x4(Vector3(min.x, min.y, 0.0f));
                Vector3 c1 = m.MultiplyPoint3x4(Vector3(min.x, max.y, 0.0f));
                Vector3 c2 = m.MultiplyPoint3x4(Vector3(max.x, max.y, 0.0f));
                Vector3 c3 = m.MultiplyPoint3x4(Vector3(max.x, min.y, 0.0f));
                Rect bounds =
                    Rect::MinMaxRect(std::min({c0.x, c1.x, c2.x, c3.x}), std::min({c0.y, c1.y, c2.y, c3.y}),
                                     std::max({c0.x, c1.x, c2.x, c3.x}), std::max({c0.y, c1.y, c2.y, c3.y}));
                if (const Graphic* g = rt->graphic_) {
                    // This reference holds only because no group is added before the item is
                    // pushed.
                    SortGroup& group = groups[ctx.group];
                    DrawItem item;
                    item.graphic = g;
                    item.gameObject = go;
                    item.canvas = group.canvas;
                    item.corners = {Vector2(c0.x, c0.y), Vector2(c1.x, c1.y), Vector2(c2.x, c2.y),
                                    Vector2(c3.x, c3.y)};
                    item.bounds = bounds;
                    item.clip = ctx.clip;
                    item.clipped = ctx.clipped;
                    item.color = g->color() * g->canvasRendererColor();
                    item.color.a *= ctx.alpha;
                    item.sortingOrder = group.sortingOrder;
                    item.worldSpace = group.worldSpace;
                    item.raycastable = g->raycastTarget() && ctx.blocks && !group.worldSpace;
                    // Off-diagonal terms mean the shape no longer fills its bounds, so Hit needs
                    // the exact edge test.
                    item.rotated = std::fabs(m.m01) > 1e-6f || std::fabs(m.m10) > 1e-6f;
                    group.items.push_back(item);
                }
                // Done after the node's own item, so a clipping rectangle cuts its descendants but
                // not its own graphic. Nested clips shrink to their overlap, and a rotated one
                // clips by its upright bounds.
                if (rt->clips_) {
                    ctx.clip = ctx.clipped ? Intersect(ctx.clip, bounds) : bounds;
                    ctx.clipped = true;
                }
            }
        }
        for (Transform* child : t->children()) {
            Visit(child, ctx, size);
        }
    }
};

void UISystem::EnsureRegistered() {
    // The initialiser of a function's static runs once, so repeated calls add no second set of
    // callbacks.
    static const bool registered = [] {
        Application::AddFrameCallback(
            FramePhase::Input, [] { EventSystem::Process(); }, 0);
        Application::AddFrameCallback(
            FramePhase::Animation, [] { UISystem::TickFades(); }, 0);
        // Laid out again only when a widget, its transform or the screen has changed.
        Transform::SetLayoutWatcher(&UISystem::MarkDirty);
        Application::AddFrameCallback(
            FramePhase::PostLateUpdate,
            [] {
                SystemState& s = S();
                const std::pair<int, int> screen{Screen::width(), Screen::height()};
                if (screen != s.screen) {
                    s.screen = screen;
                    s.dirty = true;
                }
                UISystem::EnsureLayout();
            },
            100);
        Application::AddResetListener([] {
            SystemState& s = S();
            // The lists hold plain pointers, which must not outlive the reset. The frame callbacks
            // stay registered.
            s.canvases.clear();
            s.groups.clear();
            s.fitters.clear();
            s.fading.clear();
            s.drawList.clear();
            s.sortGroups.clear();
            s.dirty = true;
        });
        return true;
    }();
    (void)registered;
}

void UISystem::MarkDirty() {
    S().dirty = true;
}
bool UISystem::dirty() {
    return S().dirty;
}

void UISystem::RegisterCanvas(Canvas* canvas, bool enabled) {
    auto& v = S().canvases;
    // Removing first prevents duplicates when a component registers twice, and moves it to the end
    // of the list.
    std::erase(v, canvas);
    if (enabled) {
        v.push_back(canvas);
    }
    MarkDirty();
}

void UISystem::RegisterLayoutGroup(LayoutGroup* group, bool enabled) {
    auto& v = S().groups;
    std::erase(v, group);
    if (enabled) {
        v.push_back(group);
    }
    MarkDirty();
}

void UISystem::RegisterFitter(ContentSizeFitter* fitter, bool enabled) {
    auto& v = S().fitters;
    std::erase(v, fitter);
    if (enabled) {
        v.push_back(fitter);
    }
    MarkDirty();
}

// Sizes must be final before the tree walk, so root rectangles, fitters and groups come first, in
// that order; only then are items gathered, sorted and flattened.
void UISystem::Layout() {
    SystemState& s = S();
    // Copies: callbacks below may enable or disable components.
    std::vector<Canvas*> canvases = s.canvases;
    for (Canvas* c : canvases) {
        if (CanvasScaler* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
            scaler->Apply();
        }
        c->DriveRootRect();
    }

    if (!s.fitters.empty()) {
        std::vector<std::pair<int, ContentSizeFitter*>> fitters;
        // Depths are worked out once up front rather than in each comparison; the stable sort
        // keeps registration order among equals.
        for (ContentSizeFitter* f : s.fitters) {
            fitters.emplace_back(Depth(f->transform()), f);
        }
        // Deepest first: a parent's needs include its children's fitted sizes.
        std::stable_sort(fitters.begin(), fitters.end(), [](auto& a, auto& b) { return a.first > b.first; });
        for (auto& [depth, f] : fitters) {
            f->Fit();
        }
    }
    if (!s.groups.empty()) {
        std::vector<std::pair<int, LayoutGroup*>> groups;
        for (LayoutGroup* g : s.groups) {
            groups.emplace_back(Depth(g->transform()), g);
        }
        // Parents first: a group may resize children that arrange their own children.
        std::stable_sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [depth, g] : groups) {
            g->SetLayout();
        }
    }

    LayoutPass pass{s.sortGroups};
    for (Canvas* c : canvases) {
        // Nested canvases are reached from their root by Visit; starting from them as well would
        // draw them twice.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) {
            continue;
        }
        Context ctx;
        ctx.group = pass.NewGroup(c->sortingOrder(), c->enableSequence(), c,
                                  c->renderMode() == RenderMode::WorldSpace);
        Transform* parent = c->transform()->parent();
        RectTransform* parentRect = RectTransform::Of(parent);
        pass.Visit(c->transform(), ctx, parentRect ? parentRect->rect().size() : Vector2::zero);
    }
    std::vector<const SortGroup*> order;
    // Pointers are taken only now that no more groups can be added, as growth would leave them
    // dangling.
    for (size_t i = 0; i < pass.used; ++i) {
        order.push_back(&s.sortGroups[i]);
    }
    std::stable_sort(order.begin(), order.end(), [](const SortGroup* a, const SortGroup* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->sequence < b->sequence;
    });
    s.drawList.clear();
    for (const SortGroup* g : order) {
        s.drawList.insert(s.drawList.end(), g->items.begin(), g->items.end());
    }
    // Cleared last, because the steps above may themselves move transforms and raise the flag
    // again.
    s.dirty = false;
}

void UISystem::EnsureLayout() {
    if (S().dirty) {
        Layout();
    }
}

// Gives the list as of the last layout without bringing it up to date; the next Layout refills the
// same vector.
const std::vector<DrawItem>& UISystem::drawList() {
    return S().drawList;
}

namespace {

// The sign tells on which side of the line from a to b the point lies: a (0, 0), b (0, 10) and p
// (5, 5) give -50, to the right.
float Cross(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Goes from cheap to costly: flags and bounds, then the clip, and the four edges only for rotated
// items.
bool Hit(const DrawItem& item, const Vector2& p) {
    if (!item.raycastable || !item.bounds.Contains(p)) {
        return false;
    }
    if (item.clipped && !item.clip.Contains(p)) {
        return false;
    }
    if (!item.rotated) {
        return true;
    }
    const auto& c = item.corners;
    float d0 = Cross(c[0], c[1], p);
    float d1 = Cross(c[1], c[2], p);
    float d2 = Cross(c[2], c[3], p);
    float d3 = Cross(c[3], c[0], p);
    bool neg = d0 < 0 || d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d0 > 0 || d1 > 0 || d2 > 0 || d3 > 0;
    // A point inside lies on the same side of all four edges. Mixed signs mean outside; accepting
    // either sign makes mirrored items work, and a zero on an edge still counts as a hit.
    return !(neg && pos);
}

}  // namespace

GameObject* UISystem::Raycast(Vector2 screenPosition, const Graphic** graphic) {
    EnsureLayout();
    const auto& list = S().drawList;
    // Tests before decreasing, so the unsigned index stops after 0 and an empty list is never
    // read.
    for (size_t i = list.size(); i-- > 0;) {
        if (Hit(list[i], screenPosition)) {
            if (graphic) {
                *graphic = list[i].graphic;
            }
            return list[i].gameObject;
        }
    }
    if (graphic) {
        *graphic = nullptr;
    }
    return nullptr;
}

void UISystem::AddFading(Graphic* graphic) {
    auto& v = S().fading;
    // A graphic listed twice would advance its fade twice in a frame.
    for (const auto& r : v) {
        if (r.Get() == graphic) {
            return;
        }
    }
    v.emplace_back(graphic);
}

void UISystem::TickFades() {
    auto& v = S().fading;
    if (v.empty()) {
        return;
    }
    auto copy = v;
    // Emptied before ticking, so a fade started from within TickFade joins the new list without
    // disturbing the loop. Graphics still fading are put back; finished or destroyed ones drop
    // out.
    v.clear();
    for (auto& r : copy) {
        if (Graphic* g = r.Get(); g && g->TickFade()) {
            v.push_back(r);
        }
    }
}

}  // namespace engine::ui
