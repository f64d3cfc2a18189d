/*
 * Builds a tree of game objects from JSON text in separate stages. The text is parsed under size
 * limits, the root's kind is compared, Check walks the whole tree, and Make then creates the
 * objects parent first. Make has no failure path of its own and relies on Check having accepted
 * the same tree.
 */
#include "cricketers/node_template.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/math/vector3.h"
#include "foundation/content/content_json.h"

namespace {

constexpr int kMaxDepth = 8;
constexpr int kMaxNodes = 64;

// Checks the whole tree before anything is made, so a bad template leaves nothing behind.
bool Check(const engine::json::Value& node, int depth, int& count, std::string& error) {
    if (!node.IsObject()) {
        error = "a node is not an object";
        return false;
    }
    // The root is depth 0, so nine levels pass. `count` is shared by the whole walk, not kept per
    // branch: the 64th node passes and the 65th fails.
    if (depth > kMaxDepth || ++count > kMaxNodes) {
        error = "the template is too large";
        return false;
    }
    const engine::json::Value* name = node.Find("name");
    if (name == nullptr || name->TryString() == nullptr) {
        error = "a node has no name";
        return false;
    }
    // The vectors are read here just to find errors; Make reads them again for their values.
    engine::Vector3 unused;
    if (!ContentJson::ReadVector3(node, "position", unused, error) ||
        !ContentJson::ReadVector3(node, "rotation", unused, error)) {
        error = "node \"" + *name->TryString() + "\": " + error;
        return false;
    }
    return ContentJson::ReadEach(
        node, "children", error, "\"children\" is not a list",
        [&](const engine::json::Value& child, std::size_t) { return Check(child, depth + 1, count, error); });
}

engine::GameObject* Make(const engine::json::Value& node, engine::Transform* parent) {
    // Dereferenced without a test because Check has already refused nodes without a string name.
    engine::GameObject* go = engine::GameObject::Create(*node["name"].TryString(), parent);
    std::string ignored;
    engine::Vector3 position;
    engine::Vector3 rotation;
    ContentJson::ReadVector3(node, "position", position, ignored);
    ContentJson::ReadVector3(node, "rotation", rotation, ignored);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(rotation);
    if (const engine::json::Value* children = node.Find("children")) {
        for (const engine::json::Value& child : children->Items()) {
            Make(child, go->transform());
        }
    }
    return go;
}

}  // namespace

engine::GameObject* InstantiateNodeTemplate(std::string_view json, engine::Transform* parent,
                                            std::string& error) {
    engine::json::ParseLimits limits;
    // A node nests two JSON levels, its object and its "children" list. Nine levels of nodes with
    // a vector in the last need 18, well under this limit of 32, so Check's own bound is the one
    // that decides.
    limits.maxDepth = 4 * kMaxDepth;
    limits.maxValues = 4096;
    const std::optional<engine::json::Value> root = engine::json::TryParse(json, &error, limits);
    if (!root) {
        return nullptr;
    }
    const engine::json::Value* kind = root->Find("kind");
    if (kind == nullptr || kind->TryString() == nullptr || *kind->TryString() != "NodeTemplate") {
        error = "not a node template";
        return nullptr;
    }
    int count = 0;
    if (!Check(*root, 0, count, error)) {
        return nullptr;
    }
    return Make(*root, parent);
}
