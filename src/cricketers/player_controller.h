#pragma once

#include <memory>

#include "cricketers/player_manager.h"
#include "foundation/event_manager.h"
#include "foundation/i_controller.h"

namespace GameEvents {
class PlayersLoaded;
class TossPlayersLoaded;
class NAPlayersLoaded;
class InGameStateEvent;
class GamePlayStateEnter;
class FSMSubStateEvent;
class InGameSettingsEvent;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class MatchDataAfterBallCompleteEvent;
class StartReplyRecordEvent;
}  // namespace InGameEvents
}  // namespace GameEvents
namespace GameLogic {
class MatchData;
}

// The match scene's controller of the people on the field: it owns the player manager, fills it
// with the actors the loading announces, hands it the match flow's state commands and ball
// sub-states, gives the actors their player records at each innings and ball, and puts them in
// place. (Dressing the kits is the character builders' part.)
class PlayerController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    PlayerManager* Manager() const { return playerManager.get(); }
    void SetPlayersInGamePlay(GameConsts::GamePlayStateType subState);

private:
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnTossPlayersLoaded(GameEvents::TossPlayersLoaded& e);
    void OnNAPlayersLoaded(GameEvents::NAPlayersLoaded& e);
    void OnGameStateChanged(GameEvents::InGameStateEvent& e);
    void OnEnterGamePlay(GameEvents::GamePlayStateEnter& e);
    void OnSubStateChanged(GameEvents::FSMSubStateEvent& e);
    void OnTeamSessionStart(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnInGameSetting(GameEvents::InGameSettingsEvent& e);
    void OnStartRecording(GameEvents::InGameEvents::StartReplyRecordEvent& e);
    void ApplyMatchData(const GameLogic::MatchData* data);

    std::unique_ptr<PlayerManager> playerManager;
    EventManager::Subscriptions subscriptions;
};
