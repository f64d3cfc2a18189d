#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/core/match_types.h"
#include "match/scoring/scorecard.h"

namespace GameLogic {

class TeamSessionInfo;

enum class MatchFormat : std::int32_t { OneInningsEach = 0, TwoInningsEach = 1 };

// One innings' total as the result reads it.
struct InningsTotal {
    int team = 0;
    std::string teamName;
    int runs = 0;
    int wickets = 0;
    // Brought to its end by the game itself: all out, declared, or past the target. An innings
    // cut short because play ran out is not.
    bool closed = false;
    // A chase's target when it is not the other side's total and one (a rain-shortened first
    // innings sets one of its own); 0 otherwise.
    int target = 0;
};

// Who won and by how much, by the Laws: a side that passes its target wins by the wickets it
// has left; a side that bowls the other out short of its total wins by the runs between them,
// by an innings and those runs when it batted once against two innings; equal totals with the
// last innings over are a tie; a two-innings match that play leaves undecided is a draw.
class MatchResult {
public:
    enum class Kind : std::int32_t {
        NoResult = 0,
        Runs = 1,
        Wickets = 2,
        InningsAndRuns = 3,
        Tie = 4,
        Draw = 5
    };

    Kind kind = Kind::NoResult;
    // The winning side's team index and name; 0 and empty when no side won.
    int winnerTeam = 0;
    std::string winner;
    // Runs or wickets; 0 when no side won.
    int margin = 0;

    bool isTie() const { return kind == Kind::Tie; }
    bool isDraw() const { return kind == Kind::Draw; }
    bool IsDecided() const { return kind != Kind::NoResult; }
    // "India won by 23 runs", "India won by an innings and 5 runs", "Match tied", "Match drawn",
    // "No result".
    std::string Text() const;

    // The result of `innings` (in the order played). One innings each: decided once `over`,
    // when both innings are done. Two innings each: decided as soon as the innings settle it;
    // otherwise a draw once `over`, when play has ended.
    static MatchResult Decide(MatchFormat format, const std::vector<InningsTotal>& innings, bool over);
};

// The match-completed event's record of a match: the result, the scorecard it was decided on,
// and the two sides' views (the winner first; for a draw as the last run of play left them;
// none for a tie).
class CricketMatchCompleted : public GameCompletedBase {
public:
    std::shared_ptr<const TeamSessionInfo> winningTeam;
    std::shared_ptr<const TeamSessionInfo> loosingTeam;
    MatchResult result;
    Scorecard scorecard;
};

}  // namespace GameLogic
