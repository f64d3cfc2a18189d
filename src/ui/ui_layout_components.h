#pragma once

// Makes the UI framework's components known to layouts: "UIParent", "MenuScreen", "GameScreen",
// "UIPopupPanel" and "ScrollButtonPress". Called at start-up before any scene's UI is built.
void RegisterUILayoutComponents();
