#pragma once

namespace Cricket::DataLayer {

// Makes the data layer's screen controllers known by class name, so a screen root whose list
// names them creates them: the store, currency, reward, reward-point and custom-team controllers.
void RegisterControllers();

}  // namespace Cricket::DataLayer
