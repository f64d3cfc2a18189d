#include "match/scoring/test_captain.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {

// The rate a fourth innings must score at to reach its target: about a Test's own scoring rate,
// so that the chase is on while wickets stand and slips away once they fall.
constexpr double kChaseRunsAnOver = 3.4;
// Past the most any side has chased to win a Test (418): batting on past it only spends the time
// to win. Set at 450, the most a fourth innings has made, a captain 440 ahead with two days left
// batted on, as none does.
constexpr int kMostTarget = 420;
// Two sessions of a full day: about the fewest overs a side's ten wickets take.
constexpr int kOversToBowlOut = 60;
// The first innings' big total, and one past which more runs cannot matter.
constexpr int kBigTotal = 550;
constexpr int kHugeTotal = 650;
// A first innings' time runs short once less than three and a third days are left.
constexpr int kFirstInningsOversLeft = 300;
// A second innings' lead that asks the other side to bat again to stay in the match, and the
// time left (two days) from which that lead is worth more than more runs.
constexpr int kSecondInningsLead = 200;
constexpr int kSecondInningsOversLeft = 180;
// A few overs before the close at the other side's openers are worth some of the runs needed:
// the overs they face tonight, and the share of the runs that makes it worth it.
constexpr int kLeastOversTonight = 2;
constexpr int kMostOversTonight = 10;
constexpr double kRunsForOversTonight = 0.85;
// A session of a ninety-over day: the time a side bats for quick runs before it declares.
constexpr int kPressingOvers = 30;

}  // namespace

int TargetLead(int oversLeft) {
    return std::min(kMostTarget, static_cast<int>(std::lround(kChaseRunsAnOver * std::max(0, oversLeft))));
}

bool ShouldDeclare(const DeclarationState& s) {
    // Batting last, a declaration can only lose; all out, there is nothing to close.
    if (s.innings < 0 || s.innings >= 3 || s.wickets >= 10) {
        return false;
    }
    if (s.innings > 0 && s.lead <= 0) {
        return false;
    }
    const int tonight = s.oversLeftToday;
    const double share =
        tonight >= kLeastOversTonight && tonight <= kMostOversTonight ? kRunsForOversTonight : 1.0;
    const int left = s.oversLeftInMatch;
    switch (s.innings) {
        case 0:
            // The other side is to be bowled out twice.
            return left >= 2 * kOversToBowlOut &&
                   (s.runs >= share * kHugeTotal ||
                    (s.runs >= share * kBigTotal && left <= kFirstInningsOversLeft));
        case 1:
            // Once, and the few runs they then set chased.
            return left >= kOversToBowlOut + kOversToBowlOut / 2 && s.lead >= share * kSecondInningsLead &&
                   (s.runs >= share * kBigTotal || left <= kSecondInningsOversLeft);
        default:
            return left >= kOversToBowlOut && s.lead >= share * TargetLead(left);
    }
}

bool PressesToDeclare(const DeclarationState& s) {
    if (ShouldDeclare(s)) {
        return true;
    }
    // The innings a session on, at a Test's own rate and with no wicket down: the time left is
    // spent either way, so he declares then at a lead the chase still cannot make.
    DeclarationState later = s;
    const int runs = static_cast<int>(std::lround(kChaseRunsAnOver * kPressingOvers));
    later.runs += runs;
    later.lead += runs;
    later.oversLeftInMatch = std::max(0, s.oversLeftInMatch - kPressingOvers);
    later.oversLeftToday = std::max(0, s.oversLeftToday - kPressingOvers);
    return s.wickets < 10 && ShouldDeclare(later);
}

}  // namespace GameLogic
