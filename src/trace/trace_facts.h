#pragma once

#include <string>
#include <utility>
#include <vector>

#include "trace/trace_reader.h"

// The physical facts a traced match must hold, checked step by step.
namespace trace {

inline constexpr double kMetresPerUnit = 3.42;

struct Limits {
    // A sprinting cricketer, units a second (10 m/s and a little).
    double sprint = 10.5 / kMetresPerUnit;
    // The ball may move this much further in a step than its speed carries it (rounding, a
    // bounce's turn), units.
    double ballSlack = 0.02;
    double ballSpeedFactor = 1.25;
    // A hand reaches this far for the ball it takes, units (about 1.7 m), plus the ball's own
    // travel in the step.
    double handReach = 0.5;
    // The thrown ball leaves within this of the thrower, units.
    double throwerReach = 0.75;
    // The stumps stand at z = +-stumpsZ; a throw aimed within aimSlack of them is aimed there.
    double stumpsZ = 2.945;
    double aimSlack = 0.6;
    // A thrown ball arrives within aimSlack of its aim by its duration and this many seconds.
    double throwLate = 1.0;
    // The popping creases, z = +-crease.
    double crease = 2.51;
};

struct Fact {
    explicit Fact(std::string n) : name(std::move(n)) {}
    std::string name;
    long long checked = 0;
    long long failed = 0;
    // The largest excess over the limit seen (in the fact's own measure).
    double worst = 0;
    std::vector<std::string> examples;

    void Pass() { ++checked; }
    void Fail(double t, const std::string& what, double excess);
    // A line: the name, the counts, the worst excess and the first example.
    std::string Summary() const;
};

class Checker {
public:
    explicit Checker(Limits limits = {});
    // The steps in order; `newMatch` at the first step of each match.
    void Add(const Step& step, bool newMatch);
    // Ends the last match (a throw still in the air when the trace ends is not judged).
    void Finish();

    Fact ballMoves{"the ball moves no further in a step than its speed allows"};
    Fact cricketerSpeed{
        "no cricketer runs faster than a sprint; only a batsman, the bowler or the umpire is placed once "
        "the innings is in view"};
    Fact grabReach{"a caught or gathered ball is within reach of the hand"};
    Fact throwAim{"a throw leaves the thrower's hand aimed at the stumps' end"};
    Fact throwFlight{"a thrown ball flies to where it was aimed"};
    Fact runAtCrease{"a run is completed only with both batsmen over the crease"};

    std::vector<const Fact*> All() const;

private:
    struct Throw {
        double t = 0;
        double due = 0;
        Vec to;
    };

    Limits limits_;
    Step last_;
    bool haveLast_ = false;
    // An innings of this match has started and been shown.
    bool inningsShown_ = false;
    std::vector<Throw> throws_;
};

}  // namespace trace
