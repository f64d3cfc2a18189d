/*
 * Builds the custom team's manager once the store reports ready and hands its players to whoever
 * asks over the event bus. Readiness arrives by two routes, a status ask at start-up and the
 * initialised event, and either one fills the same pointer. Until then requests get no reply.
 */
#include "data/roster/custom_team_controller.h"

#include "foundation/bus/utils.h"

namespace ControlLayer {

namespace SI = GameEvents::Data::StoreInfo;
namespace CT = GameEvents::Data::CustomTeamEvents;

CustomTeamController::~CustomTeamController() = default;

void CustomTeamController::Initialize() {
    // Registering comes first because it replaces the subscriptions object that the ask below is
    // tied to.
    RegisterEvents();
    EventManager::Instance().QueueAsk(subscriptions, SI::CheckStoreInitStatusEvent([this](bool ready) {
                                          if (ready) {
                                              customTeamManager =
                                                  std::make_unique<GameLogic::CustomTeamManager>();
                                          }
                                      }));
}

void CustomTeamController::RegisterEvents() {
    subscriptions = EventManager::Instance()
                        .Subscribe<&CustomTeamController::OnStoreInitialized,
                                   &CustomTeamController::OnGetAvailableCustomTeamPlayersEvent>(this);
}

void CustomTeamController::UnRegisterEvents() {
    subscriptions.Reset();
}

void CustomTeamController::OnStoreInitialized(SI::StoreInitialized&) {
    // A further readiness report replaces the manager, so pointers taken from Manager() before it
    // no longer hold.
    customTeamManager = std::make_unique<GameLogic::CustomTeamManager>();
}

void CustomTeamController::OnGetAvailableCustomTeamPlayersEvent(CT::GetAvailableCustomTeamPlayersEvent& e) {
    if (customTeamManager && e.callBack) {
        e.callBack(customTeamManager->GetAvailableCustomTeamPlayers(e.teamIndex), e.teamIndex);
    }
}

}  // namespace ControlLayer
