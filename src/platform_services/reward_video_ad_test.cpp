/*
 * Checks the parsing of the local video setting, from both accepted words to wrong types, wrong
 * case and broken JSON.
 */
#include "platform_services/reward_video_ad.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(LocalRewardVideoSetting, OnlyGrantOrRefuseIsAccepted) {
    struct Case {
        const char* text;
        std::optional<bool> grants;
    };
    for (const Case& c :
         {Case{R"({"localRewardVideo": "grant"})", true}, Case{R"({"localRewardVideo": "refuse"})", false},
          Case{R"({"localRewardVideo": true})", {}}, Case{R"({"localRewardVideo": "Grant"})", {}},
          Case{R"({})", {}}, Case{"[1]", {}}, Case{"{", {}}}) {
        std::string error;
        EXPECT_EQ(ReadLocalRewardVideoGrants(c.text, error), c.grants) << c.text;
        // An error text must appear exactly when no value is returned, so "refuse" gives false
        // with an empty error.
        EXPECT_EQ(error.empty(), c.grants.has_value()) << c.text;
    }
}

}  // namespace
