#include "screens/ingame/in_game_ui_controller.h"

#include <memory>

#include "foundation/controller_registry.h"

namespace KVX20 {

void RegisterInGameControllers() {
    ControllerRegistry::Register("KVX20::InGameUIController",
                                 [] { return std::make_unique<InGameUIController>(); });
}

}  // namespace KVX20
