#include "data/custom_team_controller.h"

#include "foundation/utils.h"

namespace ControlLayer {

namespace SI = GameEvents::Data::StoreInfo;
namespace CT = GameEvents::Data::CustomTeamEvents;

CustomTeamController::~CustomTeamController() {
    *alive = false;
    if (EventManager::IsAlive()) {
        UnRegisterEvents();
    }
}

void CustomTeamController::Initialize() {
    RegisterEvents();
    std::weak_ptr<bool> living = alive;
    Utils::EventSync(SI::CheckStoreInitStatusEvent([this, living](bool ready) {
        const auto held = living.lock();
        if (ready && held && *held) {
            customTeamManager = std::make_unique<GameLogic::CustomTeamManager>();
        }
    }));
}

void CustomTeamController::RegisterEvents() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener<&CustomTeamController::OnStoreInitialized>(this);
    bus.AddListener<&CustomTeamController::OnGetAvailableCustomTeamPlayersEvent>(this);
}

void CustomTeamController::UnRegisterEvents() {
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<&CustomTeamController::OnStoreInitialized>(this);
    bus.RemoveListener<&CustomTeamController::OnGetAvailableCustomTeamPlayersEvent>(this);
}

void CustomTeamController::OnStoreInitialized(SI::StoreInitialized&) {
    customTeamManager = std::make_unique<GameLogic::CustomTeamManager>();
}

void CustomTeamController::OnGetAvailableCustomTeamPlayersEvent(CT::GetAvailableCustomTeamPlayersEvent& e) {
    if (customTeamManager && e.callBack) {
        e.callBack(customTeamManager->GetAvailableCustomTeamPlayers(e.teamIndex), e.teamIndex);
    }
}

}  // namespace ControlLayer
