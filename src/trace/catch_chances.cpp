/*
 * Counts the catches offered to fielders from a trace fed in step by step. Add first applies the
 * step's events, which open and close a stroke and name the fielder sent, then looks at the ball:
 * held, down on the grass, or in the air near that fielder. His nearest approach within reach
 * fixes the band, and Settle turns the pending chance into counts and clears it.
 */
#include "trace/catch_chances.h"

#include <cmath>

#include "trace/trace_facts.h"

namespace trace {

namespace {

// The fielding circle: 30 yards from the middle.
constexpr double kCircle = 27.432 / kMetresPerUnit;
// Below this the ball is on the grass (at rest its centre is about 0.02 units up).
constexpr double kGrass = 0.035;

}  // namespace

CatchChances::Band CatchChances::BandAt(const Vec& ball, const Vec& centre, double rope) {
    const double dx = ball.x - centre.x;
    const double dz = ball.z - centre.z;
    const double r2 = dx * dx + dz * dz;
    // A rope of 0 is an unknown radius and gives no outer band. With 20.5 the band starts about
    // 18.9 units out, because 0.85 is a share of the squared radius.
    if (rope > 0 && r2 >= kOuterBand * rope * rope) {
        return kOuter;
    }
    return r2 <= kCircle * kCircle ? kRing : kField;
}

void CatchChances::Settle() {
    if (band_) {
        Count& c = counts_[*band_];
        ++c.chances;
        c.taken += taken_ ? 1 : 0;
        // A ball fumbled and then held before it lands counts as taken, not put down.
        c.putDown += !taken_ && putDown_ ? 1 : 0;
    }
    aloft_ = false;
    band_.reset();
    taken_ = false;
    putDown_ = false;
}

void CatchChances::Add(const Step& s, bool newMatch) {
    if (newMatch) {
        aloft_ = false;
        band_.reset();
        chosen_ = 0;
        rope_ = 0;
    }
    for (const Event& e : s.events) {
        if (e.type == "release") {
            Settle();
            chosen_ = 0;
        } else if (e.type == "bat_hit") {
            Settle();
            aloft_ = true;
        } else if (e.type == "field_set" && e.boundary > 0) {
            rope_ = e.boundary;
        } else if (e.type == "fielder_chosen" && e.id != 0) {
            chosen_ = e.id;
            centre_ = e.centre;
            const Actor* who = s.FindActor(e.id);
            chosenKeeper_ = who != nullptr && who->role == "keeper";
        } else if (e.type == "missed" && e.id == chosen_ && e.offHands && band_) {
            putDown_ = true;
        } else if (e.type == "ball_completed") {
            Settle();
        }
    }
    if (!aloft_ || !s.hasBall) {
        return;
    }
    if (s.heldBy >= 0) {
        // Held by someone else, the chance still counts but is not taken.
        taken_ = band_.has_value() && s.heldBy == chosen_;
        Settle();
        return;
    }
    if (s.ballP.y < kGrass) {
        Settle();
        return;
    }
    if (chosen_ == 0 || chosenKeeper_ || s.ballP.y > kReachHeight) {
        return;
    }
    if (const Actor* who = s.FindActor(chosen_)) {
        const double gap = Horizontal(s.ballP, who->p);
        if (gap <= kReach && (!band_ || gap < nearest_)) {
            nearest_ = gap;
            band_ = BandAt(s.ballP, centre_, rope_);
        }
    }
}

}  // namespace trace
