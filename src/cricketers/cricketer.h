#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cricketers/i_actor.h"
#include "cricketers/player_animation.h"
#include "data/records/player_data.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The common base of the thirteen figures on the field: kit nodes found by name, the wrist,
// knee and head nodes, the animation parameters, the player record, the action state, a
// countdown timer and a straight run to a target. Timer and run advance at the fixed step.
class Cricketer : public IActor {
public:
    using RunCallback = std::function<void(bool)>;

    Cricketer();

    void Awake() override;
    // Initialised once when created (Awake), not again at Start.
    void Start() override {}
    void Initialize() override;
    GameConsts::CricketerType GetActorType() const override { return _playerType; }
    void SetPlayerType(GameConsts::CricketerType type) override;
    void EnableShadows(bool isEnable) override;
    void Command(int commandType, const ActorParameter& parameter) override;
    void Execute(const GameCommands::IGameCommand& command) override;

    virtual void ApplyProperties(const Cricket::DataLayer::PlayerData* data);
    virtual void OnStateChanged() {}
    virtual void OnActionDone() {}
    virtual void IntializeAccessories();
    virtual void RunToTarget(const engine::Vector3& target, RunCallback callback);
    virtual float GetRunningSpeed();
    virtual void OnTimerDone() {}

    void SetStateTo(int state);
    void ForcePlayerToIdle(int state);
    void GotoPrevState() { SetStateTo(previousState); }
    // One step of the straight run; the subclass that runs calls it each fixed step.
    void UpdateRun(float deltaTime);
    void StartTimer(int type, float duration);
    void UpdateTimer(float deltaTime);
    void CancelInvokeTimer();

    GameConsts::CricketerType playerType() const { return _playerType; }
    const Cricket::DataLayer::PlayerData* GetPlayerData() const { return playerData.get(); }
    engine::Transform* GetWrist(bool isLeft) const { return isLeft ? leftWristPos : rightWristPos; }
    PlayerAnimation* Animation() const { return _playerAnimationSys.get(); }
    int CurrentAction() const { return currentPlayerAction; }
    int PreviousAction() const { return previousState; }
    bool TimerStarted() const { return timerStarted; }
    int BehaviourType() const { return behaviourType; }
    float RunDuration() const { return runDuration; }
    float RunProgress() const { return runProgress; }
    engine::Vector3 RunDestination() const { return runDestination; }

    // Kit and body nodes (none when the rig lacks them).
    engine::GameObject *face = nullptr, *hand = nullptr, *cap = nullptr, *gloves = nullptr, *helmet = nullptr,
                       *pads = nullptr, *body = nullptr, *pant = nullptr, *nationPlate = nullptr,
                       *numPlate1 = nullptr, *numPlate2 = nullptr, *bat = nullptr, *hair = nullptr,
                       *palm = nullptr;
    std::vector<engine::GameObject*> beards;
    std::vector<engine::GameObject*> hairStyles;
    engine::Transform *rightWristPos = nullptr, *leftWristPos = nullptr, *leftKnee = nullptr,
                      *rightKnee = nullptr, *head = nullptr, *bodyTransform = nullptr;
    engine::GameObject* shadowObject = nullptr;

protected:
    void OnFixedStep(float deltaTime) override;

    engine::Vector3 runStartPosition;
    engine::Vector3 runDestination;
    engine::Vector3 runDirection;
    float runDuration = 0;
    // The share of the run covered, its own: the roles' countdowns never move a runner.
    float runProgress = 0;
    float countDownTimer = 0;
    int currentPlayerAction = 0;
    float timer = 0;
    bool timerStarted = false;
    int behaviourType = -1;
    int animationCounter = 0;
    int previousState = 0;
    GameConsts::CricketerType _playerType = GameConsts::CricketerType::Fielder1;
    std::shared_ptr<const Cricket::DataLayer::PlayerData> playerData;
    std::unique_ptr<PlayerAnimation> _playerAnimationSys;

private:
    bool initialised = false;
};
