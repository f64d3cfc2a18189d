#include "match/scoring/test_captain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

using GameLogic::DeclarationState;
using GameLogic::PressesToDeclare;
using GameLogic::ShouldDeclare;

// The captain's view of a case of the tables below.
template <typename Case>
DeclarationState StateOf(const Case& c) {
    DeclarationState s;
    s.innings = c.innings;
    s.runs = c.runs;
    s.wickets = c.wickets;
    s.lead = c.lead;
    s.oversLeftInMatch = c.oversLeft;
    s.oversLeftToday = c.oversToday;
    return s;
}

// A Test of ninety overs a day: overs left are those the other side gets once the innings closes.
TEST(TestCaptain, DeclaresByTheLeadAndTheOversLeft) {
    struct Case {
        const char* what;
        int innings, runs, wickets, lead, oversLeft, oversToday;
        bool declares;
    };
    const Case cases[] = {
        // Setting a target: the lead the chase cannot make in the overs left, and time to bowl
        // the other side out.
        {"day four, 380 ahead with 110 overs to bowl", 2, 300, 5, 380, 110, 20, true},
        {"day four, 360 ahead with 110 overs: not yet", 2, 280, 5, 360, 110, 20, false},
        {"day five, 250 ahead with 70 overs", 2, 200, 6, 250, 70, 70, true},
        {"day five, 230 ahead with 70 overs: not yet", 2, 180, 6, 230, 70, 70, false},
        {"day three, 440 ahead with two days left", 2, 360, 3, 440, 200, 20, true},
        {"day three, 425 ahead with two days left: past any chase won", 2, 350, 4, 425, 200, 20, true},
        {"day three, 400 ahead with two days left: not yet", 2, 330, 3, 400, 200, 20, false},
        {"400 ahead with 50 overs: too little time to win", 2, 350, 2, 400, 50, 50, false},
        {"nine down, 380 ahead with 110 overs", 2, 300, 9, 380, 110, 20, true},
        // A few overs at the openers before the close are worth some of the runs.
        {"320 ahead with 100 overs, eight of them tonight", 2, 250, 4, 320, 100, 8, true},
        {"320 ahead with 100 overs, forty of them today", 2, 250, 4, 320, 100, 40, false},
        {"320 ahead with 100 overs, one of them tonight", 2, 250, 4, 320, 100, 1, false},
        // The side following on, ahead at last, sets its target as any other.
        {"following on, 20 behind", 2, 180, 4, -20, 150, 30, false},
        // Batting last, or behind, a declaration can only lose.
        {"the chase, 100 ahead", 3, 400, 5, 100, 100, 20, false},
        {"second innings, 50 behind with 600", 1, 600, 5, -50, 200, 20, false},
        {"all out", 2, 500, 10, 450, 150, 20, false},
        // A big first innings once the time runs short.
        {"560 on day two's evening", 0, 560, 6, 560, 290, 30, true},
        {"560 with three and a half days left: bat on", 0, 560, 6, 560, 330, 30, false},
        {"660 with three and a half days left", 0, 660, 6, 660, 330, 30, true},
        {"660 on day four: no time to bowl them out twice", 0, 660, 8, 660, 110, 30, false},
        {"480 with six overs to the close on day two", 0, 480, 6, 480, 290, 6, true},
        {"400 on day three", 0, 400, 7, 400, 250, 30, false},
        // A second innings well ahead, with the time to bowl the other side out once.
        {"210 ahead with two days left", 1, 480, 6, 210, 170, 30, true},
        {"210 ahead with three days left: bat on", 1, 480, 6, 210, 250, 30, false},
        {"210 ahead with 560 and three days left", 1, 560, 6, 210, 250, 30, true},
        {"150 ahead with two days left: not enough", 1, 480, 6, 150, 170, 30, false},
        {"250 ahead with 80 overs left: too little time", 1, 500, 6, 250, 80, 80, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShouldDeclare(StateOf(c)), c.declares) << c.what;
    }
}

// Over every lead and every time left, the captain never closes an innings that cannot win the
// match with it: batting last, level or behind, or with too few overs left to bowl a side out.
TEST(TestCaptain, NeverDeclaresWhenTheMatchCannotBeWonWithIt) {
    for (int innings = 0; innings < 4; ++innings) {
        for (int lead = -300; lead <= 900; lead += 25) {
            for (int left = 0; left <= 450; left += 10) {
                for (int today : {0, 4, 30, 90}) {
                    DeclarationState s;
                    s.innings = innings;
                    s.runs = innings == 0 ? std::max(lead, 0) : 500;
                    s.lead = innings == 0 ? s.runs : lead;
                    s.wickets = 5;
                    s.oversLeftInMatch = left;
                    s.oversLeftToday = std::min(today, left);
                    if (!ShouldDeclare(s)) {
                        continue;
                    }
                    const std::string at = "innings " + std::to_string(innings + 1) + ", lead " +
                                           std::to_string(s.lead) + ", " + std::to_string(left) +
                                           " overs left";
                    EXPECT_NE(innings, 3) << at;
                    EXPECT_GT(s.lead, 0) << at;
                    EXPECT_GE(left, 60) << at;
                    // A lead the chase can make at a Test's own rate is no target.
                    if (innings == 2) {
                        EXPECT_GE(s.lead, 0.85 * std::min(420.0, 3.4 * left)) << at;
                    }
                }
            }
        }
    }
}

// A side goes after the bowling in the session before its captain would close the innings: a
// target within a session's runs, a big first innings late on day two; never a side he would not
// close, and not one a whole session's runs short of a declaration.
TEST(TestCaptain, PressesInTheSessionBeforeHeWouldDeclare) {
    struct Case {
        const char* what;
        int innings, runs, wickets, lead, oversLeft, oversToday;
        bool presses;
    };
    const Case cases[] = {
        {"day four, 360 ahead with 110 overs: declaring soon", 2, 280, 5, 360, 110, 20, true},
        {"day four, 300 ahead with 130 overs: a session's runs short", 2, 220, 4, 300, 130, 40, true},
        {"day four, 200 ahead with 130 overs: more than a session short", 2, 120, 4, 200, 130, 60, false},
        {"day three, 330 ahead with two days left", 2, 250, 3, 330, 200, 30, true},
        {"day three, 250 ahead with two days left", 2, 170, 3, 250, 200, 30, false},
        {"day three, 440 ahead with two days left: he declares now", 2, 360, 3, 440, 200, 20, true},
        {"470 on day two's afternoon", 0, 470, 5, 470, 300, 40, true},
        {"400 at lunch on day two", 0, 400, 5, 400, 300, 60, false},
        {"400 on day two's afternoon: the evening's overs are worth the runs", 0, 400, 5, 400, 300, 40, true},
        {"350 on day one", 0, 350, 3, 350, 380, 10, false},
        {"200 ahead with 50 overs: too little time to win", 2, 200, 3, 200, 50, 50, false},
        {"the chase, 20 short", 3, 300, 5, -20, 60, 60, false},
        {"following on, 50 behind", 2, 150, 2, -50, 200, 30, false},
        {"all out", 2, 300, 10, 360, 110, 20, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PressesToDeclare(StateOf(c)), c.presses) << c.what;
    }
}

}  // namespace
