#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A small object template from content: a tree of named nodes with local positions and Euler
// angles, as the bats are authored:
//   {"kind": "NodeTemplate", "name": "pfBat_100", "position": [x, y, z], "rotation": [x, y, z],
//    "children": [{"name": "BatEdge", "position": [...]}, ...]}
// Made under `parent`; null (with the reason) for text that is not such a tree. The tree is
// bounded (depth 8, 64 nodes), so outside text cannot make it large.
engine::GameObject* InstantiateNodeTemplate(std::string_view json, engine::Transform* parent,
                                            std::string& error);
