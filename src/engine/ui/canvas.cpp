/*
 * Ties canvases, their scalers and canvas groups to the screen size and to the UI system. Setters
 * store a value and mark the UI dirty instead of redoing the layout themselves. CanvasScaler works
 * out a factor and hands it to the Canvas on its object, which then resizes its own root
 * rectangle. Enabled canvases and groups record themselves in their object's RectTransform, and
 * isRootCanvas relies on that link. A group tells the selectables below it when its gating
 * changes, and AllowsInteraction answers by walking up the parents.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// Shared by all canvases. A canvas takes a new number at each enable, so re-enabling one puts it
// last.
int nextEnableSequence = 1;
}

// Can be called repeatedly: an existing component is returned as it is, and a null go gives null.
RectTransform* EnsureRectTransform(GameObject* go) {
    if (!go) {
        return nullptr;
    }
    if (RectTransform* rt = go->GetComponent<RectTransform>()) {
        return rt;
    }
    return go->AddComponent<RectTransform>();
}

// Canvas ---------------------------------------------------------------------------------------

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UISystem::MarkDirty();
}

void Canvas::SetScaleFactor(float value) {
    // Written as a negated comparison so that NaN is refused too. canvasSize divides by this
    // factor, so zero must not be stored.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogWarning("Canvas scale factor must be positive");
        return;
    }
    // Stored before DriveRootRect, which reads it.
    scaleFactor_ = value;
    DriveRootRect();
    UISystem::MarkDirty();
}

void Canvas::SetSortingOrder(int value) {
    sortingOrder_ = value;
    UISystem::MarkDirty();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting_ = value;
    UISystem::MarkDirty();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that the canvas does not find itself. The link is set in OnEnable
    // and cleared in OnDisable, so a disabled canvas higher up does not make this one nested.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        RectTransform* rt = RectTransform::Of(t);
        if (rt && rt->canvas_) {
            return false;
        }
    }
    return true;
}

// A 1920 x 1080 screen at factor 1.5 gives 1280 x 720 units.
Vector2 Canvas::canvasSize() const {
    return Vector2(static_cast<float>(Screen::width()) / scaleFactor_,
                   static_cast<float>(Screen::height()) / scaleFactor_);
}

void Canvas::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}

void Canvas::OnEnable() {
    enableSequence_ = nextEnableSequence++;
    if (RectTransform* rt = RectTransform::Of(transform())) {
        rt->canvas_ = this;
    }
    UISystem::RegisterCanvas(this, true);
    DriveRootRect();
    UISystem::MarkDirty();
}

void Canvas::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(transform())) {
        // Cleared only while it still points here, so that another canvas's link is not wiped.
        if (rt->canvas_ == this) {
            rt->canvas_ = nullptr;
        }
    }
    UISystem::RegisterCanvas(this, false);
    UISystem::MarkDirty();
}

void Canvas::OnDestroy() {
    UISystem::MarkDirty();
}

// Leaves world-space, disabled and nested canvases alone. For the others it compares before it
// writes, so a call with nothing changed touches no transform.
void Canvas::DriveRootRect() {
    if (renderMode_ == RenderMode::WorldSpace || !isActiveAndEnabled() || !isRootCanvas()) {
        return;
    }
    RectTransform* rt = RectTransform::Of(transform());
    if (!rt) {
        return;
    }
    Vector2 size = canvasSize();
    Transform* t = transform();
    // The pivot is central, so the position is mid-screen in pixels. At 1920 x 1080 and factor 1.5
    // that is (960, 540), and a width of 1280 units scaled by 1.5 covers 1920 pixels.
    Vector3 position(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f,
                     0.0f);
    Vector3 scale(scaleFactor_, scaleFactor_, scaleFactor_);
    bool same = rt->sizeDelta_.x == size.x && rt->sizeDelta_.y == size.y && rt->pivot_.x == 0.5f &&
                rt->pivot_.y == 0.5f && rt->anchorMin_.x == 0.0f && rt->anchorMin_.y == 0.0f &&
                rt->anchorMax_.x == 0.0f && rt->anchorMax_.y == 0.0f;
    if (!same) {
        rt->ChangeRect([&] {
            rt->anchorMin_ = Vector2::zero;
            rt->anchorMax_ = Vector2::zero;
            rt->pivot_ = Vector2(0.5f, 0.5f);
            rt->sizeDelta_ = size;
        });
    }
    const Vector3& lp = t->localPosition();
    if (lp.x != position.x || lp.y != position.y || lp.z != 0.0f) {
        t->SetLocalPosition(position);
    }
    const Vector3& ls = t->localScale();
    if (ls.x != scale.x || ls.y != scale.y || ls.z != scale.z) {
        t->SetLocalScale(scale);
    }
    if (!(t->localRotation() == Quaternion::identity)) {
        t->SetLocalRotation(Quaternion::identity);
    }
}

// CanvasScaler ---------------------------------------------------------------------------------

CanvasScaler* CanvasScaler::ScaleToFit(GameObject* go, Vector2 reference) {
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    scaler->referenceResolution = reference;
    // Needed once the fields are set: an Apply run from OnEnable while the component was being
    // added would have seen only the defaults.
    scaler->Apply();
    return scaler;
}

// Falls back to the fixed scaleFactor in constant mode, and also when a size is zero or negative,
// which would break the divisions and logarithms below.
float CanvasScaler::FactorFor(Vector2 screen) const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return scaleFactor;
    }
    // For a 1920 x 1200 screen and a 1280 x 720 reference these are 1.5 and about 1.67. Expand
    // takes 1.5 and Shrink 1.67.
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms lets opposite ratios cancel: 2 by width and 0.5 by height at a match of
    // 0.5 give 2^0 = 1, where a plain average would give 1.25.
    const float logW = std::log2(byWidth);
    const float logH = std::log2(byHeight);
    return std::pow(2.0f, logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) {
        return;
    }
    const float factor =
        FactorFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    // An unchanged factor is skipped, so repeated calls do not mark the UI dirty.
    if (factor > 0.0f && std::isfinite(factor) && factor != canvas->scaleFactor()) {
        canvas->SetScaleFactor(factor);
    }
}

// CanvasGroup ----------------------------------------------------------------------------------

void CanvasGroup::SetAlpha(float value) {
    alpha_ = Mathf::Clamp01(value);
    UISystem::MarkDirty();
}
void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ != value) {
        interactable_ = value;
        TellSelectables();
    }
    UISystem::MarkDirty();
}
void CanvasGroup::SetBlocksRaycasts(bool value) {
    // The selectables are not told, because AllowsInteraction does not read this flag.
    blocksRaycasts_ = value;
    UISystem::MarkDirty();
}
void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ != value) {
        ignoreParentGroups_ = value;
        TellSelectables();
    }
    UISystem::MarkDirty();
}

void CanvasGroup::TellSelectables() {
    // A control's tint is set by its own events; a group's change is one it cannot see.
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>()) {
        s->OnCanvasGroupChanged();
    }
}

void CanvasGroup::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}

void CanvasGroup::OnEnable() {
    if (RectTransform* rt = RectTransform::Of(transform())) {
        rt->canvasGroup_ = this;
    }
    // A group gates controls only while enabled, so enabling or disabling it can change whether
    // they are usable.
    TellSelectables();
    UISystem::MarkDirty();
}

void CanvasGroup::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(transform())) {
        if (rt->canvasGroup_ == this) {
            rt->canvasGroup_ = nullptr;
        }
    }
    TellSelectables();
    UISystem::MarkDirty();
}

namespace {

// Walks from go to the root and stops at the first enabled group that fails pred. A group that
// ignores its parents ends the walk with true, but only after passing pred itself. With no groups,
// or a null go, the answer is true.
template <class Pred>
bool GroupsAllow(const GameObject* go, Pred pred) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) {
                continue;
            }
            if (!pred(g)) {
                return false;
            }
            if (g->ignoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    return GroupsAllow(go, [](const CanvasGroup* g) { return g->interactable(); });
}

}  // namespace engine::ui
