/*
 * Parses a small controller whose states each show a different case, then compares the resulting
 * issues, in order, as pairs of kind and state name. Message wording and layer names are not
 * compared. The last lines test how a document's kind is recognised.
 */
#include "engine/anim/animator_graph_check.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimatorGraphCheck, FindsEachFaultAndHonoursContentMarks) {
    std::string error;
    auto controller = ParseAnimatorController(R"({
      "kind": "AnimatorController",
      "parameters": [{"name": "Done", "type": "Trigger"}, {"name": "Count", "type": "Int"}],
      "layers": [{"defaultState": "A", "states": [
        {"name": "A", "transitions": [
           {"to": "B", "conditions": [{"parameter": "Done", "mode": "If"}]},
           {"to": "C", "conditions": [{"parameter": "Count", "mode": "If"}]}]},
        {"name": "B", "speedParameter": "Mul", "transitions": [{"to": "B", "hasExitTime": true}]},
        {"name": "C", "terminal": true},
        {"name": "Lonely", "transitions": [{"to": "A", "hasExitTime": true}]},
        {"name": "Idle", "reachedByPlay": true, "transitions": [{"to": "A", "hasExitTime": true}]}
      ]}]})",
                                              error);
    // Stops the test here if parsing failed, since the controller is dereferenced next.
    ASSERT_TRUE(controller) << error;
    const auto issues = CheckAnimatorGraph(*controller);
    std::vector<std::pair<GraphIssueKind, std::string>> found;
    for (const auto& issue : issues) {
        found.emplace_back(issue.kind, issue.state);
    }
    // B's speed parameter comes before its missing exit because the check tests them in that
    // order. C and Idle must stay absent: C has no transitions but is terminal, and nothing leads
    // to Idle but it is marked reachedByPlay.
    const std::vector<std::pair<GraphIssueKind, std::string>> expected = {
        {GraphIssueKind::ConditionMismatch, "A"},    // If on an Int
        {GraphIssueKind::UndeclaredParameter, "B"},  // speed parameter
        {GraphIssueKind::NoWayOut, "B"},             // only a self-transition
        {GraphIssueKind::UnreachableState, "Lonely"},
    };
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(IsAnimatorControllerDocument(R"({"kind": "AnimatorController"})"));
    EXPECT_FALSE(IsAnimatorControllerDocument(R"({"kind": "Timeline"})"));
    EXPECT_FALSE(IsAnimatorControllerDocument("not json"));
}

}  // namespace
}  // namespace engine
