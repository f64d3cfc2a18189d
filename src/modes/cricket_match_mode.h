#pragma once

#include <cstdint>
#include <string>

#include "foundation/event_manager.h"
#include "foundation/game_mode.h"

namespace GameEvents::InGameEvents {
class StartNextSession;
}

namespace GameLogic {

// A limited-overs match as far as the game has it: the staged loading reads the match settings,
// adds the match controllers (rules, sessions, the in-game flow) to the scene list, starts the
// sessions (a new match or the saved one) and installs the mode's match-flow graph. Actors, ball,
// cameras and screens join these steps as they land.
class CricketMatchMode : public IGameMode {
public:
    CricketMatchMode(GameConsts::GameMode mode, std::string flowGraphPath);
    int GetLoadingMaxIndex() override { return 8; }
    void OnLoading(int index) override;

    GameConsts::GameMode mode;
    // Resource path of the match-flow state machine under the content root.
    std::string flowGraphPath;
    std::uint8_t teamA = 0;
    std::uint8_t teamB = 0;
    std::uint8_t oversPerMatch = 0;
    // The saved match to resume, or empty for a new one.
    std::string savedMatch;

protected:
    // Loading step 6: the scoring starts a new match or resumes the saved one.
    virtual void RaiseSessionManagerInitEvent();
    // The other scene controllers of step 6, after the match flow's own.
    virtual void AddStepSixControllers() {}
    // The next innings is started by the mode (the Test match starts its own).
    virtual bool StartsNextSession() const { return true; }

private:
    void ReadSettings();
    // The match's UI template: the in-match screens' root and the controllers it names.
    void LoadInGameUI();
    void LoadFlowGraph();
    // The stadium of the current slot with its crowd, and a camera on it.
    void LoadGround();
    void OnStartNextSession(GameEvents::InGameEvents::StartNextSession& e);
    EventManager::Subscription nextSession;
};

// A Test match: its controller starts, resumes and saves the runs of play itself.
class TestMatchMode : public CricketMatchMode {
public:
    explicit TestMatchMode(std::string flowGraphPath)
        : CricketMatchMode(GameConsts::GameMode::TestMatch, std::move(flowGraphPath)) {}

protected:
    void RaiseSessionManagerInitEvent() override {}
    void AddStepSixControllers() override;
    bool StartsNextSession() const override { return false; }
};

// The graph a mode plays, or empty when the mode has none yet.
std::string FlowGraphPathFor(GameConsts::GameMode mode);

// The preference key under which the scoring keeps a mode's running match.
std::string SavedMatchKeyFor(GameConsts::GameMode mode);

// Registers the state behaviours the match-flow graphs name and installs the match modes into
// the mode factory; modes without a graph keep the logging mode.
void RegisterCricketModes();

}  // namespace GameLogic
