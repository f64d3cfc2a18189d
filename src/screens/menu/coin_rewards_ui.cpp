#include "screens/menu/coin_rewards_ui.h"

#include <optional>
#include <string>

#include "data/records/profile_events.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/ui/graphic.h"
#include "foundation/save/save_manager.h"
#include "screens/common/coin_animation.h"

namespace KVX20 {

using engine::json::Value;

namespace {

void SetText(engine::ui::Text* text, int value) {
    if (text != nullptr) {
        text->SetText(std::to_string(value));
    }
}

}  // namespace

// A trace of the balance after the screen's changes.
void CoinRewardsUI::LogCurrency() {
    if (std::optional<float> value = EventManager::Instance().Ask(GameEvents::FetchCurrentIngameCurrency{})) {
        engine::Debug::LogDebug("Currency New Value: " + std::to_string(*value));
    }
}

void CoinRewardsUI::OnEnable() {
    LogCurrency();
    rewards.Open();
    ShowTexts();
    RelockOneMatchUnlocks();
}

void CoinRewardsUI::ShowTexts() {
    const GameLogic::CoinRewards& r = rewards;
    SetText(sixPoints, r.sixesScored);
    SetText(fourPoints, r.foursScored);
    SetText(WicketPoints, r.WicketsTaken);
    SetText(RunoutPoints, r.runouts);
    SetText(DotBallPoints, r.dotBalls);
    SetText(MaidenOverPoints, r.maidenOvers);
    SetText(hattrickPoints, r.Hattricks);
    SetText(WinPoints, r.winPoints);
    SetText(RunoutCoins, r.Coins(r.runouts));
    SetText(fourCoins, r.Coins(r.foursScored));
    SetText(sixCoins, r.Coins(r.sixesScored));
    SetText(DotBallCoins, r.Coins(r.dotBalls));
    SetText(WicketCoins, r.Coins(r.WicketsTaken));
    SetText(MaidenOverCoins, r.Coins(r.maidenOvers));
    SetText(hattrickCoins, r.Coins(r.Hattricks));
    SetText(WinCoins, r.WinCoins());
    SetText(TotalCoins, r.totalCoins);
    SetText(ClaimCoins, r.claimOwed);
    const bool owed = r.claimOwed > 0;
    if (ClaimLabel != nullptr) {
        ClaimLabel->SetActive(owed);
    }
    if (ClaimCoins != nullptr) {
        ClaimCoins->gameObject()->SetActive(owed);
    }
}

void CoinRewardsUI::OnClick(const std::string& buttonName) {
    if (buttonName != "NextScreen") {
        return;
    }
    if (auto* effect = gameObject()->GetComponent<Presentation::CoinAdditionNew>()) {
        effect->OnButtonClicked();
    }
    rewards.Collect();
    LogCurrency();
    std::optional<Value> notification =
        engine::json::TryParse(SaveManager::GetString("Allow_Notification", "{}"));
    Value record = notification && notification->IsObject() ? *notification : Value::MakeObject();
    record.Set("forMenuUI", true);
    SaveManager::SetString("Allow_Notification", engine::json::Dump(record));
}

}  // namespace KVX20
