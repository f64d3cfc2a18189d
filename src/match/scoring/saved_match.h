#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/scoring/innings_stats.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session.h"

// The saved match text: the records of the scoring state, nested as texts the way the game has
// always written them. Members after the original ones (the wide and no-ball runs, the maiden
// flag, the bowling order) make a restored match score exactly as before.
namespace GameLogic::SerializableClasses {

// Figures as text: the record's saved part and its state as a number.
struct BattingStatsJsonClass : BattingFigures {
    std::int32_t sessionStatus = 0;
    template <class V>
    void Fields(V& v) {
        v("sessionStatus", sessionStatus);
        v("ballsFaced", ballsFaced);
        v("RunsScored", runsScored);
        v("foursScored", foursScored);
        v("sixesScored", sixesScored);
        v("wicketInfo", wicketInfo);
    }
};

struct BowlingStatsJsonClass : BowlingFigures {
    std::int32_t sessionStatus = 0;
    // Written only when a part over makes it more than his whole overs.
    std::optional<std::uint8_t> oversTowardLimit;
    template <class V>
    void Fields(V& v) {
        v("sessionStatus", sessionStatus);
        v("oversBowled", oversBowled);
        v("maidenOversBowled", maidenOversBowled);
        v("dotBallsBowled", dotBallsBowled);
        v("extraRunsGiven", extraRunsGiven);
        v("RunsGiven", runsGiven);
        v("foursGiven", foursGiven);
        v("sixesGiven", sixesGiven);
        v("wicketsTaken", _wicketsTaken);
        v("noOfBallsBowledInCurrentOver", noOfBallsBowledInCurrentOver);
        v("isNotMaidenOver", isNotMaidenOver);
        v("oversTowardLimit", oversTowardLimit);
    }
};

struct PlayerSessionJsonClass {
    std::int32_t activeSession = 0;
    std::string battingInfo;
    std::string bowlingInfo;
    template <class V>
    void Fields(V& v) {
        v("activeSession", activeSession);
        v("battingInfo", battingInfo);
        v("bowlingInfo", bowlingInfo);
    }
};

// A side's saved text: its figures, the side's own batting and bowling figures and the texts
// of its players.
struct TeamSessionJsonClass : Sessions::SideFigures {
    std::string battingInfo;
    std::string bowlingInfo;
    std::vector<std::string> playerSessions;
    // The bowling order by player id (empty while the side bats, and in older texts).
    std::vector<int> bowlersOrder;
    // The order the players first batted and first bowled in the innings, as the card lists
    // them (empty in older texts).
    std::vector<int> battingOrder;
    std::vector<int> bowlingOrder;
    // The bowler of each over of the innings so far, while the side bowls (absent in older texts).
    std::optional<std::vector<int>> overBowlers;
    template <class V>
    void Fields(V& v) {
        v("activeBatsmanID", activeBatsmanID);
        v("runnerBatsmanID", runnerBatsmanID);
        v("activeBowlerID", activeBowlerID);
        v("previousBowlerID", previousBowlerID);
        v("activeKeeperID", activeKeeperID);
        v("battingInfo", battingInfo);
        v("bowlingInfo", bowlingInfo);
        v("wideBallsFaced", wideBallsFaced);
        v("noBallsFaced", noBallsFaced);
        v("runsScoredByByes", runsScoredByByes);
        v("runsScoredByLegByes", runsScoredByLegByes);
        v("fallOfWickets", fallOfWickets);
        v("fallOfWicketsBalls", fallOfWicketsBalls);
        v("wideBallsBowled", wideBallsBowled);
        v("noBallsBowled", noBallsBowled);
        v("byesBowled", byesBowled);
        v("legByesBowled", legByesBowled);
        v("wicketsFallen", wicketsFallen);
        v("playerSessions", playerSessions);
        v("runsScoredByWides", runsScoredByWides);
        v("runsScoredByNoBalls", runsScoredByNoBalls);
        v("bowlersOrder", bowlersOrder);
        v("battingOrder", battingOrder);
        v("bowlingOrder", bowlingOrder);
        v("overBowlers", overBowlers);
    }
};

struct SessionManagerJsonClass {
    std::uint8_t TeamA = 0;
    std::uint8_t TeamB = 0;
    std::uint8_t numberOfOversInMatch = 0;
    bool isUserBattingInSavingSession = false;
    std::vector<MiniBallData> currentOverBallsData;
    std::uint8_t noOfSessionsCompleted = 0;
    TargetScoreInfo targetScoreInfo;
    std::vector<std::string> teamSessionJsonClass;
    // Absent from a match saved before the toss was kept.
    std::optional<bool> isUserWonToss;
    std::optional<bool> isUserBattingFirst;
    template <class V>
    void Fields(V& v) {
        v("TeamA", TeamA);
        v("TeamB", TeamB);
        v("numberOfOversInMatch", numberOfOversInMatch);
        v("isUserBattingInSavingSession", isUserBattingInSavingSession);
        v("currentOverBallsData", currentOverBallsData);
        v("noOfSessionsCompleted", noOfSessionsCompleted);
        v("targetScoreInfo", targetScoreInfo);
        v("teamSessionJsonClass", teamSessionJsonClass);
        v("isUserWonToss", isUserWonToss);
        v("isUserBattingFirst", isUserBattingFirst);
    }
};

// Figures to and from their texts; a text that does not parse or holds an impossible value
// reads as false and changes nothing.
std::string ToJson(const BattingStats& stats);
std::string ToJson(const BowlingStats& stats);
bool FromJson(const std::string& text, BattingStats& stats);
bool FromJson(const std::string& text, BowlingStats& stats);

}  // namespace GameLogic::SerializableClasses
