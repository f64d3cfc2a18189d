#pragma once

struct BallTuning;

namespace Ball {

// The swing of a delivery from the bowler's spin setting (0 to 100; 50 is none): a spinner's
// turn off the pitch (from -swingMax to +swingMax), or a pace bowler's air swing (from
// -maxAirResistance to +maxAirResistance). One setting gives one delivery on every peer: there
// is no random part.
struct SwingSetting {
    // The spin swing added at the first bounce.
    float swing = 0;
    // The air swing.
    float airSwing = 0;
};

SwingSetting SwingFromSpinSetting(const BallTuning& tuning, bool isSpinner, int spinSetting);

}  // namespace Ball
