#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/adaptive_ai.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/ball_types.h"
#include "ball/records/batting_interface.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/player_action_events.h"
#include "data/records/player_data.h"
#include "engine/core/callback_scope.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/content/globals.h"
#include "match/scoring/session_events.h"
#include "online/records/packets.h"
#include "play/batting/bat_animation_validator.h"
#include "play/batting/computer_batting.h"
#include "play/batting/shot_grid.h"

namespace GameEvents {
class BattingTutorialStateEvent;
class BattingParamSetEvent;
namespace InGameEvents {
class SkillUpdateEvent;
class BallCrossedBatsman;
class BatsmanHitOnPadsEvent;
class MarkerPositionEvent;
class LbwChanceEvent;
class OpponentTrigger;
class NextBallFreeHitBall;
class MatchDataAfterBallCompleteEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

// Decides the striker's stroke for every delivery, whoever controls him: the user's swipe, the
// computer, the local bot of an online match or the remote opponent's packet. It picks the
// shot box from the stroke's direction, the time since release, the predicted height and the
// shot type, turns it into the stroke record the batsman plays, grades the user's timing and
// fills the online batting packet.
class BattingSystem : public Batting_System {
public:
    explicit BattingSystem(IGamePlayState& playState);
    ~BattingSystem() override;

    void Reset() override;
    void Update() override;
    void SetBattingInfo(const Cricket::DataLayer::PlayerData& data) override;
    void SetBatsmanTransform(engine::Transform* batsman) override;
    void SetBatsmanPosition(float x) override;
    int GetBattingStyle() const override;
    void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipeEvent, GameConsts::ShotType shotType,
                                  GameConsts::InputControlsType controlsType) override;
    void Ask_AI_To_Bat(AdaptiveAI* adaptiveAI) override;
    void AskBotToBat(AdaptiveAI* adaptiveAI, engine::Vector3 markerPosition) override;
    void Process_Multiplayer_To_Bat(const Network::BattingInfoPacket& packet) override;
    void OnPlayerCollision(engine::Vector3 ballPosition, float batsmanPos, engine::Vector3 velocity,
                           float elapsedTime) override;
    void OnBallCrossedStump(float playerPos, bool isWicket) override;
    void OnBallCrossedDelayed() override;
    void UpdateGrid(const GameEvents::BallPredictionDoneEvent& e) override;
    void UpdateGridPosition() override {}
    void EnableMultiplayerMode(bool isUserBatting) override;
    void EnableBot() override;
    void SetMatchData(const MatchData& data) override;
    // The share of the computer's lofts the innings allows now.
    float LoftFactor() const;
    // How far a predicted delivery passes clear of the off stump at the striker's crease.
    float ClearOfOffStump(const GameEvents::BallPredictionDoneEvent& e, float strikerZ) const;
    // Whether the last predicted delivery is on the stumps' line at the striker's crease.
    bool OnTheStumpsLine() const;
    void SetComputerBatting(const ComputerBatting& table) { computerBatting = table; }
    const ComputerBatting& ComputerBattingTable() const { return computerBatting; }

    // The pieces the strokes are made of, open for the tests.
    // Chooses the stroke; for the person's, tells the HUD why it will not meet the ball.
    void CalculateAppropriateShot(GameConsts::SwipeDirection dir, float t);
    // What the HUD was told of the person's last stroke (None: it meets the ball).
    GameEvents::BattingNote LastNote() const { return note; }
    void CalculateStroke();
    GameConsts::ShotTiming CalculateTimingByDiff(float diff);
    // The user's stroke power for a swipe `left` seconds before the bat meets the ball.
    static float StrokeOfSwipe(float left, const Globals::GameDifficultyValues& windows, float margin);
    static bool IsAnEdgeShot(GameConsts::BattingAnimation animation);
    static GameConsts::SwipeDirection FlipSwipeInput(GameConsts::SwipeDirection dir);
    // The playable stroke, other than a block, whose range holds the widest gap between the
    // fielders within `reach` of the bat; none when no such stroke meets the ball.
    std::optional<GameConsts::SwipeDirection> WorkedShotDirection(float reach);
    GameConsts::SwipeDirection CalculateAppropriateRandomShotDirection();
    bool CheckForAIShot(GameConsts::SwipeDirection dir, float t);
    static bool isBowlingOutsideBattingStyle(GameConsts::BattingStyle style, float markerX);
    // The computer's timing for a timing draw n (0..100): a loft's table when he lofts, else his rating's.
    static GameConsts::ShotTiming ComputerTiming(int stars, bool namedTeam, bool loft, int n);
    // The stroke power range of a timing grade.
    static void StrokeRange(GameConsts::ShotTiming timing, float& lo, float& hi);

    const GameEvents::BatsmanActionEvent& Record() const { return batsmanActionEvent; }
    GameEvents::BatsmanActionEvent& MutableRecord() { return batsmanActionEvent; }
    const GameEvents::TimingEvent& LastTiming() const { return timingEvent; }
    GridManager* Grid() { return gridManager ? &*gridManager : nullptr; }
    void SetBallHeight(GameConsts::BallHeightType height) { ballHeight = height; }
    int Stars() const { return difficult; }
    bool AiStumpingBall() const { return aiStumpingBall; }
    // The computer let this ball go, playing no stroke.
    bool LeftBall() const { return leftBall; }
    int MissWeight() const { return currentMissChanceWeight; }
    int MaxMissWeight() const { return maxMissChanceWeight; }
    int OverCount() const { return overCount; }
    const Network::BattingInfoPacket* OutgoingPacket() const { return batInfoPacket.get(); }

private:
    void OnBattingTutorialState(GameEvents::BattingTutorialStateEvent& e);
    void OnBattingParamSet(GameEvents::BattingParamSetEvent& e);
    void OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void OnBallCrossedBatsman(GameEvents::InGameEvents::BallCrossedBatsman& e);
    void OnHitOnPads(GameEvents::InGameEvents::BatsmanHitOnPadsEvent& e);
    void OnMarkerPosition(GameEvents::InGameEvents::MarkerPositionEvent& e);
    void OnLbwChance(GameEvents::InGameEvents::LbwChanceEvent& e);
    void OnMissedShot(GameEvents::MissedShotEvent& e);
    void OnOpponent(GameEvents::InGameEvents::OpponentTrigger& e);
    void OnFreeHit(GameEvents::InGameEvents::NextBallFreeHitBall& e);
    void OnBallSpeed(GameEvents::BallSpeed& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);

    void OnBallStateCallback(GameEvents::BallStateEvent& e);
    void RaiseBallStateRequest();
    void Leave();
    void ForceMiss();
    void ChooseTheStroke(GameConsts::SwipeDirection dir, float t);
    GameEvents::BattingNote NoteOfTheStroke() const;
    void PushIfPushed();
    void MissTheLine();
    void TakeBox(const GridProperty& box, bool reachable);
    // A peer's stroke takes this ball's box for its direction and time.
    void TakeRemoteBox();
    // The stroke's contact and start counted from the ball's real time since release.
    void TimeToTheBall(float timeSinceRelease);
    float BatsmanX() const;
    GameConsts::BattingStyle Style() const;
    int WeightStep(int low, int threshold);
    void SendPacket();

    IGamePlayState& gamePlayGameState;
    Cricket::DataLayer::PlayerData playerData;
    int difficult = 0;
    GameEvents::BatsmanActionEvent batsmanActionEvent{GameConsts::SwipeDirection::None,
                                                      GameConsts::ShotType::GROUNDED};
    std::shared_ptr<GameEvents::BallStateEvent> ballStateEvent;
    GameEvents::TimingEvent timingEvent;
    std::optional<GridManager> gridManager;
    engine::Ref<engine::Transform> batsmanTransform;
    GameConsts::GameMode gameMode = GameConsts::GameMode::None;
    int overCount = 0;
    bool isUserTeamBatting = false;
    bool isCalcuteTime = true;
    bool isBattingSwipeDone = false;
    bool networkpacketSent = false;
    bool waitForBattingState = false;
    bool LbwChanceBall = false;
    bool isfreehit = false;
    // When the ball reaches the stroke's box, in seconds since release (below 0: no box), and
    // the box's time from the start of the stroke to the bat meeting the ball.
    float strokeBallReachTime = -1;
    float strokeHitFrameTime = 0;
    bool remoteStrokePending = false;
    engine::Vector3 markerPos;
    GameConsts::BallHeightType ballHeight = GameConsts::BallHeightType::None;
    float AIBallSpeed = 0;
    std::string OpponentTeam;
    bool strongOpponent = false;
    int currentMissChanceWeight = 0;
    int maxMissChanceWeight = 0;
    int currentFrontFootChanceWeight = 0;
    int maxFrontFootChanceWeight = 0;
    bool stumpingChanceCountingStart = true;
    bool aiStumpingBall = false;
    int BallsFaced = 0;
    float missOffset = 0.1f;
    std::shared_ptr<Network::BattingInfoPacket> batInfoPacket;
    std::shared_ptr<Network::BattingInfoPacket> botBattingPacket;
    std::string botSender;
    float playerPosTempHolder = 0;
    // The striker's x when this ball was bowled: a remote stroke moves him only near it.
    float guardX = 0;
    // How far this ball passes clear of the striker's off stump as it reaches him (units; zero
    // or less: on the stumps' line or to leg).
    float clearOfOffStump = 0;
    bool leftBall = false;
    // This stroke was played across a line it cannot meet, or no stroke that way reaches the ball.
    bool lineMiss = false;
    bool noStroke = false;
    // The person's stroke is a push (a short swipe along the ground).
    bool pushed = false;
    GameEvents::BattingNote note = GameEvents::BattingNote::None;
    int skill = 75;
    GameConsts::BattingTutorialState battingTutorialState = GameConsts::BattingTutorialState::NONE;
    engine::Vector3 contactPt{1, 1, 1};
    std::vector<Animdata> battingAnimData;
    ComputerBatting computerBatting;
    BattingSituation situation;
    engine::CallbackScope callbacks;
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
