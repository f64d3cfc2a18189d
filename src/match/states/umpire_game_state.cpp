/*
 * Turns the last completed ball into umpire signals and plays the first one as a cutscene. Two
 * sets of listeners feed it: the match-long set records the ball and the leg-before outcome while
 * other states are active, and the state-long set waits for the cutscene to end. On entry
 * BuildSignals reads those records, raises the taunt and third-umpire flags on the manager and
 * returns the list. An empty list completes the state at once, otherwise the end of the
 * UmpireDecision cutscene does.
 */
#include "match/states/umpire_game_state.h"

#include <algorithm>
#include <any>
#include <string>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/states/state_events.h"
#include "match/states/state_own_events.h"

namespace GameLogic {

using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::UmpireDecision;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

void UmpireGameState::Configure(const engine::AssetFields& fields) {
    GameState::Configure(fields);
    isThirdUmpireDecision = fields.GetBool("isThirdUmpireDecision", false);
    shouldPlayThirdUmpireForOnce = fields.GetBool("shouldPlayThirdUmpireForOnce", false);
    shouldDoTauntCalculation = fields.GetBool("shouldDoTauntCalculation", false);
    canRelayToThirdUmpireScreen = fields.GetBool("canRelayToThirdUmpireScreen", false);
}

void UmpireGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    // Subscribing only when the set is empty keeps a repeated Initalize from registering the
    // handlers again. The set has to live for the whole match because the ball completes before
    // this state is entered.
    if (matchSubscriptions.Empty()) {
        using C = UmpireGameState;
        matchSubscriptions = EventManager::Instance()
                                 .Subscribe<&C::OnNotOut, &C::OnLbwChance, &C::OnForceOut,
                                            &C::OnMarkerPlacement, &C::OnBallCompleted>(this);
    }
}

void UmpireGameState::RegisterEvents() {
    stateSubscriptions =
        EventManager::Instance()
            .Subscribe<&UmpireGameState::OnCutsceneEnded, &UmpireGameState::OnShouldTauntsBeCalculated>(this);
}

void UmpireGameState::UnRegisterEvents() {
    stateSubscriptions.Reset();
}

void UmpireGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                   int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    if (inGameManager == nullptr) {
        return;
    }
    // Lowered before the signals are built, so a taunt left over from an earlier ball cannot carry
    // over. BuildSignals raises it again for a four or a six.
    inGameManager->SetHKTaunt(false);
    if (const std::optional<int> reviews =
            EventManager::Instance().Ask(IGE::GetCurrentAvailableReviewsEvent())) {
        currentAvailableReviews = *reviews;
    }
    Utils::EventAsync(
        GameEvents::GetAllActorsEvent([this](const std::vector<IActor*>& list) { actors = list; }));

    // This variant shows the referral alone. It clears the two decision flags and returns without
    // reading the ball, and the end of the cutscene then completes the state as usual.
    if (isThirdUmpireDecision) {
        PlaySignal(UmpireDecision::DRS);
        inGameManager->SetHKDRSDecision(false);
        inGameManager->SetHKPlayerOut(false);
        return;
    }

    // Must be known before BuildSignals, which uses it to tell an overturned run-out or stumping
    // from other not-out decisions. Without an answer it counts as no wicket.
    originalWicketType =
        EventManager::Instance().Ask(IGE::GetOriginalWicketTypeEvent()).value_or(WicketType::None);
    // The ball just completed, as it was completed; the rules' record when none was.
    const std::optional<BallData> latest =
        completedBall ? completedBall
                      : EventManager::Instance().Ask(GameEvents::Ball::GetLatestBallDataEvent());
    if (!latest) {
        engine::Debug::LogWarning("UmpireGameState : no ball data");
    }
    listOfDec = BuildSignals(latest.value_or(BallData()));
    umpDecIndex = 0;
    // A plain legal delivery with no wicket, byes or boundary has nothing to signal, so no
    // cutscene would ever end to complete the state.
    if (listOfDec.empty()) {
        inGameManager->CompleteCurrentState();
        return;
    }
    PlaySignal(static_cast<UmpireDecision>(listOfDec[0]));
    ++umpDecIndex;
}

// Builds the list in order: the extra, then byes, then the wicket or boundary. A not-out decision
// can trim that list, and a one-time referral replaces it. It also sets flags on the manager, so
// calling it has effects beyond the result. The ball must carry a wicketInfo, as it is read
// without a check. A wide with a direct run-out gives Wide followed by SquareLegOut.
std::vector<int> UmpireGameState::BuildSignals(const BallData& ball) {
    std::vector<int> list;
    auto add = [&list](UmpireDecision d) { list.push_back(static_cast<int>(d)); };
    const bool replayPlayed = inGameManager != nullptr && inGameManager->GetHKReplayPlayed();
    const BallData::WicketData& wicket = *ball.wicketInfo;

    if (ball.ballType == BallType::Wide) {
        add(UmpireDecision::Wide);
        engine::Debug::LogDebug("WIDEBALL");
    } else if (GameConsts::IsNoBall(ball.ballType)) {
        add(UmpireDecision::NoBall);
    }
    // Runs off a wide are wides: the umpire signals the wide alone.
    if (ball.ballType != BallType::Wide) {
        if (ball.scoreInfo.byesType == ByesType::LegBye) {
            add(UmpireDecision::LegBye);
        } else if (ball.scoreInfo.byesType == ByesType::Bye) {
            add(UmpireDecision::Bye);
        }
    }
    // Number of leading entries that belong to the delivery itself and survive when the ball is
    // ruled not out.
    const std::size_t extraSignals = ball.ballType == BallType::Valid ? 0 : 1;

    // A run-out or a stumping stands off a wide or a no-ball too: signalled, or referred, after
    // the extra.
    const bool legal = ball.ballType == BallType::Valid;
    const auto fielding = [](WicketType t) { return t == WicketType::Runout || t == WicketType::Stumped; };
    // On a legal ball this also admits WicketType::NotOut. Whatever is added for it here is
    // dropped again by the not-out block further down.
    if ((legal && wicket.wicketType != WicketType::None) || fielding(wicket.wicketType)) {
        if (fielding(wicket.wicketType)) {
            // A replay already shown takes precedence over a referral, so the result appears on
            // the screen and the third umpire is not asked again.
            if (replayPlayed) {
                add(UmpireDecision::OutOnScreen);
            } else if (wicket.shouldTheDecisionBeRelayedToThirdUmpire) {
                add(UmpireDecision::SquareLegThirdUmpire);
                if (inGameManager != nullptr) {
                    inGameManager->SetHKThirdUmpire(true);
                }
            } else {
                add(UmpireDecision::SquareLegOut);
            }
        } else {
            // A chance type of 0 or 1 is signalled out directly. For higher values the answer of
            // the last ForceOutEvent decides.
            if (isLbw <= 1) {
                add(UmpireDecision::Out);
                engine::Debug::LogDebug("LBW OUTTT");
            } else if (isLbwhit) {
                add(UmpireDecision::Out);
                engine::Debug::LogDebug(std::string("LBW NOT OUTTT ") + (isLbwhit ? "True" : "False"));
            } else {
                add(UmpireDecision::NotOut);
                engine::Debug::LogDebug("LBW OUTTT");
            }
        }
        if (!isLbwhit) {
            add(UmpireDecision::NotOut);
        }
    } else if (wicket.wicketType == WicketType::None) {
        // Boundaries count only when no wicket is recorded. They raise the taunt flag too, even if
        // an earlier entry such as NoBall is the one played.
        if (ball.scoreInfo.playerScored == 6 || ball.scoreInfo.playerScored == 4) {
            add(ball.scoreInfo.playerScored == 6 ? UmpireDecision::Six : UmpireDecision::Four);
            if (inGameManager != nullptr) {
                inGameManager->SetHKTaunt(true);
            }
        }
    }

    // Rewrites the list for a ball ruled not out. Off a wide or a no-ball it applies only if the
    // original appeal was a run-out or a stumping.
    if (wicket.wicketType == WicketType::NotOut && (legal || fielding(originalWicketType))) {
        // Keeps the extra and drops the rest: a legal leg bye holding LegBye and Out shrinks to
        // nothing, while a wide keeps Wide. Taking the smaller size matters because resize would
        // otherwise pad a short list with zeros, which would be read as signals.
        list.resize(std::min(list.size(), extraSignals));
        if (fielding(originalWicketType)) {
            if (replayPlayed) {
                add(UmpireDecision::NotOutOnScreen);
            } else if (wicket.shouldTheDecisionBeRelayedToThirdUmpire) {
                add(UmpireDecision::SquareLegThirdUmpire);
                if (inGameManager != nullptr) {
                    inGameManager->SetHKThirdUmpire(true);
                }
            } else {
                add(UmpireDecision::SquareLegNotOut);
            }
        } else {
            add(UmpireDecision::NotOut);
        }
        if (inGameManager != nullptr) {
            inGameManager->SetHKTaunt(false);
        }
    }

    // The one-time referral overrides every other signal. OnStateExit clears the flag, so the next
    // entry signals normally.
    if (shouldPlayThirdUmpireForOnce) {
        list.assign(1, static_cast<int>(UmpireDecision::DRS));
    }
    return list;
}

void UmpireGameState::PlaySignal(UmpireDecision decision) {
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(GameConsts::CutSceneType::UmpireDecision,
                                                    {std::any(static_cast<int>(decision))}));
}

void UmpireGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                  int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    Utils::EventAsync(IGE::FadeEffectEvent(true));
    shouldPlayThirdUmpireForOnce = false;
}

void UmpireGameState::EndState() {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void UmpireGameState::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    // Done before EndState, so the taunt flag is already settled when the flow chooses the next
    // state. It happens for any cutscene that ends, not just the umpire's.
    if (inGameManager != nullptr && inGameManager->GetTauntIndex() == 0) {
        inGameManager->SetHKTaunt(false);
    }
    if (e.cutsceneType == GameConsts::CutSceneType::UmpireDecision) {
        EndState();
    }
}

// Lets the asker learn this instance's configured setting, and an event without a callback is
// ignored.
void UmpireGameState::OnShouldTauntsBeCalculated(IGE::ShouldTauntsBeCalculated& e) {
    if (e.callback) {
        e.callback(shouldDoTauntCalculation);
    }
}

void UmpireGameState::OnNotOut(IGE::NotOutEvent&) {}

// Kept until the next such event, because it arrives before the state is entered and is read by
// BuildSignals.
void UmpireGameState::OnLbwChance(IGE::LbwChanceEvent& e) {
    isLbw = e.ChanceType;
}

void UmpireGameState::OnForceOut(IGE::ForceOutEvent& e) {
    isLbwhit = e.ForceOut;
    engine::Debug::LogDebug(std::string(e.ForceOut ? "True" : "False") + "Force Outtt  ");
    if (!e.ForceOut) {
        engine::Debug::LogDebug("FALSEEEEEEEEEEe");
    }
}

// Stores the record as it stood at completion, which OnStateEnter prefers over asking for the
// latest ball.
void UmpireGameState::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    completedBall = e.Balldata();
}

void UmpireGameState::OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e) {
    if (!e.dragStart) {
        // The end of a marker drag, not its start, drops the old record, so a later entry cannot
        // signal the previous delivery.
        completedBall.reset();
    }
    // Back to the default for the new delivery, so an earlier ForceOutEvent does not affect it.
    isLbwhit = true;
}

}  // namespace GameLogic
