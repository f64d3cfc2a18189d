/*
 * Connects the play state with the batting and bowling mechanics, against the computer or an
 * opponent over the network. The innings start event sets who bats and builds both mechanics, so
 * it has to come before the balls. Entering the play state adds the per-ball listeners and leaving
 * drops them, while the innings-wide ones stay. Sub-state changes, input and packets are then
 * routed by isMultiplayer, isUserBatting and currentState. Tutorial hints run alongside and, like
 * the wait for a remote shot, stop the game through the time scale.
 */
#include "match/flow/switching_controller.h"

#include <string>
#include <utility>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/ball_types.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/flow_own_events.h"
#include "match/flow/game_play_game_state.h"
#include "match/flow/remote_packet_checks.h"
#include "match/scoring/innings_stats.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "online/records/network_events.h"
#include "online/records/packets.h"
#include "online/records/social_events.h"
#include "online/records/social_user_details.h"

namespace GameLogic {

using GameConsts::BallState;
using GameConsts::BattingTutorialState;
using GameConsts::BowlingTutorialState;
using GameConsts::GamePlayStateType;
using GameConsts::InGameSettingType;
using GameConsts::SwipeDirection;
using Network::PacketType;

namespace {

constexpr float kComputerShotDelay = 0.02f;

// The callback writes to a local variable, so this depends on the event being answered before
// EventAsync returns. The result is 0 when nothing answers.
int ReadPreference(const std::string& key) {
    int value = 0;
    Utils::EventAsync(GameEvents::PlayerPrefs::SaveManagerEventInt([&value](int v) { value = v; }, key, 0));
    return value;
}

}  // namespace

// The listeners added here last beyond a single ball, because an innings start, the end of an over
// or a packet can come while the play state is not active. The per-ball ones wait for
// OnStateEnter.
SwitchingController::SwitchingController(GamePlayGameState& owner) : gamePlayGameState(owner) {
    if (PlayMechanics::Installed().makeAdaptiveAI) {
        adaptiveAI = PlayMechanics::Installed().makeAdaptiveAI();
    }
    inGameSettingEvent =
        std::make_shared<GameEvents::InGameSettingsEvent>(GameEvents::InGameSettingsEvent::Pairs{
            {InGameSettingType::BowlingSpin, 0}, {InGameSettingType::BowlingSpeed, 0}});
    // Sent again for each drag and directional shot. Whatever comes back is dropped by the empty
    // callback.
    ballStateEvent = std::make_shared<GameEvents::BallStateEvent>([](GameEvents::BallStateEvent&) {});
    using C = SwitchingController;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnTeamSessionStarted, &C::OnInGameSettings, &C::OnMatchDataAfterBallComplete,
                       &C::OnBattingTutorialState, &C::OnBowlingTutorialState, &C::OnReceivePacket,
                       &C::OnOverCompleted, &C::OnBatsmanTransform, &C::OnIsUserTeamBatting,
                       &C::OnRunTutorial, &C::OnClassicControls, &C::OnBatterEnd>(this);
}

SwitchingController::~SwitchingController() = default;

// ---- the play state's calls ----

GameConsts::InputControlsType SwitchingController::BowlingControlType() const {
    return gamePlayGameState.bowlingType;
}

void SwitchingController::OnStateEnter() {
    // A second entry without an exit between keeps the listeners already in place.
    if (playSubscriptions.Empty()) {
        using C = SwitchingController;
        playSubscriptions =
            EventManager::Instance()
                .Subscribe<&C::OnMarkerPlacement, &C::OnBallPredictionDone, &C::OnSwipe, &C::OnTap,
                           &C::OnBattingParamSet, &C::OnBallCollision, &C::OnDrag, &C::OnBallCrossedWicket,
                           &C::OnBallCrossesMidPitch, &C::OnAutoBowling, &C::OnMatchCompleted,
                           &C::OnBallCompleted, &C::OnSwipeLocation, &C::OnSwipeAngle, &C::OnTutorialState,
                           &C::OnBallCrossedBoundary, &C::OnBattingJoystick>(this);
    }
    battingSwipeDone = false;
    // Spin and speed go back to zero for the new ball. One event object serves all balls and its
    // handlers get the pairs by reference, so the values are written again before each send.
    for (auto& pair : inGameSettingEvent->KeyPairs) {
        pair.val = 0;
    }
    Utils::EventSync(std::shared_ptr<GameEvents::InGameSettingsEvent>(inGameSettingEvent));
    if (batting_System) {
        batting_System->Reset();
    }
    if (bowling_System) {
        bowling_System->Reset();
    }
    // Both flags belong to the ball before. Left set, the first would stop OnBallCrossesMidPitch
    // from waiting for the new shot, and the second would make OnReceivePacket ignore that shot
    // when it comes.
    isBattingPacketRecieved = false;
    shotWaitTimedOut = false;
}

void SwitchingController::OnStateExit() {
    playSubscriptions.Reset();
}

void SwitchingController::OnStateUpdate() {
    if (batting_System) {
        batting_System->Update();
    }
    if (bowling_System) {
        bowling_System->Update();
    }
    if (waitingForPacket) {
        // The wait runs with the time scale at 0, where scaled time stands still, so the limit can
        // only be reached by counting unscaled time.
        shotWaitSeconds += engine::Time::unscaledDeltaTime();
        if (shotWaitSeconds > kShotWaitSeconds) {
            engine::Debug::LogWarning("GamePlay : no shot from the opponent in " +
                                      std::to_string(static_cast<int>(kShotWaitSeconds)) +
                                      " s; the frozen game plays on without it");
            // From here until the next OnStateEnter a batting packet is refused as late.
            // EndPacketWait also marks the shot as received, so this ball does not freeze a second
            // time.
            shotWaitTimedOut = true;
            EndPacketWait();
        }
    }
    // A bowling packet that came during another sub-state was held by OnReceivePacket and is
    // played here, once the marker can be placed.
    if (isMultiplayer && isUserBatting && bowlingPktHolder &&
        currentState == GamePlayStateType::MarkerPlacement) {
        // The holder is emptied before the call, so one packet gives one delivery.
        const auto held = std::move(bowlingPktHolder);
        bowlingPktHolder.reset();
        if (bowling_System) {
            bowling_System->ProcessRemotePacket(*held);
        }
    }
}

void SwitchingController::OnSubStateChanged(int stateType) {
    // An undefined number is dropped and currentState keeps its last valid value, which the input
    // and packet handlers go by.
    if (!GameConsts::IsDefined<GamePlayStateType>(stateType)) {
        return;
    }
    currentState = static_cast<GamePlayStateType>(stateType);
    switch (currentState) {
        case GamePlayStateType::MarkerPlacement:
            if (isUserBatting) {
                if (bowling_System) {
                    // Whether the opponent is a bot is not checked here. The mechanic learns that
                    // from EnableBot, called at the innings start when the opponent's details
                    // arrive.
                    if (isMultiplayer) {
                        bowling_System->AskBotToBowling(StrikerBattingStyle());
                    } else {
                        bowling_System->Ask_AI_To_PlaceMarker(StrikerBattingStyle());
                    }
                    bowling_System->Ask_AI_To_ChangeFielding();
                }
            } else if (!isMultiplayer) {
                if (battingTutorialState == BattingTutorialState::Bowling_Tutorial_Start) {
                    Tutorial(true, BattingTutorialState::Bowling_Tutorial_Start);
                }
                // Set by OnBallCrossedBoundary in a first-launch innings while the user bowls. The
                // field hint therefore waits for the next marker placement and is shown once, as
                // the flag is cleared here.
                if (fieldingTutorial) {
                    battingTutorialState = BattingTutorialState::Bowling_Tutorial_Field;
                    Tutorial(true, BattingTutorialState::Bowling_Tutorial_Field);
                    fieldingTutorial = false;
                }
            }
            break;
        case GamePlayStateType::BattingReady:
            if (!isUserBatting && isMultiplayer && batting_System) {
                batting_System->AskBotToBat(adaptiveAI.get(), markerPosition);
            }
            break;
        case GamePlayStateType::BowlerRun:
            if (isUserBatting) {
                // START is set at the innings start on a first launch. Moving to the next state
                // before freezing keeps the hint from coming back at the following run-up.
                if (battingTutorialState == BattingTutorialState::START) {
                    battingTutorialState = BattingTutorialState::SHOW_BATSMAN_POSITION_HINT;
                    Tutorial(true, BattingTutorialState::SHOW_BATSMAN_POSITION_HINT);
                    Freeze();
                }
                // Against a remote opponent the run-up does not ask the AI to bowl.
                if (!isMultiplayer && bowling_System) {
                    bowling_System->Ask_AI_To_Bowl(true);
                }
            } else if (battingTutorialState == BattingTutorialState::Bowling_Tutorial_Spin) {
                Tutorial(false, BattingTutorialState::Bowling_Tutorial_Spin);
            }
            break;
        default:
            break;
    }
}

void SwitchingController::SendBowlingPacket() {
    if (bowling_System) {
        bowling_System->RaiseBowlingPacket();
    }
}

// ---- innings and balls ----

void SwitchingController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    // These two flags come first, because the setup below and the callbacks it hands out choose
    // their branch by them.
    isMultiplayer = e.isMultiplayer;
    isUserBatting = e.isUserTeamBatting;
    const PlayMechanics& makers = PlayMechanics::Installed();
    // Both mechanics are built anew for each innings. A maker may be absent, which leaves a null
    // pointer, so the calls to either mechanic in this class are guarded.
    batting_System = makers.makeBatting ? makers.makeBatting(gamePlayGameState) : nullptr;
    bowling_System = makers.makeBowling ? makers.makeBowling() : nullptr;
    if (!batting_System || !bowling_System) {
        engine::Debug::LogWarning("SwitchingController : no batting or bowling mechanics installed");
    }
    if (batting_System && e.matchData) {
        batting_System->SetMatchData(*e.matchData);
    }
    ++sessionCount;
    // On a first launch the tutorial begins with the side the user is on: START when batting,
    // Bowling_Tutorial_Start when bowling.
    firstLaunch = ReadPreference("FirstLaunch") == 1;
    if (firstLaunch) {
        battingTutorialState =
            isUserBatting ? BattingTutorialState::START : BattingTutorialState::Bowling_Tutorial_Start;
    }
    if (isMultiplayer) {
        if (batting_System) {
            batting_System->EnableMultiplayerMode(isUserBatting);
            // StrikerX returns 0 while the transform is unknown, and that would be sent as a real
            // position. The check leaves the position unset until there is one.
            if (batsmanTransform) {
                batting_System->SetBatsmanPosition(StrikerX());
            }
        }
        if (bowling_System) {
            bowling_System->EnableMultiplayerMode(isUserBatting);
            if (e.matchData && e.matchData->activeBowlerInfo) {
                bowling_System->SetBowlerData(e.matchData->activeBowlerInfo->playerData);
            }
        }
        // With the ID empty OnReceivePacket refuses packets, so none is taken on the word of the
        // previous innings' opponent. If the details come back null, the ID stays empty and no
        // ready packet is sent.
        opponentID.clear();
        Utils::EventAsync(GameEvents::MySocialDetailsEvent([this](SocialUserDetails* details) {
            if (details == nullptr) {
                return;
            }
            opponentID = details->opponentID;
            Utils::EventSync(GameEvents::NetworkEvents::SendNetworkPacketEvent(
                std::make_shared<Network::ReadyToPlayPacket>(details->batId)));
            // The bot takes the side the user is not on: it bowls when the user bats and bats when
            // the user bowls.
            if (details->isOpponentBot) {
                if (isUserBatting && bowling_System) {
                    bowling_System->EnableBot();
                } else if (!isUserBatting && batting_System) {
                    batting_System->EnableBot();
                }
            }
        }));
    }
    SetPlayersData(e.matchData.get());
    Utils::EventAsync(
        GameEvents::InGameEvents::GetGroundDataEvent([this](const GroundData& ground, engine::Vector3) {
            if (bowling_System) {
                bowling_System->SetGroundData(ground);
            }
        }));
}

void SwitchingController::OnMatchDataAfterBallComplete(
    GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    SetPlayersData(e.matchData.get());
}

// Hands the current bowler and batsman to the mechanics, at the innings start and after each
// ball's match data. A missing part leaves that mechanic with the player it already had.
void SwitchingController::SetPlayersData(const MatchData* matchData) {
    if (matchData == nullptr) {
        return;
    }
    if (bowling_System && matchData->activeBowlerInfo) {
        bowling_System->SetBowlerData(matchData->activeBowlerInfo->playerData);
    }
    if (batting_System) {
        if (matchData->activeBatsmanInfo) {
            batting_System->SetBattingInfo(matchData->activeBatsmanInfo->playerData);
        }
        // A missing target or a target of 0 means no chase, while a target of 150 sets it.
        batting_System->isChasing = matchData->targetScoreInfo && matchData->targetScoreInfo->targetScore > 0;
    }
}

void SwitchingController::OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent&) {
    if (!isMultiplayer && isUserBatting && bowling_System) {
        bowling_System->Ask_AI_To_ChangeBowlingSide();
    }
}

void SwitchingController::OnBatsmanTransform(GameEvents::BatsmanTransformEvent& e) {
    batsmanTransform = engine::Ref<engine::Transform>(e.batsmanTransform);
}

void SwitchingController::OnIsUserTeamBatting(GameEvents::InGameEvents::IsUserTeamBattingEvent& e) {
    e.Answer(isUserBatting);
}

void SwitchingController::OnClassicControls(GameEvents::InGameEvents::ClassicControlsEvent& e) {
    ClassicControlsActive = e.ClassicControls;
}

void SwitchingController::OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e) {
    BatterEndCamera = e.BatterEnd;
}

void SwitchingController::OnInGameSettings(GameEvents::InGameSettingsEvent& e) {
    for (const auto& pair : e.KeyPairs) {
        if (pair.key == InGameSettingType::ShotType) {
            // Choosing a shot type is the answer to the loft hint: the game resumes and the front
            // foot hint follows. The tutorial step is taken even when the value itself is not a
            // defined shot type, in which case shotType stays as it was.
            if (battingTutorialState == BattingTutorialState::SHOW_LOFT_HINT) {
                Resume();
                Tutorial(false, BattingTutorialState::SHOW_LOFT_HINT);
                battingTutorialState = BattingTutorialState::Front_Foot_Hint;
                Tutorial(true, BattingTutorialState::Front_Foot_Hint);
            }
            if (GameConsts::IsDefined<GameConsts::ShotType>(pair.val)) {
                shotType = static_cast<GameConsts::ShotType>(pair.val);
            }
        } else if (pair.key == InGameSettingType::BowlerSide &&
                   bowlingTutorialState == BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT) {
            Utils::EventAsync(
                GameEvents::BowlingTutorialStateEvent(BowlingTutorialState::ROUND_THE_WICKET_HINT_CLICKED));
        }
    }
}

// ---- the delivery ----

void SwitchingController::OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e) {
    // The start of a drag does not settle the marker, so nothing is stored and the sub-state
    // stays.
    if (e.dragStart) {
        return;
    }
    markerPosition = e.markerPosition;
    if (isMultiplayer && !isUserBatting && bowling_System) {
        bowling_System->OnMarkerPlaced(markerPosition.x, markerPosition.y, markerPosition.z);
    }
    if (isUserBatting) {
        // One marker placement opens one hint at most: the first branch moves to SHOW_LOFT_HINT,
        // which the second does not match.
        if (battingTutorialState == BattingTutorialState::TIMING_HINT_COMPLETED) {
            battingTutorialState = BattingTutorialState::SHOW_LOFT_HINT;
            Tutorial(true, BattingTutorialState::SHOW_LOFT_HINT);
            Freeze();
        }
        if (battingTutorialState == BattingTutorialState::LOFT_HINT_BTN_CLICKED) {
            battingTutorialState = BattingTutorialState::Defend_Hint;
            Tutorial(true, BattingTutorialState::Defend_Hint);
            Freeze();
        }
    }
    // A marker event in any other sub-state updates the position but must not start the run-up
    // again. With tap control a bowling user goes to TapToContinue first, and in the other cases
    // the bowler runs at once.
    if (currentState == GamePlayStateType::MarkerPlacement) {
        const bool tapToContinue =
            !isUserBatting && BowlingControlType() == GameConsts::InputControlsType::Tap;
        gamePlayGameState.ChangeSubState(static_cast<int>(tapToContinue ? GamePlayStateType::TapToContinue
                                                                        : GamePlayStateType::BowlerRun));
    }
}

void SwitchingController::OnBattingParamSet(GameEvents::BattingParamSetEvent& e) {
    if (!isMultiplayer && !isUserBatting) {
        GameManager* shell = GameManager::Instance();
        if (shell != nullptr) {
            // The computer's shot is asked for after a short delay, so timeToReachPlayer, set
            // further down, is already in the mechanic when the AI is asked. With no GameManager
            // the computer is not asked to bat.
            shell->InvokeCallback(callbacks.Bind([this] {
                if (batting_System) {
                    batting_System->Ask_AI_To_Bat(adaptiveAI.get());
                }
            }),
                                  kComputerShotDelay);
        }
    }
    if (batting_System) {
        batting_System->timeToReachPlayer = e.timeToReachPlayer;
    }
}

void SwitchingController::OnBallPredictionDone(GameEvents::BallPredictionDoneEvent& e) {
    switch (e.ballState) {
        case BallState::Bowling:
            if (batting_System) {
                batting_System->UpdateGrid(e);
            }
            break;
        // A ball off the bat and a ball off the batsman's body both lead to fielding. The
        // sub-state changes even when there is no batting mechanic.
        case BallState::BatHit:
        case BallState::PlayerCollision:
        case BallState::PlayerBottomCollision:
            if (batting_System) {
                batting_System->UpdateGridPosition();
            }
            gamePlayGameState.ChangeSubState(static_cast<int>(GamePlayStateType::Fielding));
            break;
        default:
            break;
    }
}

void SwitchingController::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    // These outcomes are passed on from the batting user's side of a multiplayer match alone.
    // OnBallCrossedWicket and OnBallCompleted keep the same rule.
    if (!isMultiplayer || !isUserBatting || !batting_System) {
        return;
    }
    if (e.ballState == BallState::PlayerCollision || e.ballState == BallState::PlayerBottomCollision) {
        batting_System->OnPlayerCollision(e.ballPosition, StrikerX(), e.appliedVelocity,
                                          e.previousStateTimeStamp);
    } else if (e.ballState == BallState::StumpCollision) {
        // True stands for a ball that hit the stumps. OnBallCrossedWicket makes the same call with
        // false.
        batting_System->OnBallCrossedStump(StrikerX(), true);
    }
}

void SwitchingController::OnBallCrossedWicket(GameEvents::InGameEvents::BallCrossedWicket&) {
    if (isMultiplayer && isUserBatting && batting_System) {
        batting_System->OnBallCrossedStump(StrikerX(), false);
    }
}

void SwitchingController::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    if (isMultiplayer && isUserBatting && batting_System) {
        batting_System->OnBallCrossedDelayed();
    }
}

void SwitchingController::OnBallCrossesMidPitch(GameEvents::InGameEvents::BallCrossesMidPitch&) {
    // The bowling side needs the remote shot by the time the ball is halfway. If the packet is
    // already in, the ball goes on, otherwise the game freezes until EndPacketWait, with the time
    // counted from zero.
    if (isMultiplayer && !isUserBatting && !isBattingPacketRecieved) {
        waitingForPacket = true;
        shotWaitSeconds = 0;
        Freeze();
        Utils::EventSync(GameEvents::UI::WaitingForPacketEvent("", true));
    }
}

// Called when the shot arrives and when the wait runs out. The flag is set even if there was no
// wait, so a shot that comes before mid-pitch prevents the freeze there.
void SwitchingController::EndPacketWait() {
    if (waitingForPacket) {
        waitingForPacket = false;
        Resume();
        Utils::EventAsync(GameEvents::UI::WaitingForPacketEvent("", false));
    }
    isBattingPacketRecieved = true;
}

void SwitchingController::OnAutoBowling(GameEvents::InGameEvents::AutoBowlingCommand&) {
    if (isMultiplayer && !isUserBatting && bowling_System) {
        bowling_System->Ask_AI_To_PlaceMarker(StrikerBattingStyle());
    }
}

void SwitchingController::OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent&) {
    if (isMultiplayer) {
        // The match can end while a wait holds the time scale at 0, and what follows needs time to
        // run.
        Resume();
    }
}

void SwitchingController::OnReceivePacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e) {
    if (!isMultiplayer || !e.packet) {
        return;
    }
    // An empty ID means the opponent is not known yet, so the packet is refused without comparing
    // senders.
    if (opponentID.empty() || e.senderId != opponentID) {
        engine::Debug::LogWarning("SwitchingController : packet from " + e.senderId +
                                  " ignored, not the matched opponent");
        return;
    }
    const Network::IPacket& packet = *e.packet;
    // The switch and the casts below go by RecordType. A packet that declares another type than
    // its record is dropped before either is reached.
    if (packet.packetType != packet.RecordType()) {
        engine::Debug::LogWarning("SwitchingController : packet type does not match its record, ignored");
        return;
    }
    std::string why;
    switch (packet.RecordType()) {
        case PacketType::ReadyToPlay:
            // The flag is kept as well as acted on, because the opponent may be ready before this
            // side reaches WaitingForOpponent.
            gamePlayGameState.isOpponentReady = true;
            if (currentState == GamePlayStateType::WaitingForOpponent) {
                gamePlayGameState.ChangeSubState(static_cast<int>(GamePlayStateType::MarkerPlacement));
            }
            break;
        case PacketType::BowlingInfo: {
            // The check and the play work on the same private copy, which can also be held after
            // the event is gone.
            auto bowling = std::make_shared<Network::BowlingInfoPacket>(
                static_cast<const Network::BowlingInfoPacket&>(packet));
            if (!RemotePacketChecks::IsValid(*bowling, why)) {
                engine::Debug::LogWarning("SwitchingController : bowling packet rejected, bad " + why);
                return;
            }
            bowlingInfoPacket = bowling;
            if (!isUserBatting) {
                break;
            }
            if (currentState == GamePlayStateType::MarkerPlacement) {
                // An older packet still held would otherwise be played by OnStateUpdate after this
                // newer one.
                bowlingPktHolder.reset();
                if (bowling_System) {
                    bowling_System->ProcessRemotePacket(*bowling);
                }
                gamePlayGameState.ChangeSubState(static_cast<int>(GamePlayStateType::MarkerPlacement));
            } else {
                // Kept for OnStateUpdate until the marker sub-state comes. A further packet before
                // then replaces this one.
                bowlingPktHolder = bowling;
            }
            break;
        }
        case PacketType::BattingInfo: {
            auto batting = std::make_shared<Network::BattingInfoPacket>(
                static_cast<const Network::BattingInfoPacket&>(packet));
            if (!RemotePacketChecks::IsValid(*batting, why)) {
                engine::Debug::LogWarning("SwitchingController : batting packet rejected, bad " + why);
                return;
            }
            // The ball has already been played on without a shot, so a late one must not change
            // it. OnStateEnter clears the flag for the next ball.
            if (shotWaitTimedOut) {
                engine::Debug::LogWarning(
                    "SwitchingController : batting packet after the wait for it ended, ignored");
                return;
            }
            battingInfoPacket = batting;
            if (!isUserBatting) {
                // The wait ends first, so time runs again when the shot is handed to the mechanic.
                EndPacketWait();
                if (batting_System) {
                    batting_System->Process_Multiplayer_To_Bat(*batting);
                }
            }
            break;
        }
        default:
            break;
    }
}

// ---- the user's input ----

void SwitchingController::OnSwipeLocation(GameEvents::SwipeLocationEvent& e) {
    swipeLocation = e.location;
}

void SwitchingController::OnSwipeAngle(GameEvents::SwipeAngleEvent& e) {
    swipeAngle = e.angle;
}

void SwitchingController::OnSwipe(GameEvents::SwipeEvent& e) {
    // The location and the angle come in events of their own and have to arrive before the swipe
    // they belong to. The arrow is shown even if the swipe is then refused as a shot.
    if (swipeLocation == 1) {
        Utils::EventSync(GameEvents::MiniGroundArrowEnableEvent(swipeAngle));
    }
    if (!InGameApp() || e.swipeDirection == SwipeDirection::None) {
        return;
    }
    if (isUserBatting) {
        if (battingTutorialState == BattingTutorialState::WAITING_FOR_TIMING_HINT) {
            return;
        }
        // A swipe answers the timing hint and still goes on below as a shot.
        if (battingTutorialState == BattingTutorialState::SHOW_TIMING_HINT) {
            Resume();
            Utils::EventAsync(
                GameEvents::BattingTutorialStateEvent(BattingTutorialState::TIMING_HINT_COMPLETED));
        }
        // One shot per ball: the flag stays set until the next OnStateEnter, and the drag and
        // joystick handlers respect it too.
        if (currentState != GamePlayStateType::BattingReady || battingSwipeDone) {
            return;
        }
        battingSwipeDone = true;
        if (isMultiplayer && batting_System) {
            batting_System->SetBatsmanPosition(StrikerX());
        }
        if (ClassicControlsActive) {
            return;
        }
        PlayShot(e, BatterEndCamera);
    } else if (currentState == GamePlayStateType::Bowling && bowling_System) {
        bowling_System->Process_UserInput_To_Bowl(e, BowlingControlType());
    }
}

// Swipes, drags and the joystick all end here. OnSwipe alone may ask for mirroring, and then just
// the direction changes sides, while the vector and the length stay as given.
void SwitchingController::PlayShot(const GameEvents::SwipeEvent& swipe, bool mirror) {
    if (!batting_System) {
        return;
    }
    if (mirror) {
        // The batter's-end view looks down the pitch from behind the striker: his sides are
        // swapped on the screen, and a stroke in front of the wicket is still up it.
        const GameEvents::SwipeEvent mirrored(GameConsts::SidesSwapped(swipe.swipeDirection),
                                              swipe.swipeVector, swipe.swipeLength, false);
        batting_System->Process_UserInput_To_Bat(mirrored, shotType, battingControlType);
        return;
    }
    batting_System->Process_UserInput_To_Bat(swipe, shotType, battingControlType);
}

// Common end of a drag and of the joystick. The ball state event goes out even if the shot is
// refused. A refused shot does not set battingSwipeDone, so the user can try again on the same
// ball. Of the vector, x and y are used and z is dropped.
void SwitchingController::PlayDirectionalShot(SwipeDirection direction, engine::Vector3 vector,
                                              GameConsts::SwipeLength length) {
    Utils::EventAsync(*ballStateEvent);
    if (currentState != GamePlayStateType::BattingReady || direction == SwipeDirection::None) {
        return;
    }
    battingSwipeDone = true;
    const GameEvents::SwipeEvent swipe(direction, engine::Vector2(vector.x, vector.y), length, false);
    if (isMultiplayer && batting_System) {
        batting_System->SetBatsmanPosition(StrikerX());
    }
    PlayShot(swipe, false);
}

void SwitchingController::OnDrag(GameEvents::DragEvent& e) {
    // ClassicControlsActive is tested the opposite way in OnBattingJoystick, so one of the two
    // handlers acts at a time.
    if (ClassicControlsActive || !isUserBatting || battingSwipeDone) {
        return;
    }
    // While the finger is still moving just the ball state is asked for. The shot is played at the
    // end of the drag.
    if (!e.dragEnd) {
        Utils::EventAsync(*ballStateEvent);
        return;
    }
    PlayDirectionalShot(e.swipeDirection, e.dragDirection);
}

void SwitchingController::OnBattingJoystick(GameEvents::InGameEvents::BattingJoystickEvent& e) {
    if (!ClassicControlsActive || !isUserBatting || battingSwipeDone) {
        return;
    }
    // A tap drives the way the buttons aim; a button pressed as the ball comes pushes that way.
    PlayDirectionalShot(e.Swipe, e.DragDirection,
                        e.Push ? GameConsts::SwipeLength::Short : GameConsts::SwipeLength::Long);
}

void SwitchingController::OnTap(GameEvents::TAPEvent&) {
    if (!InGameApp()) {
        return;
    }
    if (currentState == GamePlayStateType::TapToContinue && isUserBatting && !isMultiplayer) {
        gamePlayGameState.ChangeSubStateToBowlerRun();
    }
    // This check stands before the one for the position hint, so the tap that opens the timing
    // hint does not close it as well. The state stays at SHOW_TIMING_HINT after a tap, as it takes
    // a swipe to complete the step.
    if (battingTutorialState == BattingTutorialState::SHOW_TIMING_HINT) {
        Resume();
        Tutorial(false, BattingTutorialState::SHOW_TIMING_HINT);
    }
    if (battingTutorialState == BattingTutorialState::SHOW_BATSMAN_POSITION_HINT && !TutTrigger) {
        if (ReadPreference("ClassicControls") == 0) {
            Tutorial(false, BattingTutorialState::SHOW_BATSMAN_POSITION_HINT);
            battingTutorialState = BattingTutorialState::SHOW_TIMING_HINT;
            Tutorial(true, BattingTutorialState::SHOW_TIMING_HINT);
            Freeze();
        } else {
            Tutorial(false, BattingTutorialState::SHOW_BATSMAN_POSITION_HINT);
            // With classic controls the timing hint is passed over and the state does not move on,
            // so this flag keeps later taps from hiding the position hint again.
            TutTrigger = true;
        }
    }
    if (isRunTutorial) {
        Resume();
        isRunTutorial = false;
    }
    if (battingTutorialState == BattingTutorialState::SHOW_LOFT_HINT) {
        Resume();
        Tutorial(false, BattingTutorialState::SHOW_LOFT_HINT);
        battingTutorialState = BattingTutorialState::Front_Foot_Hint;
        Tutorial(true, BattingTutorialState::Front_Foot_Hint);
    }
    if (battingTutorialState == BattingTutorialState::Defend_Hint) {
        Resume();
        Tutorial(false, BattingTutorialState::Defend_Hint);
        // The defend hint is the last of the batting hints, and NONE ends the sequence.
        battingTutorialState = BattingTutorialState::NONE;
    } else if (battingTutorialState == BattingTutorialState::Front_Foot_Hint) {
        Tutorial(false, BattingTutorialState::Front_Foot_Hint);
        // Makes OnMarkerPlacement show the defend hint at the next placement. It is assigned
        // directly because OnBattingTutorialState would turn this value into
        // WAITING_FOR_TIMING_HINT.
        battingTutorialState = BattingTutorialState::LOFT_HINT_BTN_CLICKED;
    }
}

// ---- tutorial steps ----

void SwitchingController::OnTutorialState(GameEvents::InGameEvents::TutorialState& e) {
    // Tutorial raises this same event, so during play the class hears its own calls, and hiding a
    // hint sets the state back to that hint. That is why the handlers assign the next state after
    // hiding the old one.
    battingTutorialState = e.Tutorial;
}

void SwitchingController::OnBattingTutorialState(GameEvents::BattingTutorialStateEvent& e) {
    // The two clicked states are turned into waiting states and announced to the other listeners.
    // The announcement comes back here too, but a waiting state matches neither branch, so it ends
    // there.
    battingTutorialState = e.state;
    if (e.state == BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED) {
        Resume();
        battingTutorialState = BattingTutorialState::WAITING_FOR_LOFT_HINT;
        Utils::EventSync(GameEvents::BattingTutorialStateEvent(BattingTutorialState::WAITING_FOR_LOFT_HINT));
    } else if (e.state == BattingTutorialState::LOFT_HINT_BTN_CLICKED) {
        Resume();
        battingTutorialState = BattingTutorialState::WAITING_FOR_TIMING_HINT;
        Utils::EventSync(
            GameEvents::BattingTutorialStateEvent(BattingTutorialState::WAITING_FOR_TIMING_HINT));
    }
}

void SwitchingController::OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e) {
    bowlingTutorialState = e.state;
}

void SwitchingController::OnRunTutorial(GameEvents::InGameEvents::RunTutorialEvent& e) {
    if (e.RunTutorial) {
        // The game stays frozen until a tap, where OnTap finds isRunTutorial set and resumes.
        Freeze();
        isRunTutorial = true;
    }
}

void SwitchingController::OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary&) {
    // Asks for the field hint the first time a ball crosses the boundary off the user's bowling on
    // a first launch. fieldTutorialTrigger keeps later boundaries from asking again.
    if (!isUserBatting && firstLaunch && !fieldTutorialTrigger) {
        fieldingTutorial = true;
        fieldTutorialTrigger = true;
    }
}

// ---- helpers ----

float SwitchingController::StrikerX() const {
    // The result is 0 until a batsman's transform has arrived, so a caller that must tell the two
    // apart checks the transform first, as the innings start does.
    return batsmanTransform ? batsmanTransform->position().x : 0.0f;
}

int SwitchingController::StrikerBattingStyle() const {
    return batting_System ? batting_System->GetBattingStyle() : 0;
}

bool SwitchingController::InGameApp() const {
    GameManager* shell = GameManager::Instance();
    return shell != nullptr && shell->gameState() == GameManager::GameState::InGame;
}

void SwitchingController::Freeze() {
    // The scale is set, not counted: a single Resume ends the freeze however many Freeze calls
    // came before it.
    engine::Time::SetTimeScale(0);
}

void SwitchingController::Resume() {
    engine::Time::SetTimeScale(1);
}

// Shows a hint when start is true and hides it when false. It does not touch the time scale, so
// callers pair it with Freeze or Resume where the game has to stop.
void SwitchingController::Tutorial(bool start, BattingTutorialState state) {
    Utils::EventAsync(GameEvents::InGameEvents::TutorialState(start, state));
}

}  // namespace GameLogic
