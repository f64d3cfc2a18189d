// matchstats: the figures of cricket over ball-by-ball records (the public Cricsheet JSON format),
// real matches and the game's alike.
//
//   matchstats FILE...
//
// Prints one line a figure. Catches inside and outside the circle come from the game's own
// extra field (`caught_at`) and the keeper from its `keeper` field; a real record without it
// counts as keeper's the stumpings and the catches of whoever made a stumping in that innings.
#include <iostream>
#include <string>

#include "match_figures.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: matchstats FILE...\n";
        return 2;
    }
    matchstats::Figures f;
    for (int i = 1; i < argc; ++i) {
        std::string error;
        if (!matchstats::AddFile(argv[i], f, &error)) {
            std::cerr << "matchstats: " << argv[i] << " is not a match record" << (error.empty() ? "" : ": ")
                      << error << "\n";
            return 1;
        }
    }
    std::cout << matchstats::Describe(f);
    return 0;
}
