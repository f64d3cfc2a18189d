#pragma once

#include <string>
#include <vector>

#include "foundation/bus/i_controller.h"
#include "foundation/game_controller.h"

namespace ControlLayer {

// A scene controller whose real work belongs to a subsystem still to come (the mini-map and
// match-intro screens): it keeps the list of what it was asked, in order, so
// the match loading can be checked to have made and driven it.
class StandInController : public IController {
public:
    void Initialize() override { asked.emplace_back("Initialize"); }
    void Update() override { ++updates; }
    void Release() override { asked.emplace_back("Release"); }
    void RegisterEvents() override { asked.emplace_back("RegisterEvents"); }
    void UnRegisterEvents() override { asked.emplace_back("UnRegisterEvents"); }

    std::vector<std::string> asked;
    int updates = 0;
};

// The fielding screen's mini-map of the ground.
class MiniMapController : public StandInController {};
// The data of the match-intro screens (teams, venue, captains), when the match screens' own
// controller is not registered. Its own name: one class per name, or the linker keeps one
// class's inline members for both (the match screens' controller then never listened).
class MatchIntroDataStandIn : public StandInController {};

// The mini-games' controllers, made by class name by their screens' roots: each is a game
// controller with an empty frame; the games' rules live in their screens' data.
class KeeperGameController : public GameController {
public:
    void Update() override {}
};

class TriviaGameController : public GameController {
public:
    void Update() override {}
};

class PredictionGameController : public GameController {
public:
    void Update() override {}
};

// Makes the three mini-game controllers creatable by their class names.
void RegisterMiniGameControllers();

}  // namespace ControlLayer

namespace Presentation {

// The prediction game's record: it has no fields.
struct PredictionGame {};

}  // namespace Presentation
