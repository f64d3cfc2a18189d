#pragma once

#include <optional>
#include <string>

#include "ball/records/ball_types.h"
#include "foundation/content/content_json.h"

namespace engine::json {
class Value;
}

namespace GameLogic {

// Where the batting side stands, as the computer batsman weighs it: balls bowled of the innings
// and its length (0: no limit, a Test), wickets down, runs, and the target when chasing (0: none).
struct BattingSituation {
    int ballsBowled = 0;
    int inningsBalls = 0;
    int wicketsDown = 0;
    int runs = 0;
    int target = 0;
    bool testMatch = false;
    // Balls the striker has faced in his innings.
    int strikerBalls = 0;
    // In a Test, his side bats for quick runs before its captain declares: it bats as a
    // limited-overs side does in its middle overs.
    bool pressing = false;
    // A Test batted at a Test's own tempo.
    bool TestTempo() const { return testMatch && !pressing; }
};

// The phases of a limited-overs innings, and a Test's one (a Test side pressing to declare bats
// in the middle overs' phase).
enum class BattingPhase { PowerPlay, Middle, Death, Test };

// How often the computer batsman lofts, as the match asks. The stroke's own draw (his rating
// and mood) says whether he would go over the top; this table says how much of that the match
// allows: by the phase of a limited-overs innings, the wickets down, the rate a chase needs,
// and far less in a Test. Content: CommonResources/ComputerBatting.
struct ComputerBatting {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/ComputerBatting";

    // Shares of a limited-overs innings: the first powerPlayShare of its balls, the last
    // deathShare, and the middle between them.
    float powerPlayShare = 0.3f;
    float deathShare = 0.25f;
    float powerPlayLoft = 1.0f;
    float middleLoft = 1.0f;
    float deathLoft = 1.0f;
    float testLoft = 1.0f;
    // Each wicket down takes this share off, down to minWicketFactor.
    float wicketStep = 0.0f;
    float minWicketFactor = 1.0f;
    // In a chase the factor scales with the rate needed against this par, within the bounds.
    float parRunsPerOver = 8.0f;
    float chaseFactorMin = 1.0f;
    float chaseFactorMax = 1.0f;
    // The share of the lofts he mistimes: the ball goes up off the top or the toe and comes
    // down inside the field. A new batsman mistimes loftMisHit of them; one set at the crease,
    // setBalls faced or more, setLoftMisHit (by the balls in between, between the two). Below
    // zero, setLoftMisHit is loftMisHit: being set changes nothing.
    float loftMisHit = 0.0f;
    float setLoftMisHit = -1.0f;
    float setBalls = 15.0f;
    // The stroke power a mistimed loft keeps: the built-in one is an early stroke's.
    ContentJson::Range misHitPower{0.3f, 0.4f};
    // The share of the balls he does not lof that he only defends (a push or a block with soft
    // hands, at a stroke power between defendPowerMin and defendPowerMax), by format.
    float limitedDefend = 0.0f;
    float testDefend = 0.0f;
    float defendPowerMin = 0.05f;
    float defendPowerMax = 0.2f;
    // The share of the well-timed grounded strokes he neither lofts nor defends that he works into
    // the ring for a run, with soft hands, off the bat at workSpeed units a second, by format (the
    // built-in table drives every one).
    float limitedWork = 0.0f;
    float testWork = 0.0f;
    ContentJson::Range workSpeed{2.0f, 3.5f};
    // At the death the batsman hits for boundaries: he works deathWork of those strokes (below
    // zero: limitedWork) and drives the rest at the stroke's own power into the widest gap the
    // field leaves; in the other phases they go where the stroke sends them.
    float deathWork = -1.0f;

    // The share of strokes graded a miss that miss the ball; the rest meet it weakly, as the
    // stroke's own tables have every one of them.
    float missGradeMisses = 0.0f;
    // In a Test, the share of those misses that still miss when the ball is on the stumps' line at
    // the striker: he plays that ball with the full face and is beaten mostly outside off (the
    // built-in table misses on every line alike).
    float testLineMisses = 1.0f;

    // The share of the balls passing at least leaveOutsideOff units clear of his off stump that
    // he lets go, playing no stroke, by format (the built-in table plays at every ball).
    float limitedLeave = 0.0f;
    float testLeave = 0.0f;
    float leaveOutsideOff = 0.1f;

    // A batsman rated below tailRating is no batsman: the ball beats him on a further share of
    // the balls he plays at, growing as his rating falls, to tailMiss for a rating of 0. The star
    // rating alone puts every rating under 65 in one table, so a bowler rated 20 batted as well as
    // a batsman rated 64. None in the built-in table.
    float tailRating = 50.0f;
    float tailMiss = 0.0f;
    // The further share beaten for a batsman of this rating.
    float TailMiss(float rating) const;

    // How a loft is timed, whatever his rating: the share timed perfectly, the share timed well,
    // the share that misses the ball, and the rest early (mistimed). None in the built-in table:
    // the rating's own loft table.
    struct LoftTiming {
        float perfect = 0;
        float good = 0;
        float miss = 0;
    };
    std::optional<LoftTiming> loftTiming;
    // The timing of a loft for a draw `u` from 0 to 1, by loftTiming (which must be set).
    GameConsts::ShotTiming LoftTimingFor(float u) const;

    float DefendShare(bool testMatch) const { return testMatch ? testDefend : limitedDefend; }
    float LeaveShare(bool testMatch) const { return testMatch ? testLeave : limitedLeave; }
    float WorkShare(bool testMatch) const { return testMatch ? testWork : limitedWork; }
    // The share of well-timed grounded strokes worked into the ring in the innings' phase, and
    // whether those he does not work are driven into the gaps.
    float WorkShare(const BattingSituation& s) const;
    bool DrivesIntoGaps(const BattingSituation& s) const {
        return Phase(s) == BattingPhase::Death && deathWork >= 0;
    }
    // The share of his lofts the striker mistimes, by how set he is.
    float LoftMisHit(const BattingSituation& s) const;
    BattingPhase Phase(const BattingSituation& s) const;

    // The share (0 to 1) of the stroke's lofts the match allows. The built-in table allows all.
    float LoftFactor(const BattingSituation& s) const;

    // Sets the members the object names; a value of the wrong kind or out of its range fails
    // the read with the reason and leaves the table as it was.
    bool Read(const engine::json::Value& json, std::string& error);
};

}  // namespace GameLogic
