/*
 * Registers the UI parent, the screens, the pop-up panel and the scroll buttons, so layouts can
 * name them.
 */
#include "ui/ui_layout_components.h"

#include "ui/scroll_button_press.h"

#include "ui/ui_parent.h"
#include "ui/ui_pop_up_controller.h"
#include "ui/ui_screen.h"

void RegisterUILayoutComponents() {
    UIParent::RegisterLayoutComponent();
    RegisterUIScreenLayoutComponents();
    KVX20::UIPopupPanel::RegisterLayoutComponent();
    ScrollButtonPress::RegisterLayoutComponent();
}
