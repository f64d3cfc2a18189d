/*
 * Keeps the running figures of batsmen, bowlers and sides, and derives rates and milestones from
 * them. For a bowler, ChargeDelivery has to come before the ball is counted by AddBallsBowled: the
 * sixth ball settles the maiden from isNotMaidenOver, and runs charged later would spoil the next
 * over instead.
 */
#include "match/scoring/innings_stats.h"

#include "foundation/bus/utils.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_own_events.h"

namespace GameLogic {

void BattingStats::AddRunsScored(int v) {
    runsScored = static_cast<std::int16_t>(runsScored + v);
    // Only a boundary counts: a five (a run and four overthrows) is no four.
    if (v == 6) {
        ++sixesScored;
    } else if (v == 4) {
        ++foursScored;
    }
}

float BattingStats::strikeRate() const {
    if (ballsFaced <= 0) {
        return 0.0f;
    }
    return static_cast<float>(runsScored) * 100.0f / static_cast<float>(ballsFaced);
}

// Changes the caller's counter, where 0 means not set yet. At 47 runs with step 50 it becomes 50;
// at 52 the call returns true and moves it to 100. A first call at exactly 50 sets 100 and reports
// nothing.
bool BattingStats::Milestone(int& counter, int step) const {
    if (counter == 0) {
        counter = (runsScored / step + 1) * step;
    }
    if (runsScored >= counter) {
        counter += step;
        return true;
    }
    return false;
}

void BowlingStats::ChargeDelivery(int batRuns, int extrasCharged, bool legal) {
    const int charged = batRuns + extrasCharged;
    runsGiven = static_cast<std::int16_t>(runsGiven + charged);
    extraRunsGiven = static_cast<std::int16_t>(extraRunsGiven + extrasCharged);
    if (batRuns == 6) {
        ++sixesGiven;
    } else if (batRuns == 4) {
        ++foursGiven;
    }
    if (charged > 0) {
        isNotMaidenOver = true;
    } else if (legal) {
        ++dotBallsBowled;
    }
}

void BowlingStats::AddBallsBowled(int v) {
    noOfBallsBowledInCurrentOver = static_cast<std::uint8_t>(noOfBallsBowledInCurrentOver + v);
    while (noOfBallsBowledInCurrentOver >= 6) {
        ++oversBowled;
        if (isNotMaidenOver) {
            isNotMaidenOver = false;
        } else {
            ++maidenOversBowled;
        }
        // Balls beyond the sixth carry over: 5 and 3 more make one over and 2 balls.
        noOfBallsBowledInCurrentOver = static_cast<std::uint8_t>(noOfBallsBowledInCurrentOver - 6);
    }
}

void BowlingStats::AddBowlersBall() {
    if (++noOfBallsBowledInCurrentOver >= 6) {
        ++oversBowled;
        noOfBallsBowledInCurrentOver = static_cast<std::uint8_t>(noOfBallsBowledInCurrentOver - 6);
    }
}

void BowlingStats::EndOverBowled(bool bowledTheWholeOver) {
    if (bowledTheWholeOver && !isNotMaidenOver) {
        ++maidenOversBowled;
    }
    // Cleared even after a part over, so the next one starts clean.
    isNotMaidenOver = false;
}

float BowlingStats::economyRate() const {
    const int balls = BallsBowled();
    if (balls <= 0) {
        return 0.0f;
    }
    // 33 runs off 22 balls are 9.0 an over; dividing by the written 3.4 would give too much.
    return static_cast<float>(runsGiven) * 6.0f / static_cast<float>(balls);
}

}  // namespace GameLogic
