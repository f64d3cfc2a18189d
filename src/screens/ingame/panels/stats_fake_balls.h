#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_scope.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/core/match_state_types.h"

class CricketBall;
namespace Content {
class MaterialAsset;
}
namespace engine {
class GameObject;
}
namespace GameLogic {
struct MiniBallData;
}
namespace GameEvents {
class GameBallLoaded;
class InGameStateEvent;
namespace Ball {
class StatsStateDestroyFakeBalls;
class StatsStateInitFakeBatsmanBall;
class StatsStateInitFakeBowlingBall;
}  // namespace Ball
}  // namespace GameEvents

// A re-run ball's trail as the statistics screens colour it.
class BallTrail : public engine::Behaviour {
public:
    std::shared_ptr<Content::MaterialAsset> material;
    engine::Color startColor = engine::Color::white;
    engine::Color endColor = engine::Color::white;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    float time = 5;
    bool emitting = false;
};

// The statistics screens' fake balls: copies of the match ball that replay stored deliveries
// (ball tracking, the LBW view) or hits (the wagon wheel) with the ball's own flight, each with a
// coloured trail. Only the copies lose their contacts: the live ball keeps its own.
class StatsFakeBalls : public IController {
public:
    enum class ActiveScreenType { Hawkeye = 0, WagonWheel = 1 };

    static engine::Color HawkEyeColor(const GameLogic::MiniBallData& ball);
    static engine::Color WagonWheelColor(int runs);

    void Initialize() override;
    // The per-frame upkeep of the fake balls on show.
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void LoadTrailMaterial();

    ActiveScreenType CurrentScreen = ActiveScreenType::Hawkeye;
    std::vector<engine::Ref<engine::GameObject>> fakeBallsList;
    std::shared_ptr<Content::MaterialAsset> hawkEyeTrailMaterial;
    bool isWagonWhell = false;
    float redius = 490;
    GameConsts::InGameStateType currentState = GameConsts::InGameStateType::None;
    int materialRequests = 0;

private:
    void OnGameBallLoaded(GameEvents::GameBallLoaded& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnFakeBowlingBall(GameEvents::Ball::StatsStateInitFakeBowlingBall& e);
    void OnFakeBatsmanBall(GameEvents::Ball::StatsStateInitFakeBatsmanBall& e);
    void OnDestroyFakeBalls(GameEvents::Ball::StatsStateDestroyFakeBalls& e);
    // A copy of the match ball with no contacts of its own, and its trail.
    engine::GameObject* MakeCopy(BallTrail*& trail);

    engine::Ref<CricketBall> matchBall;
    engine::CallbackScope callbacks;
    EventManager::Subscriptions subscriptions;
};
