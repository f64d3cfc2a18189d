#pragma once

#include "ball/records/ground_data.h"
#include "ball/records/play_control_types.h"
#include "data/records/player_data.h"
#include "foundation/bus/input_events.h"
#include "online/records/packets.h"

namespace GameLogic {

// The per-innings bowling mechanics as the per-ball switch drives them: made anew at every
// innings start, called directly.
class Bowling_System {
public:
    virtual ~Bowling_System() = default;

    // Per ball: clears the bot-bowling-in-progress flag.
    virtual void Reset() = 0;
    virtual void Update() = 0;
    virtual void SetBowlerData(const Cricket::DataLayer::PlayerData& data) = 0;
    virtual void SetGroundData(const GroundData& data) = 0;
    virtual void EnableMultiplayerMode(bool isUserBatting) = 0;
    virtual void EnableBot() = 0;
    // Only with the bot enabled: the bot's delivery arrives 3 to 5 s later as a received packet.
    virtual void AskBotToBowling(int opponent_BattingStyle) = 0;
    virtual void Ask_AI_To_PlaceMarker(int battingStyle) = 0;
    virtual void Ask_AI_To_ChangeFielding() = 0;
    virtual void Ask_AI_To_ChangeBowlingSide() = 0;
    virtual void Ask_AI_To_Bowl(bool avoidNoBall) = 0;
    virtual void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipeEvent,
                                           GameConsts::InputControlsType controlsType) = 0;
    // The packet has been checked by the caller.
    virtual void ProcessRemotePacket(const Network::BowlingInfoPacket& packet) = 0;
    virtual void RaiseBowlingPacket() = 0;
    virtual void OnMarkerPlaced(float x, float y, float z) = 0;
};

}  // namespace GameLogic
