#include "screens/stats/stats_screen_components.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/layout_asset.h"
#include "screens/stats/game_over_ui.h"
#include "screens/stats/score_board_ui.h"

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
            if constexpr (requires { screen->recordsCount; }) {
                if (auto count = spec["recordsCount"].TryInt()) {
                    if (*count < 1 || *count > 11) {
                        context.Error("GameOverUI: recordsCount " + std::to_string(*count) +
                                      " is outside 1 to 11 (a side has eleven players)");
                    } else {
                        screen->recordsCount = static_cast<int>(*count);
                    }
                }
            }
            return screen;
        });
}

}  // namespace

void RegisterStatsScreenComponents() {
    RegisterScreen<ScoreBoardUI>("ScoreBoardUI");
    RegisterScreen<GameOverUI>("GameOverUI");
}

}  // namespace KVX20
