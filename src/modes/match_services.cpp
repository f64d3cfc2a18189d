#include "modes/match_services.h"

#include <memory>

#include "foundation/controller_registry.h"

namespace ControlLayer {

void RegisterMiniGameControllers() {
    ControllerRegistry::Register("ControlLayer::KeeperGameController",
                                 [] { return std::make_unique<KeeperGameController>(); });
    ControllerRegistry::Register("ControlLayer::TriviaGameController",
                                 [] { return std::make_unique<TriviaGameController>(); });
    ControllerRegistry::Register("ControlLayer::PredictionGameController",
                                 [] { return std::make_unique<PredictionGameController>(); });
}

}  // namespace ControlLayer
