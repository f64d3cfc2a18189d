#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/value.h"

namespace engine {
class GameObject;
class Component;
class Transform;
}  // namespace engine

namespace engine::ui {

// What a component builder gets while a layout is being built: the tree's root, lookups by
// path, a place to defer work until the whole tree exists (references to other widgets), and
// error reporting that names the layout.
class LayoutContext {
public:
    GameObject* root() const { return root_; }
    // "" or "." is the root; a text with '/' a path of children; else a name, depth-first.
    GameObject* Resolve(std::string_view path) const;
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void Error(const std::string& message) const;
    void Warning(const std::string& message) const;

private:
    friend class LayoutAsset;
    std::string layoutName_;
    GameObject* root_ = nullptr;
    std::vector<std::function<void()>> deferred_;
};

// A screen layout: a JSON tree of named widgets with their rectangles, components and
// properties. Each Instantiate builds a fresh tree (inactive while it is built, so components
// wake with their properties set).
//
//   { "name": "MainMenu",
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
//     "components": [ { "type": "Image", "color": "#203040" } ],
//     "children": [ { "name": "PlayButton", "active": true,
//                     "rect": { "anchoredPosition": [0, -100], "sizeDelta": [300, 80] },
//                     "components": [ { "type": "Image" },
//                                     { "type": "Button", "onClick": [ { "target": "",
//                                       "component": "MainMenu", "method": "OnClickBtn", "arg": 1 } ] } ] } ]
//                                       }
//
// Bad content never crashes: a malformed tree is refused with an error, an unknown component
// or property is skipped with a warning.
class LayoutAsset {
public:
    using ComponentBuilder = std::function<Component*(GameObject*, const json::Value&, LayoutContext&)>;

    static std::optional<LayoutAsset> Parse(std::string_view jsonText, std::string* error = nullptr);
    static std::optional<LayoutAsset> FromValue(json::Value tree, std::string* error = nullptr);
    // From the content folder (Application::contentPath()); ".json" is added when missing.
    // Paths that leave the content folder are refused.
    static std::optional<LayoutAsset> Load(std::string_view resourcePath, std::string* error = nullptr);

    // Builds the tree under parent (a root when null); null when the tree cannot be built.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    const std::string& name() const { return name_; }
    const json::Value& tree() const { return tree_; }

    // Game components a layout may name ("type"). Engine widgets are registered already.
    static void RegisterComponent(std::string type, ComponentBuilder builder);
    static bool HasComponent(std::string_view type);

private:
    std::string name_;
    json::Value tree_;
};

}  // namespace engine::ui
