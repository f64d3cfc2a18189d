#pragma once

#include <memory>
#include <string>

#include "ball/records/ball_types.h"
#include "ball/records/play_control_types.h"
#include "ball/records/play_mechanics.h"
#include "engine/core/callback_scope.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "match/core/in_game_settings_event.h"
#include "match/flow/flow_events.h"
#include "match/flow/flow_own_events.h"
#include "match/scoring/session_events.h"
#include "online/records/packets.h"

namespace GameEvents {
class SwipeEvent;
class SwipeLocationEvent;
class SwipeAngleEvent;
class TAPEvent;
class DragEvent;
class MarkerPlacementEvent;
class BallPredictionDoneEvent;
class BattingParamSetEvent;
class BallCollisionEvent;
class BallStateEvent;
class BattingTutorialStateEvent;
class BowlingTutorialStateEvent;
class BatsmanTransformEvent;
namespace NetworkEvents {
class ReceiveNetworkPacketEvent;
}
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class MatchDataAfterBallCompleteEvent;
class OverCompletedEvent;
class IsUserTeamBattingEvent;
class RunTutorialEvent;
class ClassicControlsEvent;
class BatterEndEvent;
class BallCrossedWicket;
class BallCrossesMidPitch;
class AutoBowlingCommand;
class MatchCompletedEvent;
class TutorialState;
class BallCrossedBoundary;
class BattingJoystickEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

class GamePlayGameState;
class MatchData;

// Decides for every delivery who drives the bowling and the batting: the user's gestures, the
// computer, the local bot or the online opponent's packets. Owns the per-innings batting and
// bowling mechanics, reacts to the play state's sub-states, exchanges the online packets and
// freezes the game while the opponent's shot is awaited.
//
// Received packets are a peer's input: only the matched opponent's are played, and each is
// checked for range and finiteness first.
class SwitchingController {
public:
    // How long the game stays frozen for the opponent's shot: the reconnection screen's wait for
    // a disconnected opponent. Counted in real time, since the freeze stops game time.
    static constexpr float kShotWaitSeconds = 10.0f;

    explicit SwitchingController(GamePlayGameState& owner);
    ~SwitchingController();
    SwitchingController(const SwitchingController&) = delete;
    SwitchingController& operator=(const SwitchingController&) = delete;

    void OnStateEnter();
    void OnStateUpdate();
    void OnStateExit();
    void OnSubStateChanged(int stateType);
    void SendBowlingPacket();
    // The person's bowling scheme: the stored one the play state reads, so that the controls and
    // the play state's steps never disagree.
    GameConsts::InputControlsType BowlingControlType() const;

    Batting_System* battingSystem() const { return batting_System.get(); }
    Bowling_System* bowlingSystem() const { return bowling_System.get(); }
    AdaptiveAI* adaptive() const { return adaptiveAI.get(); }

    bool isMultiplayer = false;
    bool isUserBatting = false;
    bool BatterEndCamera = false;
    GameConsts::GamePlayStateType currentState = GameConsts::GamePlayStateType::None;
    GameConsts::InputControlsType battingControlType = GameConsts::InputControlsType::Swipe;
    bool TutTrigger = false;
    GameConsts::ShotType shotType = GameConsts::ShotType::GROUNDED;
    bool isBattingPacketRecieved = false;
    int swipeLocation = 0;
    float swipeAngle = 0;
    bool fieldingTutorial = false;
    bool fieldTutorialTrigger = false;
    bool ClassicControlsActive = false;
    GameConsts::BattingTutorialState battingTutorialState = GameConsts::BattingTutorialState::NONE;
    GameConsts::BowlingTutorialState bowlingTutorialState = GameConsts::BowlingTutorialState::NONE;
    bool isRunTutorial = false;
    engine::Vector3 markerPosition;
    int sessionCount = 0;
    bool battingSwipeDone = false;
    std::shared_ptr<Network::BowlingInfoPacket> bowlingInfoPacket;
    std::shared_ptr<Network::BattingInfoPacket> battingInfoPacket;
    std::shared_ptr<Network::BowlingInfoPacket> bowlingPktHolder;
    // The opponent the server matched us with, from the social details of the innings start.
    std::string opponentID;

private:
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnMatchDataAfterBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnBattingTutorialState(GameEvents::BattingTutorialStateEvent& e);
    void OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e);
    void OnReceivePacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnBatsmanTransform(GameEvents::BatsmanTransformEvent& e);
    void OnIsUserTeamBatting(GameEvents::InGameEvents::IsUserTeamBattingEvent& e);
    void OnRunTutorial(GameEvents::InGameEvents::RunTutorialEvent& e);
    void OnClassicControls(GameEvents::InGameEvents::ClassicControlsEvent& e);
    void OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e);

    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnBallPredictionDone(GameEvents::BallPredictionDoneEvent& e);
    void OnSwipe(GameEvents::SwipeEvent& e);
    void OnTap(GameEvents::TAPEvent& e);
    void OnBattingParamSet(GameEvents::BattingParamSetEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnDrag(GameEvents::DragEvent& e);
    void OnBallCrossedWicket(GameEvents::InGameEvents::BallCrossedWicket& e);
    void OnBallCrossesMidPitch(GameEvents::InGameEvents::BallCrossesMidPitch& e);
    void OnAutoBowling(GameEvents::InGameEvents::AutoBowlingCommand& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnSwipeLocation(GameEvents::SwipeLocationEvent& e);
    void OnSwipeAngle(GameEvents::SwipeAngleEvent& e);
    void OnTutorialState(GameEvents::InGameEvents::TutorialState& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnBattingJoystick(GameEvents::InGameEvents::BattingJoystickEvent& e);

    void SetPlayersData(const MatchData* matchData);
    void PlayShot(const GameEvents::SwipeEvent& swipe, bool mirror);
    void PlayDirectionalShot(GameConsts::SwipeDirection direction, engine::Vector3 vector,
                             GameConsts::SwipeLength length = GameConsts::SwipeLength::Short);
    void EndPacketWait();
    float StrikerX() const;
    int StrikerBattingStyle() const;
    bool InGameApp() const;
    static void Freeze();
    static void Resume();
    static void Tutorial(bool start, GameConsts::BattingTutorialState state);

    GamePlayGameState& gamePlayGameState;
    std::unique_ptr<Batting_System> batting_System;
    std::unique_ptr<Bowling_System> bowling_System;
    std::unique_ptr<AdaptiveAI> adaptiveAI;
    engine::Ref<engine::Transform> batsmanTransform;
    std::shared_ptr<GameEvents::InGameSettingsEvent> inGameSettingEvent;
    std::shared_ptr<GameEvents::BallStateEvent> ballStateEvent;
    bool firstLaunch = false;
    bool waitingForPacket = false;
    float shotWaitSeconds = 0;
    // This ball's shot was given up on; a late one is not played.
    bool shotWaitTimedOut = false;
    // A delayed call that fires after this controller went does nothing.
    engine::CallbackScope callbacks;
    EventManager::Subscriptions subscriptions;
    // Joined while the play state is active.
    EventManager::Subscriptions playSubscriptions;
};

}  // namespace GameLogic
