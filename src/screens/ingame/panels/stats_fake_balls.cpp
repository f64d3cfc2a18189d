/*
 * Replays stored deliveries and hits on copies of the match ball for the statistics views. The
 * ball-loaded event supplies the ball to copy; a fake-ball event then makes a copy, styles its
 * trail and starts its simulated flight. Update restyles the listed copies on each call until the
 * destroy event removes them. The handlers choose between the two looks by setting CurrentScreen,
 * and isWagonWhell lets Update stop hits that have gone far enough.
 */
#include "screens/ingame/panels/stats_fake_balls.h"

#include "ball/records/cricket_ball.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "match/core/scene_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/statistics_records.h"
#include "play/ball/ball_collider.h"

namespace {

constexpr const char* kTrailBundle = "CommonResources";
constexpr const char* kTrailMaterial = "Ball/Trail/Materials/HawkEyeTrail";

using GameConsts::InGameStateType;

}  // namespace

// A wicket outranks runs, so a run scored on a dismissal ball still shows red. wicketInfo is read
// without a check and must be set; 0, 5 and other unlisted scores give white.
engine::Color StatsFakeBalls::HawkEyeColor(const GameLogic::MiniBallData& ball) {
    if (ball.wicketInfo->wicketType != GameConsts::WicketType::None) {
        return engine::Color::red;
    }
    switch (ball.scoreInfo.playerScored) {
        case 1:
            return engine::Color::yellow;
        case 2:
            return engine::Color::green;
        case 3:
            return engine::Color::grey;
        case 4:
            return engine::Color::blue;
        case 6:
            return engine::Color::cyan;
        default:
            return engine::Color::white;
    }
}

// Uses its own colours, not those of HawkEyeColor: a single is green here and yellow there. The
// colours for 3, 4 and 6 come from the shared statistics settings.
engine::Color StatsFakeBalls::WagonWheelColor(int runs) {
    const auto& colours = GameLogic::StatStatesGlobals::Instance().wagonWheelStateInfo;
    switch (runs) {
        case 0:
            return engine::Color::black;
        case 1:
            return engine::Color::green;
        case 2:
            return engine::Color::red;
        case 3:
            return colours.threeScore;
        case 4:
            return colours.fourScore;
        case 6:
            return colours.sixScore;
        default:
            return engine::Color::white;
    }
}

void StatsFakeBalls::Initialize() {
    RegisterEvents();
}

void StatsFakeBalls::Release() {
    UnRegisterEvents();
}

void StatsFakeBalls::RegisterEvents() {
    using C = StatsFakeBalls;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnGameBallLoaded, &C::OnInGameState, &C::OnFakeBowlingBall,
                                   &C::OnFakeBatsmanBall, &C::OnDestroyFakeBalls>(this);
}

void StatsFakeBalls::UnRegisterEvents() {
    subscriptions.Reset();
}

void StatsFakeBalls::OnGameBallLoaded(GameEvents::GameBallLoaded& e) {
    matchBall = e.ball;
}

// Exit events are ignored, so currentState holds the last state entered until another is.
void StatsFakeBalls::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.operation == GameConsts::StateOperation::Enter) {
        currentState = e.stateType;
    }
}

void StatsFakeBalls::LoadTrailMaterial() {
    // A request goes out only while the material is absent, so materialRequests stops growing once
    // it has arrived.
    if (hawkEyeTrailMaterial) {
        return;
    }
    ++materialRequests;
    Utils::EventAsync(GameEvents::AssetEvents::LoadMaterialEvent(
        kTrailBundle, kTrailMaterial,
        callbacks.Bind([this](std::shared_ptr<Content::MaterialAsset> material) {
            hawkEyeTrailMaterial = std::move(material);
        })));
}

// Returns null with a null trail when there is no match ball; otherwise the copy has a trail,
// which callers use without a further check. The copy is listed for Update and for the destroy
// event.
engine::GameObject* StatsFakeBalls::MakeCopy(BallTrail*& trail) {
    CricketBall* live = matchBall.Get();
    if (live == nullptr) {
        trail = nullptr;
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(live->gameObject());
    // The copy replays a stored flight: it must meet nothing. The live ball keeps its contacts.
    if (auto* contacts = copy->GetComponent<Ball::BallCollider>()) {
        contacts->SetEnabled(false);
    }
    for (auto* sphere : copy->GetComponentsInChildren<engine::SphereCollider>(true)) {
        sphere->SetEnabled(false);
    }
    if (auto* ball = copy->GetComponent<CricketBall>()) {
        ball->SetEnabled(true);
    }
    // A trail on the copy or a child is reused; otherwise one is added.
    trail = copy->GetComponentInChildren<BallTrail>(true);
    if (trail == nullptr) {
        trail = copy->AddComponent<BallTrail>();
    }
    fakeBallsList.emplace_back(copy);
    return copy;
}

void StatsFakeBalls::OnFakeBowlingBall(GameEvents::Ball::StatsStateInitFakeBowlingBall& e) {
    BallTrail* trail = nullptr;
    engine::GameObject* copy = MakeCopy(trail);
    if (copy == nullptr) {
        return;
    }
    const GameLogic::MiniBallData record = e.ballData;
    LoadTrailMaterial();
    trail->material = hawkEyeTrailMaterial;
    // Without a material at this point the trail is left disabled.
    trail->SetEnabled(trail->material != nullptr);
    // Starting look only: on its next call Update sets the time to 15 and the width to 0.03 or 0.3
    // for a trail on the copy itself.
    trail->startWidth = trail->endWidth = 2;
    trail->time = 10;
    engine::Color colour = engine::Color::red;
    // An LBW replay keeps the trail red and leaves CurrentScreen as it was; elsewhere the record
    // picks the colour.
    if (currentState != InGameStateType::LBWReplayGameState) {
        CurrentScreen = ActiveScreenType::Hawkeye;
        colour = HawkEyeColor(record);
    }
    trail->startColor = trail->endColor = colour;
    trail->emitting = true;
    const auto& release = record.releaseBallInfo;
    copy->GetComponent<CricketBall>()->SimulateBowlingBall(release.initialPosition, release.velocity,
                                                           release.swing, release.currentSwingAngle);
}

void StatsFakeBalls::OnFakeBatsmanBall(GameEvents::Ball::StatsStateInitFakeBatsmanBall& e) {
    BallTrail* trail = nullptr;
    engine::GameObject* copy = MakeCopy(trail);
    if (copy == nullptr) {
        return;
    }
    const GameLogic::BatsmanBallData record = e.batsmanBallData;
    LoadTrailMaterial();
    trail->material = hawkEyeTrailMaterial;
    trail->SetEnabled(trail->material != nullptr);
    trail->widthMultiplier = 1;
    trail->startWidth = trail->endWidth = 1;
    trail->startColor = trail->endColor = WagonWheelColor(record.ScoringData.playerScored);
    trail->time = 20;
    trail->emitting = true;
    // Set for hits and cleared by the destroy event; while it is false Update stops no ball.
    isWagonWhell = true;
    CurrentScreen = ActiveScreenType::WagonWheel;
    copy->GetComponent<CricketBall>()->SimulateBattingBall(record.BatHitBallInfo.initialPosition,
                                                           record.BatHitBallInfo.velocity);
}

void StatsFakeBalls::OnDestroyFakeBalls(GameEvents::Ball::StatsStateDestroyFakeBalls&) {
    isWagonWhell = false;
    for (auto& ball : fakeBallsList) {
        if (engine::GameObject* go = ball.Get()) {
            engine::Object::Destroy(go);
        }
    }
    fakeBallsList.clear();
}

void StatsFakeBalls::Update() {
    const bool wagonWheel = CurrentScreen == ActiveScreenType::WagonWheel;
    for (auto& ref : fakeBallsList) {
        engine::GameObject* go = ref.Get();
        if (go == nullptr) {
            continue;
        }
        go->transform()->SetLocalScale(engine::Vector3(0.35f, 0.35f, 0.35f));
        if (auto* trail = go->GetComponent<BallTrail>()) {
            trail->emitting = true;
            trail->time = 15;
            trail->startWidth = trail->endWidth = wagonWheel ? 0.3f : 0.03f;
        }
        auto* ball = go->GetComponent<CricketBall>();
        if (ball == nullptr) {
            continue;
        }
        if (wagonWheel) {
            // Hits roll out along the ground.
            ball->Tuning().horizontalFriction = 1.5f;
        }
        const engine::Vector3 p = go->transform()->position();
        // redius is compared with x * x + z * z, so it acts as a squared distance: a ball at x 30,
        // z 40 counts as 2500, not 50. Height is left out of the distance, and a ball at 1 or
        // higher flies on until it drops below that.
        if (isWagonWhell && p.x * p.x + p.z * p.z >= redius && ball->enabled() && p.y < 1) {
            ball->SetEnabled(false);
        }
    }
}
