#pragma once

#include <string>

#include "foundation/game_mode.h"

namespace GameLogic {

// A limited-overs match as far as the game has it: the staged loading adds the match
// controllers (rules, sessions, the in-game flow) to the scene list and installs the mode's
// match-flow graph. Actors, ball, cameras and screens join these steps as they land.
class CricketMatchMode : public IGameMode {
public:
    CricketMatchMode(GameConsts::GameMode mode, std::string flowGraphPath);
    int GetLoadingMaxIndex() override { return 8; }
    void OnLoading(int index) override;

    GameConsts::GameMode mode;
    // Resource path of the match-flow state machine under the content root.
    std::string flowGraphPath;

private:
    void LoadFlowGraph();
};

// The graph a mode plays, or empty when the mode has none yet.
std::string FlowGraphPathFor(GameConsts::GameMode mode);

// Registers the state behaviours the match-flow graphs name and installs the match modes into
// the mode factory; modes without a graph keep the logging mode.
void RegisterCricketModes();

}  // namespace GameLogic
