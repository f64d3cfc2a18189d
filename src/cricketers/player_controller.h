#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "cricketers/actor_events.h"
#include "cricketers/player_manager.h"
#include "cricketers/player_reactions.h"
#include "cricketers/walk_speeds.h"
#include "data/records/character_preset.h"
#include "data/records/player_data.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"

class GameRules;
namespace GameEvents {
class PlayersLoaded;
class TossPlayersLoaded;
class NAPlayersLoaded;
class InGameStateEvent;
class GamePlayStateEnter;
class FSMSubStateEvent;
class InGameSettingsEvent;
class GroundDataEvent;
class BallCollisionEvent;
class BatHitEvent;
class BatsmanActionEvent;
class GetBolwerTransformEvent;
class GameRulesLoaded;
class FielderAboutToCatch;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class MatchDataAfterBallCompleteEvent;
class StartReplyRecordEvent;
class ExtraBallEvent;
class FreeHitEvent;
class WicketFallEvent;
class ChanceOfWicketEvent;
namespace MiniCatch {
class MiniCatchGameCompletedEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents
namespace GameLogic {
class MatchData;
class BatsmanInfo;
}  // namespace GameLogic

// The match scene's controller of the people on the field: it owns the player manager and the
// fielding side's reactions, fills the manager with the actors the loading announces, hands it
// the match flow's state commands and ball sub-states, gives the actors their player records at
// each innings and ball, puts them in place, and turns wicket chances into appeals and struck or
// deflected balls into the keeper's abandoned take. (Dressing the kits is the match dressing's
// part; the batsmen's running and the run-out checks are the running's.)
class PlayerController : public IController {
public:
    // Without a maker (a scene with no fielding actions) there are no reactions.
    explicit PlayerController(PlayerReactionsMaker reactionsMaker = {});

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    PlayerManager* Manager() const { return playerManager.get(); }
    PlayerReactions* Reactions() const { return reactions.get(); }
    void SetPlayersInGamePlay(GameConsts::GamePlayStateType subState);

    // For callers that drive single actors.
    void CommandToBatsman(int state) { SetPlayerParamaters(GameConsts::CricketerType::Batsman, state, 0); }
    void CommandToRunner(int state) { SetPlayerParamaters(GameConsts::CricketerType::Runner, state, 0); }
    void CommandToBowler(int state) { SetPlayerParamaters(GameConsts::CricketerType::Bowler, state, 0); }
    void CommandToKeeper(int state) { SetPlayerParamaters(GameConsts::CricketerType::Keeper, state, 0); }
    void SetPlayerParamaters(GameConsts::CricketerType playerType, int playerState, int subState);

    // What the start-up collected: the match's two teams, their squads and every player's look.
    int TeamA() const { return teamA; }
    int TeamB() const { return teamB; }
    const std::vector<Cricket::DataLayer::PlayerData>& TeamAPlayers() const { return teamAPlayerNames; }
    const std::vector<Cricket::DataLayer::PlayerData>& TeamBPlayers() const { return teamBPlayerNames; }
    const std::map<int, Cricket::DataLayer::CharacterVisualData>& AllPlayerData() const {
        return allPlayerData;
    }
    GameRules* Rules() const { return gameRules; }

private:
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnTossPlayersLoaded(GameEvents::TossPlayersLoaded& e);
    void OnNAPlayersLoaded(GameEvents::NAPlayersLoaded& e);
    void OnGameStateChanged(GameEvents::InGameStateEvent& e);
    void OnEnterGamePlay(GameEvents::GamePlayStateEnter& e);
    void OnSubStateChanged(GameEvents::FSMSubStateEvent& e);
    void OnTeamSessionStart(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnGroundParameter(GameEvents::GroundDataEvent& e);
    void OnInGameSetting(GameEvents::InGameSettingsEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnExtraBall(GameEvents::InGameEvents::ExtraBallEvent& e);
    void OnFreeHit(GameEvents::InGameEvents::FreeHitEvent& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnChanceOfWicket(GameEvents::InGameEvents::ChanceOfWicketEvent& e);
    void OnGetBowler(GameEvents::GetBolwerTransformEvent& e);
    void OnGameRules(GameEvents::GameRulesLoaded& e);
    void OnBatsmanAction(GameEvents::BatsmanActionEvent& e);
    void OnMiniGameStarted(GameEvents::FielderAboutToCatch& e);
    void OnMiniGameCompleted(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnStartRecording(GameEvents::InGameEvents::StartReplyRecordEvent& e);
    void ApplyMatchData(const GameLogic::MatchData* data, bool betweenBalls);
    void CollectTeams();

    PlayerReactionsMaker makeReactions;
    WalkSpeeds walkSpeeds;
    std::unique_ptr<PlayerManager> playerManager;
    std::unique_ptr<PlayerReactions> reactions;
    GameRules* gameRules = nullptr;
    int teamA = -1;
    int teamB = -1;
    std::vector<Cricket::DataLayer::PlayerData> teamAPlayerNames;
    std::vector<Cricket::DataLayer::PlayerData> teamBPlayerNames;
    std::map<int, Cricket::DataLayer::CharacterVisualData> allPlayerData;
    // The record the bowler was last given.
    std::optional<Cricket::DataLayer::PlayerData> bowlerRecord;
    // Also what the queued asks of the batsmen's entry and exit are tied to.
    EventManager::Subscriptions subscriptions;
};
