#include <cmath>

#include "screens/menu/menu_stand_ins.h"

#include <memory>
#include <optional>

#include "data/records/profile_events.h"
#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"

namespace KVX20 {

void CoinHeader::Refresh() {
    if (coinsText == nullptr) {
        return;
    }
    const std::optional<float> coins = EventManager::Instance().Ask(GameEvents::FetchCurrentIngameCurrency{});
    // Only a balance a coin count can be is written as one (the cast of any other is undefined).
    const bool count = coins && std::isfinite(*coins) && *coins >= 0 && *coins <= 1e15f;
    const std::string text = count ? std::to_string(static_cast<long long>(*coins)) : std::string("-");
    if (coinsText->text() != text) {
        coinsText->SetText(text);
    }
}

}  // namespace KVX20
