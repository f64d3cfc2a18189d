/*
 * Switches the live game mode when the GameMode setting changes and forwards ticks and event
 * registration to it. The controller turns setting events into mode values, and the factory
 * retires the old mode and builds the new one through an installed creator. Other code obtains the
 * live mode by raising GetGameModeEvent.
 */
#include "foundation/game_mode.h"

#include <string>

#include "engine/log/debug.h"
#include "foundation/bus/utils.h"

namespace GameLogic {
namespace {

GameModeFactory::Creator& CreatorSlot() {
    static GameModeFactory::Creator creator;
    return creator;
}

}  // namespace

void GameModeFactory::SetCreator(Creator creator) {
    CreatorSlot() = std::move(creator);
}

void GameModeFactory::RegisterEvents() {
    if (currentMode) {
        currentMode->RegisterEvents();
    }
}

void GameModeFactory::UnRegisterEvents() {
    if (currentMode) {
        currentMode->UnRegisterEvents();
    }
}

void GameModeFactory::Update() {
    if (currentMode) {
        currentMode->Update();
    }
}

// Returns the live mode, or null when the value has no mode. Asking for the current value again
// rebuilds nothing.
IGameMode* GameModeFactory::SetGameMode(GameConsts::GameMode gameMode) {
    if (gameMode == currentGameMode) {
        return currentMode.get();
    }
    if (currentMode) {
        currentMode->UnRegisterEvents();
        currentMode->Release();
        // Only one retired mode is kept. Going from mode A to B to C, A is held while B is live
        // and destroyed when B is retired.
        retiredMode = std::move(currentMode);
    }
    currentGameMode = gameMode;
    // The value may come from a plain integer setting, so undefined numbers are turned away here.
    // The old mode is already retired by then, leaving no live mode.
    if (gameMode == GameConsts::GameMode::None ||
        !GameConsts::IsDefined<GameConsts::GameMode>(static_cast<int>(gameMode))) {
        return nullptr;
    }
    if (CreatorSlot()) {
        currentMode = CreatorSlot()(gameMode);
    }
    if (!currentMode) {
        engine::Debug::LogWarning("GameModeFactory : the mode " +
                                  std::string(GameConsts::EnumName(gameMode)) + " is not available");
        return nullptr;
    }
    // Initialize comes before RegisterEvents, so no event reaches a mode that is not set up.
    currentMode->Initialize(gameMode);
    currentMode->RegisterEvents();
    return currentMode.get();
}

}  // namespace GameLogic

namespace ControlLayer {

void GameModeController::Initialize() {
    gameFactory.Initialize();
    // Asked before this controller listens, so it never hears its own request.
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) { SetGameModeFromKeyPair(pairs); },
        {GameConsts::GameSettingType::GameMode}));
    RegisterEvents();
}

void GameModeController::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&GameModeController::OnGameSettingsListener, &GameModeController::OnIGameModeListener>(
                this);
    gameFactory.RegisterEvents();
}

void GameModeController::UnRegisterEvents() {
    subscriptions.Reset();
    gameFactory.UnRegisterEvents();
}

// The first GameMode pair decides and later ones are ignored; null is also the answer when there
// is no such pair.
GameLogic::IGameMode* GameModeController::SetGameModeFromKeyPair(
    const GameEvents::GameSettingsEvent::Pairs& pairs) {
    for (const auto& pair : pairs) {
        if (pair.key == GameConsts::GameSettingType::GameMode) {
            return gameFactory.SetGameMode(static_cast<GameConsts::GameMode>(pair.val));
        }
    }
    return nullptr;
}

void GameModeController::OnGameSettingsListener(GameEvents::GameSettingsEvent& e) {
    // Get requests only read settings, so they must not switch the mode.
    if (!e.IsGetEvent()) {
        SetGameModeFromKeyPair(e.KeyPairs);
    }
}

void GameModeController::OnIGameModeListener(GameEvents::GetGameModeEvent& e) {
    e.Answer(gameFactory.CurrentMode());
}

}  // namespace ControlLayer
