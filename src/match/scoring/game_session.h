#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "match/scoring/innings_stats.h"

namespace GameLogic {

class SessionManager;

// The base of the per-side and per-player scoring sessions: the session's batting or bowling
// statistics and the conversion of ball counts into overs.
class GameSession {
public:
    explicit GameSession(SessionManager* owner) : manager(owner) {}
    virtual ~GameSession() = default;

    // Overs as the scoreboard writes them: 15 balls are 2.3.
    float GetOversFaced() const;
    float GetOversBowled() const;
    int GetOversBowledInBalls() const;
    // True once per increase of the overs bowled; the first call only takes the count.
    bool IsOverCompleted();

    virtual void SetSessionAvailable(SessionType sessionType, bool isPlayerSession);
    virtual void StartSession(SessionType sessionType);
    virtual void EndSession(SessionType sessionType);
    bool IsSessionEnded(SessionType sessionType) const;
    void UpdateSession() {}

    std::string sessionName;
    std::string teamShortName;
    SessionType activeSession = SessionType::None;
    int _prevOversCount = -1;
    std::shared_ptr<BattingStats> battingInfo;
    std::shared_ptr<BowlingStats> bowlingInfo;
    // The record made available last.
    std::shared_ptr<BaseStats> commonStats;
    SessionManager* manager;
};

}  // namespace GameLogic
