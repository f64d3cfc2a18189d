#pragma once

#include <any>
#include <vector>

#include "match/core/match_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"
#include "match/scoring/session_events.h"

namespace GameEvents::InGameEvents::AutoSession {
class OnAutoSessionCompleted;
}
namespace GameEvents::Ball {
class BallCompleted;
}

namespace GameLogic {

// A state that plays one cutscene on entry and completes when a cutscene of the same type
// ends; it listens only while active.
class CutsceneGameState : public GameState {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void EndState();

protected:
    CutsceneGameState(GameConsts::CutSceneType type, bool queued) : cutsceneType(type), queued(queued) {}
    virtual std::vector<std::any> Parameters() const { return {}; }
    virtual void OnOwnCutsceneEnded() { EndState(); }
    void Play(std::vector<std::any> parameters) const;
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    // Joined while the state is active: what its queued asks are tied to.
    const EventManager::Subscription& Listening() const { return cutsceneSubscription; }

    GameConsts::CutSceneType cutsceneType;
    bool queued;

private:
    EventManager::Subscription cutsceneSubscription;
};

class AssistCatchGameState : public CutsceneGameState {
public:
    AssistCatchGameState() : CutsceneGameState(GameConsts::CutSceneType::AssistCatchGameState, false) {}
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

class FreeHitGameState : public CutsceneGameState {
public:
    FreeHitGameState() : CutsceneGameState(GameConsts::CutSceneType::FreeHitGameState, false) {}
};

class PowerPlayGameState : public CutsceneGameState {
public:
    PowerPlayGameState() : CutsceneGameState(GameConsts::CutSceneType::PowerPlayGameState, false) {}
};

class MissCatchByFielderGameState : public CutsceneGameState {
public:
    MissCatchByFielderGameState() : CutsceneGameState(GameConsts::CutSceneType::MissCatchByFielder, false) {}
};

// Content field "isBatsmanDrinksBreak" picks the batsman's variant; the bowler's otherwise.
class DrinksBreakGameState : public CutsceneGameState {
public:
    DrinksBreakGameState() : CutsceneGameState(GameConsts::CutSceneType::DrinksBreak, false) {}
    void Configure(const engine::AssetFields& fields) override;
    bool isBatsmanDrinksBreak = false;

protected:
    std::vector<std::any> Parameters() const override;
};

// Rain over three entries: stage 0 starts the rain and play resumes, stage 1 likewise, and the
// third entry shows stages 2 to 4 with lightning and stops the match for rain.
class RainInterruptionGameState : public CutsceneGameState {
public:
    static constexpr int kMatchStoppedScreen = 27;
    RainInterruptionGameState() : CutsceneGameState(GameConsts::CutSceneType::RainInterruption, true) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    int index = 0;

protected:
    void OnOwnCutsceneEnded() override;

private:
    // The second innings is under way (the scoring says so).
    static bool InTheChase();
};

// Simulates the rest of the innings; completes when the scoring reports it done, or, should
// the simulated balls stop coming, after kNoBallSeconds of game time without one (logged).
// Content field "delayPerBall" (default 0.02 s).
class AutoSessionState : public GameState {
public:
    static constexpr float kNoBallSeconds = 60.0f;

    void Configure(const engine::AssetFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    float delayPerBall = 0.02f;

private:
    void OnAutoSessionCompleted(GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);

    float sinceLastBall = 0;
    EventManager::Subscriptions subscriptions;
};

// The innings-complete cutscene.
class SessionComplete : public CutsceneGameState {
public:
    SessionComplete() : CutsceneGameState(GameConsts::CutSceneType::SessionComplete, false) {}
};

// The innings summary screen is up; the graph and the screen decide how the state ends.
class SessionCompleteUI : public GameState {};

}  // namespace GameLogic
