#pragma once

namespace BallHud {

// Makes the batting screen's components known to layouts by their class names
// ("TapDirectionSelectionUI", "SkillUI", "BattingMeter", "TimingMeter", "BatMeter", "BatmeterBar").
void RegisterHudComponents();

}  // namespace BallHud
