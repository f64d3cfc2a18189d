// The spread of the band figures over resamplings of the records: none for matches alike, some
// for matches that differ, and the same spread from the same records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match_figures.h"

namespace {

engine::json::Value Real(const char* name) {
    std::string error;
    const auto match = matchstats::ReadRecord(std::string("tools/scorebook/testdata/") + name, &error);
    EXPECT_TRUE(match.has_value()) << name << ": " << error;
    return match.value_or(engine::json::Value());
}

TEST(MatchFigures, TheSpreadIsHowFarEachFigureSwingsWithTheMatchesDrawn) {
    const engine::json::Value t20 = Real("t20-many-extras.json");
    const engine::json::Value test = Real("test-follow-on-innings-win.json");
    const auto& figures = matchstats::BandFigures();

    const std::vector<double> alike = matchstats::Spread({t20, t20, t20}, 200, 7);
    ASSERT_EQ(alike.size(), figures.size());
    for (std::size_t k = 0; k < figures.size(); ++k) {
        EXPECT_NEAR(alike[k], 0.0, 1e-9) << figures[k].name;
    }

    const std::vector<double> mixed = matchstats::Spread({t20, test}, 200, 7);
    std::size_t at = 0;
    while (at < figures.size() && std::string(figures[at].name) != "runs an over") {
        ++at;
    }
    ASSERT_LT(at, figures.size());
    // A T20 at 10.6 an over and a Test at 3.1: the resamplings swing by about half the gap.
    EXPECT_GT(mixed[at], 1.5);
    EXPECT_LT(mixed[at], 5.0);
    EXPECT_EQ(mixed, matchstats::Spread({t20, test}, 200, 7)) << "seeded";

    EXPECT_TRUE(std::isnan(matchstats::FigureNamed(matchstats::Figures{}, "no such figure")));
}

}  // namespace
