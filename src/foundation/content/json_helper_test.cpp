/*
 * Checks that JsonHelper gives a value for a JSON object and none for other text, without
 * throwing.
 */
#include "foundation/content/json_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(JsonHelper, AnswersNoneInsteadOfFailing) {
    // The list, number, string and null parse as JSON but are refused for not being objects; the
    // 10000 open brackets try very deep nesting.
    const std::vector<std::string> bad = {"",
                                          "   ",
                                          "{",
                                          "{\"a\":}",
                                          "[1,2]",
                                          "3",
                                          "\"text\"",
                                          "null",
                                          "{\"a\":1} trailing",
                                          "\xff\xfe{}",
                                          std::string(10000, '[')};
    for (const auto& text : bad) {
        // Prints 20 characters at most, as one input is 10000 long.
        EXPECT_FALSE(JsonHelper::ConvertStringToJsonNode(text).has_value()) << text.substr(0, 20);
    }
    const auto node = JsonHelper::ConvertStringToJsonNode(R"({"link":"x","version":3})");
    ASSERT_TRUE(node.has_value());
    EXPECT_EQ((*node)["link"].AsString(), "x");
    EXPECT_EQ((*node)["version"].AsInt(), 3);
}

}  // namespace
