#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"

namespace engine::ui {

// A new widget object (with its RectTransform) under parent, or a root when parent is null.
GameObject* CreateWidget(std::string name, Transform* parent = nullptr);
GameObject* CreateWidget(std::string name, GameObject* parent);
// A new root screen-space canvas.
GameObject* CreateCanvas(std::string name, int sortingOrder = 0);

// `root` itself when its name matches, else the first descendant by name, depth-first in
// child order; inactive ones only with includeInactive.
GameObject* FindChild(const GameObject* root, std::string_view name, bool includeInactive = false);
// A path of direct children from root ("Panel/PlayButton"); inactive ones included.
GameObject* FindPath(const GameObject* root, std::string_view path);
// A path when the text has a '/', else FindChild.
GameObject* Find(const GameObject* root, std::string_view nameOrPath, bool includeInactive = false);

// The n-th component of a kind at and below root, depth-first in hierarchy order (0-based).
template <class T>
T* GetComponentAt(const GameObject* root, int n, bool includeInactive = false) {
    if (!root || n < 0) {
        return nullptr;
    }
    std::vector<T*> all = root->GetComponentsInChildren<T>(includeInactive);
    return n < static_cast<int>(all.size()) ? all[static_cast<size_t>(n)] : nullptr;
}

// Takes the object out of its parent's children at once (so the next child's index moves up
// within the same frame) and destroys it at the end of the frame. It is deactivated first, so
// its disable callbacks run now.
void DestroyWidget(GameObject* go);
// DestroyWidget on every child of parent.
void DestroyChildren(GameObject* parent);

// A click at the centre of the target, routed like a player's: refused (logged, false) when the
// target is missing, hidden, covered by another raycast target, blocked by a canvas group, or
// not usable. True when the click reached a usable handler.
bool Click(GameObject* target);
bool Click(const GameObject* root, std::string_view nameOrPath);
// A click at a screen point; the object that got it, or null.
GameObject* ClickAt(Vector2 screenPosition);

}  // namespace engine::ui
