#pragma once

#include <optional>

#include "trace/trace_reader.h"

namespace trace {

// Catches offered to the fielders, by where on the ground the ball came to them: a ball in the air
// from the stroke that came within a fielder's reach of the fielder sent for it (the keeper's
// takes are his own, and left out). Taken when it is in his hand before it lands.
class CatchChances {
public:
    enum Band {
        kRing,   // inside the fielding circle, 30 yards from the middle
        kField,  // between the circle and the outer band
        kOuter,  // the last few metres inside the rope (kOuterBand of its radius squared)
        kBands
    };
    static constexpr const char* kBandNames[kBands] = {"in the ring", "in the field", "near the rope"};
    // Within his reach: this far from his feet along the ground (1.7 m) and no higher than a
    // leap takes his hands (3.1 m).
    static constexpr double kReach = 0.5;
    static constexpr double kReachHeight = 0.9;
    // The rope's band: at least this share of its radius squared from the middle.
    static constexpr double kOuterBand = 0.85;

    struct Count {
        int chances = 0;
        int taken = 0;
        int putDown = 0;  // off his hands (a missed chance that never touched them is neither)
    };

    // Steps in the order of the trace; newMatch at the first step of each match.
    void Add(const Step& step, bool newMatch);
    const Count& In(Band band) const { return counts_[band]; }
    static Band BandAt(const Vec& ball, const Vec& centre, double rope);

private:
    void Settle();

    Count counts_[kBands];
    // The ball since the stroke, until it lands, is held or is dead.
    bool aloft_ = false;
    int chosen_ = 0;
    bool chosenKeeper_ = false;
    // The rope's radius, from the last field set (0: not known, and nothing is near the rope).
    double rope_ = 0;
    Vec centre_;
    // The chance he had: where the ball came nearest him within his reach.
    std::optional<Band> band_;
    double nearest_ = 0;
    bool taken_ = false;
    bool putDown_ = false;
};

}  // namespace trace
