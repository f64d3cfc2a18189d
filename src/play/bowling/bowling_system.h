#pragma once

#include <memory>
#include <string>

#include "ball/records/ball_types.h"
#include "ball/records/bowling_interface.h"
#include "ball/records/ground_data.h"
#include "data/records/player_data.h"
#include "data/records/player_enums.h"
#include "engine/core/callback_scope.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/in_game_settings_event.h"
#include "match/scoring/session_events.h"
#include "online/records/packets.h"

namespace GameEvents {
class SwipeWindowForBowler;
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class OverCompletedEvent;
class MarkerPositionEvent;
class PowerPlayEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

// The bowler's star rating as the bowling and batting mechanics read it.
enum class PlayerStarRating : std::uint8_t { None = 0, OneStar = 1, TwoStar = 2, ThreeStar = 3 };

// Sets up each delivery's bowling inputs for whoever bowls: the computer (marker by length
// probabilities with an occasional LBW set-up ball, speed and spin by style and rating, field
// and side), the bot standing in for an absent opponent, the remote opponent's packet, and the
// user's swipe (with the outgoing packet online). It never moves the ball: it publishes the
// marker, the field preset and the settings BowlingSpeed, BowlingSpin and BowlerSide.
class BowlingSystem : public Bowling_System {
public:
    BowlingSystem();
    ~BowlingSystem() override;

    void Reset() override;
    void Update() override;
    void SetBowlerData(const Cricket::DataLayer::PlayerData& data) override;
    void SetGroundData(const GroundData& data) override;
    void EnableMultiplayerMode(bool isUserBatting) override;
    void EnableBot() override;
    void AskBotToBowling(int opponent_BattingStyle) override;
    void Ask_AI_To_PlaceMarker(int battingStyle) override;
    void Ask_AI_To_ChangeFielding() override;
    void Ask_AI_To_ChangeBowlingSide() override;
    void Ask_AI_To_Bowl(bool avoidNoBall) override;
    void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipeEvent,
                                   GameConsts::InputControlsType controlsType) override;
    void ProcessRemotePacket(const Network::BowlingInfoPacket& packet) override;
    void RaiseBowlingPacket() override;
    void OnMarkerPlaced(float x, float y, float z) override;

    // Where a delivery of this length pitches for a batsman of this style (y is 0).
    engine::Vector3 GetPitchPosition(GameConsts::BallLengthType length, GameConsts::BattingStyle style);
    // The bot's marker: a line by the batsman's hand, any length of the target area.
    engine::Vector3 GetAIMarkerPosition(GameConsts::BattingStyle style);
    int GetAISpeed();
    int GetAISpin();
    // The length the computer chooses for a random number r in [0, 1].
    static GameConsts::BallLengthType LengthFor(PlayerStarRating rating, float r);
    // The remote packet is on the pitch and every value in range; false names the field.
    bool IsPlayable(const Network::BowlingInfoPacket& packet, std::string& why) const;

    // What the last choice published, for the match log and the tests.
    bool LbwBall() const { return lbwBall; }
    int BallCount() const { return ballCount; }
    int MarkerPlaced() const { return markerPlaced; }
    PlayerStarRating Difficult() const { return difficult; }
    int SpeedVariant() const { return speedVariant; }
    void SetSpeedVariantForTest(int value) { speedVariant = value; }
    void SetBallCountForTest(int value) { ballCount = value; }
    const Network::BowlingInfoPacket* OutgoingPacket() const { return bowlingInfoPacket.get(); }
    bool IsBotBowling() const { return isBotBowling; }

    // Seconds after which the bot's delivery arrives, both ends included.
    static constexpr float kBotDelayMin = 3.0f;
    static constexpr float kBotDelayMax = 5.0f;

private:
    void OnSwipeWindow(GameEvents::SwipeWindowForBowler& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnMarkerPosition(GameEvents::InGameEvents::MarkerPositionEvent& e);
    void OnPowerPlay(GameEvents::InGameEvents::PowerPlayEvent& e);

    void SaveBowlingInfoToPacket(const GameEvents::InGameSettingsEvent::Pairs& pairs);
    void StartBotBowling();
    void RaiseMarker(engine::Vector3 position);
    void RaiseFieldPreset(int preset, bool computerCaptain = false);
    void SendSettings(GameEvents::InGameSettingsEvent::Pairs pairs);
    bool IsSpinner() const;
    bool IsLegSpinner() const;
    bool IsOffSpinner() const;
    bool IsMediumPacer() const;

    bool bowlerSwipeWindow = false;
    GroundData groundData;
    bool lbwBall = false;
    bool canBallLbw = true;
    int ballCount = 0;
    bool powerPlayEnabled = false;
    bool hasPlayerData = false;
    Cricket::DataLayer::PlayerData playerData;
    bool isBotBowling = false;
    // Markers published this innings. The switch makes a new object at every innings start, so
    // it starts at 0 there; the object does not listen to the innings start itself, as the switch
    // destroys the previous innings' object while that event is being delivered.
    int markerPlaced = 0;
    PlayerStarRating difficult = PlayerStarRating::OneStar;
    int speedVariant = 0;
    float validAreaMinX = -0.19f;
    float validAreaMaxX = 0.0f;
    float validAreaMinZ = 0.7f;
    float validAreaMaxZ = 1.1f;
    std::shared_ptr<Network::BowlingInfoPacket> bowlingInfoPacket;
    std::shared_ptr<Network::BowlingInfoPacket> bowlingPacket;
    std::string botSender;
    // Guards the bot's delayed delivery against this object's end.
    engine::CallbackScope callbacks;
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
