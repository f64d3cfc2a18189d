#include "ui/ui_screen_child.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

void UIScreenChild::Awake() {
    uiScreenChildTo_ = gameObject()->GetComponentInParent<IScreen>(true);
    // The handlers reach this component through a weak reference: a button may outlive it.
    engine::Ref<UIScreenChild> self(this);
    for (engine::ui::Button* button : gameObject()->GetComponentsInChildren<engine::ui::Button>(true)) {
        engine::Ref<engine::ui::Button> b(button);
        button->onClick.AddListener([self, b] {
            if (UIScreenChild* s = self.Get(); s != nullptr && b.Get() != nullptr) {
                s->OnClick(b.Get());
            }
        });
    }
    for (engine::ui::Toggle* toggle : gameObject()->GetComponentsInChildren<engine::ui::Toggle>(true)) {
        engine::Ref<engine::ui::Toggle> t(toggle);
        toggle->onValueChanged.AddListener([self, t](bool on) {
            if (UIScreenChild* s = self.Get(); s != nullptr && t.Get() != nullptr) {
                s->OnValueChange(t.Get(), on);
            }
        });
    }
    for (engine::ui::ScrollRect* scroll :
         gameObject()->GetComponentsInChildren<engine::ui::ScrollRect>(true)) {
        engine::Ref<engine::ui::ScrollRect> r(scroll);
        scroll->onValueChanged.AddListener([self, r](engine::Vector2) {
            if (UIScreenChild* s = self.Get(); s != nullptr && r.Get() != nullptr) {
                s->OnScrollValueChanged(r.Get());
            }
        });
    }
    OnCreated();
}
