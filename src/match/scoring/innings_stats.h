#pragma once

#include <cstdint>
#include <string>

#include "ball/records/ball_data.h"

namespace GameLogic {

enum class SessionType : std::int32_t {
    None = 0,
    Batting = 1,
    Bowling = 2,
    Fielding = 3,
    TeamBatting = 4,
    TeamBowling = 5,
    Extras = 6
};

enum class SessionStatus : std::int32_t { None = 0, Available = 1, Active = 2, InActive = 3 };

// How a batsman got out.
struct WicketLostInfo {
    std::string bowlerName;
    std::string fielderName;
    GameConsts::WicketType wicketType = GameConsts::WicketType::None;

    template <class V>
    void Fields(V& v) {
        v("bowlerName", bowlerName);
        v("fielderName", fielderName);
        v("wicketType", wicketType);
    }
    friend bool operator==(const WicketLostInfo&, const WicketLostInfo&) = default;
};

class BaseStats {
public:
    virtual ~BaseStats() = default;
    SessionStatus sessionStatus = SessionStatus::None;
    bool isSessionAvailable() const { return sessionStatus == SessionStatus::Available; }
    bool isSessionActive() const { return sessionStatus == SessionStatus::Active; }
};

// The batting figures the saved match keeps.
struct BattingFigures {
    std::int16_t ballsFaced = 0;
    std::int16_t runsScored = 0;
    std::int16_t foursScored = 0;
    std::int16_t sixesScored = 0;
    WicketLostInfo wicketInfo;
};

class BattingStats : public BaseStats, public BattingFigures {
public:
    float battingImpact = 0;
    int nextHalfCenturyTargetBatsman = 0;
    int nextHalfCenturyTargetTeam = 0;
    int nextWagonWheel = 0;
    int nextParnershipStat = 0;

    int RunsScored() const { return runsScored; }
    // Runs off the bat: 6 is a six and 4 a four; a five (a run and four overthrows) is neither.
    void AddRunsScored(int v);
    // Extras added to a side's total: never a boundary of the batsmen.
    void AddExtrasScored(int v) { runsScored = static_cast<std::int16_t>(runsScored + v); }

    // Runs per 100 balls; 0 before the first ball faced.
    float strikeRate() const;

    bool isNextHalfCenturyTargetReachedBatsman() { return Milestone(nextHalfCenturyTargetBatsman, 50); }
    bool isNextHalfCenturyTargetReachedTeam() { return Milestone(nextHalfCenturyTargetTeam, 50); }
    bool isNextWagonWheel() { return Milestone(nextWagonWheel, 20); }
    bool isNextPartnerShipStat() { return Milestone(nextParnershipStat, 35); }

private:
    bool Milestone(int& counter, int step) const;
};

// The bowling figures the saved match keeps.
struct BowlingFigures {
    std::uint8_t oversBowled = 0;
    std::uint8_t maidenOversBowled = 0;
    std::int16_t dotBallsBowled = 0;
    std::int16_t extraRunsGiven = 0;
    std::int16_t runsGiven = 0;
    std::int16_t foursGiven = 0;
    std::int16_t sixesGiven = 0;
    std::uint8_t _wicketsTaken = 0;
    std::uint8_t noOfBallsBowledInCurrentOver = 0;
    bool isNotMaidenOver = false;
};

class BowlingStats : public BaseStats, public BowlingFigures {
public:
    float bowlingImpact = 0;
    std::uint8_t wicketsOnHatTrick = 0;
    // The side's overs he bowled in, a part over as a whole one: a limited-overs match limits
    // these, not his own balls / 6 (the card's figure).
    std::uint8_t oversTowardLimit = 0;

    int RunsGiven() const { return runsGiven; }
    // One delivery's runs charged to the bowler: `batRuns` off the bat plus `extrasCharged` (wides
    // and no-balls; byes and leg byes are never charged). A legal ball that concedes nothing is a
    // dot ball; anything conceded spoils the maiden.
    void ChargeDelivery(int batRuns, int extrasCharged, bool legal);
    int wicketsTaken() const { return _wicketsTaken; }
    void AddWicket() { ++_wicketsTaken; }
    int WicketsOnHatTrick() const { return wicketsOnHatTrick; }
    // Counts legal balls; the sixth ends the over (and counts a maiden when nothing was conceded).
    void AddBallsBowled(int v);
    // A bowler's legal ball: the over ends when the side has bowled six (Law 17.1), whoever bowled
    // them, so his maidens are judged there (EndOverBowled), not at every sixth ball of his own.
    void AddBowlersBall();
    // The side's over ended with him on or having begun it: a maiden only if he bowled all of it
    // and conceded nothing he is charged with.
    void EndOverBowled(bool bowledTheWholeOver);
    int BallsBowled() const { return oversBowled * 6 + noOfBallsBowledInCurrentOver; }

    // Runs per over, overs counted from balls; 0 before the first ball.
    float economyRate() const;
};

}  // namespace GameLogic
