#pragma once

namespace GameLogic {

// Registers the between-ball, interval, innings-complete and screen-driven state behaviours
// with the animator's registry, under the class names the flow graphs use.
void RegisterMatchStateBehaviours();

}  // namespace GameLogic
