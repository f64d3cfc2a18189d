#pragma once

#include "ball/records/adaptive_ai.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_types.h"
#include "ball/records/play_control_types.h"
#include "data/records/player_data.h"
#include "engine/math/vector3.h"
#include "foundation/bus/input_events.h"
#include "online/records/packets.h"

namespace engine {
class Transform;
}

namespace GameLogic {

class MatchData;

// The per-innings batting mechanics as the per-ball switch drives them: made anew at every
// innings start (given the play state), called directly, never through the bus.
class Batting_System {
public:
    virtual ~Batting_System() = default;

    // Per ball: clears the packet-sent and waiting flags and the shot of its packets.
    virtual void Reset() = 0;
    // Every frame of the play state; a remote shot waiting for BattingReady is played here.
    virtual void Update() = 0;
    // The striker (his style and star rating), at the innings start and after every ball. His
    // figures belong to the scoring above; mechanics that want them ask it.
    virtual void SetBattingInfo(const Cricket::DataLayer::PlayerData& data) = 0;
    virtual void SetBatsmanTransform(engine::Transform* batsman) = 0;
    // Online with the user batting: the striker's x goes into the outgoing batting packet.
    virtual void SetBatsmanPosition(float x) = 0;
    // The striker's batting style (the player data's number).
    virtual int GetBattingStyle() const = 0;
    virtual void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipeEvent,
                                          GameConsts::ShotType shotType,
                                          GameConsts::InputControlsType controlsType) = 0;
    virtual void Ask_AI_To_Bat(AdaptiveAI* adaptiveAI) = 0;
    // Only with the bot enabled: the bot's shot, handed over as a received packet.
    virtual void AskBotToBat(AdaptiveAI* adaptiveAI, engine::Vector3 markerPosition) = 0;
    // The packet has been checked by the caller.
    virtual void Process_Multiplayer_To_Bat(const Network::BattingInfoPacket& packet) = 0;
    virtual void OnPlayerCollision(engine::Vector3 ballPosition, float batsmanPos, engine::Vector3 velocity,
                                   float elapsedTime) = 0;
    virtual void OnBallCrossedStump(float playerPos, bool isWicket) = 0;
    virtual void OnBallCrossedDelayed() = 0;
    virtual void UpdateGrid(const GameEvents::BallPredictionDoneEvent& e) = 0;
    virtual void UpdateGridPosition() = 0;
    virtual void EnableMultiplayerMode(bool isUserBatting) = 0;
    virtual void EnableBot() = 0;
    // Where the innings stands when the mechanics are made (they hear it after every ball).
    virtual void SetMatchData(const MatchData& /*data*/) {}

    bool isChasing = false;
    float timeToReachPlayer = 0;
};

}  // namespace GameLogic
