#pragma once

#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_types.h"
#include "ball/records/play_control_types.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "match/core/match_state_types.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"
#include "presentation/audio/audio_controller.h"

namespace GameEvents {
class BatHitEvent;
class BallCollisionEvent;
class BowlerRunCompletedEvent;
class FSMSubStateEvent;
class GetEdgeType;
class InGameStateEvent;
class PlayCutsceneEvent;
class PlayerGrabBallEvent;
class RunScoredEvent;
}  // namespace GameEvents
namespace GameEvents::Ball {
class BallCompleted;
}
namespace GameEvents::InGameEvents {
class BallCrossedBatsman;
class BallCrossedBoundary;
class BatsmanMissedShotEvent;
class CancelRunEvent;
class CheckForRunOutEvent;
class FielderMissedCatchEvent;
class FieldersAppealedEvent;
class LbwEvent;
class MatchCompletedEvent;
class TriggerReviewEvent;
class WicketFallEvent;
}  // namespace GameEvents::InGameEvents
namespace GameEvents::InGameEvents::MiniCatch {
class MiniCatchGameCompletedEvent;
}
namespace GameEvents::AudioEvents {
class BowlerAppeal;
class BowlerCompletedfiveWicketEvent;
class CachCallEvent;
class CancelScecondRunEvent;
class CutsceenAudioSkipEvent;
class FrontfootShotEvent;
class MisfieldingCatchEvent;
class SpecialCatchEvent;
class SpecialCutsceneSound;
class TossAudioSequence;
}  // namespace GameEvents::AudioEvents

namespace GameEvents::AudioEvents {

// A commentary line was said (or, without its clip, only shown), for `seconds`: the clip's
// length, or the time to read it. The caption shows it.
class CommentaryLineEvent : public EventManager::GameEvent {
    GAME_EVENT(CommentaryLineEvent)
public:
    CommentaryLineEvent(GameConsts::InGameCommentarySoundsEnum v, std::string t, bool spoken, float s)
        : value(v), text(std::move(t)), voiced(spoken), seconds(s) {}
    GameConsts::InGameCommentarySoundsEnum value;
    std::string text;
    bool voiced;
    float seconds;
};

// The line being said was cut (the bowler runs in, the innings ends): its caption goes too.
class CommentaryStoppedEvent : public EventManager::GameEvent {
    GAME_EVENT(CommentaryStoppedEvent)
};

}  // namespace GameEvents::AudioEvents

namespace Presentation::Audio {

// How long a line without its clip stays up to be read: half a second to find it, then fifteen
// letters a second (a slow reader), never under two seconds.
float ReadingSeconds(const std::string& text);

// The match's sound: effects, crowd and commentary from the match's events. Flags gathered during
// a ball are spent when it completes; counters (dot balls, wickets in a row, rain) last the match.
class InGameAudioController : public AudioController {
public:
    void Update() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void LoadPlaylist() override;
    void OnEvent(const GameEvents::AudioEvent&) override {}
    void PlayAudio(GameConsts::AudioChannelType channelType, int clipIndex, bool shouldLoop) override;
    void StopCommentoryAudio();

    void Say(GameConsts::InGameCommentarySoundsEnum line);
    void Effect(GameConsts::InGameSFXSoundsEnum sound);
    void Crowd(GameConsts::InGameCrowdSoundsEnum sound);

    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnRunScored(GameEvents::RunScoredEvent& e);
    void OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnState(GameEvents::InGameStateEvent& e);
    void OnBallCrossedBatsman(GameEvents::InGameEvents::BallCrossedBatsman& e);
    void OnCancelSecondRun(GameEvents::AudioEvents::CancelScecondRunEvent& e);
    void OnFiveWickets(GameEvents::AudioEvents::BowlerCompletedfiveWicketEvent& e);
    void OnSpecialCatch(GameEvents::AudioEvents::SpecialCatchEvent& e);
    void OnMiniCatch(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnMisfield(GameEvents::AudioEvents::MisfieldingCatchEvent& e);
    void OnFrontFoot(GameEvents::AudioEvents::FrontfootShotEvent& e);
    void OnRunOutCheck(GameEvents::InGameEvents::CheckForRunOutEvent& e);
    void OnReview(GameEvents::InGameEvents::TriggerReviewEvent& e);
    void OnCatchCall(GameEvents::AudioEvents::CachCallEvent& e);
    void OnToss(GameEvents::AudioEvents::TossAudioSequence& e);
    void OnGrab(GameEvents::PlayerGrabBallEvent& e);
    void OnMissedShot(GameEvents::InGameEvents::BatsmanMissedShotEvent& e);
    void OnMissedCatch(GameEvents::InGameEvents::FielderMissedCatchEvent& e);
    void OnCancelRun(GameEvents::InGameEvents::CancelRunEvent& e);
    void OnFieldersAppealed(GameEvents::InGameEvents::FieldersAppealedEvent& e);
    void OnBowlerAppeal(GameEvents::AudioEvents::BowlerAppeal& e);
    void OnTauntSkip(GameEvents::AudioEvents::CutsceenAudioSkipEvent& e);
    void OnSpecialSound(GameEvents::AudioEvents::SpecialCutsceneSound& e);
    void OnEdge(GameEvents::GetEdgeType& e);
    void OnCutscene(GameEvents::PlayCutsceneEvent& e);
    void OnLbw(GameEvents::InGameEvents::LbwEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);

    bool isBallCrossedWicket = false;
    bool isWicketFallen = true;
    bool isAudioPlayable = false;
    bool isBatHit = false;
    bool isBatHitForDotBall = false;
    bool isSpecialCatch = false;
    bool isBatsmanBodyHit = false;
    bool IsBallMiss = false;
    bool IsThrow = false;
    bool IsBattingDRS = false;
    bool IsBowlingDRS = false;
    GameConsts::WicketType reviewModeWicket = GameConsts::WicketType::None;
    bool inReplayState = false;
    bool firstBall = true;
    bool IsPlayerTauntSkipped = true;
    bool isValidBall = false;
    bool isEdgeCatchScenario = false;
    bool IsBattingTaunt = false;
    engine::Ref<engine::Transform> ballTransform;
    std::vector<int> commentaryIndexMap;
    int hattrik = 0;
    int DotballCount = 3;
    GameConsts::InGameStateType inGameStateType = GameConsts::InGameStateType::None;
    int RainInterruptCutsceneIndex = 0;
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;
    int specialSoundIndex = 0;
    bool YesSingleCall = false;
    bool isTargetInsideInnerCircle = false;
    bool isTargetOutsideInnerCircle = false;
    bool catchDrop = false;
    bool CrowdCheerBoundaryAudio = false;
    int runScored = 0;
    bool SessionOver = false;
    bool isHawkeye = false;
    bool twoBatsmanintroFrist = true;

private:
    void OnStateEnter(GameConsts::InGameStateType state);
    void Appeal();
    // The batter out: his runs say whether he made a duck.
    void SayBatterOut();
    // The bowler on: his arm, from his player data.
    void SayBowlerArm();
    EventManager::Subscriptions matchSubscriptions;
};

}  // namespace Presentation::Audio
