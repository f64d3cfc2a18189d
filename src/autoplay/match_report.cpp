#include "autoplay/match_report.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "match/scoring/team_session_info.h"

namespace GameLogic {

namespace {

std::string HowOut(const WicketLostInfo& w) {
    using GameConsts::WicketType;
    switch (w.wicketType) {
        case WicketType::Bowled:
            return "b " + w.bowlerName;
        case WicketType::LBW:
            return "lbw b " + w.bowlerName;
        case WicketType::Caught:
            return w.fielderName.empty() || w.fielderName == w.bowlerName
                       ? "c & b " + w.bowlerName
                       : "c " + w.fielderName + " b " + w.bowlerName;
        case WicketType::Runout:
            return w.fielderName.empty() ? "run out" : "run out (" + w.fielderName + ")";
        case WicketType::Stumped:
            return "st " + w.fielderName + " b " + w.bowlerName;
        default:
            return "not out";
    }
}

std::string Plural(int n, const char* one) {
    return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

// Left-aligned in `width` columns, always followed by a space so columns never run together.
std::string Pad(std::string text, std::size_t width) {
    text.append(text.size() < width ? width - text.size() : 1, ' ');
    return text;
}

std::string Right(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

InningsCard MakeInningsCard(const TeamSessionInfo& batting, const TeamSessionInfo& bowling) {
    // The views cache their player lists, so read through copies of the read-only records.
    TeamSessionInfo bat = batting;
    TeamSessionInfo bowl = bowling;
    const Sessions::TeamSession& side = bat.Session();
    InningsCard card;
    card.teamIndex = side.teamIndex;
    card.team = side.sessionName;
    card.runs = bat.totalRunsScored();
    card.wickets = side.wicketsFallen;
    card.balls = side.battingInfo ? side.battingInfo->ballsFaced : 0;
    card.wides = side.runsScoredByWides;
    card.noBalls = side.runsScoredByNoBalls;
    card.byes = side.runsScoredByByes;
    card.legByes = side.runsScoredByLegByes;
    for (const auto& info : bat.allBatsmansInfo()) {
        if (!info || !info->battingInfo) {
            continue;
        }
        const BattingStats& s = *info->battingInfo;
        const bool out = s.wicketInfo.wicketType != GameConsts::WicketType::None &&
                         s.wicketInfo.wicketType != GameConsts::WicketType::NotOut;
        const bool atCrease =
            info->playerID == side.activeBatsmanID || info->playerID == side.runnerBatsmanID;
        if (s.ballsFaced == 0 && s.runsScored == 0 && !out && !atCrease) {
            continue;  // did not bat
        }
        card.batting.push_back({info->playerID, info->playerData.PlayerName, HowOut(s.wicketInfo),
                                s.runsScored, s.ballsFaced, s.foursScored, s.sixesScored});
    }
    for (const auto& info : bowl.allBowlersInfo()) {
        if (!info || !info->bowlingInfo) {
            continue;
        }
        const BowlingStats& s = *info->bowlingInfo;
        if (s.BallsBowled() == 0 && s.runsGiven == 0 && s.wicketsTaken() == 0) {
            continue;
        }
        card.bowling.push_back({info->playerID, info->playerData.PlayerName, s.BallsBowled(),
                                s.maidenOversBowled, s.runsGiven, s.wicketsTaken()});
    }
    return card;
}

std::string TotalText(const InningsCard& c) {
    std::string t = c.team + " " + std::to_string(c.runs);
    t += c.wickets >= 10 ? " all out" : "/" + std::to_string(c.wickets);
    return t + " (" + OversText(c.balls) + " ov)";
}

std::string OversText(int balls) {
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

std::string TossText(const MatchReport& r) {
    if (!r.tossKnown || r.innings.empty()) {
        return {};
    }
    // The user's side is the one that bats first exactly when the user chose (or was sent) to bat.
    const std::string& first = r.innings[0].team;
    std::string second;
    for (const InningsCard& c : r.innings) {
        if (c.team != first) {
            second = c.team;
            break;
        }
    }
    const std::string& user = r.userBatsFirst ? first : second;
    const std::string& other = r.userBatsFirst ? second : first;
    const std::string& winner = r.userWonToss ? user : other;
    const bool winnerBats = r.userWonToss == r.userBatsFirst;
    return (winner.empty() ? std::string("?") : winner) + " won the toss and chose to " +
           (winnerBats ? "bat" : "bowl");
}

std::string ResultText(const MatchReport& r) {
    if (!r.completed) {
        return "No result";
    }
    if (r.isTie) {
        return "Match tied";
    }
    if (r.isDraw || r.winner.empty()) {
        return "Match drawn";
    }
    std::map<std::string, int> totals;
    std::map<std::string, int> inningsCount;
    for (const InningsCard& c : r.innings) {
        totals[c.team] += c.runs;
        ++inningsCount[c.team];
    }
    std::string loser;
    for (const auto& [team, runs] : totals) {
        if (team != r.winner) {
            loser = team;
        }
    }
    const InningsCard* last = r.innings.empty() ? nullptr : &r.innings.back();
    if (last != nullptr && last->team == r.winner) {
        return r.winner + " won by " + Plural(10 - last->wickets, "wicket");
    }
    const int margin = totals[r.winner] - totals[loser];
    if (r.multiInnings && inningsCount[r.winner] == 1 && inningsCount[loser] == 2) {
        return r.winner + " won by an innings and " + Plural(margin, "run");
    }
    return r.winner + " won by " + Plural(margin, "run");
}

std::string FormatReport(const MatchReport& r) {
    std::ostringstream out;
    const std::string toss = TossText(r);
    out << "Toss: " << (toss.empty() ? "not played" : toss) << "\n";
    for (std::size_t i = 0; i < r.innings.size(); ++i) {
        const InningsCard& c = r.innings[i];
        out << "Innings " << i + 1 << ": " << TotalText(c) << (c.followOn ? " (following on)" : "") << "\n";
    }
    out << "Result: " << ResultText(r) << "\n";
    for (std::size_t i = 0; i < r.innings.size(); ++i) {
        const InningsCard& c = r.innings[i];
        out << "\nScorecard, innings " << i + 1 << ": " << c.team << "\n";
        out << "  " << Pad("Batter", 24) << Pad("", 36) << Right("R", 5) << Right("B", 5) << Right("4s", 4)
            << Right("6s", 4) << "\n";
        for (const BattingLine& b : c.batting) {
            out << "  " << Pad(b.name, 24) << Pad(b.howOut, 36) << Right(std::to_string(b.runs), 5)
                << Right(std::to_string(b.balls), 5) << Right(std::to_string(b.fours), 4)
                << Right(std::to_string(b.sixes), 4) << "\n";
        }
        out << "  Extras " << c.Extras() << " (w " << c.wides << ", nb " << c.noBalls << ", b " << c.byes
            << ", lb " << c.legByes << ")\n";
        out << "  Total " << TotalText(c) << "\n";
        out << "  " << Pad("Bowler", 24) << Right("O", 6) << Right("M", 4) << Right("R", 5) << Right("W", 4)
            << "\n";
        for (const BowlingLine& b : c.bowling) {
            out << "  " << Pad(b.name, 24) << Right(OversText(b.balls), 6)
                << Right(std::to_string(b.maidens), 4) << Right(std::to_string(b.runs), 5)
                << Right(std::to_string(b.wickets), 4) << "\n";
        }
    }
    return out.str();
}

}  // namespace GameLogic
