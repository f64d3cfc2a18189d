/*
 * Turns the controller class names listed in a layout into live controllers. The layout factory
 * copies the names into the component, and Awake creates a controller for each usable name and
 * hands it to the game manager, which then owns it.
 */
#include "ui/ui_parent.h"

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/ui/layout_asset.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"

void UIParent::RegisterLayoutComponent() {
    if (engine::ui::LayoutAsset::HasComponent("UIParent")) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        "UIParent",
        [](engine::GameObject* go, const engine::json::Value& spec,
           engine::ui::LayoutContext& context) -> engine::Component* {
            auto* parent = go->AddComponent<UIParent>();
            for (const engine::json::Value& name : spec["controllerClass"].Items()) {
                if (const std::string* text = name.TryString()) {
                    parent->controllerClass.push_back(*text);
                } else {
                    // A wrong entry is reported and left out; the other names are still kept.
                    context.Error("UIParent: a controller class name is not a text");
                }
            }
            return parent;
        });
}

void UIParent::Awake() {
    GameManager* manager = GameManager::Instance();
    // Without a game manager there is no owner for the controllers, so none is made.
    if (manager == nullptr) {
        return;
    }
    for (const std::string& name : controllerClass) {
        // An empty name is skipped silently and an unknown one is logged; neither stops the names
        // after it. A name listed twice makes two controllers.
        if (name.empty()) {
            continue;
        }
        std::unique_ptr<IController> controller = ControllerRegistry::Create(name);
        if (controller == nullptr) {
            engine::Debug::LogError("No controller found ... for this UI (" + name + ")");
            continue;
        }
        manager->AddController(std::move(controller));
    }
}
