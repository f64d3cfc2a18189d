#pragma once

#include <memory>

#include "foundation/game_controller.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/session_events.h"

namespace ControlLayer {

// The scene controller that owns the match's in-game manager: creates and ticks it, installs
// the flow graph once the mode has loaded it, forwards taps and completion requests, and answers
// the requests for the field-geometry provider.
class CricketGameController : public GameController {
public:
    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    GameLogic::InGameManager* inGameManager() const { return inGameManager_.get(); }

protected:
    void OnTapEvent(GameEvents::TAPEvent& tapEvent) override;

private:
    void OnGameStateAnimatorLoaded(GameEvents::GameStateAnimatorLoaded& e);
    void OnGameStateCompleted(GameEvents::GameStateCompleted& e);
    void OnGetPlayerUtils(GameEvents::InGameEvents::GetPlayerUtils& e);
    void OnCommanderUtils(GameEvents::CommanderUtilsEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e) { (void)e; }
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e) { (void)e; }
    void OnPlayerOut(GameEvents::InGameEvents::PlayerOut& e) { (void)e; }
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e) { (void)e; }

    std::unique_ptr<GameLogic::InGameManager> inGameManager_;
    EventManager::Subscriptions subscriptions;
};

// A match-level controller kept for the match-wide save and next-session protocol; the Test
// match controller does the real work.
class CricketMatchController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void raiseSessionManagerStartNextSesssion() {}
    void raiseSessionManagerSaveEvent() {}
    void callbackSaveGameState(const std::string& state) { (void)state; }

private:
    void OnStartNextSession(GameEvents::InGameEvents::StartNextSession& e) { (void)e; }
    void OnSaveGameState(GameEvents::InGameEvents::SaveGameState& e) { (void)e; }

    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
