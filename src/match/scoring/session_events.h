#pragma once

#include "match/core/in_game_events.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"

class CricketChallenge;

namespace engine {
class Sprite;
}  // namespace engine

namespace GameLogic {
class SessionManager;
class TeamSessionInfo;
class BatsmanInfo;
class MatchData;
struct MiniBallData;
struct PartnershipGraphData;
}  // namespace GameLogic

namespace Sessions {
class TeamSession;
}  // namespace Sessions

// The match events this library raises or answers, for the libraries above it.

namespace GameEvents::InGameEvents {

class SessionControllerReset : public EventManager::GameEvent {
    GAME_EVENT(SessionControllerReset)
public:
    explicit SessionControllerReset(std::string savedGameInfo)
        : isSavedSession(true), savedGameData(std::move(savedGameInfo)) {}
    SessionControllerReset(std::uint8_t a, std::uint8_t b, std::uint8_t overs, bool isMultiplayerMode)
        : teamA(a), teamB(b), noOfOvers(overs), isMultiplayer(isMultiplayerMode) {}
    explicit SessionControllerReset(std::shared_ptr<CricketChallenge> challenge)
        : challengeInfo(std::move(challenge)) {}

    bool isSavedSession = false;
    std::string savedGameData;
    std::uint8_t teamA = 0;
    std::uint8_t teamB = 0;
    std::uint8_t noOfOvers = 0;
    bool isMultiplayer = false;
    std::shared_ptr<CricketChallenge> challengeInfo;
    // Where the mode keeps the running match's save (cleared when the match ends).
    std::string runningMatchKey;
};

class SessionManagerInitDone : public EventManager::GameEvent {
    GAME_EVENT(SessionManagerInitDone)
public:
    SessionManagerInitDone(std::shared_ptr<const GameLogic::TeamSessionInfo> one,
                           std::shared_ptr<const GameLogic::TeamSessionInfo> two)
        : teamOne_BeforeToss(std::move(one)), teamTwo_BeforeToss(std::move(two)) {}
    std::shared_ptr<const GameLogic::TeamSessionInfo> teamOne_BeforeToss;
    std::shared_ptr<const GameLogic::TeamSessionInfo> teamTwo_BeforeToss;
};

class SetBattingTeam : public EventManager::GameEvent {
    GAME_EVENT(SetBattingTeam)
public:
    SetBattingTeam(bool isUserSelectedTeam, bool wonToss, bool tossCalled = false)
        : isUserTeam(isUserSelectedTeam), isUserWonToss(wonToss), fromToss(tossCalled) {}
    bool isUserTeam;
    bool isUserWonToss;
    // Raised by the toss itself (the later innings changes say nothing of it).
    bool fromToss;
};

// The refreshed match data after each delivery, and after a change of batsmen or bowler.
class MatchDataAfterBallCompleteEvent : public EventManager::GameEvent {
    GAME_EVENT(MatchDataAfterBallCompleteEvent)
public:
    std::shared_ptr<const GameLogic::MatchData> matchData;
    // True when the data follows a delivery the scoring has just scored.
    bool deliveryScored = false;
};

// An innings started.
class OnTeamSessionStartedEvent : public MatchDataAfterBallCompleteEvent {
    GAME_EVENT(OnTeamSessionStartedEvent)
public:
    bool isUserTeamBatting = false;
    bool isMultiplayer = false;
    // A later run of play of an innings under way (a Test after an interval, a restored match):
    // its batters and bowler are those that were on, and the innings keeps its reviews.
    bool isResumedInnings = false;
    std::string battingTeamShortName;
    Cricket::DataLayer::TeamFlagData battingTeamFlag;
    Cricket::DataLayer::PlayerData keeperPlayerData;
    Cricket::DataLayer::CharacterVisualData keeperVisualData;
    std::vector<Cricket::DataLayer::PlayerData> fieldersPlayerData;
    std::vector<Cricket::DataLayer::CharacterVisualData> fieldersVisualData;
    Cricket::DataLayer::CharacterVisualData umpireVisualData;
    Cricket::DataLayer::TeamVisualData battingTeamVisualData;
    Cricket::DataLayer::TeamVisualData bowlingTeamVisualData;
};

class OnTeamSessionComplete : public EventManager::GameEvent {
    GAME_EVENT(OnTeamSessionComplete)
public:
    OnTeamSessionComplete() = default;
    OnTeamSessionComplete(std::shared_ptr<const GameLogic::TeamSessionInfo> batting,
                          std::shared_ptr<const GameLogic::TeamSessionInfo> bowling)
        : battingTeam(std::move(batting)), bowlingTeam(std::move(bowling)) {}
    std::shared_ptr<const GameLogic::TeamSessionInfo> battingTeam;
    std::shared_ptr<const GameLogic::TeamSessionInfo> bowlingTeam;
};

class StartNextSession : public EventManager::GameEvent {
    GAME_EVENT(StartNextSession)
};

class StartNextSessionInSessionManager : public EventManager::GameEvent {
    GAME_EVENT(StartNextSessionInSessionManager)
};

// A declaration: the current innings ends now.
class SessionManagerForceEndSession : public EventManager::GameEvent {
    GAME_EVENT(SessionManagerForceEndSession)
};

class DeclareCurrentInnings : public EventManager::GameEvent {
    GAME_EVENT(DeclareCurrentInnings)
};

class IsSecondSessionEvent : public EventManager::GameEvent {
    GAME_EVENT(IsSecondSessionEvent)
public:
    explicit IsSecondSessionEvent(std::function<void(bool)> cb) : callback(std::move(cb)) {}
    std::function<void(bool)> callback;
};

// Request: the computer plays both sides (nobody is at the controls), so no innings is the
// user's. Unanswered in a match with a player.
class IsComputerOnlyMatchEvent : public EventManager::Request<bool> {
    GAME_EVENT(IsComputerOnlyMatchEvent)
};

// The ball-data state hands over the delivery the scoring holds since the rules' BallCompleted:
// only the moment is news. It is scored at the scoring's next tick (the next frame, before the
// bus drains), where the match has always scored it. Delivered now.
class ScoreHeldDeliveryEvent : public EventManager::GameEvent {
    GAME_EVENT(ScoreHeldDeliveryEvent)
};

// Request: the held delivery has been scored (a revive then replaces a scored one). Unanswered,
// and false, outside a match.
class IsHeldDeliveryScoredEvent : public EventManager::Request<bool> {
    GAME_EVENT(IsHeldDeliveryScoredEvent)
public:
    static bool AskNow() {
        EventManager& bus = EventManager::Instance();
        return bus.HasListeners<IsHeldDeliveryScoredEvent>() &&
               bus.Ask(IsHeldDeliveryScoredEvent()).value_or(false);
    }
};

// Request: the session manager of the match in play, for the watchers that read the scoring's
// figures (the record, the autoplay's report). Unanswered, and null, outside a match.
class GetSessionManagerEvent : public EventManager::Request<GameLogic::SessionManager*> {
    GAME_EVENT(GetSessionManagerEvent)
public:
    static GameLogic::SessionManager* AskNow() {
        EventManager& bus = EventManager::Instance();
        return bus.HasListeners<GetSessionManagerEvent>()
                   ? bus.Ask(GetSessionManagerEvent()).value_or(nullptr)
                   : nullptr;
    }
};

// Request: the person at the controls plays his side's batting (`batting`) or its bowling; the
// computer plays the other half for him. Unanswered when he plays both.
class IsPersonsHalfEvent : public EventManager::Request<bool> {
    GAME_EVENT(IsPersonsHalfEvent)
public:
    explicit IsPersonsHalfEvent(bool isBatting) : batting(isBatting) {}
    bool batting = true;
};

// Request: the batting side, at `runs` for `wickets` in its innings, bats for quick runs because
// its computer captain means to declare soon (a Test). Unanswered outside a Test.
class IsPressingToDeclareEvent : public EventManager::Request<bool> {
    GAME_EVENT(IsPressingToDeclareEvent)
public:
    IsPressingToDeclareEvent(int inningsRuns, int inningsWickets)
        : runs(inningsRuns), wickets(inningsWickets) {}
    int runs = 0;
    int wickets = 0;
};

class GetTeamSessionsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetTeamSessionsEvent)
public:
    using CallbackFn = std::function<void(const std::vector<std::shared_ptr<Sessions::TeamSession>>&)>;
    explicit GetTeamSessionsEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class SetBatsmanAndRunnerIDsEvent : public EventManager::GameEvent {
    GAME_EVENT(SetBatsmanAndRunnerIDsEvent)
public:
    SetBatsmanAndRunnerIDsEvent(int batsman, int runner) : batsmanID(batsman), runnerID(runner) {}
    int batsmanID;
    int runnerID;
};

class SetBowlerIDEvent : public EventManager::GameEvent {
    GAME_EVENT(SetBowlerIDEvent)
public:
    explicit SetBowlerIDEvent(int bowler, bool cannotGoOn = false)
        : bowlerID(bowler), currentBowlerCannotGoOn(cannotGoOn) {}
    int bowlerID;
    // The bowler on was hurt or suspended: he may be replaced in mid-over.
    bool currentBowlerCannotGoOn;
};

class UpdateBowlerAppearanceEvent : public EventManager::GameEvent {
    GAME_EVENT(UpdateBowlerAppearanceEvent)
public:
    UpdateBowlerAppearanceEvent(Cricket::DataLayer::CharacterVisualData visual,
                                Cricket::DataLayer::TeamVisualData team, std::string name)
        : bowlerVisualData(std::move(visual)),
          bowlerTeamVisualData(std::move(team)),
          playerName(std::move(name)) {}
    Cricket::DataLayer::CharacterVisualData bowlerVisualData;
    Cricket::DataLayer::TeamVisualData bowlerTeamVisualData;
    std::string playerName;
};

class OverCompletedEvent : public EventManager::GameEvent {
    GAME_EVENT(OverCompletedEvent)
public:
    OverCompletedEvent(bool isTeamSessionCompleted, int count, bool maiden)
        : overCount(count), IsTeamSessoionCompleted(isTeamSessionCompleted), isMaidenOver(maiden) {}
    int overCount;
    bool IsTeamSessoionCompleted;
    bool isMaidenOver;
};

class GetCurrentOverBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentOverBallDataEvent)
public:
    using CallbackFn = std::function<void(const std::vector<GameLogic::MiniBallData>&)>;
    explicit GetCurrentOverBallDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// The match is over, in every mode, online ones too.
class MatchCompletedEvent : public EventManager::GameEvent {
    GAME_EVENT(MatchCompletedEvent)
public:
    MatchCompletedEvent() = default;
    explicit MatchCompletedEvent(std::shared_ptr<GameLogic::GameCompletedBase> data)
        : matchCompletedData(std::move(data)) {}
    std::shared_ptr<GameLogic::GameCompletedBase> matchCompletedData;
};

class RainInterruptSkipEvent : public EventManager::GameEvent {
    GAME_EVENT(RainInterruptSkipEvent)
public:
    explicit RainInterruptSkipEvent(bool value) : skip(value) {}
    bool skip;
};

class PlayerOut : public EventManager::GameEvent {
    GAME_EVENT(PlayerOut)
public:
    explicit PlayerOut(int runs = 0) : playerOutRunsScored(runs) {}
    int playerOutRunsScored;
};

class BatsmanCelebration : public EventManager::GameEvent {
    GAME_EVENT(BatsmanCelebration)
public:
    explicit BatsmanCelebration(std::shared_ptr<const GameLogic::BatsmanInfo> info = nullptr)
        : batsmanInfo(std::move(info)) {}
    std::shared_ptr<const GameLogic::BatsmanInfo> batsmanInfo;
};

class BattingTeamScoreCelebration : public EventManager::GameEvent {
    GAME_EVENT(BattingTeamScoreCelebration)
public:
    explicit BattingTeamScoreCelebration(std::shared_ptr<const GameLogic::TeamSessionInfo> info = nullptr)
        : batsmanInfo(std::move(info)) {}
    std::shared_ptr<const GameLogic::TeamSessionInfo> batsmanInfo;
};

class WhagonWheelEvent : public EventManager::GameEvent {
    GAME_EVENT(WhagonWheelEvent)
};

class GetLastBatsmanEnteredToCreaseInfoEvent : public EventManager::GameEvent {
    GAME_EVENT(GetLastBatsmanEnteredToCreaseInfoEvent)
public:
    using CallbackFn = std::function<void(const GameLogic::BatsmanInfo*, const GameLogic::MatchData*)>;
    explicit GetLastBatsmanEnteredToCreaseInfoEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class GetLastBatsmanGotOutInfoEvent : public EventManager::GameEvent {
    GAME_EVENT(GetLastBatsmanGotOutInfoEvent)
public:
    using CallbackFn = std::function<void(const GameLogic::BatsmanInfo*, const GameLogic::MatchData*)>;
    explicit GetLastBatsmanGotOutInfoEvent(CallbackFn cb) : callback(std::move(cb)) {}
    // The second form asks for the current bowler instead.
    static GetLastBatsmanGotOutInfoEvent ForCurrentBowler(std::function<void(std::function<void()>)> fn) {
        GetLastBatsmanGotOutInfoEvent e(nullptr);
        e.getCurrentBowler = std::move(fn);
        return e;
    }
    CallbackFn callback;
    std::function<void(std::function<void()>)> getCurrentBowler;
};

class GetPartnershipGraphDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetPartnershipGraphDataEvent)
public:
    using CallbackFn =
        std::function<void(const GameLogic::TeamSessionInfo*, const GameLogic::TeamSessionInfo*,
                           const std::vector<GameLogic::PartnershipGraphData>&)>;
    explicit GetPartnershipGraphDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class ReviewStatusUpdatedEvent : public EventManager::GameEvent {
    GAME_EVENT(ReviewStatusUpdatedEvent)
public:
    explicit ReviewStatusUpdatedEvent(BallData data) : updatedBallData(std::move(data)) {}
    BallData updatedBallData;
};

class SaveSessionManagerGameState : public EventManager::GameEvent {
    GAME_EVENT(SaveSessionManagerGameState)
public:
    explicit SaveSessionManagerGameState(std::function<void(const std::string&)> cb)
        : callBack(std::move(cb)) {}
    std::function<void(const std::string&)> callBack;
};

class SaveGameState : public EventManager::GameEvent {
    GAME_EVENT(SaveGameState)
};

class LoadSavedGameState : public EventManager::GameEvent {
    GAME_EVENT(LoadSavedGameState)
public:
    explicit LoadSavedGameState(std::string saved) : savedString(std::move(saved)) {}
    std::string savedString;
};

class SetUpTestMatch4thInnings : public EventManager::GameEvent {
    GAME_EVENT(SetUpTestMatch4thInnings)
public:
    explicit SetUpTestMatch4thInnings(std::int16_t score) : opponetScore(score) {}
    std::int16_t opponetScore;
};

class ImposeFollowOnDecisionEvent : public EventManager::GameEvent {
    GAME_EVENT(ImposeFollowOnDecisionEvent)
public:
    explicit ImposeFollowOnDecisionEvent(bool selected) : isFollowOnImposed(selected) {}
    bool isFollowOnImposed;
};

class TestMatchInfoEvent : public EventManager::GameEvent {
    GAME_EVENT(TestMatchInfoEvent)
public:
    using ActionFn = std::function<void(GameConsts::TestMatchDayType, int)>;
    explicit TestMatchInfoEvent(ActionFn fn) : action(std::move(fn)) {}
    GameConsts::TestMatchDayType dayType = GameConsts::TestMatchDayType::Day1;
    int currentInnings = 1;
    ActionFn action;
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents::InGameEvents::AutoSession {

class ProcessAutoSession : public EventManager::GameEvent {
    GAME_EVENT(ProcessAutoSession)
public:
    explicit ProcessAutoSession(float delayPerBall) : DelayPerBall(delayPerBall) {}
    float DelayPerBall;
};

class OnAutoSessionCompleted : public EventManager::GameEvent {
    GAME_EVENT(OnAutoSessionCompleted)
};

// Asks the scoring for one made-up delivery of the innings in play, as a simulated innings
// makes them (with a wicket when `wicket`); not answered without an innings.
class GetFakeBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetFakeBallDataEvent)
public:
    using CallbackFn = std::function<void(const BallData&)>;
    GetFakeBallDataEvent(bool withWicket, CallbackFn cb) : wicket(withWicket), callback(std::move(cb)) {}
    bool wicket;
    CallbackFn callback;
};

}  // namespace GameEvents::InGameEvents::AutoSession

namespace GameEvents::Ball {

// A revive turned the dismissal of an already scored delivery into a valid ball without a
// wicket: the scoring replaces the delivery it scored by this one instead of adding a second.
class ReviveBallDataEvent : public EventManager::GameEvent {
    GAME_EVENT(ReviveBallDataEvent)
public:
    ReviveBallDataEvent(BallData ball, bool processed)
        : revivedBallData(std::move(ball)), isBallProcessed(processed) {}
    BallData revivedBallData;
    // False when the revive came before the scoring took the delivery: it then scores this one.
    bool isBallProcessed;
};

}  // namespace GameEvents::Ball

namespace GameEvents {

// The ball-play state began; one kept record carrying the field-geometry provider.
class GamePlayStateEnter : public EventManager::GameEvent {
    GAME_EVENT(GamePlayStateEnter)
public:
    explicit GamePlayStateEnter(std::shared_ptr<DefaultUtils> utils) : playerUtils(std::move(utils)) {}
    std::shared_ptr<DefaultUtils> playerUtils;
};

class SetTeamPlayersPicsEvent : public EventManager::GameEvent {
    GAME_EVENT(SetTeamPlayersPicsEvent)
public:
    using Pictures = std::map<int, std::shared_ptr<engine::Sprite>>;
    SetTeamPlayersPicsEvent(Pictures a, Pictures b) : teamA(std::move(a)), teamB(std::move(b)) {}
    Pictures teamA;
    Pictures teamB;
};

class GetTeamPlayersPicsByPlayerIDEvent : public EventManager::GameEvent {
    GAME_EVENT(GetTeamPlayersPicsByPlayerIDEvent)
public:
    GetTeamPlayersPicsByPlayerIDEvent(int id, std::function<void(std::shared_ptr<engine::Sprite>)> cb)
        : playerId(id), playerPic(std::move(cb)) {}
    int playerId;
    std::function<void(std::shared_ptr<engine::Sprite>)> playerPic;
};

}  // namespace GameEvents
