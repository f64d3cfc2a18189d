#pragma once

#include <string>

namespace engine::json {
class Value;
}

namespace Running {

// How the computer's batsmen judge a run: they set off for as many runs as they can complete
// before the fielder's pick-up and throw reach the stumps, read with some error either way.
// The built-in table counts only the time to the pick-up. Content: CommonResources/RunJudgement.
struct RunJudgement {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/RunJudgement";

    // Seconds from the fielder's pick-up to the ball leaving his hand.
    float releaseSeconds = 0.0f;
    // The share of the throw's flight the batsmen count on (0: they ignore the throw).
    float throwShare = 0.0f;
    // Their read of the time left is off by a draw between these (seconds; below 0 is caution).
    float misreadMin = 0.0f;
    float misreadMax = 0.0f;
    // In a Test, where a wicket costs more than a run gains, they leave this much more margin.
    float testCaution = 0.0f;
    // No more than this many are run off one ball.
    int maxRuns = 4;
    // In a Test, the chance that a run's call is answered late (a "wait" before the "yes"), and
    // how late, in seconds: the batsmen set off that much later than they judged.
    float testLateCallChance = 0.0f;
    float lateCallMin = 0.0f;
    float lateCallMax = 0.0f;

    // Runs of `oneRun` seconds each that fit before the ball reaches the stumps, read `misread`
    // seconds off.
    int Runs(float pickUpSeconds, float throwSeconds, float oneRun, float misread) const;
    // After the ball got past a fielder, `now` seconds into the chase: whether one more run,
    // started once the runs planned end (`runsEnd`, seconds into the chase) or now if later, is
    // completed before the next fielder's pick-up (`pickUpSeconds` from now) and throw.
    bool OneMore(float now, float runsEnd, float pickUpSeconds, float throwSeconds, float oneRun,
                 float misread) const;

    // Seconds a Test's call is answered late, from two draws in [0, 1): whether it is late, and by
    // how much.
    float LateCall(float chanceDraw, float lengthDraw) const;

    bool Read(const engine::json::Value& json, std::string& error);
};

}  // namespace Running
