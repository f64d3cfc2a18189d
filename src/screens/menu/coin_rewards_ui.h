#pragma once

#include <string>

#include "data/profile/coin_rewards.h"
#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace KVX20 {

// The coin-reward screen's contents: counts and coins into their texts when enabled, the
// one-match unlocks locked again, and the coins collected on "NextScreen".
class CoinRewardsUI : public engine::Behaviour {
public:
    void OnEnable() override;
    // "NextScreen" collects and starts the coin effect; other buttons belong to the screen base.
    void OnClick(const std::string& buttonName);

    // Texts for the counts, then for the coins (any may be unset).
    engine::ui::Text* RunoutPoints = nullptr;
    engine::ui::Text* fourPoints = nullptr;
    engine::ui::Text* sixPoints = nullptr;
    engine::ui::Text* DotBallPoints = nullptr;
    engine::ui::Text* WicketPoints = nullptr;
    engine::ui::Text* MaidenOverPoints = nullptr;
    engine::ui::Text* hattrickPoints = nullptr;
    engine::ui::Text* WinPoints = nullptr;
    engine::ui::Text* RunoutCoins = nullptr;
    engine::ui::Text* fourCoins = nullptr;
    engine::ui::Text* sixCoins = nullptr;
    engine::ui::Text* DotBallCoins = nullptr;
    engine::ui::Text* WicketCoins = nullptr;
    engine::ui::Text* MaidenOverCoins = nullptr;
    engine::ui::Text* hattrickCoins = nullptr;
    engine::ui::Text* WinCoins = nullptr;
    engine::ui::Text* TotalCoins = nullptr;
    // The game over's claim left unpaid by a stop: its row is shown only while it is owed, so the
    // rows add up to the total.
    engine::ui::Text* ClaimCoins = nullptr;
    engine::GameObject* ClaimLabel = nullptr;

    GameLogic::CoinRewards rewards;

private:
    void ShowTexts();
    void LogCurrency();
};

}  // namespace KVX20
