#pragma once

#include "screens/common/scene_ui_controller.h"

namespace KVX20 {

// The match scene's UI controller, made for each match and released with its scene. The match
// screens come later; until then it makes sure the profile and the energy are started and keeps
// the match's UI template.
class InGameUIController : public SceneUIController {
public:
    // The match's UI template, once the mode has built it.
    engine::GameObject* InGameUI() const { return Template(); }
};

// Makes the match screens' controllers known by class name.
void RegisterInGameControllers();

}  // namespace KVX20
