#pragma once

#include "ui/ui_screen.h"

namespace KVX20 {

// The main menu: the hub of the modes offered. Its own part of a click is the game mode (and
// quick play's overs) written at once, so that the controller's route of the same click finds
// them.
class MainMenuUI : public UIScreen<GameConsts::MenuScreenID> {
public:
    void Update() override;
    void OnClick(engine::ui::Button* button) override;

private:
    // Counts the first two starts of the menu ("FirstLaunch" 0 becomes 1, 1 becomes 2).
    static void FirstStart();
    bool started_ = false;
};

// The coin-rewards screen: the coins of the last match (CoinRewardsUI on the same object);
// "NextScreen" collects them and returns to the main menu.
class CoinRewardsScreen : public UIScreen<GameConsts::MenuScreenID> {
public:
    void Awake() override;
    void OnClick(engine::ui::Button* button) override;
};

}  // namespace KVX20
