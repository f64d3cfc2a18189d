#include "cricketers/bowler.h"

#include <string>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_utils.h"
#include "ball/records/player_action_events.h"
#include "cricketers/cricketer_events.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"
#include "match/core/flag_events.h"
#include "match/core/play_events.h"
#include "match/flow/flow_events.h"

using GameConsts::FielderActionType;

namespace {

bool ReadPoints(const engine::json::Value& asset, std::string_view key, std::vector<engine::Vector3>& out,
                std::string& error) {
    return ContentJson::ReadEach(asset, key, error, std::string(key) + " is not a list",
                                 [&](const engine::json::Value& item, std::size_t) {
                                     engine::Vector3 point;
                                     if (!ContentJson::ToVector3(item, point)) {
                                         error = std::string(key) + " holds " + item.AsString() +
                                                 ", not a point [x, y, z]";
                                         return false;
                                     }
                                     out.push_back(point);
                                     return true;
                                 });
}

}  // namespace

bool BowlerReleaseInfo::Read(const engine::json::Value& asset, std::string& error) {
    if (!asset.IsObject()) {
        error = "the release points are not an object";
        return false;
    }
    std::vector<engine::Vector3> over;
    std::vector<engine::Vector3> around;
    if (!ReadPoints(asset, "overTheWicket", over, error) ||
        !ReadPoints(asset, "aroundTheWicket", around, error)) {
        return false;
    }
    overTheWicket = std::move(over);
    aroundTheWicket = std::move(around);
    return true;
}

std::optional<engine::Vector3> BowlerReleaseInfo::ReleasePoint(GameConsts::BowlingStyle style,
                                                               GameConsts::PlayerSide side) const {
    const auto& list = side == GameConsts::PlayerSide::Right ? aroundTheWicket : overTheWicket;
    const auto index = static_cast<std::size_t>(style);
    if (index >= list.size()) {
        return std::nullopt;
    }
    return list[index];
}

void Bowler::Initialize() {
    Fielder::Initialize();
    _aiController = std::make_unique<AIController>();
    if (cap != nullptr) {
        cap->SetActive(false);
    }
    SetSide(GameConsts::PlayerSide::Left);
    using C = Bowler;
    bowlerSubscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnTutorialState, &C::OnBatHit, &C::OnBallCollision, &C::OnMissedShot,
                       &C::OnMissedOnTiming, &C::OnLbw, &C::OnMarkerPlacement>(this);
    if (!releasePoints) {
        Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
            "CommonResources", BowlerReleaseInfo::kAssetPath,
            [this](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
                if (!asset) {
                    return;
                }
                auto info = std::make_shared<BowlerReleaseInfo>();
                std::string error;
                if (!info->Read(asset->Json(), error)) {
                    engine::Debug::LogError("Bowler : the release points are not usable : " + error);
                    return;
                }
                releasePoints = std::move(info);
            }));
    }
}

void Bowler::SetPlayerType(GameConsts::CricketerType type) {
    Fielder::SetPlayerType(type);
    if (_playerAnimationSys) {
        _playerAnimationSys->SetStyle(static_cast<int>(style));
    }
}

void Bowler::AddClipEventReceivers() {
    Fielder::AddClipEventReceivers();
    auto* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) {
        return;
    }
    auto add = [this, animator](const char* name, void (Bowler::*fn)()) {
        clipReceivers.push_back(
            animator->AddEventHandler(name, [this, fn](const engine::AnimationEvent&) { (this->*fn)(); }));
    };
    add("RunCompleted", &Bowler::RunCompleted);
    add("EnableSwipeWindow", &Bowler::EnableSwipeWindow);
    add("DisableSwipeWindow", &Bowler::DisableSwipeWindow);
    add("ReleaseBall", &Bowler::ReleaseBall);
    add("FreezeBowlerForBatsmanPositionTutorial", &Bowler::FreezeBowlerForBatsmanPositionTutorial);
    add("FreezeBowlerForBatsmanLoftTutorial", &Bowler::FreezeBowlerForBatsmanLoftTutorial);
}

void Bowler::SetSide(GameConsts::PlayerSide side) {
    engine::Debug::LogDebug(std::string(GameConsts::EnumName(side)) + "Bowler Side");
    playerSide = side;
}

void Bowler::ApplyProperties(const Cricket::DataLayer::PlayerData* data) {
    if (data == nullptr) {
        return;
    }
    style = data->GetBowlingStyle();
    if (_playerAnimationSys) {
        _playerAnimationSys->SetStyle(static_cast<int>(style));
    }
    Fielder::ApplyProperties(data);
    if (currentPlayerAction == static_cast<int>(FielderActionType::BowlingIdle)) {
        RaiseAttachBallEvent(false, CricketUtils::IsLeftArmBowler(style), false);
    }
}

void Bowler::OnStateChanged() {
    Fielder::OnStateChanged();
    if (currentPlayerAction == static_cast<int>(FielderActionType::Bowling)) {
        if (style != GameConsts::BowlingStyle::None && _playerAnimationSys) {
            _playerAnimationSys->SetVariation(static_cast<float>(static_cast<int>(style) - 1));
        }
        Utils::EventAsync(GameEvents::BowlerRunStartedEvent());
    } else if (currentPlayerAction == static_cast<int>(FielderActionType::BowlingIdle) &&
               _playerAnimationSys) {
        _playerAnimationSys->SetVariation(CricketUtils::IsSpinner(style) ? 1.0f : 0.0f);
    }
}

void Bowler::OnFixedStep(float deltaTime) {
    Fielder::OnFixedStep(deltaTime);
    if (currentPlayerAction == static_cast<int>(FielderActionType::Bowling) && deltaZ != 0) {
        // The drift is a step per frame at 60 frames a second, so scaled by the step it does not
        // depend on the frame rate.
        engine::Transform* t = transform();
        t->SetPosition(t->position() + engine::Vector3(0, 0, deltaZ * 0.5f * kDriftFrameRate * deltaTime));
    }
}

void Bowler::RunCompleted() {
    Utils::EventAsync(GameEvents::BowlerRunCompletedEvent());
}

void Bowler::RaiseSwipeWindow(bool value) {
    GameEvents::SwipeWindowForBowler e;
    e.value = value;
    Utils::EventAsync(e);
}

void Bowler::ReleaseBall() {
    if (rightWristPos == nullptr) {
        return;
    }
    const bool leftArm = CricketUtils::IsLeftArmBowler(style);
    engine::Transform* hand = leftArm && leftWristPos != nullptr ? leftWristPos : rightWristPos;
    ballReleaseEvent.position = hand->position();
    if (releasePoints) {
        if (const auto point = releasePoints->ReleasePoint(style, playerSide)) {
            ballReleaseEvent.preFixedPosition = *point;
        }
    }
    const engine::Vector3& p = ballReleaseEvent.position;
    const engine::Vector3& f = ballReleaseEvent.preFixedPosition;
    engine::Debug::LogDebug("Ball Release : (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                            std::to_string(p.z) + "), PreFixed Position (" + std::to_string(f.x) + ", " +
                            std::to_string(f.y) + ", " + std::to_string(f.z) + ")");
    Utils::EventSync(GameEvents::Ball::BallReleaseEvent(ballReleaseEvent));
}

void Bowler::FreezeBowlerForBatsmanPositionTutorial() {
    using GameConsts::BattingTutorialState;
    if (battingTutorialState != BattingTutorialState::WAITING_FOR_POSITION_HINT) {
        return;
    }
    engine::Time::SetTimeScale(0);
    Utils::EventSync(GameEvents::BattingTutorialStateEvent(BattingTutorialState::SHOW_BATSMAN_POSITION_HINT));
}

void Bowler::FreezeBowlerForBatsmanLoftTutorial() {
    using GameConsts::BattingTutorialState;
    if (battingTutorialState != BattingTutorialState::WAITING_FOR_LOFT_HINT) {
        return;
    }
    engine::Time::SetTimeScale(0);
    Utils::EventSync(GameEvents::BattingTutorialStateEvent(BattingTutorialState::SHOW_LOFT_HINT));
}

float Bowler::BowlingRating() const {
    return _aiController->bowlingSkill ? _aiController->bowlingSkill->Rating() : 0.0f;
}

void Bowler::OnTutorialState(GameEvents::BattingTutorialStateEvent& e) {
    battingTutorialState = e.state;
}

void Bowler::OnBatHit(GameEvents::BatHitEvent&) {
    isBatHit = true;
}

void Bowler::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    if (e.ballState != GameConsts::BallState::StumpCollision) {
        return;
    }
    if (_playerAnimationSys) {
        _playerAnimationSys->SetVariation(static_cast<float>(engine::Random::Range(0, 2)));
    }
    SetStateTo(static_cast<int>(FielderActionType::Celebration));
}

void Bowler::Dissapoint() {
    if (_playerAnimationSys) {
        _playerAnimationSys->SetVariation(static_cast<float>(engine::Random::Range(0, 2)));
    }
    SetStateTo(static_cast<int>(FielderActionType::Dissapointment));
}

void Bowler::OnMissedShot(GameEvents::InGameEvents::BatsmanMissedShotEvent&) {
    Dissapoint();
}

void Bowler::OnMissedOnTiming(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent&) {
    Dissapoint();
}

void Bowler::OnLbw(GameEvents::InGameEvents::LbwEvent&) {
    SetStateTo(static_cast<int>(FielderActionType::Appealing));
    Utils::EventSync(GameEvents::BowlerAppeal());
}

void Bowler::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    ResetFieldingParameters();
    gameObject()->SetActive(true);
    if (playerData) {
        const auto data = playerData;
        ApplyProperties(data.get());
    }
    isBatHit = false;
}

void BowlerStateEndBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The delivery's clip ended: he stands, unless he was already sent on (to his stumps, to
    // appeal or celebrate) and the clip is leaving for that.
    if (auto* bowler = animator.GetComponent<Bowler>();
        bowler != nullptr && bowler->CurrentAction() == static_cast<int>(FielderActionType::Bowling)) {
        bowler->SetStateTo(static_cast<int>(FielderActionType::Idle));
    }
}
