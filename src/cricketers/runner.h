#pragma once

#include <functional>
#include <memory>

#include "ball/records/ball_types.h"
#include "cricketers/cricketer.h"
#include "cricketers/cricketer_events.h"
#include "engine/anim/state_machine_behaviour.h"
#include "foundation/bus/event_manager.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class BowlerRunStartedEvent;
class BallCollisionEvent;
class BallPredictionDoneEvent;
class InGameStateEvent;
class SkipCutsceneEvent;
namespace InGameEvents {
class BatsmanStartRunEvent;
class OnTeamSessionStartedEvent;
class ReplayCameraSequenceEnded;
}  // namespace InGameEvents
}  // namespace GameEvents

class Bowler;

// The batsman who runs between the wickets: the non-striker, and through Batsman the striker.
// It keeps his end and side, holds his bat, plays the non-striker's reactions and carries out
// one run along the pitch at the fixed step, switching animation states as it crosses fixed
// points along z (whatever the step, a point passed in one step counts as reached).
class Runner : public Cricketer {
public:
    // Points along the run, from the pitch's middle, signed by the running direction.
    static constexpr float midPitchPoint = 0;
    static constexpr float midpitchPointTolerance = 0.1f;
    static constexpr float runCycleEndPoint = 1;
    static constexpr float cancelStartPoint = -1.5f;
    // A turning batsman stops with his body over the popping crease (2.51): short of it he
    // would not be home.
    static constexpr float creasePoint = 2.7f;
    static constexpr float diveEndPoint = 2.8f;
    static constexpr float runToIdleEndPoint = 3.15f;
    static constexpr float divePoint = 1.5f;
    static constexpr float kPointWindow = 0.1f;
    static constexpr int kDefaultBat = 100;

    void Initialize() override;
    void SetPlayerType(GameConsts::CricketerType type) override;
    void ApplyProperties(const Cricket::DataLayer::PlayerData* data) override;
    void RunToTarget(const engine::Vector3& target, RunCallback callback) override;
    float GetRunningSpeed() override;
    void OnEnable() override;

    bool IsRunSequenceDone() const { return runState == GameConsts::RunState::None; }
    bool IsCrossedHalfPitchWhileRunning() const {
        return runState == GameConsts::RunState::Running && runProgress > 0.65f;
    }
    engine::Vector3 GetRunStartPosition() const { return runStartPosition; }
    void OnCancelBatsmanRunComplete() { runState = GameConsts::RunState::None; }
    void OnCancelRunnerRunComplete() { runState = GameConsts::RunState::None; }
    // Drops a run still under way, uncompleted and unreported: his actor is handed to another
    // batter (the one caught while running leaves; the next walks in from the rope).
    void AbandonRun();
    // A run under way, as the player running it carries it to another actor (the strike changed
    // between the two actors while they ran): it goes on from where he is, at its own pace.
    struct RunUnderWay {
        engine::Vector3 start;
        engine::Vector3 destination;
        engine::Vector3 direction;
        float duration = 0;
        float progress = 0;
        GameConsts::RunState state = GameConsts::RunState::None;
        GameConsts::WicketSide from = GameConsts::WicketSide::KeeperEnd;
        int runningDirection = 0;
        bool turnedBack = false;
        bool cancelNotified = false;
        bool diveNow = false;
    };
    RunUnderWay TheRun() const;
    void TakeRun(const RunUnderWay& run);

    void SetSide(GameConsts::PlayerSide side);
    void SwitchBat(GameConsts::PlayerSide side);
    void ShowBat(bool isShow);
    // World position of the bat's edge; the bat's own position when it has no edge.
    engine::Vector3 GetBatEdge() const;
    bool HasBatEdge() const { return batEdge != nullptr; }

    void SetPlayerWithDefaultBat();
    void OnBatIDListener(int id);
    // Clip event at the end of a stroke: the stroke plays on at a third of its speed.
    void ShotCompleted();

    GameConsts::RunState runState = GameConsts::RunState::None;
    GameConsts::PlayerSide playerSide = GameConsts::PlayerSide::Left;
    GameConsts::WicketSide standingSide = GameConsts::WicketSide::KeeperEnd;
    GameConsts::BattingStyle Style = GameConsts::BattingStyle::RightHand;
    engine::GameObject* batObject = nullptr;
    engine::GameObject* batEdge = nullptr;
    int batStroke = 0;
    int batTiming = 0;
    int equippedBatId = kDefaultBat;
    bool throwInitiated = false;
    bool isuserbatting = false;
    bool runCancelled = false;
    bool diveNow = false;
    bool cancelNotified = false;
    int runningDirection = 0;
    float RunSpeed = 0;
    float speedBeforeSlow = 0;

protected:
    void OnFixedStep(float deltaTime) override;
    void OnBatsmanBehaviour(GameEvents::BatsmanBehaviourEvent& e);
    // The bat for an id: its template, or false when there is none.
    bool LoadBat(int id);

private:
    void StepRun();
    void CompleteRun();
    void OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnBallPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    void OnDive(GameEvents::DiveEvent& e);
    void OnReplayEnded(GameEvents::InGameEvents::ReplayCameraSequenceEnded& e);
    void OnSkipCutscene(GameEvents::SkipCutsceneEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void ResetHand();
    void AnnounceBat(int id);

    RunCallback OnRunningActionComplete;
    bool turnedBack = false;
    engine::GameObject* bowlerObject = nullptr;
    Bowler* bowlerinfo = nullptr;
    EventManager::Subscriptions subscriptions;
    int clipReceiver = 0;
};

// On the batsmen's states: reports entering and leaving under the animated object's name.
class BatsmanBehaviour : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::AssetFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

    GameConsts::BatsmanActionType actionType = GameConsts::BatsmanActionType::Idle;

private:
    void Raise(engine::Animator& animator, GameConsts::BehaviourOperation operation);
    std::unique_ptr<GameEvents::BatsmanBehaviourEvent> behaviourEvent;
};

// On the batting states; its entry and exit do nothing.
class BattingAnimStateBehaviour : public engine::StateMachineBehaviour {
public:
    bool speedResetCalled = false;
};
