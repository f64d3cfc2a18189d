#include "match/scoring/match_result.h"

#include <map>

namespace GameLogic {

namespace {

constexpr int kWickets = 10;

std::string Plural(int n, const char* one) {
    return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

MatchResult Won(const InningsTotal& side, MatchResult::Kind kind, int margin) {
    MatchResult r;
    r.kind = kind;
    r.winnerTeam = side.team;
    r.winner = side.teamName;
    r.margin = margin;
    return r;
}

MatchResult Of(MatchResult::Kind kind) {
    MatchResult r;
    r.kind = kind;
    return r;
}

// A one-innings match: the chase passed, fell short, or ended level.
MatchResult DecideOneInnings(const std::vector<InningsTotal>& innings, bool over) {
    if (!over || innings.size() < 2) {
        return {};
    }
    const InningsTotal& first = innings[0];
    const InningsTotal& second = innings[1];
    // A revised target replaces the first innings' total: the chase wins by reaching it, and a
    // chase that falls short loses by the runs it lacked of a tie.
    const int toTie = second.target > 0 ? second.target - 1 : first.runs;
    if (second.runs > toTie) {
        return Won(second, MatchResult::Kind::Wickets, kWickets - second.wickets);
    }
    if (second.runs == toTie) {
        return Of(MatchResult::Kind::Tie);
    }
    return Won(first, MatchResult::Kind::Runs, toTie - second.runs);
}

// A two-innings match: settled by the fourth innings, or by the third when the side that
// batted in it is still behind once it is over.
MatchResult DecideTwoInnings(const std::vector<InningsTotal>& innings, bool over) {
    std::map<int, int> total;
    for (const InningsTotal& i : innings) {
        total[i.team] += i.runs;
    }
    auto otherThan = [&innings](int team) -> const InningsTotal* {
        for (const InningsTotal& i : innings) {
            if (i.team != team) {
                return &i;
            }
        }
        return nullptr;
    };
    if (innings.size() >= 4) {
        const InningsTotal& last = innings[3];
        const InningsTotal* other = otherThan(last.team);
        if (other != nullptr && total[last.team] > total[other->team]) {
            return Won(last, MatchResult::Kind::Wickets, kWickets - last.wickets);
        }
        if (other != nullptr && last.closed) {
            if (total[last.team] == total[other->team]) {
                return Of(MatchResult::Kind::Tie);
            }
            return Won(*other, MatchResult::Kind::Runs, total[other->team] - total[last.team]);
        }
    } else if (innings.size() == 3 && innings[2].closed) {
        const InningsTotal& third = innings[2];
        const InningsTotal* other = otherThan(third.team);
        if (other != nullptr && total[third.team] < total[other->team]) {
            return Won(*other, MatchResult::Kind::InningsAndRuns, total[other->team] - total[third.team]);
        }
    }
    return over ? Of(MatchResult::Kind::Draw) : MatchResult{};
}

}  // namespace

std::string MatchResult::Text() const {
    switch (kind) {
        case Kind::Runs:
            return winner + " won by " + Plural(margin, "run");
        case Kind::Wickets:
            return winner + " won by " + Plural(margin, "wicket");
        case Kind::InningsAndRuns:
            return winner + " won by an innings and " + Plural(margin, "run");
        case Kind::Tie:
            return "Match tied";
        case Kind::Draw:
            return "Match drawn";
        case Kind::NoResult:
            break;
    }
    return "No result";
}

MatchResult MatchResult::Decide(MatchFormat format, const std::vector<InningsTotal>& innings, bool over) {
    return format == MatchFormat::OneInningsEach ? DecideOneInnings(innings, over)
                                                 : DecideTwoInnings(innings, over);
}

}  // namespace GameLogic
