#include "match/flow/cricket_game_controller.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"

namespace ControlLayer {

void CricketGameController::Initialize() {
    GameController::Initialize();
    inGameManager_ = std::make_unique<GameLogic::InGameManager>();
}

void CricketGameController::Update() {
    if (inGameManager_) {
        inGameManager_->Update();
    }
}

void CricketGameController::Release() {
    GameController::Release();
    if (inGameManager_) {
        inGameManager_->Release();
    }
}

void CricketGameController::RegisterEvents() {
    GameController::RegisterEvents();
    using C = CricketGameController;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnGameStateAnimatorLoaded, &C::OnGameStateCompleted,
                                   &C::OnGetPlayerUtils, &C::OnCommanderUtils, &C::OnOverCompleted,
                                   &C::OnMatchCompleted, &C::OnPlayerOut, &C::OnTeamSessionComplete>(this);
}

void CricketGameController::UnRegisterEvents() {
    subscriptions.Reset();
    GameController::UnRegisterEvents();
}

void CricketGameController::OnTapEvent(GameEvents::TAPEvent& tapEvent) {
    GameController::OnTapEvent(tapEvent);
    if (inGameManager_) {
        inGameManager_->OnClick(tapEvent.TapScreenPos());
    }
}

void CricketGameController::OnGameStateAnimatorLoaded(GameEvents::GameStateAnimatorLoaded& e) {
    if (!inGameManager_) {
        return;
    }
    inGameManager_->SetAnimatorController(e.animator);
    inGameManager_->CompleteCurrentState();
}

void CricketGameController::OnGameStateCompleted(GameEvents::GameStateCompleted&) {
    if (inGameManager_) {
        inGameManager_->CompleteCurrentState();
    }
}

void CricketGameController::OnGetPlayerUtils(GameEvents::InGameEvents::GetPlayerUtils& e) {
    if (inGameManager_) {
        e.Answer(inGameManager_->GetDefaultUtils());
    }
}

void CricketGameController::OnCommanderUtils(GameEvents::CommanderUtilsEvent& e) {
    if (inGameManager_) {
        e.Answer(inGameManager_->GetDefaultUtils());
    }
}

void CricketMatchController::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&CricketMatchController::OnStartNextSession, &CricketMatchController::OnSaveGameState>(
                this);
}

void CricketMatchController::UnRegisterEvents() {
    subscriptions.Reset();
}

}  // namespace ControlLayer
