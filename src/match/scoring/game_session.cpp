/*
 * Turns ball counts into overs and manages the life of a session's batting and bowling records.
 * SetSessionAvailable creates or keeps a record and points commonStats at it; starting, ending and
 * the ended check then work through commonStats, and do nothing to a status or answer false while
 * it is null.
 */
#include "match/scoring/game_session.h"

namespace GameLogic {

// The digit after the point counts balls from 0 to 5, so these values must not be added or
// averaged.
float GameSession::GetOversFaced() const {
    const int balls = battingInfo ? battingInfo->ballsFaced : 0;
    return static_cast<float>(balls / 6) + static_cast<float>(balls % 6) * 0.1f;
}

float GameSession::GetOversBowled() const {
    if (!bowlingInfo) {
        return 0;
    }
    return static_cast<float>(bowlingInfo->oversBowled) +
           static_cast<float>(bowlingInfo->noOfBallsBowledInCurrentOver) * 0.1f;
}

int GameSession::GetOversBowledInBalls() const {
    if (!bowlingInfo) {
        return 0;
    }
    return bowlingInfo->oversBowled * 6 + bowlingInfo->noOfBallsBowledInCurrentOver;
}

bool GameSession::IsOverCompleted() {
    const int overs = bowlingInfo ? bowlingInfo->oversBowled : 0;
    if (_prevOversCount == -1) {
        _prevOversCount = overs;
    }
    if (_prevOversCount == overs) {
        return false;
    }
    // Storing the new count uses up the report: a second caller for the same over gets false, and
    // two overs added between calls are reported once.
    _prevOversCount = overs;
    return true;
}

void GameSession::SetSessionAvailable(SessionType sessionType, bool isPlayerSession) {
    if (sessionType == SessionType::Bowling) {
        if (isPlayerSession) {
            battingInfo.reset();
        }
        if (!bowlingInfo) {
            bowlingInfo = std::make_shared<BowlingStats>();
        }
        commonStats = bowlingInfo;
    } else if (sessionType == SessionType::Batting) {
        // Dropped for sides and players alike, whereas becoming available to bowl drops the
        // batting record of a player only.
        bowlingInfo.reset();
        if (!battingInfo) {
            battingInfo = std::make_shared<BattingStats>();
        }
        commonStats = battingInfo;
    } else {
        return;
    }
    commonStats->sessionStatus = SessionStatus::Available;
}

void GameSession::StartSession(SessionType sessionType) {
    if (commonStats) {
        commonStats->sessionStatus = SessionStatus::Active;
    }
    activeSession = sessionType;
}

void GameSession::EndSession(SessionType) {
    if (commonStats) {
        commonStats->sessionStatus = SessionStatus::InActive;
    }
    activeSession = SessionType::None;
}

bool GameSession::IsSessionEnded(SessionType) const {
    return commonStats && commonStats->sessionStatus == SessionStatus::InActive;
}

}  // namespace GameLogic
