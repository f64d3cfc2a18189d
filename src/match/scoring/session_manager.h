#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "data/records/character_preset.h"
#include "data/records/player_data.h"
#include "data/records/team_data.h"
#include "foundation/bus/event_manager.h"
#include "match/core/match_roster.h"
#include "match/scoring/match_result.h"
#include "match/scoring/scorecard.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session.h"
#include "match/scoring/team_session_info.h"

namespace engine {
class Sprite;
}
namespace GameEvents {
class SetTeamPlayersPicsEvent;
class GetTeamPlayersPicsByPlayerIDEvent;
}  // namespace GameEvents
namespace GameEvents::InGameEvents {
class IsSecondSessionEvent;
}
namespace GameEvents::Ball {
class GetCurrentBowlerStyleEvent;
}  // namespace GameEvents::Ball

namespace GameLogic {

// The state a challenge starts from (the challenge's match record): overs bowled, the batting
// side's score and wickets, the two not-out batsmen's scores, and the player who must face first.
struct ChallengeStartState {
    int oversBowled = 0;
    int teamScore = 0;
    int wicketsFallen = 0;
    int playerScore = 0;
    int runnerScore = 0;
    int PlayerId = 0;
};

// The scoring model of one match: both sides' innings records, strike, overs, innings and match
// ends, targets and the result. Driven only by the sessions controller; talks to the rest of the
// match through the bus.
class SessionManager {
public:
    enum class Dependencies : int {
        TeamA_PlayersData = 0,
        TeamB_PlayersData = 1,
        TeamA_PlayerIds = 2,
        TeamB_PlayerIds = 3,
        TeamA_Name = 4,
        TeamB_Name = 5,
        TeamA_ShortName = 6,
        TeamB_ShortName = 7,
        TeamA_JerseyData = 8,
        TeamB_JerseyData = 9,
        TeamA_Flag = 10,
        TeamB_Flag = 11,
    };

    SessionManager(std::uint8_t teamA, std::uint8_t teamB, std::uint8_t noOfOvers, bool multiplayer);
    explicit SessionManager(const std::string& savedSession);
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // Driving calls.
    void Update();
    void Init();
    void InitSessions(std::uint8_t team1Index, std::uint8_t team2Index);
    void setBattingTeam(bool isUserTeam);
    void startNextSession();
    void onBallCompleted(const BallData& ballData);
    void onProcessBallData(bool raiseEvents);
    bool checkSessionCompleted();
    bool checkMatchCompleted() const { return noOfSessionsCompleted == 2; }
    void onForcedEndSession() { EndCurrentSessionsOfBothTeams(); }
    void setUpTestMatch4thInnings(int targetScore);
    void SetActiveBatsmanIDs(int batsmanID, int runnerId);
    // The bowler of the over; refused (false, logged) for the bowler of the last over, and in
    // mid-over unless the bowler on cannot go on.
    bool SetActiveBowlerID(int bowlerID, bool currentBowlerCannotGoOn = false);
    void ReviewStatusUpdated(const BallData& updatedBallData);
    // What a revive did to the delivery it names.
    enum class ReviveOutcome { Ignored, ReplacedBeforeScoring, Rescored };
    // A revive replaces the current delivery by `revived`: one still to be scored is swapped for
    // it; one already scored is undone exactly and `revived` scored in its place. Refused (logged)
    // when there is no delivery, it was revived already, it ended the innings, or `wasScored`
    // disagrees with the scoring's own record.
    ReviveOutcome ReviveDelivery(const BallData& revived, bool wasScored);
    bool FillMatchData(MatchData& m);
    // The result; true for a tie (then neither side won and isUserWon is false).
    bool FillWinningAndLoosingTeamsInfo(bool& isUserWon, std::shared_ptr<TeamSessionInfo>& winningTeam,
                                        std::shared_ptr<TeamSessionInfo>& loosingTeam) const;
    // The result of the two innings, the side bowling now having batted first; no result until
    // both innings are over.
    MatchResult Result() const;
    // The innings being played ends (or a Test's run of it): its card goes into the scorecard,
    // in place of an earlier card of the same innings.
    void RecordInnings();
    const Scorecard& GetScorecard() const { return scorecard; }
    void FillFieldersData(std::optional<Cricket::DataLayer::PlayerData>& keeper,
                          std::vector<Cricket::DataLayer::PlayerData>& fielders,
                          std::optional<Cricket::DataLayer::CharacterVisualData>& keeperVisualData,
                          std::vector<Cricket::DataLayer::CharacterVisualData>& fieldersVisualData) const;
    void setActiveKeeperID(int playerID);
    void StartAutoSession(float delayPerBallData);
    // One made-up delivery of the innings in play, with a wicket when `wicket`.
    BallData GetFakeBallData(bool wicket);
    // Runs the batting side still needs to win: 0 unless it is chasing a target.
    int RunsToWin() const;
    // Brings a fresh innings to the challenge's state by scoring made-up deliveries (no events).
    void SetChallengeInitialState(const ChallengeStartState& challenge);
    static int MinimumBallsRequiredToScore(int score);
    std::int16_t GetScoreOnBall(int ballsForRuns, int scoreToBeHit) const;
    BallData CreateBallData(int ballsToBeFaced, int scoreToBeHit, int playerStar, bool canBeAWicket);
    GameConsts::WicketType GetWicketType(int& caughtById) const;
    void Release() {}

    // Saved match text.
    std::string ToJson();
    // Writes the text under this mode's key and returns it.
    std::string SerializeData();
    void DeserializedData(const std::string& text);
    bool FromJson(const std::string& text);
    // What a saved text holds: a match that cannot be read (`why` says what is wrong), one still
    // in play, or one whose result is decided.
    enum class SavedStanding { Unreadable, InPlay, Decided };
    static SavedStanding StandingOf(const std::string& text, std::string& why);
    const std::string& SaveKey() const { return saveKey; }
    // The most overs one bowler may bowl in an innings: a fifth of the overs rounded up, or no
    // limit in a Test match.
    int BowlerQuota() const;
    // Overs this bowler may bowl: a fifth of the overs, and one more while the overs left over
    // by the fifths are not all claimed by other bowlers (ICC playing conditions).
    int BowlerLimit(int playerID) const;
    bool IsTestMatch() const { return isTestMatch; }

    // Queries.
    std::shared_ptr<TeamSessionInfo> GetBattingTeamInfo() const { return _currentBattingTeamSessionInfo; }
    std::shared_ptr<TeamSessionInfo> GetBowlingTeamInfo() const { return _currentBowlingTeamSessionInfo; }
    std::shared_ptr<TargetScoreInfo> GetTargetScoreInfo() const { return targetScoreInfo; }
    const std::vector<std::shared_ptr<Sessions::TeamSession>>& GetTeamSessions() const { return sessions; }
    const std::optional<std::vector<MiniBallData>>& GetCurrentOverBallData() const {
        return currentOverBallsData;
    }
    int GetCurrentBattingTeamIndex() const;
    int activeBatsmanID() const;
    int activeRunnerID() const;
    int activeBowlerID() const;
    int activeKeeperID() const;
    int GetCurrentBattingTeamScore() const;
    int GetBattingTeamWicketsFallenCount() const;
    bool IsBattingSessionDone() const;
    // The delivery being decided has been scored (a review's verdict may follow it).
    bool IsDeliveryScored() const { return deliveryScored; }
    // The held delivery's decision went to a review or a referral.
    bool DeliveryUnderReview() const {
        return ballDataBeforeProcess && ballDataBeforeProcess->wicketInfo->isUnderReview;
    }
    bool IsOverCompleted() const;
    bool IsSecondSession() const { return noOfSessionsCompleted != 0; }
    bool isInitialSession() const { return noOfSessionsCompleted == 0; }
    std::vector<int> GetPlayerIDsInTeam(int teamIndex) const;
    std::vector<int> GetPlayerIDsInTeam(SessionType type) const;
    const Cricket::DataLayer::PlayerData* GetPlayerData(int playerID) const;
    const Cricket::DataLayer::CharacterVisualData* GetPlayerVisualData(int playerID) const;
    const std::optional<Cricket::DataLayer::CharacterVisualData>& GetUmpireVisualData() const {
        return umpireVisualData;
    }
    std::shared_ptr<const BatsmanInfo> getLastBatsmanEnteredToCrease() const;
    std::shared_ptr<const BatsmanInfo> getLastBatsmanGotOutInfo() const;
    std::shared_ptr<const BatsmanInfo> getLastCelebratedBatsmanBallData(
        std::shared_ptr<std::vector<BatsmanBallData>>& balls) const;
    std::shared_ptr<const BatsmanInfo> getWagonWheelBatsmanBallData(
        std::shared_ptr<std::vector<BatsmanBallData>>& balls) const {
        return getLastCelebratedBatsmanBallData(balls);
    }
    Sessions::TeamSession* BattingSession() const { return _currentBattingTeamSession.get(); }
    Sessions::TeamSession* BowlingSession() const { return _currentBowlingTeamSession.get(); }

    // Fields.
    std::vector<std::shared_ptr<Sessions::TeamSession>> sessions;
    bool isAssistCatch = false;
    std::shared_ptr<Sessions::TeamSession> _currentBattingTeamSession;
    std::shared_ptr<Sessions::TeamSession> _currentBowlingTeamSession;
    std::vector<std::shared_ptr<TeamSessionInfo>> sessionsInfo;
    bool isNotOut = false;
    std::shared_ptr<TeamSessionInfo> _currentBattingTeamSessionInfo;
    std::shared_ptr<TeamSessionInfo> _currentBowlingTeamSessionInfo;
    bool isUserSelectedTeamBatting = false;
    // The toss, kept with a saved match so that one taken up again still names it.
    struct TossCall {
        bool userWon = false;
        bool userBatsFirst = false;
    };
    std::optional<TossCall> toss;
    std::optional<std::vector<MiniBallData>> currentOverBallsData;
    std::optional<std::vector<MiniBallData>> prevOverBallsData;
    std::optional<std::vector<OverEconomyData>> overEconomyData;
    std::optional<std::vector<PartnershipGraphData>> partnershipGraphData;
    std::optional<BallData> ballDataBeforeProcess;
    std::uint8_t noOfSessionsCompleted = 0;
    std::shared_ptr<TargetScoreInfo> targetScoreInfo;
    // The target the first innings' end set the chase (the end of the second sets the record
    // again); 0 before it.
    int chaseTarget = 0;
    std::shared_ptr<MatchData> matchData;
    bool RainInterrupt = false;
    bool RunTaken = false;
    bool isAutoSessionInProgress = false;
    std::array<std::uint8_t, 6> _availableScores{0, 1, 2, 3, 4, 6};
    std::uint8_t TeamA = 0;
    std::uint8_t TeamB = 0;
    std::uint8_t numberOfOversInMatch = 0;
    bool isMultiplayer = false;
    std::optional<std::array<bool, 12>> isDependenciesLoaded;
    bool isDependenciesLoadingDone = false;
    bool isInitSessionsDone = false;
    bool isItChallengeDataSession = false;
    bool isItSavedSession = false;
    bool isUserBattingInSavedSession = false;
    int lastBatsmanEnteredToCreaseID = -1;
    int lastBatsmanGotOutID = -1;
    int lastBatsmanCelebratedID = -1;
    std::shared_ptr<MatchRoster> roster;
    std::optional<Cricket::DataLayer::CharacterVisualData> umpireVisualData;
    std::string deserializedDataString;
    std::map<int, std::shared_ptr<engine::Sprite>> teamAPlayerPic;
    std::map<int, std::shared_ptr<engine::Sprite>> teamBPlayerPic;
    float DelayPerBallData = 0;
    int ballFacedFromLastWicket = 0;
    // Simulated deliveries between simulated wickets.
    int numBallsPerWicket = 0;
    // The statistics switches as they stood when the manager was made.
    StatStatesGlobals statStates;

private:
    // The scoring state as it stood before the last delivery was scored: values of every record
    // the scoring writes, kept with the records' own pointers so the info faces stay valid.
    struct SessionValues {
        GameLogic::SessionType activeSession = SessionType::None;
        int prevOversCount = -1;
        std::shared_ptr<BattingStats> battingInfo;
        std::shared_ptr<BowlingStats> bowlingInfo;
        std::shared_ptr<BaseStats> commonStats;
        std::optional<BattingStats> batting;
        std::optional<BowlingStats> bowling;
        SessionStatus commonStatus = SessionStatus::None;
    };
    struct PlayerValues {
        SessionValues session;
        std::shared_ptr<std::vector<BatsmanBallData>> ballList;
        std::vector<BatsmanBallData> balls;
    };
    struct TeamValues {
        SessionValues session;
        Sessions::SideFigures figures;
        bool WicketIgnored = false;
        std::optional<std::vector<Sessions::PlayerSession*>> bowlersOrderByWeight;
        std::vector<int> battingOrder, bowlingOrder;
        std::vector<int> overBowlers;
        std::vector<PlayerValues> players;
    };
    struct DeliverySnapshot {
        std::shared_ptr<Sessions::TeamSession> batting, bowling;
        std::vector<TeamValues> sides;
        std::optional<std::vector<MiniBallData>> currentOverBallsData, prevOverBallsData;
        std::optional<std::vector<OverEconomyData>> overEconomyData;
        std::optional<std::vector<PartnershipGraphData>> partnershipGraphData;
        std::uint8_t noOfSessionsCompleted = 0;
        int lastBatsmanEnteredToCreaseID = -1, lastBatsmanGotOutID = -1, lastBatsmanCelebratedID = -1;
        bool RunTaken = false;
        bool isNotOut = false;
        int overRecordRuns = 0, overRecordWickets = 0;
    };
    static SessionValues TakeValues(const GameLogic::GameSession& s);
    static void RestoreValues(const SessionValues& v, GameLogic::GameSession& s);
    DeliverySnapshot TakeDeliverySnapshot() const;
    void RestoreDeliverySnapshot(const DeliverySnapshot& snap);
    // The scored delivery scored again from the snapshot before it, as `ball` (a revive, or a
    // review that took its runs off); not once its innings' end is announced.
    bool CanScoreAgain() const;
    void ScoreAgain(const BallData& ball, bool raiseEvents);

    struct Temporaries {
        std::vector<int> teamAplayerIds, teamBplayerIds;
        std::string teamAName, teamBName, teamAShortName, teamBShortName;
        Cricket::DataLayer::TeamVisualData teamAVisualData, teamBVisualData;
        Cricket::DataLayer::TeamFlagData teamAFlag, teamBFlag;
    };

    void PrepareVariables();
    void LoadDependencies();
    void SetLoaded(Dependencies d);
    void SubscribeEvents();
    void swapBatsmen();
    // Strike after a run-out whose end the umpire recorded; false when the record does not name
    // one of the two batsmen.
    bool PlaceBatsmenAfterRunOut(const BallData& ball);
    void onOverCompleted();
    void AppendOverEconomy();
    void EndCurrentSessionsOfBothTeams();
    void UpdateLatestBallDataInCurrentOver(const BallData& ball);
    void RestoreSavedSides();
    // The saved sides restored, batting as they were; a match saved at the break between the
    // innings (its first innings over, by its last ball or by rain) goes on with the chase.
    void ResumeSavedSides();
    void AutoSessionTick();
    int GetRandomScore();

    void OnSetTeamPlayersPics(GameEvents::SetTeamPlayersPicsEvent& e);
    void OnGetTeamPlayersPicsByPlayerID(GameEvents::GetTeamPlayersPicsByPlayerIDEvent& e);
    void OnGetCurrentBowlerStyle(GameEvents::Ball::GetCurrentBowlerStyleEvent& e);
    void OnIsSecondSession(GameEvents::InGameEvents::IsSecondSessionEvent& e);

    MatchResult ResultOfTotals(bool over) const;

    Temporaries temp;
    Scorecard scorecard;
    std::vector<std::string> savedSideTexts;
    std::string saveKey = "Exibition";
    bool isTestMatch = false;
    // Simulated innings: the wait before the next made-up delivery; negative while none is due.
    float autoBallTimer = -1.0f;
    bool autoBallFrameWaited = false;
    // Runs and wickets at the end of the last over of this innings, for the over records.
    int overRecordRuns = 0;
    int overRecordWickets = 0;
    // The delivery in ballDataBeforeProcess: scored yet, revived yet, and the state before it.
    bool deliveryScored = false;
    bool deliveryRevived = false;
    // The scored delivery ended the over; a run-out decided on review before it was scored.
    bool lastDeliveryEndedOver = false;
    bool runOutReviewedBeforeScoring = false;
    std::optional<DeliverySnapshot> beforeLastDelivery;
    // Also what the requests it queues are tied to: their answers never reach a manager gone.
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
