#include "cricketers/player_controller.h"

#include "cricketers/bowler.h"
#include "cricketers/fielder.h"
#include "cricketers/runner.h"
#include "cricketers/umpire.h"
#include "engine/core/game_object.h"
#include "foundation/utils.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/statistics_records.h"
#include "presentation/replay_record.h"

using GameConsts::ActorCommandType;
using GameConsts::BatsmanActionType;
using GameConsts::CricketerType;
using GameConsts::FielderActionType;
using GameConsts::GamePlayStateType;
using GameConsts::InGameStateType;

void PlayerController::Initialize() {
    playerManager = std::make_unique<PlayerManager>();
    RegisterEvents();
}

void PlayerController::Release() {
    UnRegisterEvents();
    if (playerManager) {
        playerManager->Release();
    }
}

void PlayerController::RegisterEvents() {
    using C = PlayerController;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnPlayersLoaded, &C::OnTossPlayersLoaded, &C::OnNAPlayersLoaded,
                       &C::OnGameStateChanged, &C::OnEnterGamePlay, &C::OnSubStateChanged,
                       &C::OnTeamSessionStart, &C::OnMatchData, &C::OnInGameSetting, &C::OnStartRecording>(
                this);
}

void PlayerController::UnRegisterEvents() {
    subscriptions.Reset();
}

void PlayerController::OnPlayersLoaded(GameEvents::PlayersLoaded& e) {
    playerManager->SetActors(e.players);
}

void PlayerController::OnTossPlayersLoaded(GameEvents::TossPlayersLoaded& e) {
    playerManager->SetTossActors(e.players);
}

void PlayerController::OnNAPlayersLoaded(GameEvents::NAPlayersLoaded& e) {
    playerManager->SetNAActors(e.players);
}

void PlayerController::OnGameStateChanged(GameEvents::InGameStateEvent& e) {
    using GameConsts::GameCommandType;
    static const GameCommands::CommandList kNone;
    const auto list = [&e](GameCommandType type) -> const GameCommands::CommandList& {
        return e.commands ? (*e.commands)[static_cast<std::size_t>(type)] : kNone;
    };
    playerManager->OnGameStateChanged(e.stateType, list(GameCommandType::Umpire));
    playerManager->OnGameStateChanged(e.stateType, list(GameCommandType::Player));
    playerManager->SetIgnoreWicket(false);
    const bool entering = e.operation == GameConsts::StateOperation::Enter;
    if (entering) {
        switch (e.stateType) {
            case InGameStateType::Umpire:
                playerManager->HidePlayersExceptUmpire();
                break;
            case InGameStateType::Replay:
            case InGameStateType::BatsmanAtCrease:
            case InGameStateType::Highlights:
                playerManager->ResetPlayers();
                break;
            default:
                break;
        }
    }
    if (e.stateType == InGameStateType::BatsmanTaunting) {
        playerManager->ShowBat(!entering);
    }
}

void PlayerController::OnEnterGamePlay(GameEvents::GamePlayStateEnter& e) {
    playerManager->SetPlayerUtils(e.playerUtils);
}

void PlayerController::OnSubStateChanged(GameEvents::FSMSubStateEvent& e) {
    const auto state = static_cast<InGameStateType>(e.mainState);
    if ((state == InGameStateType::GamePlay || state == InGameStateType::Replay ||
         state == InGameStateType::Highlights) &&
        GameConsts::IsDefined<GamePlayStateType>(e.subState)) {
        SetPlayersInGamePlay(static_cast<GamePlayStateType>(e.subState));
    }
}

void PlayerController::SetPlayersInGamePlay(GamePlayStateType subState) {
    PlayerManager& m = *playerManager;
    auto give = [&m](CricketerType type, int state) { m.SetPlayerAnimationValues(type, state, 0); };
    switch (subState) {
        case GamePlayStateType::MarkerPlacement:
            give(CricketerType::Batsman, static_cast<int>(BatsmanActionType::BatIdelStance));
            m.ResetBowlerPosition();
            m.ResetBowlerDirection();
            break;
        case GamePlayStateType::TapToContinue:
            give(CricketerType::Bowler, static_cast<int>(FielderActionType::BowlingIdle));
            give(CricketerType::Keeper, static_cast<int>(FielderActionType::KeeperIdle));
            m.ResetBowlerDirection();
            break;
        case GamePlayStateType::BowlerRun:
            m.ResetBowlerDirection();
            give(CricketerType::Batsman, static_cast<int>(BatsmanActionType::BatTapping));
            m.AddBowlerOffset();
            give(CricketerType::Bowler, static_cast<int>(FielderActionType::Bowling));
            give(CricketerType::Keeper, static_cast<int>(FielderActionType::KeeperReady));
            for (int i = 0; i < 9; ++i) {
                give(static_cast<CricketerType>(static_cast<int>(CricketerType::Fielder1) + i),
                     static_cast<int>(FielderActionType::SlipFielder));
            }
            break;
        case GamePlayStateType::Bowling:
        case GamePlayStateType::BattingReady:
            give(CricketerType::Batsman, static_cast<int>(BatsmanActionType::Anticipation));
            break;
        default:
            break;
    }
    m.OnFSMState(subState);
}

void PlayerController::ApplyMatchData(const GameLogic::MatchData* data) {
    if (data == nullptr) {
        return;
    }
    PlayerManager& m = *playerManager;
    const auto give = [&m](CricketerType type, const Cricket::DataLayer::PlayerData& record) {
        m.Command(type, static_cast<int>(ActorCommandType::PlayerData), &record);
    };
    if (data->activeBatsmanInfo) {
        give(CricketerType::Batsman, data->activeBatsmanInfo->playerData);
    }
    if (data->activeRunnerInfo) {
        give(CricketerType::Runner, data->activeRunnerInfo->playerData);
    }
    if (data->activeBowlerInfo) {
        give(CricketerType::Bowler, data->activeBowlerInfo->playerData);
    }
}

void PlayerController::OnTeamSessionStart(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    PlayerManager& m = *playerManager;
    m.SetUserBatting(e.isUserTeamBatting);
    ApplyMatchData(e.matchData.get());
    m.Command(CricketerType::Keeper, static_cast<int>(ActorCommandType::PlayerData), &e.keeperPlayerData);
    for (std::size_t i = 0; i < e.fieldersPlayerData.size() && i < 9; ++i) {
        m.Command(static_cast<CricketerType>(static_cast<int>(CricketerType::Fielder1) + static_cast<int>(i)),
                  static_cast<int>(ActorCommandType::PlayerData), &e.fieldersPlayerData[i]);
    }
    m.ResetPlayers();
    if (const auto utils = EventManager::Instance().Ask(GameEvents::InGameEvents::GetPlayerUtils());
        utils && *utils != nullptr) {
        // The match controller keeps the table for the scene; the manager only borrows it.
        m.SetPlayerUtils(std::shared_ptr<const DefaultUtils>(*utils, [](const DefaultUtils*) {}));
        m.ResetPlayers();
    }
}

void PlayerController::OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    ApplyMatchData(e.matchData.get());
}

void PlayerController::OnInGameSetting(GameEvents::InGameSettingsEvent& e) {
    if (e.IsGetEvent()) {
        return;
    }
    using GameConsts::InGameSettingType;
    for (const auto& pair : e.KeyPairs) {
        if (pair.key == InGameSettingType::BowlerSide &&
            GameConsts::IsDefined<GameConsts::PlayerSide>(pair.val)) {
            playerManager->ChangeBowlerSide(static_cast<GameConsts::PlayerSide>(pair.val));
        } else if (pair.key == InGameSettingType::BowlingSpeed) {
            playerManager->SetBowlerAdditionalOffset(static_cast<float>(pair.val) / 100.0f * 0.06f);
        }
    }
}

void PlayerController::OnStartRecording(GameEvents::InGameEvents::StartReplyRecordEvent&) {
    for (IActor* actor : playerManager->AllActors()) {
        if (actor == nullptr) {
            continue;
        }
        if (auto* recorder = actor->GetComponent<ReplayRecord>()) {
            recorder->StartRecording();
        }
    }
}
