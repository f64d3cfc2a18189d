#include "match/flow/cricket_game_controller.h"

namespace ControlLayer {

CricketGameController::~CricketGameController() {
    if (EventManager::IsAlive()) {
        CricketGameController::UnRegisterEvents();
    }
}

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
    EventManager& bus = EventManager::Instance();
    bus.AddListener<&CricketGameController::OnGameStateAnimatorLoaded>(this);
    bus.AddListener<&CricketGameController::OnGameStateCompleted>(this);
    bus.AddListener<&CricketGameController::OnGetPlayerUtils>(this);
    bus.AddListener<&CricketGameController::OnCommanderUtils>(this);
    bus.AddListener<&CricketGameController::OnOverCompleted>(this);
    bus.AddListener<&CricketGameController::OnMatchCompleted>(this);
    bus.AddListener<&CricketGameController::OnPlayerOut>(this);
    bus.AddListener<&CricketGameController::OnTeamSessionComplete>(this);
}

void CricketGameController::UnRegisterEvents() {
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<&CricketGameController::OnGameStateAnimatorLoaded>(this);
    bus.RemoveListener<&CricketGameController::OnGameStateCompleted>(this);
    bus.RemoveListener<&CricketGameController::OnGetPlayerUtils>(this);
    bus.RemoveListener<&CricketGameController::OnCommanderUtils>(this);
    bus.RemoveListener<&CricketGameController::OnOverCompleted>(this);
    bus.RemoveListener<&CricketGameController::OnMatchCompleted>(this);
    bus.RemoveListener<&CricketGameController::OnPlayerOut>(this);
    bus.RemoveListener<&CricketGameController::OnTeamSessionComplete>(this);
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
    if (inGameManager_ && e.callback) {
        e.callback(inGameManager_->GetDefaultUtils());
    }
}

void CricketGameController::OnCommanderUtils(GameEvents::CommanderUtilsEvent& e) {
    if (inGameManager_ && e.callback) {
        e.callback(inGameManager_->GetDefaultUtils());
    }
}

CricketMatchController::~CricketMatchController() {
    if (EventManager::IsAlive()) {
        CricketMatchController::UnRegisterEvents();
    }
}

void CricketMatchController::RegisterEvents() {
    EventManager::Instance().AddListener<&CricketMatchController::OnStartNextSession>(this);
    EventManager::Instance().AddListener<&CricketMatchController::OnSaveGameState>(this);
}

void CricketMatchController::UnRegisterEvents() {
    EventManager::Instance().RemoveListener<&CricketMatchController::OnStartNextSession>(this);
    EventManager::Instance().RemoveListener<&CricketMatchController::OnSaveGameState>(this);
}

}  // namespace ControlLayer
