#pragma once

#include "screens/common/scene_ui_controller.h"

namespace KVX20 {

// The menu scene's UI controller, the first of its scene controllers. The menu screens come
// later; until then it starts the profile and the energy, keeps the menu template the scene root
// hands it, and arms the reset of one-match equipment, so a match started from the menu is
// played with the saved bat, ball and theme (the reset runs when the match scene is loaded).
class MenuUIController : public SceneUIController {
public:
    void Initialize() override;

    // The menu template, once the scene root has built it.
    engine::GameObject* MenuUI() const { return Template(); }

private:
    void OnTemplateLoaded(engine::GameObject& ui) override;
};

// Makes the menu's controllers known by class name.
void RegisterMenuControllers();

}  // namespace KVX20
