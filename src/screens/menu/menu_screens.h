#pragma once

namespace KVX20 {

// Layout components of the menu's screens: "MainMenuUI", "TeamSelectionUI" (with "nextScreen",
// a screen name), "OverSelectionUI", "StadiumSelectionUI" and "CoinRewardsScreen" (which carries
// the coin-rewards contents), each with the screen fields of "MenuScreen".
void RegisterMenuScreenLayoutComponents();

}  // namespace KVX20
