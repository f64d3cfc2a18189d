#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "ball/records/cricket_ball_stub.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "match/core/audio_events.h"
#include "match/core/cricketer_types.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/umpiring/game_rules.h"
#include "match/umpiring/game_rules_controller.h"

namespace umpiring_test {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::BallState;
using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::WicketType;

// A ball moved by the test: state, flight and velocity as a script sets them.
using ScriptedBall = CricketBallStub;

// A straight delivery: released at (releaseX, 0.6, -2.4), pitching at (pitchX, 0, pitchZ), then on
// a straight line through (stumpsX, stumpsY) at the striker's stumps (z 2.94) out to z 4.5.
// pitchZ above 2.94 makes a full toss that passes the stumps at stumpsY.
struct Delivery {
    float releaseX = 0;
    float pitchX = 0;
    float pitchZ = 1.3f;
    float stumpsX = 0;
    float stumpsY = 0.15f;
    // How far the arc to the pitch climbs above the straight line: a ball let go rising.
    float rise = 0;
};

inline constexpr float kStumpsZ = 2.94f;
inline const engine::Vector3 kStrikerPosition{0.10f, 0, 2.60f};
inline constexpr int kStriker = 11;
inline constexpr int kRunner = 12;
inline constexpr int kBowler = 21;
inline constexpr int kKeeper = 23;

inline std::vector<CricketBall::PredictionPoint> PathOf(const Delivery& d) {
    std::vector<CricketBall::PredictionPoint> path;
    const engine::Vector3 release(d.releaseX, 0.6f, -2.4f);
    if (d.pitchZ >= kStumpsZ) {
        // Full toss: a straight line from the hand through the stumps plane.
        const engine::Vector3 atStumps(d.stumpsX, d.stumpsY, kStumpsZ);
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 30.0f;
            path.push_back({release + (atStumps - release) * t, t, true, false});
        }
        return path;
    }
    const engine::Vector3 pitch(d.pitchX, 0, d.pitchZ);
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        engine::Vector3 p = release + (pitch - release) * t;
        p.y += d.rise * 4 * t * (1 - t);
        path.push_back({p, t, i < 10, false});
    }
    const engine::Vector3 atStumps(d.stumpsX, d.stumpsY, kStumpsZ);
    const engine::Vector3 step = (atStumps - pitch) * (0.1f / (kStumpsZ - d.pitchZ));
    for (engine::Vector3 p = pitch + step; p.z <= 4.5f; p = p + step) {
        path.push_back({p, 0, false, false});
    }
    return path;
}

// One match scene with the rules controller and the actors the rules watch, and a log of what the
// rules announce.
class UmpiringTest : public ::testing::Test {
public:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Random::InitState(1);
        app = std::make_unique<engine::Application>();
        RecordEvents();
        controller = std::make_unique<ControlLayer::GameRulesController>();
        controller->Initialize();
        auto prefab = std::make_shared<Content::PrefabAsset>();
        prefab->text =
            R"({"groundData": {"doubleRadius": 8, "tripleRadius": 14, "fourRadius": 20.5, "adBannerRadius": 21.8,
                "adBannerHeight": 0.3, "pitchLength": 5.88}})";
        controller->OnRulesTemplateLoaded(prefab);
        ASSERT_NE(rules(), nullptr);

        ballObject = engine::GameObject::Create("Ball");
        ball = ballObject->AddComponent<ScriptedBall>();
        batsman = engine::GameObject::Create("Batsman");
        batsman->transform()->SetPosition(kStrikerPosition);
        stumps = engine::GameObject::Create("BattingSideStumps");
        stumps->transform()->SetPosition({0, 0, kStumpsZ});
        Raise(GameEvents::GameBallLoaded(ball));
        Raise(GameEvents::BatsmanTransformEvent(batsman->transform()));
        Raise(GameEvents::StumpIntializedEvent(Box(0.073f, 0.245f), Box(0.12f, 0.263f), Box(0.032f, 0.245f)));
        StartInnings();
        SetBatsmen(kStriker, kRunner, kBowler, 0, 0.0f);
        Step();
        log.clear();
        completed.clear();
    }

    void TearDown() override {
        controller->Release();
        controller.reset();
        app.reset();
        EventManager::Instance().Release();
    }

    static engine::Bounds Box(float width, float height) {
        return engine::Bounds({0, height * 0.5f, kStumpsZ}, {width, height, 0.038f});
    }

    GameRules* rules() const { return controller->gameRules(); }

    template <class E>
    static void Raise(E&& e) {
        EventManager::Instance().TriggerEvent(std::forward<E>(e));
    }

    void Step(float dt = 0.02f) {
        app->Frame(dt);
        EventManager::Instance().Update();
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            Step();
        }
    }

    // The scoring's report after a ball: batsmen, bowler with his wickets, and the overs figure.
    void SetBatsmen(int striker, int runner, int bowler, int bowlerWickets, float overs,
                    GameConsts::BattingStyle style = GameConsts::BattingStyle::RightHand) {
        auto data = std::make_shared<GameLogic::MatchData>();
        auto batsman = std::make_shared<GameLogic::BatsmanInfo>();
        batsman->playerID = striker;
        batsman->playerData.Batting = style;
        data->activeBatsmanInfo = batsman;
        auto partner = std::make_shared<GameLogic::BatsmanInfo>();
        partner->playerID = runner;
        data->activeRunnerInfo = partner;
        auto figures = std::make_shared<GameLogic::BowlingStats>();
        for (int i = 0; i < bowlerWickets; ++i) {
            figures->AddWicket();
        }
        auto bowlerInfo = std::make_shared<GameLogic::BowlerInfo>();
        bowlerInfo->playerID = bowler;
        bowlerInfo->bowlingInfo = figures;
        data->activeBowlerInfo = bowlerInfo;
        data->oversBowled = overs;
        IGE::MatchDataAfterBallCompleteEvent e;
        e.matchData = data;
        Raise(e);
    }

    void StartInnings() {
        IGE::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = true;
        Raise(e);
    }

    // The game settings answer this format from now on, and an innings starts under it.
    void PlayingConditions(GameConsts::GameMode mode, int overs) {
        if (!settingsAnswered) {
            settingsAnswered = true;
            settingsAnswer = EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(
                [this](GameEvents::GameSettingsEvent& e) {
                    for (auto& pair : e.KeyPairs) {
                        if (pair.key == GameConsts::GameSettingType::GameMode) {
                            pair.val = static_cast<int>(settingsMode);
                        } else if (pair.key == GameConsts::GameSettingType::Overs) {
                            pair.val = settingsOvers;
                        }
                    }
                    if (e.Callback) {
                        e.Callback(e.KeyPairs);
                    }
                });
        }
        settingsMode = mode;
        settingsOvers = overs;
        StartInnings();
    }

    // The play state begins and the marker is placed (also on a return from the field setting).
    void EnterPlayState() {
        Raise(GameEvents::InGameStateEvent(GameConsts::InGameStateType::GamePlay, nullptr,
                                           GameConsts::StateOperation::Enter));
        Raise(GameEvents::GamePlayStateEnter(nullptr));
        Raise(GameEvents::MarkerPlacementEvent());
    }

    // The play state begins, the marker is placed, the ball leaves the hand and its path is
    // predicted.
    void StartBall(const Delivery& d) {
        EnterPlayState();
        ReleaseBall(d);
    }

    // The ball leaves the hand and its path is predicted.
    void ReleaseBall(const Delivery& d) {
        path = PathOf(d);
        pathIndex = 0;
        ball->state = BallState::Bowling;
        ball->inFlight = true;
        ball->transform()->SetPosition(path.front().position);
        Raise(GameEvents::Ball::BallReleaseEvent(path.front().position));
        Raise(GameEvents::BallPredictionDoneEvent(BallState::Bowling, GameConsts::BallLengthType::GoodLength,
                                                  path, static_cast<int>(path.size()) - 1, 0));
        Step();
    }

    // Moves the ball along the predicted path, one point a frame, until it reaches z.
    void BowlTo(float z) {
        while (pathIndex + 1 < path.size() && ball->transform()->position().z < z) {
            ++pathIndex;
            const CricketBall::PredictionPoint& p = path[pathIndex];
            if (!p.isFlight) {
                ball->inFlight = false;
            }
            ball->transform()->SetPosition(p.position);
            Step();
        }
    }

    void Collide(BallState state, const engine::Vector3& at, engine::GameObject* collider = nullptr) {
        ball->state = state;
        ball->transform()->SetPosition(at);
        GameEvents::BallCollisionEvent e;
        e.ballState = state;
        e.ballPosition = at;
        e.colliderObject = collider;
        Raise(e);
        Step();
    }

    // The bat strikes the ball, which then flies (or runs along the ground) towards `to`.
    void HitTo(const engine::Vector3& to, bool inFlight, int frames = 20) {
        Raise(GameEvents::BatHitEvent());
        ball->state = BallState::BatHit;
        ball->inFlight = inFlight;
        const engine::Vector3 from = ball->transform()->position();
        for (int i = 1; i <= frames; ++i) {
            ball->transform()->SetPosition(from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
    }

    void RunCompleted() {
        IGE::BatsmanRunCompleteEvent e;
        e.isRunCompleted = true;
        e.enableRun = true;
        Raise(e);
    }
    // A ball that passes the stumps and is gathered by the keeper.
    void BeatenAndGathered(const Delivery& d) {
        StartBall(d);
        BowlTo(4.5f);
        ball->state = BallState::Stopped;
    }
    void StartRun() { Raise(IGE::BatsmanStartRunEvent()); }
    void FieldingDone() {
        Raise(GameEvents::FieldingDoneEvent());
        Wait(1.2f);
    }
    // The wicket is broken with the batsman's bat grounded at z `edgeZ`, his feet beside it.
    void RunOutCheck(float edgeZ, GameConsts::WicketSide side = GameConsts::WicketSide::KeeperEnd,
                     int batsmanId = kStriker, int fielderId = -1) {
        RunOutCheckAt({0.1f, 0, edgeZ}, {0.1f, 0, edgeZ}, side, batsmanId, fielderId);
    }
    // ... with his bat edge at `bat` and his feet at `body`.
    void RunOutCheckAt(const engine::Vector3& bat, const engine::Vector3& body,
                       GameConsts::WicketSide side = GameConsts::WicketSide::KeeperEnd,
                       int batsmanId = kStriker, int fielderId = -1) {
        IGE::CheckForRunOutEvent e;
        e.batsmanId = batsmanId;
        e.fielderId = fielderId;
        e.batEdgePosition =
            side == GameConsts::WicketSide::KeeperEnd ? std::max(bat.z, body.z) : std::min(bat.z, body.z);
        e.batEdge = bat;
        e.body = body;
        e.stumpingSide = side;
        Raise(e);
    }
    // The keeper breaks the wicket with the striker's bat edge at `edge` and his feet at `feet`
    // (by default down the pitch, out of his ground).
    void StumpingCheck(const engine::Vector3& edge, const engine::Vector3& feet = {0.1f, 0, 2.30f},
                       int batsmanId = kStriker) {
        IGE::CheckForStumpingEvent e;
        e.batsmanId = batsmanId;
        e.batEdgePosition = edge;
        e.bodyPosition = feet;
        Raise(e);
    }
    // A fielder takes the ball before it touches the ground.
    void FielderCatch(int playerId = 31) {
        GameEvents::PlayerGrabBallEvent grab(nullptr, GameConsts::CricketerType::Fielder4);
        grab.playerId = playerId;
        grab.allowCatch = true;
        grab.isCaughtInFlight = true;
        Raise(grab);
    }
    void KeeperGrab(bool inFlight) {
        GameEvents::PlayerGrabBallEvent e(nullptr, GameConsts::CricketerType::Keeper);
        e.playerId = kKeeper;
        e.allowCatch = true;
        e.isCaughtInFlight = inFlight;
        e.isKeeperGrab = true;
        Raise(e);
    }
    void KeeperDone() {
        IGE::KeeperActionsDone e;
        e.endSceneNow = true;
        Raise(e);
    }
    void Review() {
        Raise(IGE::SetWicketStatusAfterReviewEvent());
        Step();
    }
    void Appeal() {
        Raise(IGE::FieldersAppealedEvent());
        Wait(2.7f);
    }
    void SetSpeed(int speed) {
        Raise(GameEvents::InGameSettingsEvent(
            GameEvents::InGameSettingsEvent::Pairs{{GameConsts::InGameSettingType::BowlingSpeed, speed}}));
    }

    const BallData& LastCompleted() const {
        static const BallData none;
        return completed.empty() ? none : completed.back();
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<ControlLayer::GameRulesController> controller;
    engine::GameObject* ballObject = nullptr;
    ScriptedBall* ball = nullptr;
    engine::GameObject* batsman = nullptr;
    engine::GameObject* stumps = nullptr;
    std::vector<CricketBall::PredictionPoint> path;
    std::size_t pathIndex = 0;
    engine::CapturingLogSink logSink;
    bool settingsAnswered = false;
    GameConsts::GameMode settingsMode = GameConsts::GameMode::None;
    int settingsOvers = 0;
    EventManager::Subscription settingsAnswer;

    // What the rules announced, in order of delivery.
    std::vector<std::string> log;
    std::vector<BallData> completed;
    EventManager::Subscriptions recorded;

protected:
    template <class E>
    void Listen(std::function<std::string(E&)> describe) {
        recorded +=
            EventManager::Instance().Subscribe<E>([this, describe](E& e) { log.push_back(describe(e)); });
    }
    static std::string Name(WicketType t) {
        static const char* names[] = {"None", "Bowled", "LBW", "Caught", "Runout", "Stumped", "NotOut"};
        return names[static_cast<int>(t)];
    }
    static std::string Name(BallType t) {
        static const char* names[] = {"Valid", "Wide", "LegNoBall", "HighNoBall"};
        return names[static_cast<int>(t)];
    }

    void RecordEvents() {
        Listen<IGE::ExtraBallEvent>([](auto& e) { return "Extra " + Name(e.ballType); });
        Listen<IGE::BallCrossedBoundary>([](auto& e) { return "Boundary " + std::to_string(e.score); });
        Listen<IGE::WicketFallEvent>([](auto& e) { return "WicketFall " + Name(e.wicketType); });
        Listen<IGE::NotOutEvent>([](auto& e) { return "NotOut " + Name(e.wicketType); });
        Listen<IGE::ChanceOfWicketEvent>([](auto& e) { return "Chance " + Name(e.wicketType); });
        Listen<IGE::TriggerReviewEvent>([](auto& e) {
            static const char* modes[] = {"None", "LBW", "RunOut", "BackCatch", "Stumping"};
            return std::string("Review ") + modes[static_cast<int>(e.reviewMode)] +
                   (e.isBattingTeamDRS ? " batting" : " bowling");
        });
        Listen<IGE::PlayerOut>([](auto&) { return std::string("PlayerOut"); });
        Listen<IGE::FreeHitEvent>([](auto&) { return std::string("FreeHit"); });
        recorded +=
            EventManager::Instance().Subscribe<IGE::NextBallFreeHitBall>([this](IGE::NextBallFreeHitBall& e) {
                if (e.NextBallFreeHit) {
                    log.push_back("NextBallFreeHit");
                }
            });
        Listen<GameEvents::AudioEvents::BowlerCompletedfiveWicketEvent>(
            [](auto&) { return std::string("FiveWickets"); });
        Listen<GameEvents::AudioEvents::CancelScecondRunEvent>(
            [](auto&) { return std::string("CancelSecondRun"); });
        Listen<GameEvents::RunScoredEvent>(
            [](auto& e) { return "RunScored " + std::to_string(e.runScored); });
        Listen<GameEvents::Ball::BallCompleted>([this](auto& e) {
            completed.push_back(e.Balldata());
            return std::string("BallCompleted");
        });
    }
};

}  // namespace umpiring_test
