/*
 * Builds, finds, removes and clicks widgets from code. Lookups return null when nothing matches,
 * and the click by name passes its result on to the click by object. That one lays the tree out,
 * raycasts at the target's centre and sends the click only if the hit resolves to the same handler
 * as the target.
 */
#include "engine/ui/widget_find.h"

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

GameObject* CreateWidget(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    EnsureRectTransform(go);
    return go;
}

GameObject* CreateWidget(std::string name, GameObject* parent) {
    return CreateWidget(std::move(name), parent ? parent->transform() : nullptr);
}

GameObject* CreateCanvas(std::string name, int sortingOrder) {
    // The cast picks the Transform overload; a bare nullptr would fit both overloads equally and
    // not compile.
    GameObject* go = CreateWidget(std::move(name), static_cast<Transform*>(nullptr));
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return go;
}

GameObject* FindChild(const GameObject* root, std::string_view name, bool includeInactive) {
    return root ? root->FindChild(name, includeInactive) : nullptr;
}

GameObject* FindPath(const GameObject* root, std::string_view path) {
    if (!root) {
        return nullptr;
    }
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* Find(const GameObject* root, std::string_view nameOrPath, bool includeInactive) {
    // "Panel/PlayButton" goes to FindPath, where includeInactive plays no part; "PlayButton" goes
    // to FindChild, which respects it.
    return nameOrPath.find('/') != std::string_view::npos ? FindPath(root, nameOrPath)
                                                          : FindChild(root, nameOrPath, includeInactive);
}

void DestroyWidget(GameObject* go) {
    if (!go || go->IsDestroyed()) {
        return;
    }
    go->SetActive(false);
    go->transform()->SetParent(nullptr, false);
    Object::Destroy(go);
}

void DestroyChildren(GameObject* parent) {
    if (!parent) {
        return;
    }
    // Iterates over a copy, because DestroyWidget detaches each child and so changes the parent's
    // own list during the loop.
    std::vector<Transform*> children = parent->transform()->children();
    for (Transform* t : children) {
        DestroyWidget(t->gameObject());
    }
}

bool Click(GameObject* target) {
    if (!target) {
        Debug::LogWarning("Click: no such widget");
        return false;
    }
    if (!target->activeInHierarchy()) {
        Debug::LogWarning("Click: '" + target->name() + "' is hidden");
        return false;
    }
    // A full pass, whether or not anything is marked dirty, so that the centre point and the
    // raycast below use current rectangles.
    UISystem::Layout();
    RectTransform* rt = RectTransform::Of(target->transform());
    if (!rt) {
        Debug::LogWarning("Click: '" + target->name() + "' is not a widget");
        return false;
    }
    // A click handler is preferred and a pointer-down handler is the fallback. The hit object is
    // resolved in the same order below, so the two results can be compared.
    GameObject* wanted = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    if (!wanted) {
        wanted = ExecuteEvents::GetEventHandler<IPointerDownHandler>(target);
    }
    Vector2 point = RectTransformUtility::ScreenCenter(rt);
    GameObject* hit = UISystem::Raycast(point);
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (!handler) {
        handler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    }
    // Handlers are compared, not objects, so a hit on a different object still counts when both
    // resolve to the same handler. The null test is needed because a target and a hit that both
    // lack a handler would otherwise compare equal.
    if (!wanted || handler != wanted) {
        Debug::LogWarning("Click: '" + target->name() + "' is not reachable at " + point.ToString() +
                          (hit ? " (covered by '" + hit->name() + "')" : std::string(" (nothing there)")));
        return false;
    }
    Selectable* selectable = wanted->GetComponent<Selectable>();
    // Read before the click, since the click's own handlers may change the widget's state. A
    // handler without a Selectable counts as usable. An unusable one is still sent the click, but
    // the result is false.
    bool usable = !selectable || (selectable->isActiveAndEnabled() && selectable->IsInteractable());
    EventSystem::ClickAt(point);
    if (!usable) {
        Debug::LogWarning("Click: '" + wanted->name() + "' is not interactable");
    }
    return usable;
}

bool Click(const GameObject* root, std::string_view nameOrPath) {
    // Inactive widgets are included so that a hidden one is reported as hidden by the other
    // overload, not as missing.
    GameObject* target = Find(root, nameOrPath, true);
    if (!target) {
        Debug::LogWarning("Click: no widget '" + std::string(nameOrPath) + "' under '" +
                          (root ? root->name() : std::string("null")) + "'");
        return false;
    }
    return Click(target);
}

GameObject* ClickAt(Vector2 screenPosition) {
    return EventSystem::ClickAt(screenPosition);
}

}  // namespace engine::ui
