#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "foundation/game_mode.h"
#include "match/scoring/session_events.h"

class IController;

namespace GameEvents {
class SkipCutsceneExEvent;
}  // namespace GameEvents
namespace GameEvents::Ball {
class BallCompleted;
}  // namespace GameEvents::Ball
namespace GameEvents::InGameEvents {
class BallCrossedBoundary;
class BatsmanCelebration;
class MatchCompletedEvent;
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
class SaveGameState;
class StartNextSession;
}  // namespace GameEvents::InGameEvents

class BallData;

namespace GameLogic {

// The common base of the modes: records its GameMode and hears the save request.
class BaseGameMode : public IGameMode {
public:
    void Initialize(GameConsts::GameMode mode) override;
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    bool OnLoading(int index) override;
    int GetLoadingMaxIndex() override { return 1; }
    // The mode's full type name ("GameLogic.QuickPlayMode"): the key of its saved running match.
    virtual const char* TypeName() const = 0;

    GameConsts::GameMode gameMode = GameConsts::GameMode::None;
    // The saved match to resume, or empty for a new one.
    std::string savedMatch;

    // The match saved under `key` that can be taken up, or empty. A save that cannot be read is
    // reported once and kept aside under `key` + kUnreadableSuffix for a person to inspect; one
    // whose result is decided is not taken up (the game starts as if there were none).
    static std::string ResumableSavedMatch(const std::string& key);
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    // The match saved under `key` is over, its result decided.
    static bool SavedMatchDecided(const std::string& key);

protected:
    virtual void onSaveGameState(GameEvents::InGameEvents::SaveGameState& e);
    EventManager::Subscription subscriptions;
};

// One scene controller of a loading step, by its class name; `make` is empty for a controller
// that is not built yet (the step goes on without it).
struct LoadingController {
    const char* name;
    std::function<std::unique_ptr<IController>()> make;
};

// Every mode that plays a cricket match: builds the match in steps 0 to 7, and turns the user's
// deeds into lifetime profile statistics while the match is played and when it ends.
class CricketMode : public BaseGameMode {
public:
    CricketMode();
    void Initialize(GameConsts::GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    bool OnLoading(int index) override;
    int GetLoadingMaxIndex() override { return 8; }
    const char* TypeName() const override { return "GameLogic.CricketMode"; }

    // The controllers the loading adds at `step`, in order (the Test match adds its own).
    virtual std::vector<LoadingController> ControllersOfStep(int step) const;

    // Path of the match-flow state machine inside the "GameModeStateControllers" bundle.
    std::string gameStateController = "States/GameStatesController";
    std::uint8_t teamA = 0;
    std::uint8_t teamB = 0;
    std::uint8_t oversPerMatch = 0;
    // The captains' player ids: stored ones ("TeamACaptain", "TeamBCaptain") or the teams' own.
    int captainA = 0;
    int captainB = 0;
    bool isUserBatting = false;
    // Nobody plays either side (the computer against itself): no innings is the user's.
    bool isComputerOnlyMatch = false;

    void RaiseTotalRunsEvent(int scoreToAdd);
    void RaiseWicketsTakenEvent();
    void RaiseBoundaryEvent(int scoreToAdd);
    // A batsman's celebration: a half-century at 50 to 99, a century (and one half-century less,
    // since the 50 counted one) at 100 to 149; queued to the next drain.
    void RaiseCenturyEvents(const GameEvents::InGameEvents::BatsmanCelebration& e);

protected:
    virtual void RaiseSessionManagerInitEvent();
    // Whether the mode's controller takes up (or sets aside) its saved match itself.
    virtual bool TakesUpItsOwnSave() const { return false; }
    virtual bool OwnSaveResumable() { return false; }
    virtual void OnCreateBall();
    virtual void OnMatchComplete(GameEvents::InGameEvents::MatchCompletedEvent& e);
    virtual void OnExpDataReceived(int experience);
    virtual void RaiseMatchCompleteEvents(GameEvents::InGameEvents::MatchCompletedEvent& e);
    // The scoring's data after each change; a delivery just scored is counted (and saved).
    virtual void OnProcessBallData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    virtual void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    // Names each controller the loading adds, step by step, on the debug log.
    void AddControllers(int step, const std::vector<LoadingController>& list);

    // A restored match says where it took up the play, once, when its innings starts again.
    bool resumeToReport = false;

private:
    void ReadSettings();
    void ReadCaptains();
    void LoadInGameUI();
    void LoadFlowGraph();
    void CreateGround();
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnMatchCompletedListener(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void RaiseStat(int key, int value);
    void RaiseModeStat(int key, int value);

    std::shared_ptr<const BallData> ballData;
    EventManager::Subscriptions matchSubscriptions;
};

// Quick play and the modes built on it: the next innings starts at the mode's word, a batsman's
// celebration counts his fifty or hundred, and the running match is saved after every ball.
class QuickPlayMode : public CricketMode {
public:
    void Initialize(GameConsts::GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    const char* TypeName() const override { return "GameLogic.QuickPlayMode"; }

protected:
    virtual void onStartNextSesssion(GameEvents::InGameEvents::StartNextSession& e);
    void OnBatsmanCelebrate(GameEvents::InGameEvents::BatsmanCelebration& e);
    void onSaveGameState(GameEvents::InGameEvents::SaveGameState& e) override;
    void OnProcessBallData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) override;
    // Rain that ends an innings ends it between balls: the running match is kept then too.
    void OnRainStoppedInnings(GameEvents::InGameEvents::RainInterruptSkipEvent& e);
    // Whether the mode keeps the running match after every ball (the Test keeps its own).
    virtual bool SavesRunningMatch() const { return true; }

private:
    EventManager::Subscriptions quickPlaySubscriptions;
};

// The exhibition: its flow with or without the long cutscenes, as "SKIPCUTSCENE" says.
class ExhibitionMode : public QuickPlayMode {
public:
    void Initialize(GameConsts::GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    const char* TypeName() const override { return "GameLogic.ExhibitionMode"; }

private:
    void cutsceneSkipped(GameEvents::SkipCutsceneExEvent& e);
    EventManager::Subscription skipSubscription;
};

class BeachCricketMode : public QuickPlayMode {
public:
    const char* TypeName() const override { return "GameLogic.BeachCricketMode"; }
};

class TournamentMode : public QuickPlayMode {
public:
    const char* TypeName() const override { return "GameLogic.TournamentMode"; }
};

// Net practice: a cricket match with the plain flow; it saves nothing and starts no innings.
class NetPracticeMode : public CricketMode {
public:
    const char* TypeName() const override { return "GameLogic.NetPracticeMode"; }
};

// A Test match: its controller starts, resumes and saves the runs of play itself.
class TestMatchMode : public QuickPlayMode {
public:
    void Initialize(GameConsts::GameMode mode) override;
    const char* TypeName() const override { return "GameLogic.TestMatchMode"; }
    std::vector<LoadingController> ControllersOfStep(int step) const override;

protected:
    void RaiseSessionManagerInitEvent() override {}
    bool TakesUpItsOwnSave() const override { return true; }
    bool OwnSaveResumable() override;
    void onStartNextSesssion(GameEvents::InGameEvents::StartNextSession&) override {}
    // Its controller keeps the running match (its days with the innings) on the same ask.
    void onSaveGameState(GameEvents::InGameEvents::SaveGameState&) override {}
};

// The mini-games' modes: their games run in their own controllers, the loading does nothing.
class KeeperMode : public BaseGameMode {
public:
    const char* TypeName() const override { return "GameLogic.KeeperMode"; }
};

class TriviaMode : public BaseGameMode {
public:
    const char* TypeName() const override { return "GameLogic.TriviaMode"; }
};

class PredictionMode : public BaseGameMode {
public:
    const char* TypeName() const override { return "GameLogic.PredictionMode"; }
};

// The mode object of a GameMode value, or none for a value without a mode here (the challenge,
// online and highlights modes come with their subsystems).
std::unique_ptr<BaseGameMode> CreateGameMode(GameConsts::GameMode mode);

// Registers the state behaviours the match-flow graphs name, the mini-games' controllers by class
// name, and installs the modes into the mode factory.
void RegisterCricketModes();

}  // namespace GameLogic
