/*
 * Turns the state of the innings into the shares that steer the computer batsman: how often he
 * lofts, mistimes, works the ball or is beaten. Phase sorts the innings first, and WorkShare and
 * LoftFactor build on its answer. These methods are const and draw nothing at random;
 * LoftTimingFor takes its draw from the caller. Read alone changes the table, and its range checks
 * keep the divisions and clamps here valid.
 */
#include "play/batting/computer_batting.h"

#include <algorithm>
#include <cmath>

#include "foundation/content/content_json.h"

namespace GameLogic {

BattingPhase ComputerBatting::Phase(const BattingSituation& s) const {
    if (s.testMatch) {
        return s.pressing ? BattingPhase::Middle : BattingPhase::Test;
    }
    // An innings of no set length counts as share 0, which also avoids dividing by zero. With the
    // built-in shares and 30 balls, balls bowled 0 to 8 are the power play, 9 to 22 the middle and
    // 23 onwards the death.
    const float share = s.inningsBalls > 0 ? static_cast<float>(s.ballsBowled) / s.inningsBalls : 0.0f;
    return share < powerPlayShare      ? BattingPhase::PowerPlay
           : share < 1.0f - deathShare ? BattingPhase::Middle
                                       : BattingPhase::Death;
}

float ComputerBatting::WorkShare(const BattingSituation& s) const {
    if (s.TestTempo()) {
        return testWork;
    }
    // A Test side pressing to declare gets limitedWork, because Phase puts it in the middle and
    // never at the death.
    return Phase(s) == BattingPhase::Death && deathWork >= 0 ? deathWork : limitedWork;
}

float ComputerBatting::LoftMisHit(const BattingSituation& s) const {
    if (setLoftMisHit < 0 || setBalls <= 0) {
        return loftMisHit;
    }
    // Moves in a straight line from the new batsman's share to the set one's. With loftMisHit 0.4,
    // setLoftMisHit 0.1 and setBalls 15, a striker who has faced 5 balls mistimes 0.4 - 0.3 / 3 =
    // 0.3 of his lofts.
    const float set = std::clamp(static_cast<float>(s.strikerBalls) / setBalls, 0.0f, 1.0f);
    return loftMisHit + (setLoftMisHit - loftMisHit) * set;
}

float ComputerBatting::LoftFactor(const BattingSituation& s) const {
    float f = testLoft;
    if (!s.TestTempo()) {
        const BattingPhase phase = Phase(s);
        f = phase == BattingPhase::PowerPlay ? powerPlayLoft
            : phase == BattingPhase::Middle  ? middleLoft
                                             : deathLoft;
        const int ballsLeft = s.inningsBalls - s.ballsBowled;
        // Without a target or balls left there is no rate to work out, so the phase's own share
        // stands.
        if (s.target > 0 && ballsLeft > 0 && parRunsPerOver > 0) {
            // Needing 60 from 36 balls is 10 an over; against a par of 8 that scales the share by
            // 1.25, if the bounds allow it. Once the target is reached the rate is 0 and
            // chaseFactorMin applies.
            const float needed = 6.0f * static_cast<float>(std::max(0, s.target - s.runs)) / ballsLeft;
            f *= std::clamp(needed / parRunsPerOver, chaseFactorMin, chaseFactorMax);
        }
    }
    // At the death the balls run short, not the wickets: he swings whatever the wickets down,
    // unless his side could be bowled out before its overs are up (fewer wickets in hand than
    // overs left, at about the death's own rate of a wicket an over).
    const float oversLeft = static_cast<float>(std::max(0, s.inningsBalls - s.ballsBowled)) / 6.0f;
    // With 18 balls left at the death, 7 wickets down leaves 3 in hand for 3 overs and no cut is
    // made; 8 down leaves 2, and the cut applies.
    if (s.testMatch || Phase(s) != BattingPhase::Death ||
        static_cast<float>(10 - s.wicketsDown) < oversLeft) {
        f *= std::max(minWicketFactor, 1.0f - wicketStep * static_cast<float>(s.wicketsDown));
    }
    // The chase factor can be as high as 10, so the product is brought back to a share.
    return std::clamp(f, 0.0f, 1.0f);
}

float ComputerBatting::TailMiss(float rating) const {
    // A NaN rating would pass straight through std::clamp, so a rating that is not finite adds no
    // misses. The first test keeps the division below from a zero tailRating.
    if (tailRating <= 0 || !std::isfinite(rating)) {
        return 0.0f;
    }
    // With tailRating 50 and tailMiss 0.2, a rating of 20 gives 0.2 * 30 / 50 = 0.12; ratings of
    // 50 and over give 0.
    return tailMiss * std::clamp((tailRating - rating) / tailRating, 0.0f, 1.0f);
}

GameConsts::ShotTiming ComputerBatting::LoftTimingFor(float u) const {
    const LoftTiming t = loftTiming.value_or(LoftTiming{});
    // The shares are laid end to end and the draw falls into one of them. With perfect 0.2, good
    // 0.5 and miss 0.1, a draw of 0.65 is GOOD, 0.75 a MISS and 0.9 EARLY.
    return u < t.perfect                     ? GameConsts::ShotTiming::PERFECT
           : u < t.perfect + t.good          ? GameConsts::ShotTiming::GOOD
           : u < t.perfect + t.good + t.miss ? GameConsts::ShotTiming::MISS
                                             : GameConsts::ShotTiming::EARLY;
}

bool ComputerBatting::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    using ContentJson::ReadFloatIn;
    // Values go into a copy that replaces the table only after every check has passed, so a
    // failure halfway leaves nothing half set. Starting from the current values also lets members
    // the object does not name keep theirs.
    ComputerBatting read = *this;
    // The chain stops at the first member that fails, so error holds that member's reason. The
    // lower limit of -1 on setLoftMisHit and deathWork leaves room for the negative values that
    // switch them off.
    const bool ok = ReadFloatIn(json, "powerPlayShare", 0, 1, read.powerPlayShare, error) &&
                    ReadFloatIn(json, "deathShare", 0, 1, read.deathShare, error) &&
                    ReadFloatIn(json, "powerPlayLoft", 0, 1, read.powerPlayLoft, error) &&
                    ReadFloatIn(json, "middleLoft", 0, 1, read.middleLoft, error) &&
                    ReadFloatIn(json, "deathLoft", 0, 1, read.deathLoft, error) &&
                    ReadFloatIn(json, "testLoft", 0, 1, read.testLoft, error) &&
                    ReadFloatIn(json, "wicketStep", 0, 1, read.wicketStep, error) &&
                    ReadFloatIn(json, "minWicketFactor", 0, 1, read.minWicketFactor, error) &&
                    ReadFloatIn(json, "parRunsPerOver", 0.1f, 36, read.parRunsPerOver, error) &&
                    ReadFloatIn(json, "chaseFactorMin", 0, 10, read.chaseFactorMin, error) &&
                    ReadFloatIn(json, "chaseFactorMax", 0, 10, read.chaseFactorMax, error) &&
                    ReadFloatIn(json, "loftMisHit", 0, 1, read.loftMisHit, error) &&
                    ReadFloatIn(json, "setLoftMisHit", -1, 1, read.setLoftMisHit, error) &&
                    ReadFloatIn(json, "setBalls", 0, 300, read.setBalls, error) &&
                    ContentJson::ReadRangeIn(json, "misHitPower", 0, 1, read.misHitPower, error) &&
                    ReadFloatIn(json, "limitedDefend", 0, 1, read.limitedDefend, error) &&
                    ReadFloatIn(json, "testDefend", 0, 1, read.testDefend, error) &&
                    ReadFloatIn(json, "defendPowerMin", 0, 1, read.defendPowerMin, error) &&
                    ReadFloatIn(json, "defendPowerMax", 0, 1, read.defendPowerMax, error) &&
                    ReadFloatIn(json, "limitedWork", 0, 1, read.limitedWork, error) &&
                    ReadFloatIn(json, "testWork", 0, 1, read.testWork, error) &&
                    ContentJson::ReadRangeIn(json, "workSpeed", 0.1f, 10, read.workSpeed, error) &&
                    ReadFloatIn(json, "deathWork", -1, 1, read.deathWork, error) &&
                    ReadFloatIn(json, "missGradeMisses", 0, 1, read.missGradeMisses, error) &&
                    ReadFloatIn(json, "testLineMisses", 0, 1, read.testLineMisses, error) &&
                    ReadFloatIn(json, "limitedLeave", 0, 1, read.limitedLeave, error) &&
                    ReadFloatIn(json, "testLeave", 0, 1, read.testLeave, error) &&
                    ReadFloatIn(json, "leaveOutsideOff", 0, 1, read.leaveOutsideOff, error) &&
                    ReadFloatIn(json, "tailRating", 0, 100, read.tailRating, error) &&
                    ReadFloatIn(json, "tailMiss", 0, 1, read.tailMiss, error);
    if (!ok) {
        return false;
    }
    if (const engine::json::Value* timing = json.Find("loftTiming"); timing != nullptr && !timing->IsNull()) {
        // Starts from zeros, not from an earlier loftTiming, so the object replaces the old shares
        // as a whole. A null or absent loftTiming keeps what was there.
        LoftTiming t;
        if (!timing->IsObject() || !ReadFloatIn(*timing, "perfect", 0, 1, t.perfect, error) ||
            !ReadFloatIn(*timing, "good", 0, 1, t.good, error) ||
            !ReadFloatIn(*timing, "miss", 0, 1, t.miss, error)) {
            error = "loftTiming: " + (error.empty() ? std::string("expected an object") : error);
            return false;
        }
        // A sum below 1 is fine, as the remainder is the early share; 0.5, 0.4 and 0.2 come to 1.1
        // and are refused.
        if (t.perfect + t.good + t.miss > 1) {
            error = "loftTiming: perfect, good and miss come to more than every loft";
            return false;
        }
        read.loftTiming = t;
    }
    // These pairs can clash though each value is in range, and a value named alone is checked
    // against the one already in the table: deathShare 0.8 with the built-in powerPlayShare 0.3
    // fails. std::clamp in LoftFactor also requires chaseFactorMin not to exceed chaseFactorMax.
    if (read.powerPlayShare + read.deathShare > 1 || read.chaseFactorMin > read.chaseFactorMax ||
        read.defendPowerMin > read.defendPowerMax) {
        error = "the power play and the death overlap, or a minimum is above its maximum";
        return false;
    }
    *this = read;
    return true;
}

}  // namespace GameLogic
