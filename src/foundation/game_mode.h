#pragma once

#include <functional>
#include <memory>

#include "foundation/application_events.h"
#include "foundation/event_manager.h"
#include "foundation/game_consts.h"
#include "foundation/i_controller.h"

namespace GameLogic {

// A game mode as the match scene root sees it: the staged loading of the match scene.
class IGameMode {
public:
    virtual ~IGameMode() = default;
    // The index of the last loading step (a cricket mode answers 8).
    virtual int GetLoadingMaxIndex() = 0;
    // Builds loading step `index` of the match scene; called once per index in rising order.
    virtual void OnLoading(int index) = 0;
};

// Makes the mode object for a GameMode setting. The modes subsystem registers its modes; until
// it does, every match mode is a stand-in that only logs its loading steps.
class GameModeFactory {
public:
    using Creator = std::function<std::unique_ptr<IGameMode>(GameConsts::GameMode)>;
    static void SetCreator(Creator creator);
    static std::unique_ptr<IGameMode> Create(GameConsts::GameMode mode);
};

// Until the real modes land: nine loading steps (0 to 8) that log themselves.
class LoggingCricketMode : public IGameMode {
public:
    explicit LoggingCricketMode(GameConsts::GameMode m) : mode(m) {}
    int GetLoadingMaxIndex() override { return 8; }
    void OnLoading(int index) override;
    GameConsts::GameMode mode;
};

}  // namespace GameLogic

namespace ControlLayer {

// Created once per run by the first scene root: on Initialize it asks the settings for the
// GameMode, makes the mode and answers GetGameModeEvent with it.
class GameModeController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    GameLogic::IGameMode* CurrentMode() const { return mode.get(); }

private:
    void OnGetGameModeEvent(GameEvents::GetGameModeEvent& e);
    void OnLoadSceneEvent(GameEvents::LoadSceneEvent& e);
    void SelectMode();
    std::unique_ptr<GameLogic::IGameMode> mode;
    std::unique_ptr<GameLogic::IGameMode> previous;
    GameConsts::GameMode selected = GameConsts::GameMode::None;
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
