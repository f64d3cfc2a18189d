/*
 * Turns bus events into calls on one GameRules object, which it creates from a content template,
 * and answers other systems' questions from that object's state. Events may arrive before the
 * template has loaded, so the handlers do nothing to the rules while they are null. Handlers for
 * the ball in play also wait for the GamePlay state, tracked by OnInGameState. For each ball,
 * marker placement clears the latches, entering the play state resets the ball data, and release,
 * contacts, runs and wicket checks then follow until a delayed InvokeBallData ends it. RunStarted,
 * LockDecision and lbwchancetype are held here as well as in the rules.
 */
#include "match/umpiring/game_rules_controller.h"

#include <cstdio>
#include <string>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_types.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/audio_events.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/umpiring/umpiring_events.h"

namespace IGE = GameEvents::InGameEvents;
using GameConsts::BallState;
using GameConsts::BallType;

namespace ControlLayer {

namespace {

constexpr const char* kRulesBundle = "CommonResources";
constexpr const char* kRulesTemplate = "CommonResources/pfGameRules";

// The ball number within the over of an overs figure ("2.1" is the first ball of the third).
int BallOfOver(float oversBowled) {
    // The figure is read as text because a float cannot hold most tenths exactly: 2.1f is about
    // 2.0999999, so taking off 2, multiplying by ten and truncating would give 0. Rounded to one
    // decimal it prints as "2.1", and the digit after the dot gives 1.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(oversBowled));
    const std::string s(text);
    const std::size_t dot = s.find('.');
    return dot == std::string::npos ? 0 : s[dot + 1] - '0';
}

}  // namespace

// Subscribes before asking for the template, so nothing raised while the content loads goes
// unheard; handlers called in that time find no rules.
void GameRulesController::Initialize() {
    RegisterEvents();
    // The content may answer after this controller is gone: the callback checks first.
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kRulesBundle, kRulesTemplate, callbacks.Bind([this](std::shared_ptr<Content::PrefabAsset> prefab) {
            OnRulesTemplateLoaded(std::move(prefab));
        })));
}

// Runs when the content answers, with a null prefab on failure. GameRulesLoaded goes out in both
// cases, so its listeners must accept a null pointer.
void GameRulesController::OnRulesTemplateLoaded(std::shared_ptr<Content::PrefabAsset> prefab) {
    GameRules* rules = nullptr;
    if (prefab != nullptr) {
        GroundData ground;
        const engine::json::Value& doc = prefab->Json();
        // A document that is not an object, or has no groundData field, leaves the ground record
        // as constructed, and the rules are still created with it.
        if (const engine::json::Value* fields = doc.IsObject() ? doc.Find("groundData") : nullptr) {
            std::string error;
            // A failed read is logged but does not stop the load: the rules receive whatever the
            // record holds at that point.
            if (!ground.Read(*fields, error)) {
                engine::Debug::LogError("GameRules template: " + error);
            }
        }
        engine::GameObject* object = engine::GameObject::Create("GameRules");
        rules = object->AddComponent<GameRules>();
        rules->SetGroundData(ground);
    }
    // Stored before the event goes out, and after the ground data is set, so a listener that calls
    // back into this controller finds rules that already know their ground.
    gameRules_ = rules;
    Utils::EventAsync(GameEvents::GameRulesLoaded(rules));
    if (rules == nullptr) {
        engine::Debug::LogError("GameRules prefab not found at " + std::string(kRulesTemplate));
    }
}

void GameRulesController::Release() {
    UnRegisterEvents();
}

void GameRulesController::RegisterEvents() {
    // A second call while subscribed does nothing. Without this check each handler would run twice
    // per event, which would, for example, count a completed run twice.
    if (!subscriptions.Empty()) {
        return;
    }
    using C = GameRulesController;
    EventManager& bus = EventManager::Instance();
    subscriptions += bus.Subscribe<&C::OnGamePlayStateEnter>(this);
    subscriptions += bus.Subscribe<&C::OnPlayerGrabBall>(this);
    subscriptions += bus.Subscribe<&C::OnMatchDataAfterBallComplete>(this);
    subscriptions += bus.Subscribe<&C::OnTeamSessionStarted>(this);
    subscriptions += bus.Subscribe<&C::OnBallRelease>(this);
    subscriptions += bus.Subscribe<&C::OnBatHit>(this);
    subscriptions += bus.Subscribe<&C::OnFieldingDone>(this);
    subscriptions += bus.Subscribe<&C::OnFieldingThrow>(this);
    subscriptions += bus.Subscribe<&C::OnGameBallLoaded>(this);
    subscriptions += bus.Subscribe<&C::OnBallCollision>(this);
    subscriptions += bus.Subscribe<&C::OnStumpInitialized>(this);
    subscriptions += bus.Subscribe<&C::OnBallPredictionDone>(this);
    subscriptions += bus.Subscribe<&C::OnBatsmanTransform>(this);
    subscriptions += bus.Subscribe<&C::OnOverCompleted>(this);
    subscriptions += bus.Subscribe<&C::OnBatsmanRunComplete>(this);
    subscriptions += bus.Subscribe<&C::OnInGameSettings>(this);
    subscriptions += bus.Subscribe<&C::OnGetLatestBallData>(this);
    subscriptions += bus.Subscribe<&C::OnGetLBWFactors>(this);
    subscriptions += bus.Subscribe<&C::OnGetEdgeOutFactors>(this);
    subscriptions += bus.Subscribe<&C::OnGetRunOutFactors>(this);
    subscriptions += bus.Subscribe<&C::OnGetStumpingFactors>(this);
    subscriptions += bus.Subscribe<&C::OnCheckForRunOut>(this);
    subscriptions += bus.Subscribe<&C::OnCheckForStumping>(this);
    subscriptions += bus.Subscribe<&C::OnInGameState>(this);
    subscriptions += bus.Subscribe<&C::OnGetGroundData>(this);
    subscriptions += bus.Subscribe<&C::OnKeeperActionsDone>(this);
    subscriptions += bus.Subscribe<&C::OnBallCompleted>(this);
    subscriptions += bus.Subscribe<&C::OnFieldersAppealed>(this);
    subscriptions += bus.Subscribe<&C::OnSetWicketStatusAfterReview>(this);
    subscriptions += bus.Subscribe<&C::OnGetDRSTeamRole>(this);
    subscriptions += bus.Subscribe<&C::OnGetCurrentAvailableReviews>(this);
    subscriptions += bus.Subscribe<&C::OnCancelRun>(this);
    subscriptions += bus.Subscribe<&C::OnBatsmanMissedShotOnValidTiming>(this);
    subscriptions += bus.Subscribe<&C::OnGetOriginalWicketType>(this);
    subscriptions += bus.Subscribe<&C::OnMiniCatchGameCompleted>(this);
    subscriptions += bus.Subscribe<&C::OnAssistCatchTrigger>(this);
    subscriptions += bus.Subscribe<&C::OnBatsmanStartRun>(this);
    subscriptions += bus.Subscribe<&C::OnSendUserDRSDecision>(this);
    subscriptions += bus.Subscribe<&C::OnForceEndBallWithDelay>(this);
    subscriptions += bus.Subscribe<&C::OnLbw>(this);
    subscriptions += bus.Subscribe<&C::OnMarkerPlacement>(this);
    subscriptions += bus.Subscribe<&C::OnAiNoBall>(this);
    subscriptions += bus.Subscribe<&C::OnForceOut>(this);
    subscriptions += bus.Subscribe<&C::OnAssistCatch>(this);
    subscriptions += bus.Subscribe<&C::OnAiCatchTrigger>(this);
    subscriptions += bus.Subscribe<&C::OnMiniCatchTutorial>(this);
    subscriptions += bus.Subscribe<&C::OnLbwChance>(this);
    subscriptions += bus.Subscribe<&C::OnReduceReviewCount>(this);
}

void GameRulesController::UnRegisterEvents() {
    // Only the subscriptions go; the GameRules object and the state kept here stay as they are.
    // RegisterEvents can then subscribe afresh.
    subscriptions.Reset();
}

void GameRulesController::OnGamePlayStateEnter(GameEvents::GamePlayStateEnter&) {
    GameRules* rules = gameRules();
    if (rules == nullptr) {
        return;
    }
    // The free hit belongs to the next delivery: entering the play state again (back from the
    // field setting) does not use it up; completing a fair free hit does.
    rules->ResetBallData();
    // Read after ResetBallData, so that reset has to leave isNextBallFreeHit standing or the free
    // hit would never be announced.
    if (rules->isNextBallFreeHit) {
        Utils::EventSync(IGE::FreeHitEvent());
    }
    // Stays on until the bowling path's prediction arrives; OnBallPredictionDone then turns it
    // off.
    rules->enableGUIControls = true;
}

void GameRulesController::OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && isInGamePlayState) {
        rules->PlayerCaughtBall(e);
    }
}

// The rules are not checked for null here, so callers must do it first. Missing players are
// tolerated: the batting hand needs only the striker, the batsmen's ids need striker and runner
// together, and whatever the snapshot lacks keeps its previous value.
void GameRulesController::ApplyMatchData(const GameLogic::MatchData& matchData) {
    GameRules* rules = gameRules();
    if (matchData.activeBatsmanInfo) {
        rules->isRightHandBatsman =
            matchData.activeBatsmanInfo->playerData.GetBattingStyle() == GameConsts::BattingStyle::RightHand;
    }
    if (matchData.activeBatsmanInfo && matchData.activeRunnerInfo) {
        rules->OnBatsmenChanged(matchData.activeBatsmanInfo->playerID, matchData.activeRunnerInfo->playerID);
    } else {
        engine::Debug::LogDebug("Batsmen IDS not set for BallData ");
    }
    // Refreshed with each snapshot, because WinningRunScored compares it with the current ball's
    // runs and extras alone. With 3 needed, a four gives 4 + 0 >= 3 and the match is won; a single
    // gives 1 and play goes on.
    rules->runsToWin = matchData.runsToWin;
    if (matchData.activeBowlerInfo) {
        rules->OnBowlerChanged(matchData.activeBowlerInfo->playerID);
    } else {
        engine::Debug::LogDebug("Bowler IDS not set for BallData ");
    }
}

void GameRulesController::ApplyPlayingConditions() {
    GameRules* rules = gameRules();
    if (rules == nullptr) {
        return;
    }
    using GameConsts::GameSettingType;
    bool isTest = false;
    int overs = 0;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::GameMode) {
                    isTest = static_cast<GameConsts::GameMode>(p.val) == GameConsts::GameMode::TestMatch;
                } else if (p.key == GameSettingType::Overs) {
                    overs = p.val;
                }
            }
        },
        {GameSettingType::GameMode, GameSettingType::Overs}));
    rules->SetPlayingConditions(isTest, overs);
}

void GameRulesController::OnMatchDataAfterBallComplete(IGE::MatchDataAfterBallCompleteEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr || e.matchData == nullptr) {
        return;
    }
    const GameLogic::MatchData& matchData = *e.matchData;
    ApplyMatchData(matchData);
    if (const auto& bowler = matchData.activeBowlerInfo; bowler && bowler->bowlingInfo) {
        // The cue sounds when the fifth wicket falls, not after every later ball.
        if (bowler->bowlingInfo->wicketsTaken() == 5 && fiveWicketBowlers.insert(bowler->playerID).second) {
            // Reached once per bowler in an innings: the insert is tried only when the figure is
            // exactly five, and it succeeds only the first time. On the bowler's next wicketless
            // ball the figure is still five, but the id is already in the set.
            Utils::EventAsync(GameEvents::AudioEvents::BowlerCompletedfiveWicketEvent());
        }
    }
    if (BallOfOver(matchData.oversBowled) == 1) {
        rules->ResetCurrentOverScore();
    }
}

void GameRulesController::OnTeamSessionStarted(IGE::OnTeamSessionStartedEvent& e) {
    // Recorded before the null check, so OnAiNoBall knows who is batting even if the session
    // starts before the rules exist.
    isUserBatting = e.isUserTeamBatting;
    GameRules* rules = gameRules();
    if (rules == nullptr) {
        return;
    }
    if (e.matchData != nullptr) {
        ApplyMatchData(*e.matchData);
    }
    ApplyPlayingConditions();
    // Reviews are a side's for its innings: a run of play after an interval keeps what is left.
    if (!e.isResumedInnings || !inningsUnderWay) {
        // Reached for a new innings, and also for a resumed one when no session has been handled
        // yet, since there is then nothing to carry over. Two resumed sessions in a row therefore
        // reset on the first and keep the free hit, the five-wicket set and the reviews on the
        // second.
        rules->isNextBallFreeHit = false;
        fiveWicketBowlers.clear();
        rules->ResetReviewCount();
    }
    inningsUnderWay = true;
}

void GameRulesController::OnBallRelease(GameEvents::Ball::BallReleaseEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && isInGamePlayState) {
        rules->OnBallReleased(e.position);
    }
}

void GameRulesController::OnBatHit(GameEvents::BatHitEvent&) {
    if (GameRules* rules = gameRules(); rules != nullptr && isInGamePlayState) {
        rules->OnBatsmanHit();
        rules->RevokeWideBall();
    }
}

void GameRulesController::OnFieldingDone(GameEvents::FieldingDoneEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr || !isInGamePlayState) {
        return;
    }
    GameEvents::RunScoredEvent runs;
    runs.runScored = rules->GetScoredRuns();
    runs.isFake = e.isFake;
    Utils::EventSync(runs);
    // A fake ending announces the runs but leaves the ball alive. A real one allows a second
    // before completion, and InvokeBallData gives way if another ending comes first. The runs
    // announced are GetScoredRuns, without the extras.
    if (!e.isFake) {
        rules->InvokeBallData(1.0f);
    }
}

void GameRulesController::OnGameBallLoaded(GameEvents::GameBallLoaded& e) {
    if (GameRules* rules = gameRules()) {
        rules->SetBallObject(e.ball);
    }
}

void GameRulesController::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr || !isInGamePlayState) {
        return;
    }
    // The rope's and the boards' turns (BoundaryCollision) are the collider's answer to the rules'
    // own crossings, raised after the boundary was decided: nothing comes back to decide.
    switch (e.ballState) {
        case BallState::PlayerCollision:
            // Leg before knows no height (Law 36): a ball striking his body, not only his pads,
            // is judged; his bat and the glove holding it are the bat's, which the body is not.
            rules->RevokeWideBall();
            rules->didBallHitPlayer = true;
            rules->didBallHitBody = true;
            // The impact must be registered before CheckForLBW, which judges this contact from the
            // predicted path and the point of impact. The contact flags are set ahead of both, so
            // they already describe this ball when the decision is made.
            rules->RegisterImpactOnStriker(e.ballPosition);
            rules->CheckForLBW(lbwchancetype);
            Utils::EventSync(IGE::BatsmanHurtEvent(e.ballPosition));
            break;
        case BallState::StumpCollision:
            rules->didBallHitStumps = true;
            // Only a collider whose object name contains "Batting" counts as the striker's wicket
            // and reaches OnStumpHit. Renaming that object would stop bowled decisions. A hit on
            // the other stumps, or one with no collider object, still sets didBallHitStumps and
            // ends the ball after three seconds.
            if (e.colliderObject != nullptr &&
                e.colliderObject->name().find("Batting") != std::string::npos) {
                rules->OnStumpHit();
            }
            rules->InvokeBallData(3.0f);
            break;
        case BallState::PlayerBottomCollision:
            rules->RevokeWideBall();
            rules->didBallHitPlayer = true;
            rules->RegisterImpactOnStriker(e.ballPosition);
            rules->CheckForLBW(lbwchancetype);
            // Unlike a body hit, a pad hit does not set didBallHitBody, so leg byes depend on the
            // shot: with none offered and no earlier body contact on this ball LegByesAllowed is
            // false, and after a swing and a miss it is true.
            Utils::EventSync(IGE::BatsmanHitOnPadsEvent(rules->LegByesAllowed()));
            break;
        default:
            break;
    }
}

void GameRulesController::OnStumpInitialized(GameEvents::StumpIntializedEvent& e) {
    if (GameRules* rules = gameRules()) {
        rules->SetStumpBounds(e.stumpsBounds, e.bufferBounds, e.narrowBounds);
    }
}

void GameRulesController::OnBallPredictionDone(GameEvents::BallPredictionDoneEvent& e) {
    GameRules* rules = gameRules();
    // Only an empty path outside the play state is dropped. A path with points is taken in any
    // state, so a bowling prediction that comes before the GamePlay state is entered is still
    // analysed.
    if (rules == nullptr || (e.pathInfo.empty() && !isInGamePlayState)) {
        return;
    }
    switch (e.ballState) {
        case BallState::Bowling:
            rules->enableGUIControls = false;
            // The analysis needs an index of at least 2 that lies inside the path. With 40 points,
            // 39 is accepted and 40 is refused; a refused path leaves the delivery without LBW
            // facts from a prediction.
            if (e.maxIndex >= 2 && static_cast<std::size_t>(e.maxIndex) < e.pathInfo.size()) {
                rules->OnBowlingBallPathCalculated(e.pathInfo, e.maxIndex);
            }
            break;
        case BallState::BatHit:
        case BallState::PlayerCollision:
        case BallState::PlayerBottomCollision:
            // An index of 0 after a contact starts a four-second fallback, so the ball still ends
            // if no fielding or keeper event completes it sooner.
            if (e.maxIndex == 0) {
                rules->InvokeBallData(4.0f);
            }
            break;
        default:
            break;
    }
}

void GameRulesController::OnBatsmanTransform(GameEvents::BatsmanTransformEvent& e) {
    if (GameRules* rules = gameRules()) {
        rules->SetCurrentBatsmanTransform(e.batsmanTransform);
    }
}

void GameRulesController::OnOverCompleted(IGE::OverCompletedEvent&) {
    if (GameRules* rules = gameRules()) {
        rules->OnOverComplete();
    }
}

void GameRulesController::OnBatsmanRunComplete(IGE::BatsmanRunCompleteEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && e.isRunCompleted && isInGamePlayState) {
        rules->OnBatsmanRunComplete();
    }
}

void GameRulesController::OnInGameSettings(GameEvents::InGameSettingsEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr || e.IsGetEvent() || !isInGamePlayState) {
        return;
    }
    const Globals* globals = Globals::Instance();
    const int noBallLimit = globals != nullptr ? globals->noBallLimit : 88;
    for (const auto& pair : e.KeyPairs) {
        if (pair.key != GameConsts::InGameSettingType::BowlingSpeed) {
            continue;
        }
        currentSpeedParameter = static_cast<float>(pair.val);
        // The limit itself is legal: with the fallback of 88, a value of 88 passes and 89 is a
        // no-ball. A lower value sent afterwards does not withdraw the call here;
        // OnMarkerPlacement sets the type back to Valid.
        if (pair.val > noBallLimit) {
            rules->SetCurrentBallType(BallType::LegNoBall);
        }
    }
}

// With no rules the event goes unanswered, as in the other Get handlers, so a sender needs a
// default of its own.
void GameRulesController::OnGetLatestBallData(GameEvents::Ball::GetLatestBallDataEvent& e) {
    if (GameRules* rules = gameRules()) {
        e.Answer(rules->ballData());
    }
}

void GameRulesController::OnGetLBWFactors(IGE::GetLBWFactorsEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && e.callback) {
        bool call = false, inLine = false, padInLine = false, hitting = false;
        rules->GetLBWFactors(call, inLine, padInLine, hitting);
        e.callback(call, inLine, padInLine, hitting);
    }
}

void GameRulesController::OnGetEdgeOutFactors(IGE::GetEdgeOutFactorsEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && e.callback) {
        e.callback(rules->isEdgeOut);
    }
}

void GameRulesController::OnGetRunOutFactors(IGE::GetRunOutFactorsEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && e.callback) {
        e.callback(rules->isRunOut);
    }
}

void GameRulesController::OnGetStumpingFactors(IGE::GetStumpingFactorsEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && e.callback) {
        e.callback(rules->isStumpOut);
    }
}

void GameRulesController::OnCheckForRunOut(IGE::CheckForRunOutEvent& e) {
    GameRules* rules = gameRules();
    // A run-out needs a run in progress and is judged once per ball. If the wicket is broken at
    // one end and then at the other, the second event finds LockDecision set and is ignored, even
    // when the first was judged not out.
    if (rules == nullptr || e.batsmanId == -1 || !isInGamePlayState || !RunStarted || LockDecision) {
        return;
    }
    // Set before the call, so an event raised while the run-out is being judged cannot start a
    // second check.
    LockDecision = true;
    rules->CheckForRunOut(e.batsmanId, e.batEdge, e.body, e.stumpingSide, e.fielderId);
}

void GameRulesController::OnCheckForStumping(IGE::CheckForStumpingEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr || e.batsmanId == -1 || !isInGamePlayState) {
        return;
    }
    // With no run attempted the lock is neither tested nor taken, so a stumping judged not out
    // still leaves a run-out possible if the batsmen set off later.
    if (RunStarted) {
        // Judged as a run-out: one such check per ball.
        if (LockDecision) {
            return;
        }
        LockDecision = true;
    }
    // Copied across so the rules choose between stumping and run-out on the same value that
    // decided the lock above.
    rules->RunStarted = RunStarted;
    rules->CheckForStumping(e.batsmanId, e.batEdgePosition, e.bodyPosition);
}

void GameRulesController::OnInGameState(GameEvents::InGameStateEvent& e) {
    // Any state event other than entering GamePlay clears the flag, including another state's
    // exit. The previous state's exit must therefore come before GamePlay's enter, or the ball's
    // events would be ignored.
    isInGamePlayState = e.stateType == GameConsts::InGameStateType::GamePlay &&
                        e.operation == GameConsts::StateOperation::Enter;
    GameRules* rules = gameRules();
    if (rules != nullptr && e.stateType == GameConsts::InGameStateType::Highlights &&
        e.operation == GameConsts::StateOperation::Enter) {
        rules->ResetBallData();
    }
}

void GameRulesController::OnGetGroundData(IGE::GetGroundDataEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && e.callback) {
        // The position goes with the record because boundary distances are measured from where the
        // rules object stands.
        e.callback(rules->GetGroundData(), rules->transform()->position());
    }
}

void GameRulesController::OnKeeperActionsDone(IGE::KeeperActionsDone& e) {
    if (GameRules* rules = gameRules()) {
        rules->OnKeeperCaughtBowlingBall(e.endSceneNow);
    }
}

void GameRulesController::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    if (GameRules* rules = gameRules()) {
        // Runs for every BallCompleted, whoever raised it, so a keeper's take or a delayed ending
        // that arrives later cannot complete the same delivery twice.
        rules->OnBallCompletedElsewhere();
    }
}

void GameRulesController::OnFieldersAppealed(IGE::FieldersAppealedEvent&) {
    if (GameRules* rules = gameRules()) {
        rules->OnFieldersAppeal();
    }
}

void GameRulesController::OnSetWicketStatusAfterReview(IGE::SetWicketStatusAfterReviewEvent&) {
    if (GameRules* rules = gameRules()) {
        // Called without a forced verdict, so umpire's call can still apply here; OnForceOut
        // passes true to rule it out.
        rules->UpdateWicketDataBasedOnReview();
    }
}

void GameRulesController::OnGetDRSTeamRole(IGE::GetDRSTeamRoleEvent& e) {
    if (GameRules* rules = gameRules(); rules != nullptr && e.callback) {
        e.callback(rules->isBattingTeamDRS);
    }
}

void GameRulesController::OnGetCurrentAvailableReviews(IGE::GetCurrentAvailableReviewsEvent& e) {
    if (GameRules* rules = gameRules()) {
        // The count belongs to the side isBattingTeamDRS points at, so that flag must already name
        // the reviewing team when this is asked.
        e.Answer(rules->GetCurrentReviewCount());
    }
}

void GameRulesController::OnCancelRun(IGE::CancelRunEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr || !e.isEnable || rules->GetScoredRuns() <= 0) {
        return;
    }
    GameEvents::AudioEvents::CancelScecondRunEvent cancel;
    cancel.isEnable = true;
    Utils::EventAsync(cancel);
}

void GameRulesController::OnBatsmanMissedShotOnValidTiming(IGE::BatsmanMissedShotOnValidTimingEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr) {
        return;
    }
    // Set even when the miss animation played, because a swing that misses is still a shot: it
    // allows leg byes and rules out LBW for a pad struck outside off. Only the edge check depends
    // on the animation.
    rules->isShotOffered = true;
    if (!e.didPlayMissAnimation) {
        rules->CheckForEdgeOnMissedBall(e.ballPredictedPoint, e.contactPoint);
    }
}

void GameRulesController::OnGetOriginalWicketType(IGE::GetOriginalWicketTypeEvent& e) {
    if (GameRules* rules = gameRules()) {
        e.Answer(rules->GetOriginalWicketType());
    }
}

void GameRulesController::OnMiniCatchGameCompleted(IGE::MiniCatch::MiniCatchGameCompletedEvent& e) {
    if (GameRules* rules = gameRules()) {
        rules->OnMiniGameCompleted(e.isSuccess, e.isFlight, e.isStumpingMiniGame);
        engine::Debug::LogDebug(std::string(e.isSuccess ? "True" : "False") + " is Successfull " +
                                (e.isFlight ? "True" : "False"));
    }
}

void GameRulesController::OnAssistCatchTrigger(IGE::AssistCatchTrigger& e) {
    if (GameRules* rules = gameRules()) {
        rules->AssistCatch = e.AssistCatch;
    }
}

void GameRulesController::OnBatsmanStartRun(IGE::BatsmanStartRunEvent&) {
    if (gameRules() != nullptr) {
        RunStarted = true;
        gameRules()->RunStarted = true;
    }
}

void GameRulesController::OnSendUserDRSDecision(IGE::SendUserDRSDecisionEvent& e) {
    // Only a refusal is handled here: the ball's data then goes out unchanged. Accepting the
    // review does nothing in this handler.
    if (GameRules* rules = gameRules(); rules != nullptr && !e.decision) {
        rules->RaiseBallDataUnchangedEvent();
    }
}

void GameRulesController::OnForceEndBallWithDelay(IGE::ForceEndBallWithDelayEvent& e) {
    if (GameRules* rules = gameRules()) {
        rules->InvokeBallData(e.duration);
    }
}

void GameRulesController::OnLbw(IGE::LbwEvent&) {
    if (GameRules* rules = gameRules()) {
        rules->CheckForLBW(lbwchancetype);
        engine::Debug::LogDebug("Lbw Eventttttttttttttttttttttttt");
    }
}

// Prepares the next ball. RunStarted and LockDecision are cleared both here and in the rules; if
// this controller's LockDecision stayed set, no run-out could be judged on the next delivery.
void GameRulesController::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    GameRules* rules = gameRules();
    if (rules == nullptr) {
        return;
    }
    RunStarted = false;
    LockDecision = false;
    rules->RunStarted = false;
    rules->LockDecision = false;
    rules->CatchMiss = false;
    rules->isTutorial = false;
    rules->AssistCatch = false;
    // isNotoutSet inverts its argument, so false here makes IsLBW true at the start of the ball;
    // only a not-out verdict passes true.
    rules->isNotoutSet(false);
    // Wipes a no-ball left from the previous delivery, so a call meant for the coming ball has to
    // arrive after marker placement.
    rules->SetCurrentBallType(BallType::Valid);
    // Sent for false as well as true, so listeners can also take down a free-hit notice.
    Utils::EventAsync(IGE::NextBallFreeHitBall(rules->isNextBallFreeHit));
}

void GameRulesController::OnAiNoBall(IGE::AiNoBallExEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr || !isUserBatting) {
        return;
    }
    if (e.AiNoBall) {
        // Calls a no-ball only on the change from false to true. The sequence true, true, false,
        // true makes two calls, at the first and the last; marker placement does not reset this
        // latch.
        if (!NoBallTrigger) {
            rules->SetCurrentBallType(BallType::LegNoBall);
            NoBallTrigger = true;
        }
    } else {
        NoBallTrigger = false;
    }
    engine::Debug::LogDebug("NOBALLLLLLLLLLLLLLLLLLLLLLLLL");
}

void GameRulesController::OnForceOut(IGE::ForceOutEvent& e) {
    GameRules* rules = gameRules();
    if (rules == nullptr) {
        return;
    }
    // The replay's verdict cannot give out what the Laws do not allow on this ball.
    if (e.ForceOut && rules->IsLBWPossibleByLaw()) {
        // IsLBW is set first, then the wicket is recorded, and only then is the review applied, so
        // the review finds the new verdict in place.
        rules->isNotoutSet(false);
        rules->LbwOut();
        rules->UpdateWicketDataBasedOnReview(true);
        return;
    }
    // Also taken when the verdict was out but the Laws rule out LBW on this ball, so such a
    // verdict ends as not out and NotOutEvent is raised.
    rules->isNotoutSet(true);
    rules->NotOutAfterReview();
    rules->UpdateWicketDataBasedOnReview(true);
    Utils::EventAsync(IGE::NotOutEvent(GameConsts::WicketType::NotOut));
}

void GameRulesController::OnAssistCatch(IGE::AssistCatchEvent&) {
    if (GameRules* rules = gameRules()) {
        rules->AssistCatchOut();
    }
}

void GameRulesController::OnAiCatchTrigger(IGE::AiCatchTrigger&) {
    if (GameRules* rules = gameRules()) {
        rules->AssistCatchOut();
    }
}

void GameRulesController::OnMiniCatchTutorial(IGE::MiniCatchTutorialEvent& e) {
    if (GameRules* rules = gameRules()) {
        rules->isTutorial = e.MiniCatchTutorial;
    }
}

void GameRulesController::OnLbwChance(IGE::LbwChanceEvent& e) {
    // Kept even when there are no rules yet: the LBW checks pass this copy as an argument, so a
    // chance chosen before the template loads still counts.
    lbwchancetype = e.ChanceType;
    if (GameRules* rules = gameRules()) {
        rules->lbwchancetype = e.ChanceType;
    }
}

}  // namespace ControlLayer
