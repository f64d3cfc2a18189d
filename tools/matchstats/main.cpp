// matchstats: the figures of cricket over ball-by-ball records (the public Cricsheet JSON format),
// real matches and the game's alike.
//
//   matchstats [--spread] FILE...
//
// Prints one line a figure. Catches inside and outside the circle come from the game's own
// extra field (`caught_at`) and the keeper from its `keeper` field; a real record without it
// counts as keeper's the stumpings and the catches of whoever made a stumping in that innings.
// --spread adds how far each banded figure swings with the matches drawn: its standard deviation
// over resamplings of the files given, to tell a figure's move from the seeds' own spread.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match_figures.h"

namespace {
constexpr int kSpreadDraws = 1000;
constexpr unsigned kSpreadSeed = 1;
}  // namespace

int main(int argc, char** argv) {
    bool spread = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--spread") {
            spread = true;
        } else {
            paths.emplace_back(argv[i]);
        }
    }
    if (paths.empty()) {
        std::cerr << "usage: matchstats [--spread] FILE...\n";
        return 2;
    }
    matchstats::Figures f;
    std::vector<engine::json::Value> matches;
    for (const std::string& path : paths) {
        std::string error;
        std::optional<engine::json::Value> match = matchstats::ReadRecord(path, &error);
        if (!match || !matchstats::AddRecord(*match, f, &error)) {
            std::cerr << "matchstats: " << path << " is not a match record" << (error.empty() ? "" : ": ")
                      << error << "\n";
            return 1;
        }
        if (spread) {
            matches.push_back(std::move(*match));
        }
    }
    std::cout << matchstats::Describe(f);
    if (spread) {
        const std::vector<double> sd = matchstats::Spread(matches, kSpreadDraws, kSpreadSeed);
        std::cout << "spread over " << matches.size() << " matches (one standard deviation, " << kSpreadDraws
                  << " resamplings):\n";
        const auto& figures = matchstats::BandFigures();
        for (std::size_t k = 0; k < figures.size(); ++k) {
            char line[128];
            std::snprintf(line, sizeof line, "  %-30s %8.2f +- %.2f\n", figures[k].name, figures[k].value(f),
                          sd[k]);
            std::cout << line;
        }
    }
    return 0;
}
