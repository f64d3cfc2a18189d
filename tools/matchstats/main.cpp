// matchstats: the figures of cricket over ball-by-ball records (the public Cricsheet JSON format),
// real matches and the game's alike.
//
//   matchstats FILE...
//
// Prints one line a figure. Catches inside and outside the circle come from the game's own
// extra field (`caught_at`) and the keeper from its `keeper` field; a real record without it
// counts as keeper's the stumpings and the catches of whoever made a stumping in that innings.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/json/json.h"

namespace {

using engine::json::Value;

struct Figures {
    int files = 0;
    int innings = 0;
    int allOut = 0;
    long runs = 0;
    long legalBalls = 0;
    long faced = 0;
    // Balls faced by the runs off the bat: 0, 1, 2, 3, 4, 6 and others (5, 7, ...).
    long byRuns[8] = {};
    long extras[5] = {};  // wides, noballs, byes, legbyes, penalty
    std::map<std::string, int> dismissals;
    int wickets = 0;
    int keeper = 0;
    int catchesPlaced = 0;
    int catchesInside = 0;
    int firstInnings = 0;
    long firstRuns = 0;
    long firstWickets = 0;
};

constexpr const char* kExtraKinds[5] = {"wides", "noballs", "byes", "legbyes", "penalty"};

bool Dismissal(const std::string& kind) {
    return kind != "retired hurt" && kind != "retired not out";
}

void AddInnings(const Value& innings, bool first, Figures& f) {
    if (innings["super_over"].AsBool()) {
        return;
    }
    ++f.innings;
    std::string keeper = innings["keeper"].AsString();
    const Value& overs = innings["overs"];
    if (keeper.empty()) {
        for (const Value& over : overs.Items()) {
            for (const Value& d : over["deliveries"].Items()) {
                for (const Value& w : d["wickets"].Items()) {
                    if (w["kind"].AsString() == "stumped" && w["fielders"].Count() > 0) {
                        keeper = w["fielders"][0]["name"].AsString();
                    }
                }
            }
        }
    }
    int runs = 0;
    int wickets = 0;
    for (const Value& over : overs.Items()) {
        for (const Value& d : over["deliveries"].Items()) {
            const Value& extras = d["extras"];
            const bool wide = extras.Has("wides");
            const bool legal = !wide && !extras.Has("noballs");
            runs += d["runs"]["total"].AsInt();
            f.legalBalls += legal ? 1 : 0;
            for (int k = 0; k < 5; ++k) {
                f.extras[k] += extras[kExtraKinds[k]].AsInt();
            }
            if (!wide) {
                ++f.faced;
                const int bat = d["runs"]["batter"].AsInt();
                const int slot = bat >= 0 && bat <= 4 ? bat : (bat == 6 ? 5 : 6);
                ++f.byRuns[slot];
            }
            for (const Value& w : d["wickets"].Items()) {
                const std::string kind = w["kind"].AsString();
                if (!Dismissal(kind)) {
                    continue;
                }
                ++wickets;
                ++f.wickets;
                ++f.dismissals[kind];
                const std::string fielder =
                    w["fielders"].Count() > 0 ? w["fielders"][0]["name"].AsString() : "";
                if (kind == "stumped" || (kind == "caught" && !keeper.empty() && fielder == keeper)) {
                    ++f.keeper;
                }
                if (const Value* at = w.Find("caught_at"); at != nullptr && at->IsObject()) {
                    ++f.catchesPlaced;
                    f.catchesInside += (*at)["inside_circle"].AsBool() ? 1 : 0;
                }
            }
        }
    }
    f.runs += runs;
    f.allOut += wickets >= 10 ? 1 : 0;
    if (first) {
        ++f.firstInnings;
        f.firstRuns += runs;
        f.firstWickets += wickets;
    }
}

std::string Share(double part, double whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void Print(const Figures& f) {
    auto line = [](const std::string& name, const std::string& value) {
        std::cout << name << ": " << value << "\n";
    };
    line("matches", std::to_string(f.files));
    line("innings", std::to_string(f.innings));
    line("first-innings total", Number(f.firstInnings > 0 ? double(f.firstRuns) / f.firstInnings : 0));
    line("wickets in a first innings",
         Number(f.firstInnings > 0 ? double(f.firstWickets) / f.firstInnings : 0));
    line("runs an over", Number(f.legalBalls > 0 ? 6.0 * f.runs / f.legalBalls : 0));
    const char* names[7] = {"dots", "ones", "twos", "threes", "fours", "sixes", "other runs"};
    for (int i = 0; i < 7; ++i) {
        line(std::string(names[i]) + " of balls faced", Share(f.byRuns[i], f.faced));
    }
    line("fours for every six", f.byRuns[5] > 0 ? Number(double(f.byRuns[4]) / f.byRuns[5]) : "no sixes");
    line("runs from boundaries", Share(4.0 * f.byRuns[4] + 6.0 * f.byRuns[5], f.runs));
    std::string extras;
    for (int k = 0; k < 5; ++k) {
        extras += (k > 0 ? ", " : "") + std::string(kExtraKinds[k]) + " " + std::to_string(f.extras[k]);
    }
    line("extras", extras);
    std::string mix;
    for (const auto& [kind, n] : f.dismissals) {
        mix += (mix.empty() ? "" : ", ") + kind + " " + Share(n, f.wickets);
    }
    line("dismissals", std::to_string(f.wickets) + (mix.empty() ? "" : " (" + mix + ")"));
    line("keeper's share of dismissals", Share(f.keeper, f.wickets));
    line("catches placed", f.catchesPlaced > 0
                               ? std::to_string(f.catchesInside) + " inside the circle, " +
                                     std::to_string(f.catchesPlaced - f.catchesInside) + " outside (" +
                                     Share(f.catchesPlaced - f.catchesInside, f.catchesPlaced) + " outside)"
                               : "none recorded");
    line("balls an innings", Number(f.innings > 0 ? double(f.legalBalls) / f.innings : 0));
    line("all out", Share(f.allOut, f.innings));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: matchstats FILE...\n";
        return 2;
    }
    Figures f;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        const auto match = file ? engine::json::TryParse(text.str(), &error) : std::nullopt;
        if (!match || !match->IsObject() || !(*match)["innings"].IsArray()) {
            std::cerr << "matchstats: " << argv[i] << " is not a match record" << (error.empty() ? "" : ": ")
                      << error << "\n";
            return 1;
        }
        ++f.files;
        const Value& innings = (*match)["innings"];
        for (std::size_t n = 0; n < innings.Count(); ++n) {
            AddInnings(innings[n], n == 0, f);
        }
    }
    Print(f);
    return 0;
}
