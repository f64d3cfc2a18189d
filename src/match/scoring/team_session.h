#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "data/records/character_preset.h"
#include "data/records/team_data.h"
#include "match/scoring/game_session.h"
#include "match/scoring/statistics_records.h"

namespace Sessions {

using GameLogic::SessionManager;
using GameLogic::SessionStatus;
using GameLogic::SessionType;

// One player's innings record: batting figures while his side bats, bowling figures while it
// bowls (a record keeps one kind at a time).
class PlayerSession : public GameLogic::GameSession {
public:
    PlayerSession(SessionManager* manager, int playerID);

    int playerID = 0;
    GameConsts::PlayerType playerType = GameConsts::PlayerType::None;
    std::shared_ptr<std::vector<GameLogic::BatsmanBallData>> batsmanBallDataList;

    void SetSessionAvailable(SessionType sessionType, bool isPlayerSession) override;
    bool IsBowler() const;
    void EndPlayerSession(SessionType sessionType, bool raiseEvent);
    // The bowler's over is over: back to the pool below his quota, else done for the innings.
    void EndOver(bool isTeamSessionCompleted, bool isMaidenOver, bool raiseEvents);
    // Available to bowl again while below the over limit, else done for the innings.
    void ReturnToPool();
    void AddBatsmanBallData(const BallData& ball);

    std::string ToJson() const;
    std::string SerializeData() const { return ToJson(); }
    bool DeserializeData(const std::string& text);
};

// A side's innings figures as the scoring keeps them: who is on, the extras by kind and the
// wickets. The saved match and the state a revive goes back to hold exactly these.
struct SideFigures {
    int activeBatsmanID = -1;
    int runnerBatsmanID = -1;
    int activeBowlerID = -1;
    int previousBowlerID = -1;
    int activeKeeperID = -1;
    // Deliveries of the over in progress, extras included; the bowler who began it but could not
    // go on, and the one of the last over: neither may bowl the next over.
    std::uint8_t deliveriesInCurrentOver = 0;
    int partOverBowlerID = -1;
    int previousPartOverBowlerID = -1;
    std::int16_t wideBallsFaced = 0;
    std::int16_t noBallsFaced = 0;
    std::int16_t runsScoredByByes = 0;
    std::int16_t runsScoredByLegByes = 0;
    std::vector<std::int16_t> fallOfWickets;
    // The side's legal balls when each wicket fell, beside its score.
    std::vector<std::int16_t> fallOfWicketsBalls;
    std::int16_t wideBallsBowled = 0;
    std::int16_t noBallsBowled = 0;
    std::int16_t byesBowled = 0;
    std::int16_t legByesBowled = 0;
    std::uint8_t wicketsFallen = 0;
    // Runs received as wides and as no-ball penalties (a wide that runs to the boundary is 5).
    std::int16_t runsScoredByWides = 0;
    std::int16_t runsScoredByNoBalls = 0;
};

// One side's innings record: the side's own figures and one record per player of its eleven.
class TeamSession : public GameLogic::GameSession, public SideFigures {
public:
    TeamSession(SessionManager* manager, std::uint8_t teamIndex, std::string teamName,
                std::string teamShortName, std::vector<int> playerIDs,
                Cricket::DataLayer::TeamFlagData teamFlag, Cricket::DataLayer::TeamVisualData teamVisualData);

    bool WicketIgnored = false;
    Cricket::DataLayer::TeamFlagData teamFlagData;
    Cricket::DataLayer::TeamVisualData teamVisualData;
    std::vector<std::unique_ptr<PlayerSession>> playerSessions;
    std::optional<std::vector<PlayerSession*>> bowlersOrderByWeight;
    std::vector<int> playerIDs;
    std::uint8_t teamIndex = 0;
    // The players in the order they first batted (the striker before his partner) and first
    // bowled in the innings. A restored innings starts with the players it restored, in the
    // side's order: the saved match does not keep the order.
    std::vector<int> battingOrder;
    std::vector<int> bowlingOrder;
    // The bowler of each over of the innings in this run (a Test's spells are read from it).
    std::vector<int> overBowlers;

    static constexpr int maxNumberOfWickets = 10;

    void InitPlayerSessions();
    void SetSessionAvailable(SessionType sessionType, bool isPlayerSession) override;
    void UpdatePlayer();
    PlayerSession* GetPlayerSession(int playerID) const;
    // Scores one delivery into this side; true when it completed the bowler's over.
    bool ProcessBallData(BallData& ballData, bool raiseEvents);
    void UpdateWicketDataBasedOnReview(const BallData& ballData);
    bool IsTeamSessionEnded() const;
    void ResetAllPlayersSessions();
    // After a saved innings that is still on was restored: not-out batsmen and, in a Test, bowlers
    // that a run's end had stood down are back at the crease, waiting, or bowling.
    void ReopenPlayers();
    GameLogic::WicketLostInfo getWicketLostInfo(const BallData& ball) const;
    // The player took part in the innings: faced, scored, got out or is at the crease; or bowled.
    bool HasBatted(const PlayerSession& player) const;
    static bool HasBowled(const PlayerSession& player);

    // Choice of bowlers and batsmen.
    void ArrangeBowlersByWeight(bool restBowlerByWeight);
    void SetDefaultPlayers();
    int GetFirstAvailablePlayer(SessionType sessionType, int excludePlayerID);
    int GetBestAvailableBowler(int topBowlers, int excludePlayerID, bool selectTopBowler) const;
    int AddExtraBowler();
    // A Test's attack: the bowler at the other end bowls his spell out, then a rested one comes on.
    int NextBowlerOfTestAttack(int justBowled);
    // The overs of the other end's bowler's spell so far.
    int SpellSoFar(int playerID) const;

    std::string ToJson();
    std::string SerializeData() { return ToJson(); }
    bool FromJson(const std::string& text);
    bool DeserializeData(const std::string& text) { return FromJson(text); }

private:
    // The orders of a restored innings: its players in the side's order.
    void OrderRestoredPlayers();
    bool ProcessBatting(BallData& ball, bool raiseEvents);
    // The score and the balls at the wicket that just fell.
    void NoteFallOfWicket();
    bool ProcessBowling(BallData& ball, bool raiseEvents);
    void ReplaceOutBatsman(int outBatsmanID, bool raisePlayerOut);
    int BowlerLimit(int playerID) const;
};

}  // namespace Sessions
