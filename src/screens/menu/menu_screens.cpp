/*
 * Makes the menu's screens and the coin header available to layout files by registering a factory
 * for each component name. Two of the screens take an extra step: one reads a setting from its
 * layout node, the other adds a second component. The coin header finds its text in a deferred
 * step, because that text lies among its children.
 */
#include "screens/menu/menu_screens.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "screens/menu/coin_rewards_ui.h"
#include "screens/menu/main_menu_ui.h"
#include "screens/menu/menu_stand_ins.h"
#include "screens/menu/overs_selection_ui.h"
#include "screens/menu/stadium_selection_ui.h"
#include "screens/menu/team_selection_ui.h"
#include "ui/ui_layout_components.h"

namespace KVX20 {

namespace {

using GameConsts::MenuScreenID;

// Turns a screen name from a layout into the int that screen fields hold; an unknown name gives
// nullopt, so the caller can report it.
std::optional<int> ScreenByName(std::string_view name) {
    if (auto v = GameConsts::EnumFromName<MenuScreenID>(name)) {
        return static_cast<int>(*v);
    }
    return std::nullopt;
}

template <class S, class Extra>
void RegisterScreen(const std::string& type, Extra extra) {
    RegisterScreenComponent<S, MenuScreenID>(type, extra);
}

}  // namespace

void RegisterMenuScreenLayoutComponents() {
    auto none = [](auto*, const engine::json::Value&, engine::ui::LayoutContext&) {};
    RegisterScreen<MainMenuUI>("MainMenuUI", none);
    RegisterScreen<OverSelectionUI>("OverSelectionUI", none);
    RegisterScreen<StadiumSelectionUI>("StadiumSelectionUI", none);
    RegisterScreen<TeamSelectionUI>(
        "TeamSelectionUI",
        [](TeamSelectionUI* screen, const engine::json::Value& spec, engine::ui::LayoutContext& context) {
            // A node without a "nextScreen" string keeps the field's default and reports nothing;
            // only a name that matches no screen is an error.
            if (const std::string* next = spec["nextScreen"].TryString()) {
                if (std::optional<int> id = ScreenByName(*next)) {
                    screen->nextScreen = *id;
                } else {
                    context.Error("TeamSelectionUI: unknown next screen \"" + *next + "\"");
                }
            }
        });
    // A "CoinHeader" that is already registered is kept.
    if (!engine::ui::LayoutAsset::HasComponent("CoinHeader")) {
        engine::ui::LayoutAsset::RegisterComponent(
            "CoinHeader",
            [](engine::GameObject* go, const engine::json::Value& spec,
               engine::ui::LayoutContext& context) -> engine::Component* {
                auto* header = go->AddComponent<CoinHeader>();
                const std::string text = spec["coinsText"].AsString();
                // The children are made after the node's own components.
                engine::ui::LayoutContext* c = &context;
                // Until this runs, coinsText is null and CoinHeader::Refresh returns early. The
                // one check below covers both a missing child and a child without a Text. The
                // context is held by pointer, so it has to outlive the deferred step.
                context.Defer([c, go, header, text] {
                    if (engine::GameObject* t = engine::ui::FindChild(go, text, true)) {
                        header->coinsText = t->GetComponent<engine::ui::Text>();
                    }
                    if (header->coinsText == nullptr) {
                        c->Error("CoinHeader: no text \"" + text + "\" below it");
                    }
                });
                return header;
            });
    }
    RegisterScreen<CoinRewardsScreen>(
        "CoinRewardsScreen",
        [](CoinRewardsScreen* screen, const engine::json::Value&, engine::ui::LayoutContext&) {
            screen->gameObject()->AddComponent<CoinRewardsUI>();
        });
}

}  // namespace KVX20
