#pragma once

namespace KVX20 {

// Layout components of the match's screens: "DefaultInGameUI", "TossUI" (with "countDown", the
// winner's seconds to decide), "BattingControlSelectionUI", "PauseUI" (each with the screen
// fields of "GameScreen"), and the widgets "SkipInningUI" and "SkipCutsceneButton".
void RegisterInGameScreenComponents();

}  // namespace KVX20
