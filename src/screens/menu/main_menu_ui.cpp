#include "screens/menu/main_menu_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "platform_services/analytics.h"
#include "screens/menu/coin_rewards_ui.h"
#include "screens/menu/menu_stand_ins.h"
#include "ui/ui_events.h"

namespace KVX20 {

using GameConsts::GameSettingType;
using SettingsPairs = GameEvents::GameSettingsEvent::Pairs;

namespace {

// The analytics event of a mode chosen.
constexpr int kGameModeEvent = 5;

}  // namespace

void MainMenuUI::OnClick(engine::ui::Button* button) {
    UIScreen::OnClick(button);
    const std::string& name = button->gameObject()->name();
    if (name == "Exibition") {
        Utils::EventAsync(GameEvents::GameSettingsEvent(
            SettingsPairs{{GameSettingType::GameMode, static_cast<int>(GameConsts::GameMode::Exibition)}}));
        PlatformServices::Analytics().SendEvent(kGameModeEvent, "GameMode", {{"GameMode", "Exhibition"}});
    } else if (name == "QuickPlay") {
        Utils::EventAsync(GameEvents::GameSettingsEvent(
            SettingsPairs{{GameSettingType::GameMode, static_cast<int>(GameConsts::GameMode::QuickPlay)},
                          {GameSettingType::Overs, 2}}));
    }
}

void CoinRewardsScreen::Awake() {
    UIScreen::Awake();
    onEscape.push_back([this] {
        if (GetCanvasGroup() != nullptr && GetCanvasGroup()->interactable()) {
            SetInteractable(false);
            Leave();
        }
    });
    auto* rewards = gameObject()->GetComponent<CoinRewardsUI>();
    if (rewards == nullptr) {
        return;
    }
    engine::ui::Text* CoinRewardsUI::*texts[] = {
        &CoinRewardsUI::RunoutPoints,   &CoinRewardsUI::fourPoints,      &CoinRewardsUI::sixPoints,
        &CoinRewardsUI::DotBallPoints,  &CoinRewardsUI::WicketPoints,    &CoinRewardsUI::MaidenOverPoints,
        &CoinRewardsUI::hattrickPoints, &CoinRewardsUI::WinPoints,       &CoinRewardsUI::RunoutCoins,
        &CoinRewardsUI::fourCoins,      &CoinRewardsUI::sixCoins,        &CoinRewardsUI::DotBallCoins,
        &CoinRewardsUI::WicketCoins,    &CoinRewardsUI::MaidenOverCoins, &CoinRewardsUI::hattrickCoins,
        &CoinRewardsUI::WinCoins,       &CoinRewardsUI::TotalCoins,      &CoinRewardsUI::ClaimCoins};
    const char* names[] = {"RunoutPoints", "fourPoints",       "sixPoints",      "DotBallPoints",
                           "WicketPoints", "MaidenOverPoints", "hattrickPoints", "WinPoints",
                           "RunoutCoins",  "fourCoins",        "sixCoins",       "DotBallCoins",
                           "WicketCoins",  "MaidenOverCoins",  "hattrickCoins",  "WinCoins",
                           "TotalCoins",   "ClaimCoins"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (engine::GameObject* go = engine::ui::FindChild(gameObject(), names[i], true)) {
            rewards->*texts[i] = go->GetComponent<engine::ui::Text>();
        }
    }
    rewards->ClaimLabel = engine::ui::FindChild(gameObject(), "ClaimLabel", true);
}

void CoinRewardsScreen::OnClick(engine::ui::Button* button) {
    UIScreen::OnClick(button);
    if (button->gameObject()->name() == "NextScreen") {
        Leave();
    }
}

void CoinRewardsScreen::Leave() {
    if (auto* rewards = gameObject()->GetComponent<CoinRewardsUI>()) {
        rewards->OnClick("NextScreen");
    }
    Utils::EventAsync(GameEvents::UIScreenEvent(static_cast<int>(GameConsts::MenuScreenID::MainMenu),
                                                GameEvents::UIScreenEventType::Switch));
}

}  // namespace KVX20
