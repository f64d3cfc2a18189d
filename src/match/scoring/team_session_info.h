#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/core/match_roster.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session.h"

namespace GameLogic {

// The read-only face of one side's innings for screens, states and rewards.
class TeamSessionInfo {
public:
    TeamSessionInfo(std::shared_ptr<Sessions::TeamSession> session,
                    std::shared_ptr<const MatchRoster> players)
        : teamSession(std::move(session)), roster(std::move(players)) {}

    std::uint8_t teamIndex() const { return teamSession->teamIndex; }
    const std::string& teamName() const { return teamSession->sessionName; }
    const std::string& teamShortName() const { return teamSession->teamShortName; }
    const Cricket::DataLayer::TeamFlagData& GetTeamFlagData() const { return teamSession->teamFlagData; }
    const Cricket::DataLayer::TeamVisualData& GetTeamVisualData() const {
        return teamSession->teamVisualData;
    }
    std::int16_t totalRunsScored() const;
    std::shared_ptr<BattingStats> teamBattingStats() const { return teamSession->battingInfo; }
    std::shared_ptr<BowlingStats> teamBowlingStats() const { return teamSession->bowlingInfo; }
    std::uint8_t totalWicketsFallen() const { return teamSession->wicketsFallen; }
    float totalOversFaced() const { return teamSession->GetOversFaced(); }
    float totalOversBowled() const { return teamSession->GetOversBowled(); }
    std::int16_t widesBallsFaced() const { return teamSession->wideBallsFaced; }
    std::int16_t noBallsFaced() const { return teamSession->noBallsFaced; }
    std::int16_t byesRunsScored() const { return teamSession->runsScoredByByes; }
    std::int16_t legByesRunsScored() const { return teamSession->runsScoredByLegByes; }
    const std::vector<std::int16_t>& fallOfWickets() const { return teamSession->fallOfWickets; }
    int activeBatsmanID() const { return teamSession->activeBatsmanID; }
    int activeRunnerID() const { return teamSession->runnerBatsmanID; }
    int activeBowlerID() const { return teamSession->activeBowlerID; }
    int previousBowlerID() const { return teamSession->previousBowlerID; }
    // A side that has not batted yet counts as ended.
    bool isSessionEnded() const;

    const std::vector<std::shared_ptr<BatsmanInfo>>& allBatsmansInfo();
    const std::vector<std::shared_ptr<BowlerInfo>>& allBowlersInfo();
    std::vector<std::shared_ptr<BatsmanInfo>> allBatsmansInfoTopOrder(int topOrderCount,
                                                                      bool isDescendingOrder);
    std::vector<std::shared_ptr<BowlerInfo>> allBowlersInfoTopOrder(int topOrderCount,
                                                                    bool isDescendingOrder);
    std::shared_ptr<BatsmanInfo> getBatsmanInfo(int playerID);
    std::shared_ptr<BatsmanInfo> activeBatsmanInfo() { return getBatsmanInfo(activeBatsmanID()); }
    std::shared_ptr<BatsmanInfo> activeRunnerInfo() { return getBatsmanInfo(activeRunnerID()); }
    std::shared_ptr<BowlerInfo> activeBowlerInfo();
    std::vector<BatsmanBallData> allBatsmansBallData() const;

    const Sessions::TeamSession& Session() const { return *teamSession; }

private:
    std::shared_ptr<Sessions::TeamSession> teamSession;
    std::shared_ptr<const MatchRoster> roster;
    std::optional<std::vector<std::shared_ptr<BatsmanInfo>>> _allBatsmansInfo;
    std::vector<std::shared_ptr<BowlerInfo>> _allBowlersInfo;
};

}  // namespace GameLogic
