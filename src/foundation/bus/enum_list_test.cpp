/*
 * Checks that one X-macro list handed to CRICKET_ENUM yields the enum, its range, its count and
 * its name look-ups, first from number to name and then from name back to value.
 */
#include "foundation/bus/enum_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace GameConsts {

#define ENUM_LIST_TEST_STAR(X) \
    X(None, -1)                \
    X(Primary, 0)              \
    X(TwoStar, 1)              \
    X(ThreeStar, 2)
CRICKET_ENUM(TestStar, std::int8_t, ENUM_LIST_TEST_STAR)
#undef ENUM_LIST_TEST_STAR

}  // namespace GameConsts

namespace {

using GameConsts::TestStar;

TEST(EnumList, OneListGivesTheValuesTheirRangeAndTheirNames) {
    static_assert(std::is_same_v<std::underlying_type_t<TestStar>, std::int8_t>);
    static_assert(static_cast<int>(TestStar::None) == -1 && static_cast<int>(TestStar::ThreeStar) == 2);
    static_assert(GameConsts::EnumRange<TestStar>::min == -1 && GameConsts::EnumRange<TestStar>::max == 2);
    // Counts None as well, so it is one more than max: -1, 0, 1 and 2 make 4.
    static_assert(GameConsts::TestStarCount == 4);

    // -2 and 3 sit one step outside each end of the range, so a bound that is off by one fails
    // here.
    const struct {
        int number;
        bool defined;
        std::string_view name;
    } cases[] = {
        {-2, false, ""}, {-1, true, "None"}, {0, true, "Primary"}, {2, true, "ThreeStar"}, {3, false, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameConsts::IsDefined<TestStar>(c.number), c.defined) << c.number;
        // Casting -2 or 3 is well defined because the underlying type is fixed, though no
        // enumerator has that value.
        EXPECT_EQ(GameConsts::EnumName(static_cast<TestStar>(c.number)), c.name) << c.number;
    }
}

TEST(EnumList, NamesReadBackToTheirValues) {
    // Compared without unwrapping, so a name that is not found fails the check.
    EXPECT_EQ(GameConsts::TestStarFromName("TwoStar"), TestStar::TwoStar);
    EXPECT_EQ(GameConsts::TestStarFromName("None"), TestStar::None);
    EXPECT_EQ(GameConsts::EnumFromName<TestStar>("ThreeStar"), TestStar::ThreeStar);
    EXPECT_FALSE(GameConsts::TestStarFromName("twostar").has_value()) << "names are case-sensitive";
    EXPECT_FALSE(GameConsts::TestStarFromName("").has_value());
}

}  // namespace
