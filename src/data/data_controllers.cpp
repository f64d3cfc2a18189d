#include "data/data_controllers.h"

#include <memory>

#include "data/economy/reward_manager.h"
#include "data/roster/custom_team_controller.h"
#include "data/store/store_controller.h"
#include "data/store/store_currency_manager.h"
#include "foundation/controller_registry.h"

namespace Cricket::DataLayer {

namespace {

template <class T>
void Add(const char* fullName) {
    ControllerRegistry::Register(fullName, [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterControllers() {
    Add<ControlLayer::StoreController>("ControlLayer::StoreController");
    Add<ControlLayer::CurrencyController>("ControlLayer::CurrencyController");
    Add<ControlLayer::RewardController>("ControlLayer::RewardController");
    Add<ControlLayer::RewardPointsController>("ControlLayer::RewardPointsController");
    Add<ControlLayer::CustomTeamController>("ControlLayer::CustomTeamController");
}

}  // namespace Cricket::DataLayer
