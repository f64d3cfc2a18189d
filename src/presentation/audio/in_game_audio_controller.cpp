#include "presentation/audio/in_game_audio_controller.h"

#include <algorithm>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/actor_events.h"
#include "cricketers/cricketer.h"
#include "data/records/player_data.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/audio_events.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_types.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"

namespace Presentation::Audio {

using GameConsts::AudioChannelType;
using GameConsts::InGameStateType;
using GameConsts::WicketType;
using Line = GameConsts::InGameCommentarySoundsEnum;
using Sfx = GameConsts::InGameSFXSoundsEnum;
using CrowdSound = GameConsts::InGameCrowdSoundsEnum;
namespace AE = GameEvents::AudioEvents;
namespace IE = GameEvents::InGameEvents;

namespace {

std::string ClipIndexName(AudioChannelType channel, int index) {
    switch (channel) {
        case AudioChannelType::SFX:
            return std::string(GameConsts::EnumName(static_cast<Sfx>(index)));
        case AudioChannelType::CrowdNoise:
        case AudioChannelType::BGM:
            return std::string(GameConsts::EnumName(static_cast<CrowdSound>(index)));
        case AudioChannelType::Commentary:
            return std::string(GameConsts::EnumName(static_cast<Line>(index)));
        default:
            return std::to_string(index);
    }
}

}  // namespace

float ReadingSeconds(const std::string& text) {
    return std::max(2.0f, 0.5f + static_cast<float>(text.size()) / 15.0f);
}

void InGameAudioController::RegisterEvents() {
    AudioController::RegisterEvents();
    using C = InGameAudioController;
    matchSubscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnWicketFall, &C::OnRunScored, &C::OnBowlerRunCompleted, &C::OnBallCollision,
                       &C::OnSubState, &C::OnBatHit, &C::OnBoundary, &C::OnBallCompleted, &C::OnState,
                       &C::OnBallCrossedBatsman, &C::OnCancelSecondRun, &C::OnFiveWickets, &C::OnSpecialCatch,
                       &C::OnMiniCatch, &C::OnMisfield, &C::OnFrontFoot, &C::OnRunOutCheck, &C::OnReview,
                       &C::OnCatchCall, &C::OnToss, &C::OnGrab, &C::OnMissedShot, &C::OnMissedCatch,
                       &C::OnCancelRun, &C::OnFieldersAppealed, &C::OnBowlerAppeal, &C::OnTauntSkip,
                       &C::OnSpecialSound, &C::OnEdge, &C::OnCutscene, &C::OnLbw, &C::OnMatchCompleted>(this);
}

void InGameAudioController::UnRegisterEvents() {
    AudioController::UnRegisterEvents();
    matchSubscriptions.Reset();
}

void InGameAudioController::LoadPlaylist() {
    LoadPlayListFile("Audio/AudioPlayLists/InGameAudioPlayList");
    commentaryIndexMap.clear();
    if (audioPlayList == nullptr) {
        return;
    }
    for (const AudioCommentarySounds& element : audioPlayList->commentaryClips) {
        // An element without alternatives starts nowhere; it is skipped when played.
        const int count = static_cast<int>(element.clips.size());
        commentaryIndexMap.push_back(count > 0 ? random.Range(0, count) : 0);
    }
}

void InGameAudioController::PlayAudio(AudioChannelType channelType, int clipIndex, bool shouldLoop) {
    if (audioPlayList == nullptr || audioManager == nullptr || clipIndex < 0) {
        return;
    }
    const auto index = static_cast<size_t>(clipIndex);
    const std::string log = "Channel Type  : " + std::string(GameConsts::EnumName(channelType)) +
                            "Clip Index  : " + ClipIndexName(channelType, clipIndex);
    switch (channelType) {
        case AudioChannelType::SFX:
        case AudioChannelType::BGM:
        case AudioChannelType::CrowdNoise:
            if (auto clip = audioPlayList->ClipOf(channelType, clipIndex)) {
                audioManager->PlayAudioInSpecifiedChannel(clip, channelType, shouldLoop);
            }
            engine::Debug::LogDebug(log);
            break;
        case AudioChannelType::Commentary: {
            if (index >= audioPlayList->commentaryClips.size() || index >= commentaryIndexMap.size()) {
                return;
            }
            const auto& clips = audioPlayList->commentaryClips[index].clips;
            if (clips.empty()) {
                return;
            }
            int& next = commentaryIndexMap[index];
            if (next < 0 || next >= static_cast<int>(clips.size())) {
                next = 0;
            }
            const CommentaryLine& line = clips[static_cast<size_t>(next)];
            ++next;
            engine::Debug::LogDebug(log);
            // A line without its clip is shown and not heard.
            if (line.clip != nullptr) {
                audioManager->PlayAudioInSpecifiedChannel(line.clip, channelType, false);
            }
            const float seconds = line.clip != nullptr ? line.clip->length() : ReadingSeconds(line.text);
            Utils::EventAsync(AE::CommentaryLineEvent(static_cast<Line>(clipIndex), line.text,
                                                      line.clip != nullptr, seconds));
            break;
        }
        default:
            break;
    }
}

void InGameAudioController::Say(Line line) {
    PlayAudio(AudioChannelType::Commentary, static_cast<int>(line), false);
}
void InGameAudioController::Effect(Sfx sound) {
    PlayAudio(AudioChannelType::SFX, static_cast<int>(sound), false);
}
void InGameAudioController::Crowd(CrowdSound sound) {
    PlayAudio(AudioChannelType::CrowdNoise, static_cast<int>(sound), false);
}

void InGameAudioController::StopCommentoryAudio() {
    isAudioPlayable = false;
    if (audioManager != nullptr) {
        audioManager->StopChannel(AudioChannelType::Commentary);
    }
    Utils::EventAsync(AE::CommentaryStoppedEvent());
}

void InGameAudioController::Update() {
    if (CrowdCheerBoundaryAudio && ballTransform && ballTransform->position().y > 1.5f && !IsThrow) {
        Crowd(CrowdSound::CrowdCheerBoundary);
        CrowdCheerBoundaryAudio = false;
    } else if (catchDrop) {
        Say(Line::CatchDrop);
        catchDrop = false;
    }
}

void InGameAudioController::OnWicketFall(IE::WicketFallEvent& e) {
    if (e.wicketType == WicketType::None) {
        return;
    }
    if (e.wicketType == reviewModeWicket && inGameStateType != InGameStateType::Replay &&
        inGameStateType != InGameStateType::DRS && inGameStateType != InGameStateType::FreeHitGameState &&
        inGameStateType != InGameStateType::LBWReplayGameState) {
        return;
    }
    reviewModeWicket = e.wicketType;
    // The count of the bowler's wickets in a row is raised when the ball completes, after this
    // event: two before this one make this the third. A run-out is not the bowler's.
    if (hattrik == 2 && e.wicketType != WicketType::Runout) {
        Say(Line::Hattrik);
        hattrik = 0;
        Crowd(CrowdSound::WicketTaken);
        isWicketFallen = true;
        return;
    }
    Crowd(CrowdSound::WicketTaken);
    isWicketFallen = true;
    switch (e.wicketType) {
        case WicketType::Bowled:
            Say(Line::Bowled);
            break;
        case WicketType::LBW:
            Say(Line::LBW);
            break;
        case WicketType::Runout:
            Say(Line::RunOut);
            break;
        case WicketType::Caught:
            if (edgeType == GameConsts::EdgeType::FirstSlipFielder ||
                edgeType == GameConsts::EdgeType::SecondSlipFielder) {
                Say(Line::isEdgeCatchSlip);
                isEdgeCatchScenario = false;
                edgeType = GameConsts::EdgeType::None;
            } else if (isEdgeCatchScenario) {
                Say(Line::EdgeOut);
                isEdgeCatchScenario = false;
            } else {
                Say(isSpecialCatch ? Line::SpecialCatch : Line::Catch);
                isSpecialCatch = false;
            }
            break;
        default:
            break;
    }
}

void InGameAudioController::OnRunScored(GameEvents::RunScoredEvent& e) {
    runScored = e.runScored;
}

void InGameAudioController::OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent&) {
    Effect(Sfx::BowlerRunComplete);
    IsThrow = false;
}

void InGameAudioController::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    if (inGameStateType != InGameStateType::GamePlay) {
        return;
    }
    if (e.ballState == GameConsts::BallState::PlayerCollision ||
        e.ballState == GameConsts::BallState::PlayerBottomCollision) {
        // The ball on the pads (or the body) is heard as well as remarked on.
        Effect(Sfx::PadHit);
        Say(Line::BodyHit);
        isBatsmanBodyHit = true;
    } else if (e.ballState == GameConsts::BallState::StumpCollision) {
        Effect(Sfx::StumpHit);
    }
}

void InGameAudioController::OnSubState(GameEvents::FSMSubStateEvent& e) {
    if (e.mainState == static_cast<int>(InGameStateType::GamePlay) &&
        e.subState == static_cast<int>(GameConsts::GamePlayStateType::BowlerRun)) {
        StopCommentoryAudio();
        Crowd(CrowdSound::CrowdNoiseBowlingRun);
    }
}

void InGameAudioController::OnBatHit(GameEvents::BatHitEvent& e) {
    if (e.animationType == GameConsts::BattingAnimation::Defence) {
        Say(Line::Defence);
    }
    Effect(Sfx::BatHit);
    isBatHit = true;
    isBatHitForDotBall = true;
    CrowdCheerBoundaryAudio = true;
}

void InGameAudioController::OnBoundary(IE::BallCrossedBoundary& e) {
    // Along the ground a four meets the boards.
    if (e.score < 6) {
        Effect(Sfx::BoundaryBoards);
    }
    Crowd(CrowdSound::CrowdCheerBoundary);
    IsBattingTaunt = true;
    Say(e.score > 5 ? Line::Six : Line::Four);
}

void InGameAudioController::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    const BallData& ball = e.Balldata();
    YesSingleCall = false;
    isBallCrossedWicket = false;
    if (isBatsmanBodyHit) {
        isBatsmanBodyHit = false;
        return;
    }
    if (SessionOver) {
        StopCommentoryAudio();
        SessionOver = false;
        return;
    }
    const WicketType wicket = ball.wicketInfo->wicketType;
    const bool isWicket = wicket != WicketType::None && wicket != WicketType::NotOut;
    if (isWicket && wicket != WicketType::Runout) {
        ++hattrik;
    } else {
        hattrik = 0;
    }
    if (ball.ballType == GameConsts::BallType::LegNoBall ||
        ball.ballType == GameConsts::BallType::HighNoBall) {
        Say(Line::FreeHit);
        return;
    }
    if (ball.ballType == GameConsts::BallType::Wide) {
        Say(Line::Wide);
        isBatHit = false;
        return;
    }
    if (isWicket) {
        return;
    }
    isValidBall = true;
    const int offBat = ball.scoreInfo.playerScored;
    if (offBat < 0 || offBat > 3 || runScored < 0 || runScored > 3) {
        isBatHit = false;
        return;
    }
    switch (runScored) {
        case 0:
            if (isTargetInsideInnerCircle) {
                isTargetInsideInnerCircle = false;
                Say(Line::isTargetInsideInnerCircle);
                Crowd(CrowdSound::CrowdCheerBoundary);
            } else if (isTargetOutsideInnerCircle) {
                isTargetOutsideInnerCircle = false;
                Say(Line::isTargetOutsideInnerCircle);
                Crowd(CrowdSound::CrowdCheerBoundary);
            } else if (isBatHit) {
                if (!isWicketFallen && isBatHitForDotBall) {
                    if (DotballCount >= 3) {
                        Say(Line::DotBall);
                        DotballCount = 0;
                    } else {
                        ++DotballCount;
                    }
                }
                isBatHitForDotBall = false;
                isBatHit = false;
            } else {
                Crowd(CrowdSound::CrowdCheerBoundary);
                IsBallMiss = false;
            }
            break;
        case 1:
            if (isBatHit) {
                Say(Line::OneRun);
            }
            isBatHit = false;
            break;
        case 2:
            Say(Line::TwoRun);
            isBatHit = false;
            break;
        default:
            Say(Line::ThreeRun);
            isBatHit = false;
            break;
    }
}

void InGameAudioController::OnState(GameEvents::InGameStateEvent& e) {
    inGameStateType = e.stateType;
    if (e.operation == GameConsts::StateOperation::Exit) {
        if (e.stateType == InGameStateType::CountDownStartMatch) {
            Say(Line::FirstBall);
        } else if (e.stateType == InGameStateType::DRS || e.stateType == InGameStateType::Replay) {
            inReplayState = false;
        }
        return;
    }
    OnStateEnter(e.stateType);
}

void InGameAudioController::OnStateEnter(InGameStateType state) {
    auto musicLoop = [this] {
        if (audioManager != nullptr && !audioManager->IsBGPlaying() && audioPlayList != nullptr &&
            !audioPlayList->crowdNoiseClips.empty()) {
            audioManager->PlayAudioInSpecifiedChannel(audioPlayList->crowdNoiseClips.front(),
                                                      AudioChannelType::BGM, true);
        }
    };
    switch (state) {
        case InGameStateType::BatsmanIntro:
            if (isWicketFallen) {
                isWicketFallen = false;
                Utils::EventAsync(AE::SetBatmanIntroAudioEvent([this](bool two) {
                    if (two) {
                        if (!twoBatsmanintroFrist) {
                            Say(Line::TwoBatsmanIntro);
                        }
                    } else {
                        Say(Line::BatsmanIntro);
                        twoBatsmanintroFrist = false;
                    }
                }));
            }
            break;
        case InGameStateType::Toss:
            musicLoop();
            break;
        case InGameStateType::GamePlay:
            Utils::EventAsync(GameEvents::GetBallTransformEvent([this](engine::Transform* t) {
                if (t != nullptr) {
                    ballTransform = t;
                }
            }));
            isHawkeye = false;
            IsBattingDRS = false;
            IsBowlingDRS = false;
            reviewModeWicket = WicketType::None;
            break;
        case InGameStateType::Replay:
            inReplayState = true;
            break;
        case InGameStateType::WagonWheel:
            Say(Line::PlayerWagonWheel);
            break;
        case InGameStateType::Cheerleaders:
            StopCommentoryAudio();
            break;
        case InGameStateType::Hawkeye:
            Utils::EventAsync(AE::GetCurrentOverScoreEvent([this](int runs) {
                isHawkeye = true;
                Say(runs <= 5 ? Line::OverCompletedLowScore
                              : (runs > 10 ? Line::OverCompletedHighScore : Line::OverCompletedMidScore));
            }));
            break;
        case InGameStateType::AutoSession:
        case InGameStateType::SessionComplete:
        case InGameStateType::WinLoseGameState:
            SessionOver = true;
            break;
        case InGameStateType::BatsmanAtCrease:
            Say(Line::BatsmanGettingReady);
            break;
        case InGameStateType::UmpireIntro:
            Say(Line::UmpireIntro);
            break;
        case InGameStateType::PlayerTaunts:
            if (!IsPlayerTauntSkipped) {
                Say(IsBattingTaunt ? Line::BattingTaunts : Line::Taunts);
            }
            IsBattingTaunt = false;
            break;
        case InGameStateType::BatsmanExit:
        // The flow enters its duck state in place of the exit when the batter made none.
        case InGameStateType::DuckOut:
            SayBatterOut();
            break;
        case InGameStateType::BowlerPractice:
            if (firstBall) {
                firstBall = false;
            } else {
                SayBowlerArm();
            }
            break;
        case InGameStateType::BowlerStats:
            SayBowlerArm();
            break;
        case InGameStateType::FielderEncouragingCrowd:
            Crowd(CrowdSound::CrowdClap);
            break;
        case InGameStateType::CaptainToBowler:
            Say(Line::CaptainTalkToBowler);
            break;
        case InGameStateType::Dugout:
            Say(Line::DugOut);
            break;
        case InGameStateType::BowlingTeamCelebration:
            Say(specialSoundIndex == 2   ? Line::SpecialBowlingTeamCelebration2
                : specialSoundIndex == 1 ? Line::SpecialBowlingTeamCelebration1
                                         : Line::BowlingTeamCelebration);
            break;
        case InGameStateType::DRS:
            inReplayState = true;
            if (IsBattingDRS) {
                Say(Line::BattingDRS);
            } else if (IsBowlingDRS) {
                Say(Line::BowllingDRS);
            }
            break;
        case InGameStateType::DrinksBreak:
            Say(Line::DrinkBreckAudio);
            break;
        case InGameStateType::BowlerWalkBack:
            Say(Line::BowlerWalkBack);
            break;
        case InGameStateType::MatchDetails:
            musicLoop();
            Say(Line::Intro);
            break;
        default:
            break;
    }
}

void InGameAudioController::SayBatterOut() {
    // Asked at the next drain, when the scoring has counted the wicket; dropped if the match goes.
    EventManager::Instance().QueueAsk(
        matchSubscriptions, IE::GetLastBatsmanGotOutInfoEvent([this](const GameLogic::BatsmanInfo* out,
                                                                     const GameLogic::MatchData*) {
            if (out != nullptr && out->battingInfo != nullptr) {
                Say(out->battingInfo->RunsScored() > 0 ? Line::BatsmanExit : Line::DuckOut);
            }
        }));
}

void InGameAudioController::SayBowlerArm() {
    Utils::EventAsync(
        GameEvents::GetActorForActorType(GameConsts::CricketerType::Bowler, [this](IActor* actor) {
            const auto* bowler = dynamic_cast<const Cricketer*>(actor);
            if (const Cricket::DataLayer::PlayerData* data =
                    bowler != nullptr ? bowler->GetPlayerData() : nullptr) {
                Say(data->IsRightHandedBowler() ? Line::RightArmerBowler : Line::LeftArmerBowler);
            }
        }));
}

void InGameAudioController::OnMatchCompleted(IE::MatchCompletedEvent& e) {
    if (e.matchCompletedData != nullptr && e.matchCompletedData->isUserWon) {
        Say(Line::Matchcompleted);
    }
}

void InGameAudioController::Appeal() {
    Effect(Sfx::Appeal);
    // Once this ball's wicket is called, the appeal is heard from the field but not remarked on:
    // the line would cut the call of the wicket.
    if (reviewModeWicket == WicketType::None) {
        Say(Line::LoudAppeal);
    }
}

void InGameAudioController::OnBallCrossedBatsman(IE::BallCrossedBatsman&) {
    isBallCrossedWicket = true;
}
void InGameAudioController::OnCancelSecondRun(AE::CancelScecondRunEvent&) {
    Say(Line::CancelSecondRun);
}
void InGameAudioController::OnFiveWickets(AE::BowlerCompletedfiveWicketEvent&) {
    Say(Line::bowlerTakeFiveWicket);
}
void InGameAudioController::OnSpecialCatch(AE::SpecialCatchEvent&) {
    isSpecialCatch = true;
}
void InGameAudioController::OnMiniCatch(IE::MiniCatch::MiniCatchGameCompletedEvent& e) {
    // Only a catch in the air is dropped; a stop or a stumping missed is not.
    if (!e.isSuccess && e.isFlight && !e.isStumpingMiniGame) {
        catchDrop = true;
    }
}
void InGameAudioController::OnMisfield(AE::MisfieldingCatchEvent&) {
    Say(Line::MissFielding);
}
void InGameAudioController::OnFrontFoot(AE::FrontfootShotEvent&) {
    Say(Line::FrontFootShot);
}
void InGameAudioController::OnRunOutCheck(IE::CheckForRunOutEvent& e) {
    if (e.stumpingSide == GameConsts::WicketSide::KeeperEnd) {
        Say(Line::KeeperWiped);
    }
}
void InGameAudioController::OnReview(IE::TriggerReviewEvent& e) {
    (e.isBattingTeamDRS ? IsBattingDRS : IsBowlingDRS) = true;
}
void InGameAudioController::OnCatchCall(AE::CachCallEvent&) {
    Say(Line::CatchCall);
    isEdgeCatchScenario = true;
}
void InGameAudioController::OnToss(AE::TossAudioSequence& e) {
    Say(static_cast<Line>(e.Sequence));
}
void InGameAudioController::OnGrab(GameEvents::PlayerGrabBallEvent& e) {
    if (e.playerType == GameConsts::CricketerType::Bowler ||
        e.playerType == GameConsts::CricketerType::Keeper) {
        return;
    }
    IsThrow = true;
    if (!e.isCaughtInFlight && e.allowCatch) {
        (e.isTargetInsideInnerCircle ? isTargetInsideInnerCircle : isTargetOutsideInnerCircle) = true;
    }
}
void InGameAudioController::OnMissedShot(IE::BatsmanMissedShotEvent&) {
    IsBallMiss = true;
}
void InGameAudioController::OnMissedCatch(IE::FielderMissedCatchEvent& e) {
    // A drop comes off his hands; a ball he could not reach, or a stop he missed, is no drop.
    if (e.offTheHands) {
        Say(Line::CatchDrop);
    }
}
void InGameAudioController::OnCancelRun(IE::CancelRunEvent& e) {
    if (!e.isEnable) {
        Say(Line::NoCall);
    } else if (!YesSingleCall) {
        Say(Line::YesCall);
        YesSingleCall = true;
    }
}
void InGameAudioController::OnFieldersAppealed(IE::FieldersAppealedEvent&) {
    Appeal();
}
void InGameAudioController::OnBowlerAppeal(AE::BowlerAppeal&) {
    Appeal();
}
void InGameAudioController::OnTauntSkip(AE::CutsceenAudioSkipEvent& e) {
    IsPlayerTauntSkipped = e.PlayerTauntSkipped;
}
void InGameAudioController::OnSpecialSound(AE::SpecialCutsceneSound& e) {
    specialSoundIndex = e.AudioIndex;
}
void InGameAudioController::OnEdge(GameEvents::GetEdgeType& e) {
    edgeType = e.edge;
}
void InGameAudioController::OnCutscene(GameEvents::PlayCutsceneEvent& e) {
    if (e.cutsceneType != GameConsts::CutSceneType::RainInterruption) {
        return;
    }
    switch (RainInterruptCutsceneIndex) {
        case 1:
            Say(Line::RainInterruptBatsManChatting);
            break;
        case 2:
            Say(Line::RainInterruptUmpireChatting);
            break;
        case 3:
            Say(Line::RainInterruptAllPlayerLeaving);
            break;
        default:
            break;
    }
    ++RainInterruptCutsceneIndex;
}
void InGameAudioController::OnLbw(IE::LbwEvent&) {
    Appeal();
}

}  // namespace Presentation::Audio
