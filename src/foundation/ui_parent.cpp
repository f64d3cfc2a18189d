/*
 * Makes a controller for each name listed on a UI object and hands its ownership to the game
 * manager; an empty name is skipped silently, an unknown one is logged, and the rest still go in.
 */
#include "foundation/ui_parent.h"

#include "engine/log/debug.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"

void UIParent::Awake() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return;
    }
    for (const std::string& name : controllerClass) {
        if (name.empty()) {
            continue;
        }
        std::unique_ptr<IController> controller = ControllerRegistry::Create(name);
        if (controller == nullptr) {
            engine::Debug::LogError("No controller found ... for this UI");
            continue;
        }
        manager->AddController(std::move(controller));
    }
}
