#pragma once

#include <functional>
#include <memory>

#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/i_controller.h"
#include "foundation/bus/settings_events.h"

namespace GameLogic {

// The kind of play the user chose. Exactly one lives at a time; it outlives the match scene,
// whose root drives its staged loading (OnLoading for every index up to GetLoadingMaxIndex).
class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual void Initialize(GameConsts::GameMode mode) = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
    // Builds loading step `index`; true when the step did work.
    virtual bool OnLoading(int index) = 0;
    virtual int GetLoadingMaxIndex() = 0;
};

// Holds the live mode: a new GameMode value retires the old mode (unregistered, released) and
// makes, initialises and registers the new one; the same value keeps the live mode as it is.
// The mode classes stand above the foundation, so the modes install their table of classes.
class GameModeFactory {
public:
    // Makes the object of a GameMode value, or none when the value has no mode class.
    using Creator = std::function<std::unique_ptr<IGameMode>(GameConsts::GameMode)>;
    static void SetCreator(Creator creator);

    void Initialize() { currentGameMode = GameConsts::GameMode::None; }
    void RegisterEvents();
    void UnRegisterEvents();
    void Update();
    IGameMode* SetGameMode(GameConsts::GameMode gameMode);

    IGameMode* CurrentMode() const { return currentMode.get(); }
    GameConsts::GameMode CurrentGameMode() const { return currentGameMode; }

private:
    std::unique_ptr<IGameMode> currentMode;
    // The mode retired last: the match scene that loaded it may still hold it until it goes.
    std::unique_ptr<IGameMode> retiredMode;
    GameConsts::GameMode currentGameMode = GameConsts::GameMode::None;
};

}  // namespace GameLogic

namespace ControlLayer {

// An application controller for the whole run: reads the GameMode setting once at start-up,
// follows every set request of it and answers GetGameModeEvent with the live mode.
class GameModeController : public IController {
public:
    void Initialize() override;
    void Update() override { gameFactory.Update(); }
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    GameLogic::IGameMode* CurrentMode() const { return gameFactory.CurrentMode(); }
    GameLogic::IGameMode* SetGameModeFromKeyPair(const GameEvents::GameSettingsEvent::Pairs& pairs);

private:
    void OnGameSettingsListener(GameEvents::GameSettingsEvent& e);
    void OnIGameModeListener(GameEvents::GetGameModeEvent& e);
    GameLogic::GameModeFactory gameFactory;
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
