#pragma once

#include <string>
#include <vector>

namespace GameLogic {

class TeamSessionInfo;

// One batsman's line of the scorecard.
struct BattingLine {
    int playerID = 0;
    std::string name;
    // "not out", "b Bowler", "c Fielder b Bowler", ...
    std::string howOut;
    int runs = 0;
    int balls = 0;
    int fours = 0;
    int sixes = 0;
};

struct BowlingLine {
    int playerID = 0;
    std::string name;
    int balls = 0;
    int maidens = 0;
    int runs = 0;
    int wickets = 0;
};

// One innings as the scoring recorded it.
struct InningsCard {
    int teamIndex = 0;
    std::string team;
    int runs = 0;
    int wickets = 0;
    // Legal balls the side faced.
    int balls = 0;
    int wides = 0;
    int noBalls = 0;
    int byes = 0;
    int legByes = 0;
    bool followOn = false;
    std::vector<BattingLine> batting;
    std::vector<BowlingLine> bowling;

    int Extras() const { return wides + noBalls + byes + legByes; }
};

// What an unattended match prints: the toss, every innings and the result.
struct MatchReport {
    bool tossKnown = false;
    // The side that won the toss bats first when it chose to bat.
    bool userWonToss = false;
    bool userBatsFirst = false;
    std::vector<InningsCard> innings;
    bool completed = false;
    bool isDraw = false;
    bool isTie = false;
    std::string winner;
    bool multiInnings = false;
};

// The card of `batting`'s innings (bowled at by `bowling`) from the scoring's records.
InningsCard MakeInningsCard(const TeamSessionInfo& batting, const TeamSessionInfo& bowling);

// "India 150/7 (20.0 ov)", "India 98 all out (17.2 ov)".
std::string TotalText(const InningsCard& card);
// "12.3" for 75 balls.
std::string OversText(int balls);
// "India won the toss and chose to bat"; empty before the toss.
std::string TossText(const MatchReport& report);
// "India won by 23 runs", "Match tied", "Match drawn", ...
std::string ResultText(const MatchReport& report);
// The whole printed report: toss, innings totals, result, then the scorecard of every innings.
std::string FormatReport(const MatchReport& report);

}  // namespace GameLogic
