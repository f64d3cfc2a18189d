#include "screens/ingame/in_game_screen_components.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/layout_asset.h"
#include "screens/ingame/default_screens.h"
#include "screens/ingame/pause_screen.h"
#include "screens/ingame/toss_screen.h"

namespace KVX20 {

namespace {

template <class S>
void RegisterScreen(const char* type) {
    if (engine::ui::LayoutAsset::HasComponent(type)) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        type,
        [](engine::GameObject* go, const engine::json::Value& spec,
           engine::ui::LayoutContext& context) -> engine::Component* {
            auto* screen = go->AddComponent<S>();
            using Id = GameConsts::GameScreenID;
            UIScreenBase::ReadLayoutFields(screen, spec, context, GameConsts::EnumRange<Id>::max + 1,
                                           [](std::string_view name) -> std::optional<int> {
                                               if (auto v = GameConsts::EnumFromName<Id>(name)) {
                                                   return static_cast<int>(*v);
                                               }
                                               return std::nullopt;
                                           });
            if constexpr (requires { screen->countDown; }) {
                if (auto seconds = spec["countDown"].TryInt()) {
                    if (*seconds < 0 || *seconds > 5) {
                        context.Error("TossUI: countDown " + std::to_string(*seconds) +
                                      " is outside 0 to 5 seconds (the clock is full at 5)");
                    } else {
                        screen->countDown = static_cast<int>(*seconds);
                    }
                }
            }
            return screen;
        });
}

template <class C>
void RegisterWidget(const char* type) {
    if (engine::ui::LayoutAsset::HasComponent(type)) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        type,
        [](engine::GameObject* go, const engine::json::Value&,
           engine::ui::LayoutContext&) -> engine::Component* { return go->AddComponent<C>(); });
}

}  // namespace

void RegisterInGameScreenComponents() {
    RegisterScreen<DefaultInGameUI>("DefaultInGameUI");
    RegisterScreen<TossUI>("TossUI");
    RegisterScreen<BattingControlSelectionUI>("BattingControlSelectionUI");
    RegisterScreen<PauseUI>("PauseUI");
    RegisterWidget<Presentation::SkipInningUI>("SkipInningUI");
    RegisterWidget<Presentation::SkipCutsceneButton>("SkipCutsceneButton");
}

}  // namespace KVX20
