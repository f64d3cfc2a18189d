// Reads match traces (--trace files, one or more matches each) and prints the fielding, batting
// and bowling figures of the matches in them: who takes the catches, how far a chosen fielder
// runs, the throws, the ball's jump at a stroke, the deliveries' speeds and heights, and the
// balls off the striker's pads and body and who fields them, and the physical facts the trace
// is checked against.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trace/catch_chances.h"
#include "trace/trace_facts.h"
#include "trace/trace_reader.h"

namespace {

using trace::Event;
using trace::Step;
using trace::Vec;

constexpr double kMetres = trace::kMetresPerUnit;
// The fielding circle: 30 yards from the middle.
constexpr double kCircle = 27.432 / kMetres;
constexpr double kCrease = 2.51;
constexpr double kStumpsZ = 2.945;

struct Figures {
    int matches = 0;
    int catches = 0;
    int keeperCatches = 0;
    int deepCatches = 0;
    std::vector<double> chosenRuns;  // units
    int chosenNeverTook = 0;
    int throws = 0;
    int throwsHit = 0;
    int throwsReached = 0;
    int brokenByBall = 0;
    int brokenByHand = 0;
    int dropped = 0;
    int dives = 0;                                                   // by the chosen fielder, the ball live
    int keeperSideSteps = 0;                                         // the ball live
    std::vector<double> jumps;                                       // metres
    std::vector<double> shownPace, shownSpin, flownPace, flownSpin;  // km/h
    std::vector<double> heightPace, heightSpin;                      // metres, at the batsman's crease
    // Deliveries that met the striker before any bat, by where they went off him.
    struct OffStriker {
        int balls = 0;
        int neverPicked = 0;
        int withExtras = 0;          // leg byes (or a no-ball's), which the trace does not tell apart
        std::vector<double> speeds;  // m/s
        std::vector<double> pickSeconds, pickMetres;
    };
    OffStriker offStriker[4];
    // The chosen fielder's motion after the stroke: how long before he moves, the most his speed
    // grows in a tenth of a second, and how long from his start to 7 m/s.
    std::vector<double> reactions, gains, toSeven;  // s, m/s, s
    int chasesNeverSeven = 0;
    // Each bowler's speeds as shown and his kind, and the heights at the striker's crease by kind.
    struct BowlerSpeeds {
        std::string kind;
        std::vector<double> kmph;
    };
    std::map<int, BowlerSpeeds> bowlers;
    std::map<std::string, std::vector<double>> heightByKind;  // metres
};

// A bouncer passes the striker's crease above his shoulder.
constexpr double kBouncerHeight = 1.5;
constexpr double kStep = 0.02;

// Where a ball went off the striker, by the angle of its way along the ground from the line back
// down the pitch, towards his leg side positive.
enum Towards { kBackDownThePitch, kLegSide, kOffSide, kBehindTheStumps };
constexpr const char* kTowards[] = {"back down the pitch", "to the leg side", "to the off side",
                                    "on behind the stumps"};

Towards WayOff(const Vec& v, bool rightHanded) {
    const double leg = rightHanded ? v.x : -v.x;
    const double degrees = std::atan2(leg, -v.z) * 180.0 / std::numbers::pi;
    if (std::fabs(degrees) < 30) {
        return kBackDownThePitch;
    }
    if (std::fabs(degrees) > 150) {
        return kBehindTheStumps;
    }
    return degrees > 0 ? kLegSide : kOffSide;
}

struct BallWatch {
    // The delivery.
    bool released = false;
    bool spin = false;
    double releaseT = 0;
    Vec releaseP;
    bool struck = false;
    bool measured = false;
    // The chase.
    std::optional<int> chosen;
    Vec chosenFrom;
    bool chosenTook = false;
    // The clip each figure played at the last step, by role and id.
    std::map<std::pair<std::string, int>, std::string> clips;
    // The last live grab.
    std::optional<Event> lastGrab;
    std::string lastGrabRole;
    // Throws in the air: when thrown, how long they take, where to.
    struct Throw {
        double t, due;
        Vec to;
        bool reached = false;
    };
    std::vector<Throw> throws;
    // The ball off the striker: where and how it left him, and its first pick-up.
    bool rightHanded = true;
    bool offStriker = false;
    double strikeT = 0;
    Vec strikeP, strikeV;
    std::optional<double> pickSeconds;
    double pickMetres = 0;
    // The bowler, his kind, and the crease height once measured.
    int bowler = -1;
    std::string kind;
    // From the stroke: every fielder's feet a step, for the chosen fielder's motion.
    bool stroked = false;
    double strokeAt = 0;
    std::map<int, std::vector<std::pair<double, Vec>>> tracks;
    std::optional<int> firstChosen;
    double chaseEnd = -1;
};

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) {
        return NAN;
    }
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (at - static_cast<double>(lo)) * (v[hi] - v[lo]);
}

// The chosen fielder's track from the stroke to his take or the ball's end: when he starts to
// move (the last step his velocity was still within 0.05 m/s of the one he had at the stroke,
// before it differs from it by half a metre a second), the most his speed grows in any 0.1 s, and
// how long from his start he takes to reach 7 m/s.
void Motion(const std::vector<std::pair<double, Vec>>& track, double strokeAt, Figures& f) {
    std::vector<double> t;
    std::vector<Vec> v;
    for (size_t i = 1; i < track.size(); ++i) {
        const double dt = track[i].first - track[i - 1].first;
        if (dt <= 0) {
            continue;
        }
        const Vec& a = track[i - 1].second;
        const Vec& b = track[i].second;
        t.push_back(track[i].first);
        v.push_back({(b.x - a.x) / dt * kMetres, 0, (b.z - a.z) / dt * kMetres});
    }
    if (v.size() < 6) {
        return;
    }
    const auto off = [&](size_t i) { return std::hypot(v[i].x - v.front().x, v[i].z - v.front().z); };
    size_t moved = 1;
    while (moved < v.size() && off(moved) <= 0.5) {
        ++moved;
    }
    if (moved == v.size()) {
        return;
    }
    size_t start = moved - 1;
    while (start > 0 && off(start) > 0.05) {
        --start;
    }
    f.reactions.push_back(t[start] - strokeAt);
    double gain = 0;
    const size_t span = static_cast<size_t>(std::lround(0.1 / kStep));
    for (size_t i = 0; i + span < v.size(); ++i) {
        gain = std::max(gain, std::hypot(v[i + span].x, v[i + span].z) - std::hypot(v[i].x, v[i].z));
    }
    f.gains.push_back(gain);
    for (size_t i = start; i < v.size(); ++i) {
        if (std::hypot(v[i].x, v[i].z) >= 7.0) {
            f.toSeven.push_back(t[i] - t[start]);
            return;
        }
    }
    ++f.chasesNeverSeven;
}

void EndChase(BallWatch& w, Figures& f) {
    if (w.stroked && w.firstChosen) {
        auto track = w.tracks[*w.firstChosen];
        if (w.chaseEnd >= 0) {
            std::erase_if(track, [&](const auto& s) { return s.first > w.chaseEnd; });
        }
        Motion(track, w.strokeAt, f);
    }
    w.tracks.clear();
    w.stroked = false;
}

double Median(std::vector<double> v) {
    if (v.empty()) {
        return NAN;
    }
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Max(const std::vector<double>& v) {
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

double Min(const std::vector<double>& v) {
    return v.empty() ? NAN : *std::min_element(v.begin(), v.end());
}

void EndThrows(BallWatch& w, Figures& f, bool all, double t) {
    std::erase_if(w.throws, [&](const BallWatch::Throw& th) {
        if (all || t > th.due) {
            f.throwsReached += th.reached ? 1 : 0;
            return true;
        }
        return false;
    });
}

void Watch(const Step& s, const Step* last, BallWatch& w, Figures& f) {
    const double dt = last != nullptr ? s.t - last->t : 0.0;
    for (const Event& e : s.events) {
        if (e.type == "release") {
            EndThrows(w, f, true, s.t);
            w = BallWatch{};
            w.released = true;
            w.spin = e.spin;
            w.releaseT = s.t;
            w.releaseP = e.p;
            w.bowler = e.bowler;
            w.kind = !e.kind.empty() ? e.kind : (e.spin ? "spin" : "pace");
            // A right-hander takes guard on the +x side of the stumps, a left-hander on the -x.
            if (const trace::Actor* striker = s.FindRole("striker")) {
                w.rightHanded = striker->p.x >= 0;
            }
        } else if (e.type == "shown_speed" && w.released) {
            (w.spin ? f.shownSpin : f.shownPace).push_back(e.kmph);
            if (w.bowler >= 0) {
                Figures::BowlerSpeeds& b = f.bowlers[w.bowler];
                b.kind = w.kind;
                b.kmph.push_back(e.kmph);
            }
        } else if (e.type == "bat_hit" && last != nullptr && last->hasBall) {
            if (w.released && !w.struck && !w.measured && last->t > w.releaseT) {
                // A struck delivery's flight ends where it met the bat.
                w.measured = true;
                const double kmph =
                    trace::Distance(last->ballP, w.releaseP) / (last->t - w.releaseT) * kMetres * 3.6;
                (w.spin ? f.flownSpin : f.flownPace).push_back(kmph);
                // Met in front of the crease: its height there carried on along its path.
                const Vec& p = last->ballP;
                const Vec& v = last->ballV;
                if (p.z < kCrease && v.z > 0 && (kCrease - p.z) / v.z < 0.1) {
                    f.heightByKind[w.kind].push_back((p.y + v.y * (kCrease - p.z) / v.z) * kMetres);
                }
            }
            if (!w.struck) {
                w.stroked = true;
                w.strokeAt = s.t;
                for (const trace::Actor& a : last->actors) {
                    if (a.role == "fielder" || a.role == "keeper" || a.role == "bowler") {
                        w.tracks[a.id].push_back({last->t, a.p});
                    }
                }
            }
            w.struck = true;
            const double own = trace::Length(last->ballV) * dt;
            f.jumps.push_back(std::max(0.0, trace::Distance(s.ballP, e.before) - own) * kMetres);
        } else if (e.type == "fielder_chosen" && e.id != 0 && e.hasP) {
            if (!w.firstChosen) {
                w.firstChosen = e.id;
            } else if (w.chaseEnd < 0 && *w.firstChosen != e.id) {
                w.chaseEnd = s.t;
            }
            w.chosen = e.id;
            w.chosenFrom = e.p;
            w.chosenTook = false;
        } else if (e.type == "grab" && last != nullptr && last->live) {
            if (w.offStriker && !w.pickSeconds) {
                w.pickSeconds = s.t - w.strikeT;
                w.pickMetres = trace::Horizontal(e.ball, w.strikeP) * kMetres;
            }
            w.lastGrab = e;
            if (w.firstChosen && *w.firstChosen == e.id && w.chaseEnd < 0) {
                w.chaseEnd = s.t;
            }
            const trace::Actor* who = s.FindActor(e.id);
            w.lastGrabRole = e.keeper ? "keeper" : who != nullptr ? who->role : "";
            if (w.chosen && *w.chosen == e.id && !w.chosenTook && who != nullptr) {
                w.chosenTook = true;
                f.chosenRuns.push_back(trace::Horizontal(w.chosenFrom, who->p));
            }
        } else if (e.type == "throw") {
            ++f.throws;
            w.throws.push_back({s.t, s.t + e.duration + 1.0, e.to, false});
        } else if (e.type == "stumps_broken") {
            (e.byWhat == "ball" ? f.brokenByBall : f.brokenByHand) += 1;
            f.throwsHit += e.byWhat == "ball" && !w.throws.empty() ? 1 : 0;
        } else if (e.type == "catch_dropped") {
            ++f.dropped;
        } else if (e.type == "ball_completed") {
            EndChase(w, f);
            if (w.chosen && !w.chosenTook) {
                ++f.chosenNeverTook;
            }
            if (e.wicket == "caught") {
                ++f.catches;
                if (w.lastGrab) {
                    const bool keeper = w.lastGrabRole == "keeper";
                    f.keeperCatches += keeper ? 1 : 0;
                    const Vec at = w.lastGrab->hasHand ? w.lastGrab->hand : w.lastGrab->ball;
                    f.deepCatches += !keeper && std::hypot(at.x, at.z) > kCircle ? 1 : 0;
                }
            }
            if (w.offStriker) {
                Figures::OffStriker& o = f.offStriker[WayOff(w.strikeV, w.rightHanded)];
                ++o.balls;
                o.speeds.push_back(std::hypot(w.strikeV.x, w.strikeV.z) * kMetres);
                if (w.pickSeconds) {
                    o.pickSeconds.push_back(*w.pickSeconds);
                    o.pickMetres.push_back(w.pickMetres);
                } else {
                    ++o.neverPicked;
                }
                o.withExtras += e.extras > 0 ? 1 : 0;
            }
            EndThrows(w, f, true, s.t);
            w.released = false;
        }
    }
    // The first step the ball is off his pads or body, unstruck: its velocity is the rebound's.
    if (w.released && !w.struck && !w.offStriker && s.hasBall &&
        (s.ballState == "PlayerBottomCollision" || s.ballState == "PlayerCollision")) {
        w.offStriker = true;
        w.strikeT = s.t;
        w.strikeP = s.ballP;
        w.strikeV = s.ballV;
    }
    if (w.stroked) {
        for (const trace::Actor& a : s.actors) {
            auto it = w.tracks.find(a.id);
            if (it != w.tracks.end() && !a.placed && (it->second.empty() || it->second.back().first < s.t)) {
                it->second.push_back({s.t, a.p});
            }
        }
    }
    for (auto& th : w.throws) {
        if (s.hasBall && std::fabs(s.ballP.x) < 1.0 && std::fabs(std::fabs(s.ballP.z) - kStumpsZ) < 1.0 &&
            std::signbit(s.ballP.z) == std::signbit(th.to.z)) {
            th.reached = true;
        }
    }
    EndThrows(w, f, false, s.t);
    for (const trace::Actor& a : s.actors) {
        std::string& was = w.clips[{a.role, a.id}];
        const auto starts = [&](std::string_view clip) {
            return a.clip.rfind(clip, 0) == 0 && was.rfind(clip, 0) != 0;
        };
        if (s.live && a.role == "fielder" && w.chosen && *w.chosen == a.id && starts("FielderDive")) {
            ++f.dives;
        }
        if (s.live && a.role == "keeper" && starts("KeeperSideStep")) {
            ++f.keeperSideSteps;
        }
        was = a.clip;
    }
    // The delivery as it reaches the batsman's crease, unstruck.
    if (w.released && !w.struck && !w.measured && last != nullptr && last->hasBall && s.hasBall &&
        last->ballP.z < kCrease && s.ballP.z >= kCrease && s.heldBy < 0) {
        w.measured = true;
        const double k = (kCrease - last->ballP.z) / (s.ballP.z - last->ballP.z);
        const double t = last->t + k * dt;
        const Vec at{last->ballP.x + k * (s.ballP.x - last->ballP.x),
                     last->ballP.y + k * (s.ballP.y - last->ballP.y), kCrease};
        if (t > w.releaseT) {
            const double kmph = trace::Distance(at, w.releaseP) / (t - w.releaseT) * kMetres * 3.6;
            (w.spin ? f.flownSpin : f.flownPace).push_back(kmph);
        }
        (w.spin ? f.heightSpin : f.heightPace).push_back(at.y * kMetres);
        f.heightByKind[w.kind].push_back(at.y * kMetres);
    }
}

void Print(const char* what, const std::vector<double>& v, const char* unit) {
    std::printf("%-44s n=%-5zu min %7.2f  median %7.2f  max %7.2f %s\n", what, v.size(), Min(v), Median(v),
                Max(v), unit);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: tracestats TRACE... (\"-\" reads standard input)\n");
        return 2;
    }
    Figures f;
    trace::Checker checker;
    trace::CatchChances chances;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (std::string(argv[i]) != "-") {
            file.open(argv[i]);
            if (!file) {
                std::fprintf(stderr, "tracestats: cannot read %s\n", argv[i]);
                return 1;
            }
            in = &file;
        }
        trace::Reader reader(*in);
        Step step, last;
        bool haveLast = false;
        BallWatch watch;
        while (reader.Next(step)) {
            if (reader.NewMatch()) {
                ++f.matches;
                EndThrows(watch, f, true, 0);
                watch = BallWatch{};
                haveLast = false;
            }
            checker.Add(step, reader.NewMatch());
            chances.Add(step, reader.NewMatch());
            Watch(step, haveLast ? &last : nullptr, watch, f);
            last = std::move(step);
            haveLast = true;
        }
        EndThrows(watch, f, true, 0);
        if (!reader.error().empty()) {
            std::fprintf(stderr, "tracestats: %s: %s\n", argv[i], reader.error().c_str());
            return 1;
        }
    }
    checker.Finish();
    std::printf("matches                                      %d\n", f.matches);
    std::printf(
        "catches                                      %d: keeper %d (%.0f%%), outside the circle %d "
        "(%.0f%%)\n",
        f.catches, f.keeperCatches, f.catches ? 100.0 * f.keeperCatches / f.catches : 0.0, f.deepCatches,
        f.catches ? 100.0 * f.deepCatches / f.catches : 0.0);
    Print("chosen fielder's run to the ball", f.chosenRuns, "units");
    std::printf("chosen fielders who never took the ball      %d\n", f.chosenNeverTook);
    std::printf(
        "throws                                       %d: broke the stumps %d, missed %d; reached the "
        "stumps' end %d\n",
        f.throws, f.throwsHit, f.throws - f.throwsHit, f.throwsReached);
    std::printf("stumps broken                                by the ball %d, by a hand %d\n", f.brokenByBall,
                f.brokenByHand);
    std::printf("catches dropped                              %d\n", f.dropped);
    for (int b = 0; b < trace::CatchChances::kBands; ++b) {
        const trace::CatchChances::Count& c = chances.In(static_cast<trace::CatchChances::Band>(b));
        char what[64];
        std::snprintf(what, sizeof what, "catch chances %s", trace::CatchChances::kBandNames[b]);
        std::printf("%-44s %d: taken %d (%.0f%%), put down %d\n", what, c.chances, c.taken,
                    c.chances ? 100.0 * c.taken / c.chances : 0.0, c.putDown);
    }
    std::printf("dives by the chosen fielder                  %d\n", f.dives);
    std::printf("keeper's side steps                          %d\n", f.keeperSideSteps);
    Print("ball's jump at a bat hit", f.jumps, "m");
    Print("shown speed, pace", f.shownPace, "km/h");
    Print("shown speed, spin", f.shownSpin, "km/h");
    Print("flown speed (release to crease or bat), pace", f.flownPace, "km/h");
    Print("flown speed (release to crease or bat), spin", f.flownSpin, "km/h");
    Print("height at the batsman's crease, pace", f.heightPace, "m");
    Print("height at the batsman's crease, spin", f.heightSpin, "m");
    for (int k = 0; k < 4; ++k) {
        const Figures::OffStriker& o = f.offStriker[k];
        std::printf("off the striker %-20s %d balls", kTowards[k], o.balls);
        if (o.balls > 0) {
            std::printf(
                ": off him median %.1f m/s; picked up median %.2f s, %.1f m from him; never picked up %d; "
                "with extras %d",
                Median(o.speeds), Median(o.pickSeconds), Median(o.pickMetres), o.neverPicked, o.withExtras);
        }
        std::printf("\n");
    }
    std::printf("chosen fielder's reaction after the stroke   n=%-5zu min %.2f  5%% %.2f  median %.2f s\n",
                f.reactions.size(), Min(f.reactions), Quantile(f.reactions, 0.05), Median(f.reactions));
    std::printf("chosen fielder's speed gain in 0.1 s        n=%-5zu median %.2f  99%% %.2f  max %.2f m/s\n",
                f.gains.size(), Median(f.gains), Quantile(f.gains, 0.99), Max(f.gains));
    std::printf(
        "chosen fielder's start to 7 m/s             n=%-5zu min %.2f  5%% %.2f  median %.2f s; never %d\n",
        f.toSeven.size(), Min(f.toSeven), Quantile(f.toSeven, 0.05), Median(f.toSeven), f.chasesNeverSeven);
    for (const auto& [kind, heights] : f.heightByKind) {
        const auto high =
            std::count_if(heights.begin(), heights.end(), [](double h) { return h > kBouncerHeight; });
        std::printf(
            "bouncers of a %-6s bowler's deliveries      %td of %zu (%.1f%%), above %.1f m at the crease\n",
            kind.c_str(), high, heights.size(),
            heights.empty() ? 0.0 : 100.0 * static_cast<double>(high) / static_cast<double>(heights.size()),
            kBouncerHeight);
    }
    std::map<std::string, std::vector<double>> medians, spreads;
    for (const auto& [id, b] : f.bowlers) {
        const double q1 = Quantile(b.kmph, 0.25), q3 = Quantile(b.kmph, 0.75);
        std::printf("bowler %-5d %-6s balls %-5zu median %6.1f km/h, interquartile %5.1f (%.1f-%.1f)\n", id,
                    b.kind.c_str(), b.kmph.size(), Median(b.kmph), q3 - q1, q1, q3);
        medians[b.kind].push_back(Median(b.kmph));
        spreads[b.kind].push_back(q3 - q1);
    }
    for (const auto& [kind, m] : medians) {
        std::printf("%-6s bowlers %-3zu medians %.1f-%.1f km/h, widest interquartile %.1f\n", kind.c_str(),
                    m.size(), Min(m), Max(m), Max(spreads[kind]));
    }
    for (const trace::Fact* fact : checker.All()) {
        std::printf("fact: %s\n", fact->Summary().c_str());
    }
    return 0;
}
