#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/layout_asset.h"
#include "screens/ingame/hud/batting_controls_ui.h"
#include "screens/ingame/hud/bowling_controls_ui.h"
#include "screens/ingame/hud/hud_screen.h"
#include "screens/ingame/hud/match_strips.h"

namespace KVX20 {

namespace {

template <class T>
void Register(const char* type) {
    if (engine::ui::LayoutAsset::HasComponent(type)) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        type,
        [](engine::GameObject* go, const engine::json::Value&,
           engine::ui::LayoutContext&) -> engine::Component* { return go->AddComponent<T>(); });
}

}  // namespace

void RegisterHudLayoutComponents() {
    if (!engine::ui::LayoutAsset::HasComponent("HUD")) {
        using ID = GameConsts::GameScreenID;
        engine::ui::LayoutAsset::RegisterComponent(
            "HUD",
            [](engine::GameObject* go, const engine::json::Value& spec,
               engine::ui::LayoutContext& context) -> engine::Component* {
                auto* screen = go->AddComponent<HUD>();
                screen->SetScreenID(ID::HUD);
                UIScreenBase::ReadLayoutFields(screen, spec, context, GameConsts::EnumRange<ID>::max + 1,
                                               [](std::string_view name) -> std::optional<int> {
                                                   if (auto v = GameConsts::EnumFromName<ID>(name)) {
                                                       return static_cast<int>(*v);
                                                   }
                                                   return std::nullopt;
                                               });
                return screen;
            });
    }
    Register<Presentation::BattingControlsUI>("BattingControlsUI");
    Register<Presentation::BowlingControlsUI>("BowlingControlsUI");
    Register<Presentation::CurrentOverInfoUI>("CurrentOverInfoUI");
    Register<Presentation::BallFollowScript>("BallFollowScript");
    Register<Presentation::MatchInfoBarUI>("MatchInfoBarUI");
}

}  // namespace KVX20
