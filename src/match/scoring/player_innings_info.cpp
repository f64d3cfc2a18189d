/*
 * Ranks two batsmen or two bowlers by a main figure, and by a rate only when that is level;
 * missing figures count as 0, so a player without them can still be compared.
 */
#include "match/scoring/player_innings_info.h"

namespace GameLogic {

namespace {

template <class T>
int Compare(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A bowler who has not completed an over gets 0, which also avoids dividing by zero.
float RunsPerCompleteOver(const BowlingStats& s) {
    return s.oversBowled == 0 ? 0.0f : static_cast<float>(s.runsGiven / s.oversBowled);
}

}  // namespace

int BatsmanInfo::CompareTo(const BatsmanInfo& other) const {
    const int runs = battingInfo ? battingInfo->runsScored : 0;
    const int otherRuns = other.battingInfo ? other.battingInfo->runsScored : 0;
    if (runs != otherRuns) {
        return Compare(runs, otherRuns);
    }
    // Of two batsmen on 30 runs, the one with the higher strike rate ranks above.
    const float rate = battingInfo ? battingInfo->strikeRate() : 0.0f;
    const float otherRate = other.battingInfo ? other.battingInfo->strikeRate() : 0.0f;
    return Compare(rate, otherRate);
}

int BowlerInfo::CompareTo(const BowlerInfo& other) const {
    const int wickets = bowlingInfo ? bowlingInfo->wicketsTaken() : 0;
    const int otherWickets = other.bowlingInfo ? other.bowlingInfo->wicketsTaken() : 0;
    if (wickets != otherWickets) {
        return Compare(wickets, otherWickets);
    }
    const float rate = bowlingInfo ? RunsPerCompleteOver(*bowlingInfo) : 0.0f;
    const float otherRate = other.bowlingInfo ? RunsPerCompleteOver(*other.bowlingInfo) : 0.0f;
    return Compare(rate, otherRate);
}

}  // namespace GameLogic
