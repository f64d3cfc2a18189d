#include "screens/menu/menu_ui_controller.h"

#include <memory>

#include "data/profile_events.h"
#include "engine/log/debug.h"
#include "foundation/controller_registry.h"
#include "foundation/utils.h"

namespace KVX20 {

void MenuUIController::Initialize() {
    SceneUIController::Initialize();
    Utils::EventAsync(GameEvents::ResetEquippedItemOnNextLevelLoadEvent(true));
}

void MenuUIController::OnTemplateLoaded(engine::GameObject& ui) {
    engine::Debug::Log("MenuUIController : menu template " + ui.name() + " loaded");
}

void RegisterMenuControllers() {
    ControllerRegistry::Register("KVX20::MenuUIController",
                                 [] { return std::make_unique<MenuUIController>(); });
}

}  // namespace KVX20
