#include "trace/trace_facts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace trace {
namespace {

std::string At(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "t=%.2f s: ", t);
    return buf;
}

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

void Fact::Fail(double t, const std::string& what, double excess) {
    ++checked;
    ++failed;
    worst = std::max(worst, excess);
    if (examples.size() < 5) {
        examples.push_back(At(t) + what);
    }
}

std::string Fact::Summary() const {
    std::string s = name + ": " + std::to_string(failed) + " of " + std::to_string(checked) + " fail";
    if (failed > 0) {
        s += ", worst by " + Num(worst) + "; first " + examples.front();
    }
    return s;
}

Checker::Checker(Limits limits) : limits_(limits) {}

std::vector<const Fact*> Checker::All() const {
    return {&ballMoves, &cricketerSpeed, &grabReach, &throwAim, &throwFlight, &runAtCrease};
}

void Checker::Finish() {
    throws_.clear();
    haveLast_ = false;
    inningsShown_ = false;
}

void Checker::Add(const Step& step, bool newMatch) {
    if (newMatch) {
        Finish();
    }
    const double dt = haveLast_ ? step.t - last_.t : 0.0;
    const bool stepped = haveLast_ && dt > 0.0 && dt < 0.1;

    if (stepped && step.hasBall && last_.hasBall && step.live && last_.live) {
        const double moved = Distance(step.ballP, last_.ballP);
        const double speed = std::max(Length(step.ballV), Length(last_.ballV));
        const double allowed = speed * dt * limits_.ballSpeedFactor + limits_.ballSlack;
        if (moved > allowed) {
            ballMoves.Fail(step.t,
                           "the ball moved " + Num(moved) + " units in " + Num(dt) + " s at " + Num(speed) +
                               " units/s (" + last_.ballState + " to " + step.ballState + ")",
                           moved - allowed);
        } else {
            ballMoves.Pass();
        }
    }

    // The step an innings starts in sets its side out before its first picture; from the next
    // step on the field is in view, and no fielder is set down in it.
    const bool inningsStarts = std::any_of(step.events.begin(), step.events.end(),
                                           [](const Event& e) { return e.type == "innings_started"; });
    if (stepped) {
        for (const Actor& a : step.actors) {
            const Actor* was = last_.FindActor(a.id, a.role);
            // Figures not yet given their players share an id: who is who is not known.
            const auto same = [&a](const Actor& o) { return o.id == a.id && o.role == a.role; };
            const bool fielder = a.role == "fielder" || a.role == "keeper";
            const bool mayBePlaced = !fielder || !inningsShown_ || inningsStarts;
            if (was == nullptr || (a.placed && mayBePlaced) ||
                std::count_if(step.actors.begin(), step.actors.end(), same) > 1 ||
                std::count_if(last_.actors.begin(), last_.actors.end(), same) > 1) {
                continue;
            }
            const double speed = Horizontal(a.p, was->p) / dt;
            if (speed > limits_.sprint) {
                cricketerSpeed.Fail(step.t,
                                    a.role + " " + std::to_string(a.id) + " ran at " +
                                        Num(speed * kMetresPerUnit) + " m/s (" + a.state + ")",
                                    (speed - limits_.sprint) * kMetresPerUnit);
            } else {
                cricketerSpeed.Pass();
            }
        }
    }

    for (const Event& e : step.events) {
        // A throw taken on its way (the bowler backing up in front of his stumps) has ended in a
        // hand, short of its aim.
        if (e.type == "grab") {
            for (const Throw& th : throws_) {
                if (Horizontal(e.ball, th.to) <= limits_.aimSlack) {
                    throwFlight.Pass();
                }
            }
            throws_.clear();
        }
        if (e.type == "grab" && e.hasHand && haveLast_ && last_.live) {
            const double travel = stepped ? Length(last_.ballV) * dt : 0.0;
            const double gap = Distance(e.hand, e.ball);
            const double allowed = limits_.handReach + travel;
            if (gap > allowed) {
                grabReach.Fail(
                    step.t,
                    "player " + std::to_string(e.id) + " took the ball " + Num(gap) + " units from his hand",
                    gap - allowed);
            } else {
                grabReach.Pass();
            }
        } else if (e.type == "throw") {
            const Actor* thrower = e.by >= 0 ? step.FindActor(e.by) : nullptr;
            const double fromThrower = thrower != nullptr ? Horizontal(e.from, thrower->p) : 1e9;
            const double offAim = std::max(std::fabs(e.to.x), std::fabs(std::fabs(e.to.z) - limits_.stumpsZ));
            if (thrower == nullptr) {
                throwAim.Fail(step.t, "a throw by nobody holding the ball", 0.0);
            } else if (fromThrower > limits_.throwerReach || offAim > limits_.aimSlack) {
                throwAim.Fail(step.t,
                              "thrown " + Num(fromThrower) + " units from the thrower, aimed " + Num(offAim) +
                                  " units off the stumps",
                              std::max(fromThrower - limits_.throwerReach, offAim - limits_.aimSlack));
            } else {
                throwAim.Pass();
            }
            throws_.push_back({step.t, step.t + e.duration + limits_.throwLate, e.to});
        } else if (e.type == "run_completed" && e.completed) {
            for (const Batsman& b : e.batsmen) {
                const double reach = std::max(std::fabs(b.p.z), b.hasBat ? std::fabs(b.bat.z) : 0.0);
                if (reach + 1e-3 < limits_.crease) {
                    runAtCrease.Fail(step.t,
                                     "batsman " + std::to_string(b.id) + " was " +
                                         Num((limits_.crease - reach) * kMetresPerUnit) +
                                         " m short of the crease",
                                     limits_.crease - reach);
                } else {
                    runAtCrease.Pass();
                }
            }
        }
    }

    // A throw ends when the ball arrives near its aim, or fails when it is late.
    std::erase_if(throws_, [&](const Throw& th) {
        if (step.hasBall && Horizontal(step.ballP, th.to) <= limits_.aimSlack) {
            throwFlight.Pass();
            return true;
        }
        if (step.t > th.due) {
            throwFlight.Fail(th.t,
                             "the ball was still " + Num(Horizontal(step.ballP, th.to)) +
                                 " units from where it was thrown to",
                             Horizontal(step.ballP, th.to) - limits_.aimSlack);
            return true;
        }
        return false;
    });

    last_ = step;
    haveLast_ = true;
    inningsShown_ = inningsShown_ || inningsStarts;
}

}  // namespace trace
