// ballsim: flies one delivery through the ball's own flight and prints where it pitched, when,
// how fast, its cell at the batsman and how it ended, so a change of the ball's tuning table can
// be checked from the command line.
//
//   ballsim deliver --from X,Y,Z --to X,Y,Z (--dur SECONDS | --kmph K) [--pace|--spinner]
//                   [--spin-setting 0..100] [--seed N] [--content DIR]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ball/records/ball_tuning.h"
#include "ball/records/cricket_utils.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "engine/math/vector3.h"
#include "foundation/content/content_paths.h"
#include "play/ball/ball_flight.h"
#include "play/ball/ball_loader.h"
#include "play/ball/swing_setting.h"

namespace {

// The striker's stumps, where a delivery is timed to.
constexpr float kStumpsZ = 2.94f;
// The striker's popping crease, 1.22 m in front of them.
constexpr float kCreaseZ = kStumpsZ - 1.22f / BallTuning::kMetresPerUnit;
// Seconds per step, shared by the prediction and the stepping loop so both advance the ball alike;
// 50 steps make one second.
constexpr float kFixedStep = 0.02f;

// Writes to stderr, so stdout carries only results, and returns 2 so that main can return the call
// itself as its exit code.
int Usage() {
    std::fputs(
        "usage: ballsim deliver --from X,Y,Z --to X,Y,Z (--dur SECONDS | --kmph K) [--pace|--spinner]\n"
        "                       [--spin-setting 0..100] [--seed N] [--content DIR]\n"
        "  --from, --to     release point and target, world units (1 unit = 3.42 m)\n"
        "  --dur            flight time from release to the target, game seconds (above 0)\n"
        "  --kmph           or the release speed, km/h, from which that time follows\n"
        "  --pace           a pace bowler (the default): the spin setting swings it in the air\n"
        "  --spinner        a spinner: the spin setting turns it off the pitch\n"
        "  --spin-setting   the bowler's spin setting, 0 to 100 (default 50: no swing)\n"
        "  --seed           the random stream's seed (default 1)\n"
        "  --content        the content folder whose ball template is read (default content)\n",
        stderr);
    return 2;
}

// Reads exactly three finite numbers split by commas. On failure `out` keeps its old value, since
// it is assigned only after all three have passed.
bool ParseVector(const std::string& text, engine::Vector3& out) {
    float v[3];
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',', at);
        // The first two parts must end at a comma and the third must not have one after it: "1,2"
        // fails at i = 1 and "1,2,3,4" at i = 2.
        if ((i < 2) != (comma != std::string::npos)) {
            return false;
        }
        const std::string part = text.substr(at, i < 2 ? comma - at : std::string::npos);
        char* end = nullptr;
        v[i] = std::strtof(part.c_str(), &end);
        // The empty check is needed because strtof on "" stops at the terminator and gives 0, so
        // "1,,3" would otherwise read as 1,0,3. Trailing text such as "2m" leaves `end` short of
        // the terminator.
        if (part.empty() || end == nullptr || *end != '\0' || !std::isfinite(v[i])) {
            return false;
        }
        at = comma + 1;
    }
    out = engine::Vector3(v[0], v[1], v[2]);
    return true;
}

// Accepts a number only if it fills the whole text. Unlike ParseVector it writes `out` even when
// it fails, so callers use the value only after a true result.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end != nullptr && *end == '\0' && std::isfinite(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] != "deliver") {
        return Usage();
    }
    engine::Vector3 from;
    engine::Vector3 to;
    bool haveFrom = false;
    bool haveTo = false;
    // Below zero means not given; the parser accepts only values above 0, so the sign alone tells
    // which of the two was set.
    double duration = -1;
    double kmph = -1;
    bool spinner = false;
    int spinSetting = 50;
    unsigned seed = 1;
    std::string content = "content";
    for (std::size_t i = 1; i < args.size(); ++i) {
        // `a` stays bound to the option's name while ++i moves on to its value, so the final
        // branch can still name the option when its value is rejected.
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        double number = 0;
        if (a == "--pace") {
            spinner = false;
        } else if (a == "--spinner") {
            spinner = true;
        } else if (a == "--from" && hasValue) {
            haveFrom = ParseVector(args[++i], from);
            if (!haveFrom) {
                std::fprintf(stderr, "ballsim: --from needs X,Y,Z\n");
                return 2;
            }
        } else if (a == "--to" && hasValue) {
            haveTo = ParseVector(args[++i], to);
            if (!haveTo) {
                std::fprintf(stderr, "ballsim: --to needs X,Y,Z\n");
                return 2;
            }
        } else if (a == "--dur" && hasValue && ParseNumber(args[++i], number) && number > 0 && number < 60) {
            duration = number;
        } else if (a == "--kmph" && hasValue && ParseNumber(args[++i], number) && number > 0 &&
                   number < 300) {
            kmph = number;
        } else if (a == "--spin-setting" && hasValue && ParseNumber(args[++i], number) && number >= 0 &&
                   number <= 100 && number == std::floor(number)) {
            // The checks above let through only whole numbers from 0 to 100, so the cast drops
            // nothing: 50 passes, 50.5 ends in the usage text.
            spinSetting = static_cast<int>(number);
        } else if (a == "--seed" && hasValue && ParseNumber(args[++i], number) && number >= 0 &&
                   number <= 4294967295.0 && number == std::floor(number)) {
            seed = static_cast<unsigned>(number);
        } else if (a == "--content" && hasValue) {
            content = args[++i];
        } else {
            std::fprintf(stderr, "ballsim: bad or incomplete option %s\n", a.c_str());
            return Usage();
        }
    }
    // The equality is true when both times are missing or both are given, so exactly one of --dur
    // and --kmph gets through.
    if (!haveFrom || !haveTo || (duration <= 0) == (kmph <= 0)) {
        std::fprintf(stderr, "ballsim: --from, --to and one of --dur and --kmph are needed\n");
        return Usage();
    }
    // Seeded before the flight is set up, so whatever it draws from the engine's stream follows
    // from --seed.
    engine::Random::InitState(seed);

    BallTuning tuning;
    const std::string path = content + "/bundles/CommonResources/pfBall.json";
    std::string text;
    if (!ContentPaths::ReadFile(path, text)) {
        // A missing template is only reported and the run goes on with the defaults; one that is
        // found but cannot be read ends the run with 1.
        std::fprintf(stderr, "ballsim: no ball template at %s; using the built-in tuning\n", path.c_str());
    } else if (!Ball::ReadBallTemplate(engine::json::Parse(text), tuning)) {
        std::fprintf(stderr, "ballsim: the ball template at %s could not be read\n", path.c_str());
        return 1;
    }

    // StartBowling is handed only the two points, so the bowler type, swing, duration and ground
    // reach the flight through these fields, set before it is called.
    Ball::BallFlight flight(tuning);
    flight.isBowlerSpinType = spinner;
    const Ball::SwingSetting swing = Ball::SwingFromSpinSetting(tuning, spinner, spinSetting);
    flight.swingDirection.x = swing.swing;
    flight.currentSwingMagnitude = swing.airSwing;
    flight.bowlingDuration =
        duration > 0 ? static_cast<float>(duration)
                     : Ball::BallFlight::DurationForKmph(tuning, from, to, static_cast<float>(kmph));
    // The ground: its centre at the origin, the contact height a ball's radius up.
    flight.groundCenter = engine::Vector3(0, tuning.ballRadius + 0.01f, 0);
    // Kept squared: 23 * 23 = 529.
    flight.outerSquareRadius = (22.5f + 0.5f) * (22.5f + 0.5f);

    const engine::Vector3 launch = flight.StartBowling(from, to);
    std::vector<CricketBall::PredictionPoint> store(CricketBall::kPredictionStoreSize);
    // Predicted from the launch velocity before any step is taken; the cell and point count
    // printed later come from here, while the end state comes from the stepped flight.
    const Ball::BallFlight::Prediction predicted = flight.PredictProjectile(from, launch, kFixedStep, store);
    const float shown = flight.Kmph();

    bool pitched = false;
    engine::Vector3 pitchPoint;
    float pitchTime = 0;
    float stumpsTime = -1;
    float stumpsHeight = 0;
    float creaseTime = -1;
    float creaseHeight = 0;
    engine::Vector3 beforeBounce;
    float turn = 0;
    // Ends when the ball stops moving, or after as many steps as the prediction store has points,
    // so a ball that keeps moving cannot hold the loop.
    for (int step = 0; step < CricketBall::kPredictionStoreSize && flight.IsMoving(); ++step) {
        // Kept from before the step, to be compared with the new z when looking for a crossing.
        const float z = flight.position.z;
        if (flight.isInFlight) {
            // Refreshed until the ball pitches, so it ends up holding the velocity from just
            // before the step that bounced it.
            beforeBounce = flight.currentVelocity;
        }
        flight.FixedStep(kFixedStep);
        if (!pitched && !flight.isInFlight) {
            pitched = true;
            const engine::Vector3& after = flight.currentVelocity;
            // Difference of the headings in the ground plane, where 0 points along +z. From (x 0,
            // z 10) to (x 1, z 10) it is atan(0.1), about 0.1 rad, printed as 5.7 deg.
            turn = std::atan2(after.x, after.z) - std::atan2(beforeBounce.x, beforeBounce.z);
            pitchPoint = flight.position;
            pitchTime = flight.timeElapsed;
        }
        // Catches the first step that carries the ball over the crease towards +z. Time and height
        // are those at the step's end, not interpolated, so they can be up to one step late.
        if (creaseTime < 0 && z < kCreaseZ && flight.position.z >= kCreaseZ) {
            creaseTime = flight.timeElapsed;
            creaseHeight = flight.position.y;
        }
        // Tested apart from the crease, as a fast ball may pass both lines in one step.
        if (stumpsTime < 0 && z < kStumpsZ && flight.position.z >= kStumpsZ) {
            stumpsTime = flight.timeElapsed;
            stumpsHeight = flight.position.y;
        }
    }
    if (pitched) {
        std::printf("pitched x=%.2f z=%.2f t=%.2f", static_cast<double>(pitchPoint.x),
                    static_cast<double>(pitchPoint.z), static_cast<double>(pitchTime));
    } else {
        // No line break here: the speed, cell and state below finish the same line.
        std::printf("full toss");
    }
    std::printf(" kmph=%.0f cell=%d points=%d state=%s\n", static_cast<double>(shown), predicted.cell,
                predicted.count, std::string(GameConsts::EnumName(flight.state())).c_str());
    std::printf("dur=%.3f turn=%.1f deg\n", static_cast<double>(flight.bowlingDuration),
                static_cast<double>(turn * 57.29578f));
    // The line is left out when the ball never got this far. Height is given in world units, then
    // metres: 0.500 prints as 1.71 m at 3.42 m to the unit.
    if (creaseTime >= 0) {
        std::printf("crease t=%.2f y=%.3f (%.2f m)\n", static_cast<double>(creaseTime),
                    static_cast<double>(creaseHeight),
                    static_cast<double>(creaseHeight * BallTuning::kMetresPerUnit));
    }
    if (stumpsTime >= 0) {
        std::printf("stumps t=%.2f y=%.3f\n", static_cast<double>(stumpsTime),
                    static_cast<double>(stumpsHeight));
    }
    return 0;
}
