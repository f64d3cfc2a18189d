/*
 * Searches an object tree by name, testing the starting object first and then recursing through
 * its children in order.
 */
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/bus/utils.h"

namespace {

engine::GameObject* FindInChildren(const engine::Transform* parent, std::string_view childName,
                                   bool checkDisabled) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        engine::GameObject* go = child->gameObject();
        if (!checkDisabled && !go->activeInHierarchy()) {
            continue;  // an inactive object hides its whole subtree
        }
        // The object is tested before its subtree, and the subtree before the next sibling, so a
        // deep match under the first child beats a direct second child.
        if (go->name() == childName) {
            return go;
        }
        if (engine::GameObject* found = FindInChildren(child, childName, checkDisabled)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::GameObject* Utils::FindChildGameObject(engine::Transform* parent, std::string_view childName,
                                               bool checkDisabled) {
    if (parent == nullptr) {
        return nullptr;
    }
    // The starting object is compared without an activity check, so it is returned even when
    // inactive.
    if (parent->gameObject()->name() == childName) {
        return parent->gameObject();
    }
    return FindInChildren(parent, childName, checkDisabled);
}
