#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

LayoutElement* ElementOf(RectTransform* rt) {
    LayoutElement* e = rt ? rt->GetComponent<LayoutElement>() : nullptr;
    return e && e->isActiveAndEnabled() ? e : nullptr;
}

LayoutGroup* GroupOf(RectTransform* rt) {
    LayoutGroup* g = rt ? rt->GetComponent<LayoutGroup>() : nullptr;
    return g && g->isActiveAndEnabled() ? g : nullptr;
}

Graphic* GraphicOf(RectTransform* rt) {
    Graphic* g = rt ? rt->GetComponent<Graphic>() : nullptr;
    return g && g->isActiveAndEnabled() ? g : nullptr;
}

}  // namespace

// LayoutElement ------------------------------------------------------------------------------

void LayoutElement::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}
void LayoutElement::OnEnable() {
    UISystem::MarkDirty();
}
void LayoutElement::OnDisable() {
    UISystem::MarkDirty();
}

// LayoutUtility ------------------------------------------------------------------------------

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0.0f) {
            return v;
        }
    }
    if (LayoutGroup* g = GroupOf(rect)) {
        return g->MinSize(axis);
    }
    return 0.0f;
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float result = GetMinSize(rect, axis);
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0.0f) {
            return std::max(result, v);
        }
    }
    if (LayoutGroup* g = GroupOf(rect)) {
        return std::max(result, g->PreferredSize(axis));
    }
    if (Graphic* gr = GraphicOf(rect)) {
        return std::max(result, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
    }
    return result;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0.0f) {
            return v;
        }
    }
    if (LayoutGroup* g = GroupOf(rect)) {
        return g->FlexibleSize(axis);
    }
    return 0.0f;
}

// LayoutGroup --------------------------------------------------------------------------------

void LayoutGroup::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}
void LayoutGroup::OnEnable() {
    UISystem::RegisterLayoutGroup(this, true);
}
void LayoutGroup::OnDisable() {
    UISystem::RegisterLayoutGroup(this, false);
}

RectTransform* LayoutGroup::rect() const {
    return RectTransform::Of(transform());
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        if (!t->gameObject()->activeInHierarchy()) {
            continue;
        }
        RectTransform* rt = RectTransform::Of(t);
        if (!rt) {
            continue;
        }
        if (LayoutElement* e = ElementOf(rt); e && e->ignoreLayout) {
            continue;
        }
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float required = requiredSpaceWithoutPadding + pad;
    float available = rect()->rect().size()[axis];
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         position, size);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child->sizeDelta()[axis]);
}

// HorizontalOrVerticalLayoutGroup -----------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) {
        flexible = std::max(flexible, 1.0f);
    }
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalcAlongAxis(
    int axis, const std::vector<RectTransform*>& children) const {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool alongOther = vertical_ != (axis == 1);
    Totals t{pad, pad, 0.0f};
    for (size_t i = 0; i < children.size(); ++i) {
        float min, preferred, flexible;
        ChildSizes(children[i], axis, min, preferred, flexible);
        if (alongOther) {
            t.min = std::max(min + pad, t.min);
            t.preferred = std::max(preferred + pad, t.preferred);
            t.flexible = std::max(flexible, t.flexible);
        } else {
            t.min += min + (i > 0 ? spacing : 0.0f);
            t.preferred += preferred + (i > 0 ? spacing : 0.0f);
            t.flexible += flexible;
        }
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) {
    return CalcAlongAxis(axis, Children()).min;
}
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
    return CalcAlongAxis(axis, Children()).preferred;
}
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) {
    return CalcAlongAxis(axis, Children()).flexible;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = Children();
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    RectTransform* self = rect();
    if (!self) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        float size = self->rect().size()[axis];
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        float alignment = AlignmentOnAxis(axis);
        bool alongOther = vertical_ != (axis == 1);
        float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        if (alongOther) {
            float inner = size - pad;
            for (RectTransform* child : children) {
                float min, preferred, flexible;
                ChildSizes(child, axis, min, preferred, flexible);
                float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
                float start = StartOffset(axis, required);
                if (control) {
                    SetChildAlongAxis(child, axis, start, required);
                } else {
                    float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                    SetChildPositionAlongAxis(child, axis, start + offsetInCell);
                }
            }
            continue;
        }
        Totals totals = CalcAlongAxis(axis, children);
        float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
        float flexibleMultiplier = 0.0f;
        float surplus = size - totals.preferred;
        if (surplus > 0.0f) {
            if (totals.flexible == 0.0f) {
                position = StartOffset(axis, totals.preferred - pad);
            } else {
                flexibleMultiplier = surplus / totals.flexible;
            }
        }
        float minMaxLerp = 0.0f;
        if (totals.min != totals.preferred) {
            minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
        }
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
            if (control) {
                SetChildAlongAxis(child, axis, position, childSize);
            } else {
                float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
                SetChildPositionAlongAxis(child, axis, position + offsetInCell);
            }
            position += childSize + spacing;
        }
    }
}

// GridLayoutGroup ---------------------------------------------------------------------------

void GridLayoutGroup::CellCounts(int n, int& cellsX, int& cellsY) const {
    RectTransform* self = rect();
    Vector2 size = self ? self->rect().size() : Vector2::zero;
    int count = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        cellsY = (n + count - 1) / count;
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = (n + count - 1) / count;
        return;
    }
    auto fit = [](float space, float cell, float gap) {
        if (cell + gap <= 0.0f) {
            return std::numeric_limits<int>::max();
        }
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    cellsX = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    cellsY = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
}

float GridLayoutGroup::MinSize(int axis) {
    int n = static_cast<int>(Children().size());
    if (axis == 0) {
        int columns = constraint == Constraint::FixedColumnCount ? std::max(constraintCount, 1) : 1;
        if (constraint == Constraint::FixedRowCount) {
            int rows = std::max(constraintCount, 1);
            columns = (n + rows - 1) / rows;
        }
        return static_cast<float>(padding.horizontal()) +
               (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    int cellsX, cellsY;
    CellCounts(n, cellsX, cellsY);
    int rows = constraint == Constraint::FixedRowCount ? std::max(constraintCount, 1)
                                                       : (n + std::max(cellsX, 1) - 1) / std::max(cellsX, 1);
    return static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) -
           spacing.y;
}

float GridLayoutGroup::PreferredSize(int axis) {
    if (axis == 1 || constraint != Constraint::Flexible) {
        return MinSize(axis);
    }
    int n = static_cast<int>(Children().size());
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) -
           spacing.x;
}

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = Children();
    int n = static_cast<int>(children.size());
    if (n == 0) {
        return;
    }
    int cellsX, cellsY;
    CellCounts(n, cellsX, cellsY);
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = std::max(cellsX, 1);
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = std::max(cellsY, 1);
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
    }
    Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// ContentSizeFitter -------------------------------------------------------------------------

void ContentSizeFitter::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}
void ContentSizeFitter::OnEnable() {
    UISystem::RegisterFitter(this, true);
}
void ContentSizeFitter::OnDisable() {
    UISystem::RegisterFitter(this, false);
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = RectTransform::Of(transform());
    if (!rt) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) {
            continue;
        }
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                              : LayoutUtility::GetPreferredSize(rt, axis);
        if (std::fabs(rt->rect().size()[axis] - size) > 1e-4f) {
            rt->SetSizeWithCurrentAnchors(
                axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
        }
    }
}

}  // namespace engine::ui
