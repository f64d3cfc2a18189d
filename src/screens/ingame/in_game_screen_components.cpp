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
#include "ui/ui_layout_components.h"

namespace KVX20 {

namespace {

// The toss's countdown, from the layout, within the clock's five seconds.
void ReadCountDown(TossUI* screen, const engine::json::Value& spec, engine::ui::LayoutContext& context) {
    if (auto seconds = spec["countDown"].TryInt()) {
        if (*seconds < 0 || *seconds > 5) {
            context.Error("TossUI: countDown " + std::to_string(*seconds) +
                          " is outside 0 to 5 seconds (the clock is full at 5)");
        } else {
            screen->countDown = static_cast<int>(*seconds);
        }
    }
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
    RegisterScreenComponent<DefaultInGameUI, GameConsts::GameScreenID>("DefaultInGameUI", kNoScreenFields);
    RegisterScreenComponent<TossUI, GameConsts::GameScreenID>("TossUI", ReadCountDown);
    RegisterScreenComponent<BattingControlSelectionUI, GameConsts::GameScreenID>("BattingControlSelectionUI",
                                                                                 kNoScreenFields);
    RegisterScreenComponent<PauseUI, GameConsts::GameScreenID>("PauseUI", kNoScreenFields);
    RegisterWidget<Presentation::SkipInningUI>("SkipInningUI");
    RegisterWidget<Presentation::SkipCutsceneButton>("SkipCutsceneButton");
}

}  // namespace KVX20
