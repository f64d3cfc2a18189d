/*
 * Scales the setting linearly and fills one field, leaving the other 0: with a swingMax of 4, a
 * spinner's 75 gives 4 * 2 * 75 / 100 - 4 = 2.
 */
#include "play/ball/swing_setting.h"

#include <algorithm>

#include "ball/records/ball_tuning.h"

namespace Ball {

SwingSetting SwingFromSpinSetting(const BallTuning& tuning, bool isSpinner, int spinSetting) {
    const float v = static_cast<float>(std::clamp(spinSetting, 0, 100));
    SwingSetting result;
    if (isSpinner) {
        result.swing = tuning.swingMax * 2.0f * v / 100.0f - tuning.swingMax;
    } else {
        result.airSwing = tuning.maxAirResistance * 2.0f * v / 100.0f - tuning.maxAirResistance;
    }
    return result;
}

}  // namespace Ball
