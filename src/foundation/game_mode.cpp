#include "foundation/game_mode.h"

#include <string>

#include "engine/log/debug.h"
#include "foundation/settings_events.h"
#include "foundation/utils.h"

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

std::unique_ptr<IGameMode> GameModeFactory::Create(GameConsts::GameMode mode) {
    if (CreatorSlot()) {
        return CreatorSlot()(mode);
    }
    if (mode == GameConsts::GameMode::None) {
        return nullptr;
    }
    return std::make_unique<LoggingCricketMode>(mode);
}

void LoggingCricketMode::OnLoading(int index) {
    if (index >= 8) {
        return;
    }
    engine::Debug::Log("GameMode " + std::string(GameConsts::EnumName(mode)) + " : loading step " +
                       std::to_string(index));
}

}  // namespace GameLogic

namespace ControlLayer {

void GameModeController::Initialize() {
    SelectMode();
    RegisterEvents();
}

void GameModeController::SelectMode() {
    int value = 0;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&value](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty()) {
                value = pairs.front().val;
            }
        },
        {GameConsts::GameSettingType::GameMode}));
    const GameConsts::GameMode next = GameConsts::IsDefined<GameConsts::GameMode>(value)
                                          ? static_cast<GameConsts::GameMode>(value)
                                          : GameConsts::GameMode::None;
    if (mode == nullptr || next != selected) {
        selected = next;
        // The match scene may still be stepping the old mode until its scene goes.
        previous = std::move(mode);
        mode = GameLogic::GameModeFactory::Create(next);
    }
}

void GameModeController::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&GameModeController::OnGetGameModeEvent, &GameModeController::OnLoadSceneEvent>(this);
}

void GameModeController::UnRegisterEvents() {
    subscriptions.Reset();
}

void GameModeController::OnGetGameModeEvent(GameEvents::GetGameModeEvent& e) {
    e.Answer(mode.get());
}

void GameModeController::OnLoadSceneEvent(GameEvents::LoadSceneEvent&) {
    // The set-up screens may have changed the mode since the last match.
    SelectMode();
}

}  // namespace ControlLayer
