#include "trace/trace_facts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "trace/trace_reader.h"

namespace trace {
namespace {

// One step of a hand-made trace: the ball and a fielder (id 7) and the striker (id 1).
std::string Line(double t, const std::string& ball, const std::string& fielderP,
                 const std::string& extra = "", const std::string& events = "") {
    std::string s =
        "{\"v\": 2, \"t\": " + std::to_string(t) + ", \"ball\": " + ball +
        ", \"actors\": [{\"id\": 1, \"role\": \"striker\", \"p\": [0, 0, 2.6], \"state\": \"Idle\"}, "
        "{\"id\": 7, \"role\": \"fielder\", \"p\": " +
        fielderP + ", \"state\": \"Run\"" + extra + "}]";
    if (!events.empty()) {
        s += ", \"events\": [" + events + "]";
    }
    return s + "}";
}

std::string Ball(const std::string& p, const std::string& v, const char* held = "null", bool live = true) {
    return "{\"p\": " + p + ", \"v\": " + v + ", \"state\": \"Batting\", \"held_by\": " + held +
           ", \"live\": " + (live ? "true" : "false") + "}";
}

Checker Check(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) {
        text += l + "\n";
    }
    std::istringstream in(text);
    Reader reader(in);
    Checker checker;
    Step step;
    while (reader.Next(step)) {
        checker.Add(step, reader.NewMatch());
    }
    EXPECT_TRUE(reader.error().empty()) << reader.error();
    checker.Finish();
    return checker;
}

const std::string kStill = "[0, 0, 0]";
const std::string kHere = "[5, 0, 5]";

struct Case {
    const char* name;
    std::vector<std::string> lines;
    const Fact Checker::*fact;
    bool holds;
    // False where the fact does not apply at all (a dead ball is not judged).
    bool judged = true;
};

TEST(TraceFacts, EachFactHoldsForCricketAndFailsForItsFault) {
    const std::vector<Case> cases = {
        {"a ball that flies at its speed",
         {Line(0.00, Ball("[0, 1, 0]", "[0, 0, 10]"), kHere),
          Line(0.02, Ball("[0, 1, 0.2]", "[0, 0, 10]"), kHere)},
         &Checker::ballMoves,
         true},
        {"a ball that jumps to the bat",
         {Line(0.00, Ball("[0, 1, 0]", "[0, 0, 10]"), kHere),
          Line(0.02, Ball("[0, 1, 0.5]", "[0, 0, 10]"), kHere)},
         &Checker::ballMoves,
         false},
        {"a ball moved into a hand from afar",
         {Line(0.00, Ball("[0, 0, 0]", "[0, 0, 1]"), kHere),
          Line(0.02, Ball("[5, 1, 5]", kStill, "7"), kHere)},
         &Checker::ballMoves,
         false},
        {"a dead ball set down for the next ball",
         {Line(0.00, Ball("[9, 0, 9]", kStill, "null", false), kHere),
          Line(0.02, Ball("[0, 1, -3]", kStill, "null", false), kHere)},
         &Checker::ballMoves,
         true,
         false},
        {"a fielder at a sprint",
         {Line(0.00, Ball(kStill, kStill), "[5, 0, 5]"), Line(0.02, Ball(kStill, kStill), "[5.05, 0, 5]")},
         &Checker::cricketerSpeed,
         true},
        {"a fielder faster than any sprint",
         {Line(0.00, Ball(kStill, kStill), "[5, 0, 5]"), Line(0.02, Ball(kStill, kStill), "[5.3, 0, 5]")},
         &Checker::cricketerSpeed,
         false},
        {"a fielder placed between balls",
         {Line(0.00, Ball(kStill, kStill), "[5, 0, 5]"),
          Line(0.02, Ball(kStill, kStill), "[15, 0, 5]", ", \"placed\": true")},
         &Checker::cricketerSpeed,
         true},
        {"a fielder set out in the step his innings starts",
         {Line(0.00, Ball(kStill, kStill), "[5, 0, 5]"),
          Line(0.02, Ball(kStill, kStill), "[15, 0, 5]", ", \"placed\": true",
               "{\"type\": \"innings_started\"}")},
         &Checker::cricketerSpeed,
         true},
        {"a fielder set down once his innings is in view",
         {Line(0.00, Ball(kStill, kStill), "[5, 0, 5]", "", "{\"type\": \"innings_started\"}"),
          Line(0.02, Ball(kStill, kStill), "[5, 0, 5]"),
          Line(0.04, Ball(kStill, kStill), "[15, 0, 5]", ", \"placed\": true")},
         &Checker::cricketerSpeed,
         false},
        {"a pick-up at the hand",
         {Line(0.00, Ball("[5, 0.1, 5.3]", "[0, 0, -5]"), kHere),
          Line(0.02, Ball("[5, 0.3, 5.2]", kStill, "7"), kHere, "",
               "{\"type\": \"grab\", \"id\": 7, \"hand\": [5, 0.3, 5.2], \"ball\": [5, 0.1, 5.3]}")},
         &Checker::grabReach,
         true},
        {"a pick-up five units from the hand",
         {Line(0.00, Ball("[0, 0, 0]", "[0, 0, 1]"), kHere),
          Line(0.02, Ball("[5, 0.3, 5.2]", kStill, "7"), kHere, "",
               "{\"type\": \"grab\", \"id\": 7, \"hand\": [5, 0.3, 5.2], \"ball\": [0, 0, 0]}")},
         &Checker::grabReach,
         false},
        {"a throw from the hand to the keeper's stumps",
         {Line(0.00, Ball("[5, 1, 5]", kStill, "7"), kHere, "",
               "{\"type\": \"throw\", \"by\": 7, \"from\": [5.2, 1, 5], \"to\": [0, 0.5, 2.94], "
               "\"duration\": 0.1}"),
          Line(0.06, Ball("[0.1, 0.6, 3.0]", "[-5, 0, -2]"), kHere)},
         &Checker::throwAim,
         true},
        {"a throw aimed at nothing",
         {Line(0.00, Ball("[5, 1, 5]", kStill, "7"), kHere, "",
               "{\"type\": \"throw\", \"by\": 7, \"from\": [5.2, 1, 5], \"to\": [3, 0.5, 0], \"duration\": "
               "0.1}")},
         &Checker::throwAim,
         false},
        {"a thrown ball that arrives",
         {Line(0.00, Ball("[5, 1, 5]", kStill, "7"), kHere, "",
               "{\"type\": \"throw\", \"by\": 7, \"from\": [5.2, 1, 5], \"to\": [0, 0.5, 2.94], "
               "\"duration\": 0.1}"),
          Line(0.02, Ball("[0.1, 0.6, 3.0]", "[-5, 0, -2]"), kHere)},
         &Checker::throwFlight,
         true},
        {"a thrown ball that never gets there",
         {Line(0.00, Ball("[5, 1, 5]", kStill, "7"), kHere, "",
               "{\"type\": \"throw\", \"by\": 7, \"from\": [5.2, 1, 5], \"to\": [0, 0.5, 2.94], "
               "\"duration\": 0.1}"),
          Line(0.02, Ball("[5, 1, 5]", kStill), kHere), Line(1.5, Ball("[5, 1, 5]", kStill), kHere)},
         &Checker::throwFlight,
         false},
        {"a thrown ball taken short of its aim by the bowler backing up",
         {Line(0.00, Ball("[5, 1, 5]", kStill, "7"), kHere, "",
               "{\"type\": \"throw\", \"by\": 7, \"from\": [5.2, 1, 5], \"to\": [0, 0.5, -2.94], "
               "\"duration\": 0.5}"),
          Line(0.02, Ball("[4, 1, 3]", "[-5, 0, -10]"), kHere),
          Line(0.04, Ball("[3.9, 1, 2.8]", kStill, "8"), kHere, "",
               "{\"type\": \"grab\", \"id\": 8, \"hand\": [3.9, 1, 2.8], \"ball\": [3.9, 1, 2.8]}"),
          Line(1.5, Ball("[3.9, 1, 2.8]", kStill, "8"), kHere)},
         &Checker::throwFlight,
         true,
         false},
        {"a run completed with the bat over the crease",
         {Line(0.00, Ball(kStill, kStill), kHere, "",
               "{\"type\": \"run_completed\", \"completed\": true, \"batsmen\": [{\"id\": 1, \"p\": [0, 0, "
               "2.4], "
               "\"bat\": [0, 0, 2.6]}, {\"id\": 2, \"p\": [0.5, 0, -2.7]}]}")},
         &Checker::runAtCrease,
         true},
        {"a run completed short of the crease",
         {Line(0.00, Ball(kStill, kStill), kHere, "",
               "{\"type\": \"run_completed\", \"completed\": true, \"batsmen\": [{\"id\": 1, \"p\": [0, 0, "
               "2.3], "
               "\"bat\": [0, 0, 2.35]}, {\"id\": 2, \"p\": [0.5, 0, -2.7]}]}")},
         &Checker::runAtCrease,
         false},
    };
    for (const Case& c : cases) {
        const Checker checker = Check(c.lines);
        const Fact& fact = checker.*(c.fact);
        EXPECT_EQ(fact.checked > 0, c.judged) << c.name;
        EXPECT_EQ(fact.failed == 0, c.holds) << c.name << ": " << fact.Summary();
    }
}

TEST(TraceReader, ReadsEveryFieldAndSplitsMatchesWhereTimeGoesBack) {
    std::istringstream in(Line(3.0, Ball("[1, 2, 3]", "[4, 5, 6]", "7"), kHere, ", \"placed\": true",
                               "{\"type\": \"release\", \"p\": [0, 2, -3], \"spin\": true}, {\"type\": "
                               "\"shown_speed\", \"kmph\": 88.5}") +
                          "\n" +
                          Line(0.02, Ball(kStill, kStill), kHere, "",
                               "{\"type\": \"ball_completed\", \"runs\": 0, \"extras\": 0, \"wicket\": "
                               "\"not_out\", \"on_field\": \"lbw\", \"reviewed\": true, \"caught_by\": -1}") +
                          "\n");
    Reader reader(in);
    Step step;
    ASSERT_TRUE(reader.Next(step)) << reader.error();
    EXPECT_TRUE(reader.NewMatch());
    EXPECT_DOUBLE_EQ(step.t, 3.0);
    EXPECT_DOUBLE_EQ(step.ballP.z, 3.0);
    EXPECT_DOUBLE_EQ(step.ballV.y, 5.0);
    EXPECT_EQ(step.heldBy, 7);
    ASSERT_EQ(step.actors.size(), 2u);
    EXPECT_TRUE(step.actors[1].placed);
    EXPECT_EQ(step.FindRole("striker")->id, 1);
    ASSERT_EQ(step.events.size(), 2u);
    EXPECT_TRUE(step.events[0].spin);
    EXPECT_DOUBLE_EQ(step.events[0].p.y, 2.0);
    EXPECT_DOUBLE_EQ(step.events[1].kmph, 88.5);
    ASSERT_TRUE(reader.Next(step));
    EXPECT_TRUE(reader.NewMatch());
    EXPECT_EQ(step.heldBy, -1);
    // The lbw given on the field, reversed on review.
    ASSERT_EQ(step.events.size(), 1u);
    EXPECT_EQ(step.events[0].wicket, "not_out");
    EXPECT_EQ(step.events[0].onField, "lbw");
    EXPECT_TRUE(step.events[0].reviewed);
    EXPECT_FALSE(reader.Next(step));
    EXPECT_TRUE(reader.error().empty());
}

TEST(TraceReader, RefusesOtherVersionsAndBrokenLines) {
    // Version 1 gave a free ball's velocity on its flight clock, twice its pace on the game's.
    for (const char* bad : {"{\"v\": 1, \"t\": 0, \"ball\": null, \"actors\": []}",
                            "{\"v\": 3, \"t\": 0, \"ball\": null, \"actors\": []}", "{\"v\": 2, \"t\": 0}",
                            "not json", "[1, 2]"}) {
        std::istringstream in(std::string(bad) + "\n");
        Reader reader(in);
        Step step;
        EXPECT_FALSE(reader.Next(step)) << bad;
        EXPECT_FALSE(reader.error().empty()) << bad;
    }
}

}  // namespace
}  // namespace trace
