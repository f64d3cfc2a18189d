#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/layout_asset.h"
#include "foundation/bus/enum_list.h"
#include "ui/ui_screen.h"

// Makes the UI framework's components known to layouts: "UIParent", "MenuScreen", "GameScreen",
// "UIPopupPanel" and "ScrollButtonPress". Called at start-up before any scene's UI is built.
void RegisterUILayoutComponents();

namespace KVX20 {

// Makes the screen S (its ids those of the enum Id) a layout component named `type`, once: the
// screen base's fields are read from the layout, then `extra(screen, spec, context)` reads the
// screen's own.
template <class S, class Id, class Extra>
void RegisterScreenComponent(const std::string& type, Extra extra) {
    if (engine::ui::LayoutAsset::HasComponent(type)) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        type,
        [extra](engine::GameObject* go, const engine::json::Value& spec,
                engine::ui::LayoutContext& context) -> engine::Component* {
            auto* screen = go->AddComponent<S>();
            UIScreenBase::ReadLayoutFields(screen, spec, context, GameConsts::EnumRange<Id>::max + 1,
                                           [](std::string_view name) -> std::optional<int> {
                                               if (auto v = GameConsts::EnumFromName<Id>(name)) {
                                                   return static_cast<int>(*v);
                                               }
                                               return std::nullopt;
                                           });
            extra(screen, spec, context);
            return screen;
        });
}

// A screen with no fields of its own.
inline constexpr auto kNoScreenFields = [](auto*, const engine::json::Value&, engine::ui::LayoutContext&) {};

}  // namespace KVX20
