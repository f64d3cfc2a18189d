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

// The read-only face of one side's innings for screens, states and rewards: every getter is
// const and hands out const records, so nothing read through a view can change the scoring.
// The player entries follow the live figures of their players.
class TeamSessionInfo {
public:
    TeamSessionInfo(std::shared_ptr<const Sessions::TeamSession> session,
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
    std::shared_ptr<const BattingStats> teamBattingStats() const { return teamSession->battingInfo; }
    std::shared_ptr<const BowlingStats> teamBowlingStats() const { return teamSession->bowlingInfo; }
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

    // The side's players in its list order.
    std::vector<std::shared_ptr<const BatsmanInfo>> allBatsmansInfo() const;
    // The side's bowlers in the order the scoring chooses them from.
    std::vector<std::shared_ptr<const BowlerInfo>> allBowlersInfo() const;
    std::vector<std::shared_ptr<const BatsmanInfo>> allBatsmansInfoTopOrder(int topOrderCount,
                                                                            bool isDescendingOrder) const;
    std::vector<std::shared_ptr<const BowlerInfo>> allBowlersInfoTopOrder(int topOrderCount,
                                                                          bool isDescendingOrder) const;
    std::shared_ptr<const BatsmanInfo> getBatsmanInfo(int playerID) const;
    std::shared_ptr<const BatsmanInfo> activeBatsmanInfo() const { return getBatsmanInfo(activeBatsmanID()); }
    std::shared_ptr<const BatsmanInfo> activeRunnerInfo() const { return getBatsmanInfo(activeRunnerID()); }
    std::shared_ptr<const BowlerInfo> activeBowlerInfo() const;
    std::vector<BatsmanBallData> allBatsmansBallData() const;
    // The player's data from the match's roster; null for a player it does not hold.
    const Cricket::DataLayer::PlayerData* FindPlayer(int playerID) const;

    const Sessions::TeamSession& Session() const { return *teamSession; }

private:
    // The entries are made once and kept up with their players' records, so a holder of one
    // sees the figures as they go on.
    void RefreshBatsmen() const;
    void RefreshBowlers() const;

    std::shared_ptr<const Sessions::TeamSession> teamSession;
    std::shared_ptr<const MatchRoster> roster;
    mutable std::optional<std::vector<std::shared_ptr<BatsmanInfo>>> _allBatsmansInfo;
    mutable std::vector<std::shared_ptr<BowlerInfo>> _allBowlersInfo;
};

}  // namespace GameLogic
