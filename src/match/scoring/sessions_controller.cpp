/*
 * Turns bus events into calls on the one SessionManager it owns, and raises the snapshot, innings
 * and match events that follow from them. A delivery enters through OnBallCompleted, is scored by
 * ScoreHeldDelivery on the Update after the hand-off (at once in a simulated innings), and goes on
 * to AfterDeliveryScored and CheckEnds, which may raise the innings end and then the match end. A
 * pending review holds that last step back through reviewDecided and endAwaitsReview. The manager
 * is null until a reset event builds one, so the handlers that use it test for it first.
 */
#include "match/scoring/sessions_controller.h"

#include <algorithm>

#include "data/profile/user_profile.h"
#include "data/records/profile_events.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_view_requests.h"

namespace ControlLayer {

using namespace GameEvents::InGameEvents;
using namespace GameEvents::Ball;
using GameEvents::GamePlayStateEnter;
using GameEvents::InGameEvents::AutoSession::ProcessAutoSession;
using GameEvents::UI::InGame::BatsmanSelectionScreenEvent;
using GameEvents::UI::InGame::BowlerSelectionScreenEvent;
using GameEvents::UI::InGame::SessionCompletedScreenEvent;
using GameLogic::SessionManager;

namespace {

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

// Every listener but the first-play-state one, which leaves on its own.
EventManager::Subscriptions SessionsController::SubscribeAll() {
    using C = SessionsController;
    // A handler is called only if it is named in this list, so a new On method has to be added
    // here as well as in the class. The returned handle holds all of these subscriptions together.
    return EventManager::Instance()
        .Subscribe<&C::OnSetBattingTeam, &C::OnStartNextSession, &C::OnSetBatsmanAndRunnerIDs,
                   &C::OnSetBowlerID, &C::OnProcessAutoSession, &C::OnGetFakeBallData,
                   &C::OnSessionControllerReset, &C::OnForceEndSession, &C::OnSetUpTestMatch4thInnings,
                   &C::OnReviewStatusUpdated, &C::OnForceOut, &C::OnAssistCatchTrigger, &C::OnMarkerPosition,
                   &C::OnSaveGameState, &C::OnLoadSavedGameState, &C::OnBallCompleted, &C::OnReviveBallData,
                   &C::OnGetOverEconomyData, &C::OnGetAllBallsDataInPreviousOver,
                   &C::OnGetLastCelebratedBatsmanBallData, &C::OnGetBattingTeamAllBatsmanBallData,
                   &C::OnGetPartnershipGraphData, &C::OnGetLastBatsmanGotOutInfo,
                   &C::OnGetLastBatsmanEnteredToCreaseInfo, &C::OnBatsmanSelectionScreen,
                   &C::OnBowlerSelectionScreen, &C::OnSessionCompletedScreen,
                   &C::OnGetWagonWheelBatsmanBallData, &C::OnGetTeamSessions, &C::OnGetCurrentOverBallData,
                   &C::OnRainInterruptSkip, &C::OnScoreHeldDelivery, &C::OnIsHeldDeliveryScored,
                   &C::OnGetSessionManager>(this);
}

SessionsController::SessionsController()
    : matchDataEvent(std::make_shared<MatchDataAfterBallCompleteEvent>()) {
    // The event object made here is reused by every RaiseSnapshot, which swaps in a new MatchData
    // each time.
    matchDataEvent->matchData = std::make_shared<GameLogic::MatchData>();
}

SessionsController::~SessionsController() = default;

void SessionsController::Update() {
    if (sessionManager) {
        sessionManager->Update();
    }
    // The flag is cleared before the scoring, so a hand-off made by a listener during it is kept
    // for the next tick. HeldDeliveryScored also needs the flag down before it can answer true to
    // listeners of the snapshot.
    if (scoreDue) {
        scoreDue = false;
        ScoreHeldDelivery();
    }
}

// The shared subscriptions go first, so their events no longer reach the manager while it is
// released. The manager object itself lives on until the next reset or the end of this controller.
void SessionsController::Release() {
    UnRegisterEvents();
    if (sessionManager) {
        sessionManager->Release();
    }
}

void SessionsController::RegisterEvents() {
    // A repeated call, for instance after Initialize, leaves the standing subscriptions as they
    // are.
    if (!subscriptions.Empty()) {
        return;
    }
    subscriptions = SubscribeAll();
    // Joined after the others; it leaves on its own.
    if (!playStateSubscription.Active()) {
        playStateSubscription =
            EventManager::Instance().Subscribe<&SessionsController::OnGamePlayStateEnter>(this);
    }
}

// Drops the shared set alone; the play-state subscription is ended by OnGamePlayStateEnter.
void SessionsController::UnRegisterEvents() {
    subscriptions.Reset();
}

// ---- raised events ----

void SessionsController::RaiseSnapshot(bool deliveryScored) {
    if (!sessionManager) {
        return;
    }
    // A new object for each snapshot: a listener that kept the earlier pointer still holds the
    // earlier figures unchanged. If FillMatchData returns false nothing is raised and
    // matchDataEvent keeps what it had.
    auto data = std::make_shared<GameLogic::MatchData>();
    if (sessionManager->FillMatchData(*data)) {
        matchDataEvent->matchData = data;
        // Has to be written on every raise because the event is reused. Otherwise the true left by
        // a scored ball would also mark the next change of batter or bowler as a scored delivery.
        matchDataEvent->deliveryScored = deliveryScored;
        Utils::EventSync(matchDataEvent);
    }
}

void SessionsController::RaiseInningsStart() {
    if (!sessionManager) {
        return;
    }
    SessionManager& m = *sessionManager;
    OnTeamSessionStartedEvent e;
    if (auto bat = m.GetBattingTeamInfo()) {
        e.battingTeamVisualData = bat->GetTeamVisualData();
        e.battingTeamFlag = bat->GetTeamFlagData();
    }
    if (auto bowl = m.GetBowlingTeamInfo()) {
        e.bowlingTeamVisualData = bowl->GetTeamVisualData();
    }
    auto data = std::make_shared<GameLogic::MatchData>();
    // The result is not tested here, unlike in RaiseSnapshot: the innings start is announced
    // whatever the fill returns.
    m.FillMatchData(*data);
    e.matchData = data;
    e.isUserTeamBatting = m.isUserSelectedTeamBatting;
    // The question is put only when somebody listens, and no answer counts as false. With the
    // user's side batting, an answer of true turns isUserTeamBatting to false; without an answer
    // it stays true.
    if (EventManager& bus = EventManager::Instance(); bus.HasListeners<IsComputerOnlyMatchEvent>()) {
        const std::optional<bool> computerOnly = bus.Ask(IsComputerOnlyMatchEvent());
        e.isUserTeamBatting = e.isUserTeamBatting && !computerOnly.value_or(false);
    }
    // The keeper comes back in optionals, so that the event keeps its default values when there is
    // none. The fielders are written straight into the event.
    std::optional<Cricket::DataLayer::PlayerData> keeper;
    std::optional<Cricket::DataLayer::CharacterVisualData> keeperLook;
    m.FillFieldersData(keeper, e.fieldersPlayerData, keeperLook, e.fieldersVisualData);
    if (keeper) {
        e.keeperPlayerData = *keeper;
    }
    if (keeperLook) {
        e.keeperVisualData = *keeperLook;
    }
    if (m.GetUmpireVisualData()) {
        e.umpireVisualData = *m.GetUmpireVisualData();
    }
    e.isMultiplayer = m.isMultiplayer;
    // Only the innings the save was made in is resumed: the next one starts afresh, its reviews
    // with it.
    e.isResumedInnings = m.isItSavedSession && !inningsEndedSinceReset;
    Utils::EventSync(std::move(e));
}

void SessionsController::RaiseInningsEnd() {
    if (!sessionManager) {
        engine::Debug::Log(
            "SessionsController - SessionManager is Null. Rasing 'TeamSessionComplete' event with null");
        // The end is announced even without a manager, so listeners waiting for it are not left
        // hanging.
        Utils::EventSync(OnTeamSessionComplete());
        return;
    }
    // The innings is recorded and the flag set before the event goes out. A listener that starts
    // the next innings from within the event then gets isResumedInnings false, even in a match
    // loaded from a save.
    sessionManager->RecordInnings();
    inningsEndedSinceReset = true;
    Utils::EventSync(
        OnTeamSessionComplete(sessionManager->GetBattingTeamInfo(), sessionManager->GetBowlingTeamInfo()));
    engine::Debug::LogDebug("TEAMSESSIONOVER");
}

void SessionsController::RaiseMatchEnd() {
    if (!sessionManager) {
        return;
    }
    auto result = std::make_shared<GameLogic::CricketMatchCompleted>();
    bool isUserWon = false;
    std::shared_ptr<GameLogic::TeamSessionInfo> winner;
    std::shared_ptr<GameLogic::TeamSessionInfo> loser;
    // The return value tells a tie; the user's win and the two sides come back through the
    // arguments.
    const bool tie = sessionManager->FillWinningAndLoosingTeamsInfo(isUserWon, winner, loser);
    result->winningTeam = winner;
    result->loosingTeam = loser;
    result->isUserWon = isUserWon;
    // A tie is not a draw (Law 16.3, 16.4): a limited-overs match is never drawn once completed.
    result->isDraw = false;
    result->isTie = tie;
    result->result = sessionManager->Result();
    result->scorecard = sessionManager->GetScorecard();
    // CoinRewards reads this field, not its arguments, for the stored result, so it must be set
    // before that call.
    UserTeamWonOrTie = tie || isUserWon;
    // The match's identity travels with its result and its coin-reward record: rewards are paid
    // once per match.
    completedMatchSerial = Cricket::DataLayer::MatchStats::NextSerial();
    result->matchId = Cricket::DataLayer::MatchStats::NewMatchId(completedMatchSerial);
    completedMatchId = result->matchId;
    // Needs completedMatchId and completedMatchSerial, set just above. It runs before the event,
    // so the reward record has been handed to the store by the time listeners hear of the result.
    CoinRewards(tie, isUserWon);
    Utils::EventSync(MatchCompletedEvent(result));
}

int SessionsController::GameOverClaim() {
    // The mode's reward, as the game over offers it: stored with the result, so that a stop before
    // the claim leaves it owed to the next start.
    GameConsts::GameMode mode = GameConsts::GameMode::None;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&mode](GameEvents::GameSettingsEvent::Pairs& pairs) {
            // An empty answer, or a number that is not a GameMode, leaves the mode at None, and
            // the reward is then asked for None.
            if (!pairs.empty() && GameConsts::IsDefined<GameConsts::GameMode>(pairs[0].val)) {
                mode = static_cast<GameConsts::GameMode>(pairs[0].val);
            }
        },
        {GameConsts::GameSettingType::GameMode}));
    int coins = 0;
    Utils::EventAsync(
        GameEvents::RewardDataEvent(mode, -1, [&coins](const RewardValData& reward, GameConsts::GameMode) {
            const auto soft = reward.rewardValData.find(GameConsts::RewardType::SoftCurrency);
            // A missing soft-currency entry and a negative amount both give 0: an entry of 250
            // gives 250, one of -5 gives 0.
            coins = soft != reward.rewardValData.end() ? std::max(soft->second, 0) : 0;
        }));
    return coins;
}

// Gathers the match figures into the Team fields, copies them to a MatchStats record and stores
// it. It dereferences sessionManager without a test; its caller RaiseMatchEnd has made that test.
void SessionsController::CoinRewards(bool /*isTie*/, bool /*isUserWon*/) {
    SessionManager& m = *sessionManager;
    isUserTeamBatting = m.isUserSelectedTeamBatting;
    Cricket::DataLayer::MatchStats stats;
    stats.matchId = completedMatchId;
    auto countShots = [this](const std::vector<GameLogic::BatsmanBallData>& shots) {
        for (const auto& s : shots) {
            const int runs = s.ScoringData.playerScored;
            // Shots of 0, 1, 4, 2 and 6 add two to Teamruns123 and one to TeamDotsBowled. Fours
            // and sixes are left out here because they come from the side's batting statistics.
            if (runs >= 1 && runs <= 3) {
                ++Teamruns123;
            } else if (runs == 0) {
                ++TeamDotsBowled;
            }
        }
    };
    // Position 0 is read as the user's side and position 1 as the opponent, whichever of them is
    // batting. If either is absent the method returns and no record is stored.
    auto userSide = m.sessionsInfo.empty() ? nullptr : m.sessionsInfo[0];
    auto opponent = m.sessionsInfo.size() < 2 ? nullptr : m.sessionsInfo[1];
    if (!userSide || !opponent) {
        return;
    }
    if (auto batting = userSide->teamBattingStats()) {
        TeamFours = batting->foursScored;
        TeamSixes = batting->sixesScored;
    }
    const auto userBowling = userSide->teamBowlingStats();
    if (isUserTeamBatting) {
        auto bat = m.GetBattingTeamInfo();
        auto bowl = m.GetBowlingTeamInfo();
        countShots(bat->allBatsmansBallData());
        int bowlerWickets = 0;
        for (const auto& b : bowl->allBowlersInfo()) {
            bowlerWickets += b->bowlingInfo ? b->bowlingInfo->wicketsTaken() : 0;
        }
        // Wickets not credited to a bowler are counted as run outs: 7 wickets fallen with 5 taken
        // by bowlers gives 2.
        TeamRunouts = userSide->totalWicketsFallen() - bowlerWickets;
        TeamScore = userSide->totalRunsScored();
        TeamWicketsTaken = userSide->totalWicketsFallen();
        TeamMaidenOvers = userBowling ? userBowling->maidenOversBowled : 0;
        stats.TotalTeamScore = TeamScore;
        stats.runouts = TeamRunouts;
    } else {
        // The user's side is bowling when the match ends, so the shots it played earlier are found
        // on the bowling side.
        auto bowl = m.GetBowlingTeamInfo();
        allBatsmenInfoVariable = bowl->allBatsmansInfo();
        countShots(bowl->allBatsmansBallData());
        TeamWicketsTaken = opponent->totalWicketsFallen();
        TeamMaidenOvers = userBowling ? userBowling->maidenOversBowled : 0;
    }
    stats.fours = TeamFours;
    stats.sixes = TeamSixes;
    stats.runsIn123 = Teamruns123;
    stats.dotBalls = TeamDotsBowled;
    stats.maidenOvers = TeamMaidenOvers;
    stats.wicketsTaken = TeamWicketsTaken;
    stats.winOrTie = UserTeamWonOrTie;
    stats.hattricksTaken = TeamHatricksTaken;
    TeamWonOrTied = UserTeamWonOrTie;
    // Judged from the side batting at the end: in a match of two innings, the side that bats last
    // did not bat first.
    stats.UserBatFirst = !m.isUserSelectedTeamBatting;
    stats.claimCoins = GameOverClaim();
    std::vector<std::string> finished;
    // Collects the save keys that are finished with this result. A Test match passes an empty
    // list; any other passes the manager's key, and the running match's key too when one was given
    // at the reset.
    if (!m.IsTestMatch()) {
        finished.push_back(m.SaveKey());
        if (!runningMatchKey.empty()) {
            finished.push_back(runningMatchKey);
        }
    }
    Cricket::DataLayer::MatchStats::Store(stats, completedMatchSerial, finished);
}

// ---- handlers ----

void SessionsController::OnSetBattingTeam(SetBattingTeam& e) {
    // Stands before the test for initialised sessions, so the toss is kept even when it comes too
    // early for an innings to start. A batting side set in another way leaves the recorded toss
    // alone.
    if (sessionManager && e.fromToss) {
        sessionManager->toss = GameLogic::SessionManager::TossCall{e.isUserWonToss, e.isUserTeam};
    }
    if (!sessionManager || !sessionManager->isInitSessionsDone) {
        return;
    }
    sessionManager->setBattingTeam(e.isUserTeam);
    RaiseInningsStart();
}

void SessionsController::OnStartNextSession(StartNextSessionInSessionManager& /*e*/) {
    if (sessionManager) {
        sessionManager->startNextSession();
        // Cleared after startNextSession, so that call can still see that rain cut the last
        // innings short.
        sessionManager->RainInterrupt = false;
    }
}

void SessionsController::OnSetBatsmanAndRunnerIDs(SetBatsmanAndRunnerIDsEvent& e) {
    if (sessionManager) {
        sessionManager->SetActiveBatsmanIDs(e.batsmanID, e.runnerID);
    }
    // Raised after the change, so that the snapshot is filled from a manager that already has the
    // new pair.
    RaiseSnapshot();
}

void SessionsController::OnSetBowlerID(SetBowlerIDEvent& e) {
    if (sessionManager) {
        sessionManager->SetActiveBowlerID(e.bowlerID, e.currentBowlerCannotGoOn);
    }
    RaiseSnapshot();
    if (!sessionManager) {
        return;
    }
    // The bowler is read from the snapshot just raised, not asked of the manager, so this must
    // stay after RaiseSnapshot.
    const auto& bowler = matchDataEvent->matchData ? matchDataEvent->matchData->activeBowlerInfo : nullptr;
    auto bowlingSide = sessionManager->GetBowlingTeamInfo();
    if (bowler && bowlingSide) {
        Utils::EventSync(UpdateBowlerAppearanceEvent(
            bowler->CharacterVisualData, bowlingSide->GetTeamVisualData(), bowler->playerData.PlayerName));
    }
}

void SessionsController::OnProcessAutoSession(ProcessAutoSession& e) {
    if (sessionManager && sessionManager->isInitSessionsDone) {
        sessionManager->StartAutoSession(e.DelayPerBall);
    }
}

void SessionsController::OnGetFakeBallData(GameEvents::InGameEvents::AutoSession::GetFakeBallDataEvent& e) {
    // A made-up ball needs both a batting and a bowling session. Before they exist the callback is
    // not called, so the asker must cope with silence.
    if (e.callback && sessionManager && sessionManager->BattingSession() != nullptr &&
        sessionManager->BowlingSession() != nullptr) {
        e.callback(sessionManager->GetFakeBallData(e.wicket));
    }
}

void SessionsController::OnSessionControllerReset(SessionControllerReset& e) {
    engine::Debug::LogDebug("DATAA " + e.savedGameData + " " + BoolText(e.isSavedSession));
    engine::Debug::LogDebug(std::string("RESET SESSION CONTROLLER  ") + BoolText(e.isSavedSession));
    // The old manager is destroyed before the new one is built. Raw pointers obtained earlier from
    // Manager() or through GetSessionManagerEvent are dangling from here on.
    sessionManager.reset();
    inningsEndedSinceReset = false;
    runningMatchKey = e.runningMatchKey;
    // The save is tested first, so it wins if the event carries challenge data as well.
    if (e.isSavedSession) {
        sessionManager = std::make_unique<SessionManager>(e.savedGameData);
    } else if (e.challengeInfo) {
        // Challenge starts come with the challenge records of the modes.
        engine::Debug::LogError("SessionsController - challenge sessions are not available");
    } else {
        sessionManager = std::make_unique<SessionManager>(e.teamA, e.teamB, e.noOfOvers, e.isMultiplayer);
    }
}

// Goes straight to the innings end without CheckEnds, so neither completion check is made and no
// match end is raised from here.
void SessionsController::OnForceEndSession(SessionManagerForceEndSession& /*e*/) {
    if (sessionManager) {
        sessionManager->onForcedEndSession();
        RaiseInningsEnd();
    }
}

void SessionsController::OnSetUpTestMatch4thInnings(SetUpTestMatch4thInnings& e) {
    if (sessionManager) {
        sessionManager->setUpTestMatch4thInnings(e.opponetScore);
    }
}

void SessionsController::OnReviewStatusUpdated(ReviewStatusUpdatedEvent& e) {
    if (!sessionManager) {
        return;
    }
    // Set before anything else: AfterDeliveryScored below would otherwise find the delivery still
    // under review and put the ends off again.
    reviewDecided = true;
    // A replay forcing the lbw not out leaves the ball as scored, unless a run out after the
    // turned-down lbw is what stands.
    const bool laterDismissal = GameConsts::StandsThroughLbwReview(e.updatedBallData.wicketInfo->wicketType);
    // One verdict is applied per ball. A second one finds LockDecision set and goes on to the
    // snapshot below; OnMarkerPosition lifts the lock for the next ball.
    if ((!ForcingNotOut || laterDismissal) && !LockDecision) {
        LockDecision = true;
        sessionManager->ReviewStatusUpdated(e.updatedBallData);
        if (sessionManager->IsDeliveryScored()) {
            // The delivery was scored before the verdict: a wicket given now (the tenth) can end
            // the innings, as one given on the field does.
            AfterDeliveryScored();
            return;
        }
    }
    // Reached when the verdict was not applied, or was applied before the delivery was scored. In
    // the second case the ends are left to the later scoring, hence the check only when an end is
    // already waiting.
    RaiseSnapshot();
    if (endAwaitsReview) {
        CheckEnds();
    }
}

void SessionsController::OnForceOut(ForceOutEvent& e) {
    // The sense is turned round: a ForceOut of true gives false here, and OnReviewStatusUpdated
    // then applies the verdict whatever the kind of dismissal.
    ForcingNotOut = !e.ForceOut;
}

void SessionsController::OnAssistCatchTrigger(AssistCatchTrigger& /*e*/) {
    if (sessionManager) {
        sessionManager->isAssistCatch = true;
    }
}

void SessionsController::OnMarkerPosition(MarkerPositionEvent& /*e*/) {
    if (sessionManager) {
        sessionManager->isAssistCatch = false;
    }
    // Lifts the lock taken by the last ball's verdict, so that the next ball can have one of its
    // own.
    LockDecision = false;
    if (endAwaitsReview && sessionManager) {
        // The next ball is being set up with no decision heard: the one on the field stands.
        engine::Debug::LogWarning("SessionsController - no review decision came for the last ball");
        CheckEnds();
    }
}

void SessionsController::OnSaveGameState(SaveSessionManagerGameState& e) {
    // A limited match whose result is decided is not saved again: its save went with the result.
    if (sessionManager && e.callBack &&
        !(!sessionManager->IsTestMatch() && sessionManager->noOfSessionsCompleted >= 2)) {
        e.callBack(sessionManager->SerializeData());
    }
}

void SessionsController::OnLoadSavedGameState(LoadSavedGameState& e) {
    if (!sessionManager) {
        return;
    }
    sessionManager->DeserializedData(e.savedString);
    // The run goes on with the innings as it stood: announced with the batters and the bowler
    // that were on, so that the first ball is umpired and scored with them.
    if (sessionManager->BattingSession() != nullptr) {
        // A save without a batting session has no innings to announce, so nothing is raised for it
        // here.
        RaiseInningsStart();
    }
}

void SessionsController::OnBallCompleted(BallCompleted& e) {
    if (!sessionManager) {
        return;
    }
    sessionManager->onBallCompleted(e.Balldata());
    // The new ball starts undecided. A true left from the ball before would let
    // AfterDeliveryScored end the innings while this ball is still under review.
    reviewDecided = false;
    // A simulated innings has no ball-data state to say when: its made-up delivery counts at once.
    if (sessionManager->isAutoSessionInProgress) {
        ScoreHeldDelivery();
    }
}

void SessionsController::OnScoreHeldDelivery(ScoreHeldDeliveryEvent&) {
    ScoreHeldDeliveryNextTick();
}

void SessionsController::OnIsHeldDeliveryScored(IsHeldDeliveryScoredEvent& e) {
    // False while the hand-off still waits for its tick, and false without a manager.
    e.Answer(HeldDeliveryScored());
}

void SessionsController::OnGetSessionManager(GetSessionManagerEvent& e) {
    // The asker gets a raw pointer, null when there is no match; ownership stays here, so it
    // should not be kept beyond the next reset.
    e.Answer(sessionManager.get());
}

void SessionsController::ScoreHeldDelivery() {
    if (!sessionManager) {
        return;
    }
    sessionManager->onProcessBallData(true);
    AfterDeliveryScored();
}

void SessionsController::AfterDeliveryScored() {
    // The snapshot comes before the end checks, so listeners have the last ball's figures before
    // they hear that the innings is over.
    RaiseSnapshot(true);
    // The innings, the day and the match end only after the last ball's decision, a review's
    // included (Laws 12, 17): a wicket given on review after the last ball counts.
    if (!reviewDecided && sessionManager->DeliveryUnderReview()) {
        endAwaitsReview = true;
        return;
    }
    CheckEnds();
}

void SessionsController::CheckEnds() {
    // Cleared first, so that a verdict or marker event arriving from a listener of the ends does
    // not run the checks a second time.
    endAwaitsReview = false;
    if (sessionManager->checkSessionCompleted()) {
        RaiseInningsEnd();
        // Asked only after a completed innings, and after RaiseInningsEnd has recorded it. The
        // last ball of a match therefore gives the snapshot, the innings end and the match end, in
        // that order.
        if (sessionManager->checkMatchCompleted()) {
            RaiseMatchEnd();
        }
    }
}

// A revive replaces the delivery: scored once, as the revived ball.
void SessionsController::OnReviveBallData(ReviveBallDataEvent& e) {
    if (!sessionManager) {
        engine::Debug::LogWarning("SessionsController - Revive ignored: no match is being scored");
        return;
    }
    // With an outcome other than Rescored nothing more happens here: no snapshot is raised and no
    // end is checked.
    if (sessionManager->ReviveDelivery(e.revivedBallData, e.isBallProcessed) ==
        SessionManager::ReviveOutcome::Rescored) {
        // The revived ball replaces the decision too: none is left to wait for.
        reviewDecided = true;
        AfterDeliveryScored();
    }
}

void SessionsController::OnGetOverEconomyData(GetOverEconomyDataEvent& e) {
    if (e.callback && sessionManager) {
        // A static empty list gives the reference something to bind to when the manager has no
        // data, so the callback is still called, with an empty list.
        static const std::vector<GameLogic::OverEconomyData> none;
        const auto& data = sessionManager->overEconomyData ? *sessionManager->overEconomyData : none;
        e.callback(sessionManager->GetBattingTeamInfo().get(), sessionManager->GetBowlingTeamInfo().get(),
                   data);
    }
}

void SessionsController::OnGetAllBallsDataInPreviousOver(GetAllBallsDataInPreviousOver& e) {
    // Without a list for the previous over the callback is not called, unlike in the economy query
    // above.
    if (e.callback && sessionManager && sessionManager->prevOverBallsData) {
        e.callback(*sessionManager->prevOverBallsData);
    }
}

void SessionsController::OnGetLastCelebratedBatsmanBallData(GetLastCelebratedBatsmanBallDataEvent& e) {
    if (e.callback && sessionManager) {
        std::shared_ptr<std::vector<GameLogic::BatsmanBallData>> balls;
        // The two local shared pointers keep the batter and the balls alive for the length of the
        // callback, which receives raw pointers and no share in their ownership.
        auto info = sessionManager->getLastCelebratedBatsmanBallData(balls);
        e.callback(info.get(), balls.get());
    }
}

void SessionsController::OnGetBattingTeamAllBatsmanBallData(GetBattingTeamAllBatsmanBallDataEvent& e) {
    if (e.callback && sessionManager) {
        e.callback(sessionManager->GetBattingTeamInfo().get());
    }
}

void SessionsController::OnGetPartnershipGraphData(GetPartnershipGraphDataEvent& e) {
    if (e.callback && sessionManager) {
        // Stands in for absent partnership data, so that the callback gets an empty list and not
        // silence.
        static const std::vector<GameLogic::PartnershipGraphData> none;
        const auto& data =
            sessionManager->partnershipGraphData ? *sessionManager->partnershipGraphData : none;
        e.callback(sessionManager->GetBattingTeamInfo().get(), sessionManager->GetBowlingTeamInfo().get(),
                   data);
    }
}

void SessionsController::OnGetLastBatsmanGotOutInfo(GetLastBatsmanGotOutInfoEvent& e) {
    if (e.callback && sessionManager) {
        // A local filled for this one answer: the pointer passed below is valid only until the
        // callback returns.
        GameLogic::MatchData data;
        sessionManager->FillMatchData(data);
        auto info = sessionManager->getLastBatsmanGotOutInfo();
        e.callback(info.get(), &data);
    }
}

void SessionsController::OnGetLastBatsmanEnteredToCreaseInfo(GetLastBatsmanEnteredToCreaseInfoEvent& e) {
    if (e.callback && sessionManager) {
        GameLogic::MatchData data;
        sessionManager->FillMatchData(data);
        auto info = sessionManager->getLastBatsmanEnteredToCrease();
        e.callback(info.get(), &data);
    }
}

void SessionsController::OnBatsmanSelectionScreen(BatsmanSelectionScreenEvent& e) {
    if (e.callback && sessionManager) {
        e.callback(sessionManager->GetBattingTeamInfo().get());
    }
}

void SessionsController::OnBowlerSelectionScreen(BowlerSelectionScreenEvent& e) {
    if (e.callback && sessionManager) {
        // The bowling side comes first, the reverse of the session-completed answer below. Both
        // arguments have the same type, so the compiler would not notice a swap.
        e.callback(sessionManager->GetBowlingTeamInfo().get(), sessionManager->GetBattingTeamInfo().get());
    }
}

void SessionsController::OnSessionCompletedScreen(SessionCompletedScreenEvent& e) {
    if (e.callback && sessionManager) {
        e.callback(sessionManager->GetBattingTeamInfo().get(), sessionManager->GetBowlingTeamInfo().get());
    }
}

void SessionsController::OnGamePlayStateEnter(GamePlayStateEnter& /*e*/) {
    // Returning here skips the reset at the end, so the handler stays subscribed and tries again
    // at the next state entered.
    if (!sessionManager) {
        return;
    }
    SessionManager& m = *sessionManager;
    engine::Debug::LogDebug("Batting Team Index : " + std::to_string(m.GetCurrentBattingTeamIndex()));
    // A saved or challenge session is announced as it stands, with no batting side chosen here.
    if (m.isItSavedSession || m.isItChallengeDataSession) {
        RaiseInningsStart();
    } else if (!m.BattingSession() && m.isInitSessionsDone) {
        // No side has been put in by now, so the user's side bats; true means here what isUserTeam
        // means in OnSetBattingTeam.
        m.setBattingTeam(true);
        RaiseInningsStart();
    }
    // Reached after each of the branches, so that later play states do not announce the innings
    // again. RegisterEvents may join the event anew once this subscription is inactive.
    playStateSubscription.Reset();
}

void SessionsController::OnGetWagonWheelBatsmanBallData(GetLastWagonWhellBatsmanBallDataEvent& e) {
    if (e.callback && sessionManager) {
        std::shared_ptr<std::vector<GameLogic::BatsmanBallData>> balls;
        auto info = sessionManager->getWagonWheelBatsmanBallData(balls);
        e.callback(info.get(), balls.get());
    }
}

void SessionsController::OnGetTeamSessions(GetTeamSessionsEvent& e) {
    // An empty list of sessions is not handed over: the asker then hears nothing.
    if (e.callback && sessionManager && !sessionManager->GetTeamSessions().empty()) {
        e.callback(sessionManager->GetTeamSessions());
    }
}

void SessionsController::OnGetCurrentOverBallData(GetCurrentOverBallDataEvent& e) {
    if (e.callback && sessionManager && sessionManager->currentOverBallsData) {
        e.callback(*sessionManager->currentOverBallsData);
    }
}

void SessionsController::OnRainInterruptSkip(RainInterruptSkipEvent& /*e*/) {
    if (!sessionManager) {
        return;
    }
    // Set before RaiseInningsEnd, so the flag is already up when the innings is recorded and its
    // end announced. OnStartNextSession takes it down.
    sessionManager->RainInterrupt = true;
    RaiseInningsEnd();
    const bool ended = sessionManager->checkSessionCompleted();
    engine::Debug::LogDebug(std::string(BoolText(ended)) + "========================");
}

}  // namespace ControlLayer
