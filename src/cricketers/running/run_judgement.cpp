/*
 * Turns the times of a chase into decisions about running. Runs plans a whole number of runs at
 * the start, and OneMore tells whether another fits once the ball has got past a fielder. Both
 * estimate the ball's arrival the same way: pick-up plus misread, then release and a share of the
 * throw if throwShare is above 0. LateCall turns two draws into a delay, and Read fills the table
 * from JSON.
 */
#include "cricketers/running/run_judgement.h"

#include <algorithm>
#include <cmath>

#include "foundation/content/content_json.h"

namespace Running {

int RunJudgement::Runs(float pickUpSeconds, float throwSeconds, float oneRun, float misread) const {
    // Written as a negation so that a NaN run time is turned away along with zero and negative
    // ones, before the division below.
    if (!(oneRun > 0) || !std::isfinite(pickUpSeconds)) {
        return 0;
    }
    float time = pickUpSeconds + misread;
    if (throwShare > 0 && std::isfinite(throwSeconds)) {
        time += releaseSeconds + throwShare * std::max(0.0f, throwSeconds);
    }
    // Part runs are dropped: with 0.6 release and a full share, 5.2 + 0.6 + 2.8 = 8.6 s at 4.2 s a
    // run gives 2, and a misread of -0.6 leaves 8.0 s, which gives 1. A misread that makes the
    // time negative ends at 0.
    return std::clamp(static_cast<int>(std::floor(time / oneRun)), 0, maxRuns);
}

bool RunJudgement::OneMore(float now, float runsEnd, float pickUpSeconds, float throwSeconds, float oneRun,
                           float misread) const {
    if (!(oneRun > 0) || !std::isfinite(pickUpSeconds) || !std::isfinite(now)) {
        return false;
    }
    float ball = now + pickUpSeconds + misread;
    if (throwShare > 0 && std::isfinite(throwSeconds)) {
        ball += releaseSeconds + throwShare * std::max(0.0f, throwSeconds);
    }
    // Arriving together counts as completed. At now 4.0 with runs ended at 3.0 and 1.5 s a run,
    // the ball must arrive at 5.5 or later.
    return ball >= std::max(now, runsEnd) + oneRun;
}

float RunJudgement::LateCall(float chanceDraw, float lengthDraw) const {
    // The strict comparison means a chance of 0 is never late, even for a draw of 0.
    if (!(chanceDraw < testLateCallChance)) {
        return 0;
    }
    return lateCallMin + (lateCallMax - lateCallMin) * std::clamp(lengthDraw, 0.0f, 1.0f);
}

bool RunJudgement::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    using ContentJson::ReadFloatIn;
    // Values go into a copy, so a failure halfway leaves the current table untouched.
    RunJudgement read = *this;
    const bool ok = ReadFloatIn(json, "releaseSeconds", 0, 5, read.releaseSeconds, error) &&
                    ReadFloatIn(json, "throwShare", 0, 1, read.throwShare, error) &&
                    ReadFloatIn(json, "misreadMin", -5, 5, read.misreadMin, error) &&
                    ReadFloatIn(json, "misreadMax", -5, 5, read.misreadMax, error) &&
                    ReadFloatIn(json, "testCaution", 0, 5, read.testCaution, error) &&
                    ContentJson::ReadInt(json, "maxRuns", read.maxRuns, error) &&
                    ReadFloatIn(json, "testLateCallChance", 0, 1, read.testLateCallChance, error) &&
                    ReadFloatIn(json, "lateCallMin", 0, 5, read.lateCallMin, error) &&
                    ReadFloatIn(json, "lateCallMax", 0, 5, read.lateCallMax, error);
    if (!ok) {
        return false;
    }
    if (read.misreadMin > read.misreadMax || read.lateCallMin > read.lateCallMax || read.maxRuns < 0 ||
        read.maxRuns > 7) {
        error = "misreadMin is above misreadMax, lateCallMin above lateCallMax, or maxRuns is not 0 to 7";
        return false;
    }
    *this = read;
    return true;
}

}  // namespace Running
