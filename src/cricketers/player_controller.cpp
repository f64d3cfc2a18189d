/*
 * Turns match events into work for the people on the field. Initialize builds the player manager
 * first, because the reactions are made from it, then asks for teams, squads and looks, and
 * subscribes last, so no handler runs before the manager exists. The handlers mostly translate:
 * state changes and sub-states become commands and placements, match records are handed to the
 * actors, and wicket chances or struck balls go to the optional reactions. The last bowler's
 * record is kept from one ball to the next so that a change of bowler can swap two players.
 */
#include "cricketers/player_controller.h"

#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/actor_events.h"
#include "cricketers/bowler.h"
#include "cricketers/cricketer_events.h"
#include "cricketers/fielder.h"
#include "cricketers/runner.h"
#include "cricketers/umpire.h"
#include "data/records/data_events.h"
#include "engine/anim/replay_record.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_table.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

using GameConsts::ActorCommandType;
using GameConsts::BatsmanActionType;
using GameConsts::CricketerType;
using GameConsts::FielderActionType;
using GameConsts::GamePlayStateType;
using GameConsts::InGameStateType;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

// Only stores the maker. The manager does not exist until Initialize, so Manager() gives null
// before that.
PlayerController::PlayerController(PlayerReactionsMaker reactionsMaker)
    : makeReactions(std::move(reactionsMaker)) {}

// Must run before Update or any handler, since these use the manager without a null check. The
// order matters: the speeds and the reactions need the manager, and the subscriptions come last.
void PlayerController::Initialize() {
    playerManager = std::make_unique<PlayerManager>();
    LoadContentTable("PlayerController", "walk speeds", walkSpeeds);
    // The speeds go over in metres per second; SetWalkSpeeds converts them to the units the walks
    // are stepped in.
    playerManager->SetWalkSpeeds(walkSpeeds.walkMetresPerSecond, walkSpeeds.fielderMetresPerSecond);
    // The reactions work on this very manager, so it has to outlive them. The header declares
    // reactions after playerManager, which destroys them first.
    if (makeReactions) {
        reactions = makeReactions(*playerManager);
    }
    CollectTeams();
    RegisterEvents();
}

// Asks in three rounds: the two team numbers, then the squad of each, then the looks. The squads
// depend on the first answer; if nobody gives one, teamA and teamB stay -1 and the squads are
// asked for with that number.
void PlayerController::CollectTeams() {
    // Each answered during the raise: the squads are asked for the teams the settings gave.
    using GameConsts::GameSettingType;
    EventManager::Instance().TriggerEvent(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::TeamA) {
                    teamA = p.val;
                } else if (p.key == GameSettingType::TeamB) {
                    teamB = p.val;
                }
            }
        },
        {GameSettingType::TeamA, GameSettingType::TeamB}));
    // Builds the callback that fills one squad. It holds the target by reference, which is fine
    // for the two members passed below. The old content goes first, so a null list leaves an empty
    // squad, and null entries are skipped.
    const auto squad = [](std::vector<Cricket::DataLayer::PlayerData>& into) {
        return [&into](const GameEvents::Data::TeamInfo::PlayerList* list) {
            into.clear();
            if (list == nullptr) {
                return;
            }
            for (const Cricket::DataLayer::PlayerData* player : *list) {
                if (player != nullptr) {
                    into.push_back(*player);
                }
            }
        };
    };
    // The false asks for the whole squad rather than the eleven who play.
    EventManager::Instance().TriggerEvent(
        GameEvents::Data::TeamInfo::GetTeamPlayersData(teamA, false, squad(teamAPlayerNames)));
    EventManager::Instance().TriggerEvent(
        GameEvents::Data::TeamInfo::GetTeamPlayersData(teamB, false, squad(teamBPlayerNames)));
    // The looks are copied into a map keyed by character id, so the pointers in the answer are not
    // kept after the callback.
    EventManager::Instance().TriggerEvent(GameEvents::Data::PlayerVisualInfo::GetAllPlayersVisualData(
        [this](const std::vector<const Cricket::DataLayer::CharacterVisualData*>& looks) {
            for (const Cricket::DataLayer::CharacterVisualData* look : looks) {
                // The first look of an id stays.
                if (look != nullptr) {
                    allPlayerData.try_emplace(look->characterID, *look);
                }
            }
        }));
}

// Steps the reactions before the walks. The walks use the frame's delta time, so this is meant to
// run once a frame.
void PlayerController::Update() {
    if (reactions) {
        reactions->Update();
    }
    playerManager->StepWalks(engine::Time::deltaTime());
}

// Leaves the bus first, so that no event reaches the reactions or the manager while they wind
// down. Both objects stay alive afterwards, and the manager drops its own subscriptions in its own
// Release.
void PlayerController::Release() {
    UnRegisterEvents();
    if (reactions) {
        reactions->Release();
    }
    if (playerManager) {
        playerManager->Release();
    }
}

// The first group is assigned and the later ones are added to it, so one Reset ends them together.
// A new handler belongs in one of these lists, or it will not be called.
void PlayerController::RegisterEvents() {
    using C = PlayerController;
    auto& bus = EventManager::Instance();
    subscriptions = bus.Subscribe<&C::OnPlayersLoaded, &C::OnTossPlayersLoaded, &C::OnNAPlayersLoaded,
                                  &C::OnGameStateChanged, &C::OnEnterGamePlay, &C::OnSubStateChanged,
                                  &C::OnTeamSessionStart, &C::OnMatchData, &C::OnGroundParameter>(this);
    subscriptions +=
        bus.Subscribe<&C::OnInGameSetting, &C::OnBallCollision, &C::OnBatHit, &C::OnExtraBall, &C::OnFreeHit,
                      &C::OnWicketFall, &C::OnChanceOfWicket, &C::OnGetBowler, &C::OnGameRules>(this);
    subscriptions += bus.Subscribe<&C::OnBatsmanAction, &C::OnMiniGameStarted, &C::OnMiniGameCompleted,
                                   &C::OnStartRecording>(this);
    // The question is put to the manager when the event arrives, so the answer is the state of the
    // field at that moment.
    subscriptions += bus.Subscribe<GameEvents::FieldSettledEvent>(
        [this](GameEvents::FieldSettledEvent& e) { e.Answer(playerManager->FieldSettled()); });
}

// The queued requests made in OnGameStateChanged are tied to these subscriptions as well, and
// their callbacks capture this controller.
void PlayerController::UnRegisterEvents() {
    subscriptions.Reset();
}

// The manager files each actor under the type the actor reports and parks it; a later placement
// brings it onto the field.
void PlayerController::OnPlayersLoaded(GameEvents::PlayersLoaded& e) {
    playerManager->SetActors(e.players);
}

void PlayerController::OnTossPlayersLoaded(GameEvents::TossPlayersLoaded& e) {
    playerManager->SetTossActors(e.players);
}

void PlayerController::OnNAPlayersLoaded(GameEvents::NAPlayersLoaded& e) {
    playerManager->SetNAActors(e.players);
}

// Runs on entering and on leaving a state. The commands and the wicket flag are handled both
// times, while the requests and the placement below belong to entering alone.
void PlayerController::OnGameStateChanged(GameEvents::InGameStateEvent& e) {
    using GameConsts::GameCommandType;
    // An empty list with static lifetime, so that the lambda can return a reference even when the
    // event carries no commands.
    static const GameCommands::CommandList kNone;
    const auto list = [&e](GameCommandType type) -> const GameCommands::CommandList& {
        return e.commands ? (*e.commands)[static_cast<std::size_t>(type)] : kNone;
    };
    // The umpire's list is carried out before the players' list. An empty list still records the
    // new state in the manager.
    playerManager->OnGameStateChanged(e.stateType, list(GameCommandType::Umpire));
    playerManager->OnGameStateChanged(e.stateType, list(GameCommandType::Player));
    // A no-ball or a free hit sets this flag, and the next change of state ends it, whether that
    // is an enter or an exit.
    playerManager->SetIgnoreWicket(false);
    const bool entering = e.operation == GameConsts::StateOperation::Enter;
    if (entering) {
        // Asked at the next drain, once this change of state is handled, and only while the
        // controller is still on the bus.
        EventManager& bus = EventManager::Instance();
        switch (e.stateType) {
            case InGameStateType::BatsmanIntro:
                bus.QueueAsk(subscriptions,
                             IGE::GetLastBatsmanEnteredToCreaseInfoEvent(
                                 [this](const GameLogic::BatsmanInfo* batsman, const GameLogic::MatchData*) {
                                     // A null batsman means there is nobody to bring in, and the
                                     // field is left as it is.
                                     if (batsman != nullptr) {
                                         playerManager->OnBatsmanEnter(batsman->playerID);
                                     }
                                 }));
                break;
            case InGameStateType::BatsmanExit:
                bus.QueueAsk(subscriptions,
                             IGE::GetLastBatsmanGotOutInfoEvent(
                                 [this](const GameLogic::BatsmanInfo* batsman, const GameLogic::MatchData*) {
                                     // Nobody out, nobody walks: a null answer leaves both batters
                                     // where they are.
                                     if (batsman != nullptr) {
                                         playerManager->WalkOff(batsman->playerID);
                                     }
                                 }));
                break;
            case InGameStateType::Replay:
            case InGameStateType::BatsmanAtCrease:
            case InGameStateType::Highlights:
                // With one broadcast view and no replays drawn yet, the players stay on the field
                // through the umpire's signal and walk to their places for the next ball.
                playerManager->WalkBetweenBalls(true);
                // Has to follow the switch to walking above. The placement reads that flag for
                // each player, and without it those not already on their way would be put straight
                // on their spots.
                playerManager->ResetPlayers();
                break;
            default:
                break;
        }
    }
    // Entering the taunt hides the bats, and any other operation on that state shows them again.
    if (e.stateType == InGameStateType::BatsmanTaunting) {
        playerManager->ShowBat(!entering);
    }
}

// Besides storing the table, SetPlayerUtils places the non-striker; the others wait for a full
// placement.
void PlayerController::OnEnterGamePlay(GameEvents::GamePlayStateEnter& e) {
    playerManager->SetPlayerUtils(e.playerUtils);
}

// Both states arrive as bare numbers. The sub-state is read as a ball sub-state only under the
// three main states listed, and only if the number is a defined value, so the cast cannot yield an
// unknown one.
void PlayerController::OnSubStateChanged(GameEvents::FSMSubStateEvent& e) {
    const auto state = static_cast<InGameStateType>(e.mainState);
    if ((state == InGameStateType::GamePlay || state == InGameStateType::Replay ||
         state == InGameStateType::Highlights) &&
        GameConsts::IsDefined<GamePlayStateType>(e.subState)) {
        SetPlayersInGamePlay(static_cast<GamePlayStateType>(e.subState));
    }
}

// Gives the animation states that belong to a ball sub-state, each with animation sub-state 0.
// Sub-states without a case change no animation here but still reach the manager through
// OnFSMState.
void PlayerController::SetPlayersInGamePlay(GamePlayStateType subState) {
    PlayerManager& m = *playerManager;
    auto give = [&m](CricketerType type, int state) { m.SetPlayerAnimationValues(type, state, 0); };
    switch (subState) {
        case GamePlayStateType::MarkerPlacement:
            give(CricketerType::Batsman, static_cast<int>(BatsmanActionType::BatIdelStance));
            // The position comes before the direction, so that he is turned down the pitch after
            // being placed.
            m.ResetBowlerPosition();
            m.ResetBowlerDirection();
            break;
        case GamePlayStateType::TapToContinue:
            give(CricketerType::Bowler, static_cast<int>(FielderActionType::BowlingIdle));
            give(CricketerType::Keeper, static_cast<int>(FielderActionType::KeeperIdle));
            m.ResetBowlerDirection();
            break;
        case GamePlayStateType::BowlerRun:
            // Comes first in this case: it ends the open walks, and ending one forces its player
            // into idle. Done later, it would overwrite the states given below.
            m.WalkBetweenBalls(false);
            m.ResetBowlerDirection();
            give(CricketerType::Batsman, static_cast<int>(BatsmanActionType::BatTapping));
            // The offset is handed over before the bowling state, so that the run-up begins with
            // it.
            m.AddBowlerOffset();
            give(CricketerType::Bowler, static_cast<int>(FielderActionType::Bowling));
            give(CricketerType::Keeper, static_cast<int>(FielderActionType::KeeperReady));
            // The nine fielder slots are consecutive values from Fielder1, so i from 0 to 8
            // reaches each once. OnFSMState at the end then moves the fielders on to their ready
            // state.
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

// Hands the records in the match data to the actors. Null data changes nothing, and a missing
// batter or bowler leaves that slot with the record it has.
void PlayerController::ApplyMatchData(const GameLogic::MatchData* data, bool betweenBalls) {
    if (data == nullptr) {
        return;
    }
    PlayerManager& m = *playerManager;
    const auto give = [&m](CricketerType type, const Cricket::DataLayer::PlayerData& record) {
        m.Command(type, static_cast<int>(ActorCommandType::PlayerData), &record);
    };
    const Cricket::DataLayer::PlayerData* striker =
        data->activeBatsmanInfo ? &data->activeBatsmanInfo->playerData : nullptr;
    const Cricket::DataLayer::PlayerData* nonStriker =
        data->activeRunnerInfo ? &data->activeRunnerInfo->playerData : nullptr;
    if (betweenBalls) {
        // Between balls the batters may have crossed or one may be out, so GiveBatters compares
        // old and new ids and moves the poses along with the records.
        m.GiveBatters(striker, nonStriker);
    } else {
        // A new innings: its batters are dressed with their side.
        if (striker != nullptr) {
            give(CricketerType::Batsman, *striker);
        }
        if (nonStriker != nullptr) {
            give(CricketerType::Runner, *nonStriker);
        }
    }
    if (data->activeBowlerInfo) {
        const Cricket::DataLayer::PlayerData& incoming = data->activeBowlerInfo->playerData;
        // The new bowler comes on from the field: the one he takes over from goes to the place he
        // left, so that nobody bowls and fields at once and every player of the side is out there.
        if (bowlerRecord && bowlerRecord->ID != incoming.ID) {
            for (int i = 0; i < 9; ++i) {
                const auto slot = static_cast<CricketerType>(static_cast<int>(CricketerType::Fielder1) + i);
                if (const IActor* f = m.GetActor(slot); f != nullptr && f->PlayerID() == incoming.ID) {
                    give(slot, *bowlerRecord);
                }
            }
        }
        // Stored after the loop, which still needs the previous bowler's record.
        bowlerRecord = incoming;
        give(CricketerType::Bowler, incoming);
    }
}

// Starts an innings: the records are given first, because the placement that follows depends on
// the bowler's style and the striker's hand.
void PlayerController::OnTeamSessionStart(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    PlayerManager& m = *playerManager;
    m.SetUserBatting(e.isUserTeamBatting);
    // A new side fields: its fielders are given below, without the bowler who opens.
    bowlerRecord.reset();
    ApplyMatchData(e.matchData.get(), false);
    m.Command(CricketerType::Keeper, static_cast<int>(ActorCommandType::PlayerData), &e.keeperPlayerData);
    // At most nine records are used, one for each fielder slot. With fewer, the remaining slots
    // keep the record they had.
    for (std::size_t i = 0; i < e.fieldersPlayerData.size() && i < 9; ++i) {
        m.Command(static_cast<CricketerType>(static_cast<int>(CricketerType::Fielder1) + static_cast<int>(i)),
                  static_cast<int>(ActorCommandType::PlayerData), &e.fieldersPlayerData[i]);
    }
    // Places the players with the table the manager already holds; without one the call returns at
    // once.
    m.ResetPlayers();
    m.ActivateAIPlayers(e.isUserTeamBatting);
    // The request may go unanswered or be answered with null. The placement made just above then
    // stands.
    if (const auto utils = EventManager::Instance().Ask(GameEvents::InGameEvents::GetPlayerUtils());
        utils && *utils != nullptr) {
        // The match controller keeps the table for the scene; the manager only borrows it.
        m.SetPlayerUtils(std::shared_ptr<const DefaultUtils>(*utils, [](const DefaultUtils*) {}));
        // SetPlayerUtils moves the non-striker alone, so the others are placed again from the new
        // table.
        m.ResetPlayers();
    }
}

// Changes records and the way of moving, not the places. The walks begin with the next placement,
// such as the one made on entering BatsmanAtCrease.
void PlayerController::OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    ApplyMatchData(e.matchData.get(), true);
    // The ball is dead: whoever is placed for the next one walks there.
    playerManager->WalkBetweenBalls(true);
}

void PlayerController::OnInGameSetting(GameEvents::InGameSettingsEvent& e) {
    // A get request carries keys whose values are still to be filled in, so nothing may be applied
    // from it.
    if (e.IsGetEvent()) {
        return;
    }
    using GameConsts::InGameSettingType;
    for (const auto& pair : e.KeyPairs) {
        // The value is a plain number and is checked before the cast; an undefined side is
        // ignored.
        if (pair.key == InGameSettingType::BowlerSide &&
            GameConsts::IsDefined<GameConsts::PlayerSide>(pair.val)) {
            playerManager->ChangeBowlerSide(static_cast<GameConsts::PlayerSide>(pair.val));
        } else if (pair.key == InGameSettingType::BowlingSpeed) {
            // The setting is a percentage of 0.06: 50 gives 0.03 and 100 gives 0.06. It is only
            // stored here and reaches the bowler at his next run-up.
            playerManager->SetBowlerAdditionalOffset(static_cast<float>(pair.val) / 100.0f * 0.06f);
        }
    }
}

void PlayerController::OnStartRecording(GameEvents::InGameEvents::StartReplyRecordEvent&) {
    // The list has a place for each slot, so empty ones come as null. Actors without a recorder
    // are passed over.
    for (IActor* actor : playerManager->AllActors()) {
        if (actor == nullptr) {
            continue;
        }
        if (auto* recorder = actor->GetComponent<engine::ReplayRecord>()) {
            recorder->StartRecording();
        }
    }
}

// The manager keeps the squares of both radii, not the radii themselves.
void PlayerController::OnGroundParameter(GameEvents::GroundDataEvent& e) {
    playerManager->SetBoundaryParamaters(e.groundCenter, e.data.fourRadius, e.data.doubleRadius);
}

void PlayerController::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    using GameConsts::BallState;
    switch (e.ballState) {
        case BallState::PlayerCollision:
        case BallState::StumpCollision:
        case BallState::PlayerBottomCollision:
            // The ball will not come through as it was predicted at the release.
            if (reactions) {
                reactions->StopKeeperAction();
            }
            break;
        default:
            break;
    }
}

// A touch of the bat changes the ball's path, so the keeper's planned take is dropped as it is for
// the collisions above.
void PlayerController::OnBatHit(GameEvents::BatHitEvent&) {
    if (reactions) {
        reactions->StopKeeperAction();
    }
}

// Sets the flag and does not clear it for other extras; that is left to the next change of state
// or ResetPlayers.
void PlayerController::OnExtraBall(IGE::ExtraBallEvent& e) {
    // Off any no-ball only a run-out stands (Law 21.18), a high one as much as one over-stepped.
    if (GameConsts::IsNoBall(e.ballType)) {
        playerManager->SetIgnoreWicket(true);
    }
}

void PlayerController::OnFreeHit(IGE::FreeHitEvent&) {
    playerManager->SetIgnoreWicket(true);
}

// The gesture goes to whoever holds the striker's slot at this moment.
void PlayerController::OnWicketFall(IGE::WicketFallEvent& e) {
    if (e.wicketType == WicketType::Bowled) {
        playerManager->PlayBatsmanDissappointment();
    }
}

// Chooses who appeals. The wicket types are listed without a default, so a compiler with switch
// warnings on points out a new type that has no choice yet.
void PlayerController::OnChanceOfWicket(IGE::ChanceOfWicketEvent& e) {
    if (!reactions) {
        return;
    }
    switch (e.wicketType) {
        case WicketType::LBW:
        case WicketType::Caught:
        case WicketType::Stumped:
            reactions->AppealPlayersNearPitchArea();
            break;
        case WicketType::Bowled:
        case WicketType::Runout:
        case WicketType::NotOut:
            reactions->AppealAllPlayerExceptSelected();
            break;
        case WicketType::None:
        case WicketType::RetiredOut:
        case WicketType::RetiredHurt:
        case WicketType::RetiredNotOut:
            break;
    }
}

void PlayerController::SetPlayerParamaters(CricketerType playerType, int playerState, int subState) {
    playerManager->SetPlayerAnimationValues(playerType, playerState, subState);
}

// The callback runs only if there is a bowler. A caller must therefore preset its own result, as
// it is not told of a missing one.
void PlayerController::OnGetBowler(GameEvents::GetBolwerTransformEvent& e) {
    if (!e.callback) {
        return;
    }
    if (Bowler* bowler = playerManager->GetBowler()) {
        e.callback(bowler->transform());
    }
}

// The rules are not owned here: the pointer is passed on by Rules(), which gives null until this
// event has come.
void PlayerController::OnGameRules(GameEvents::GameRulesLoaded& e) {
    gameRules = e.pfGameRules;
}

// The factor holds until the next placement of the players sets it back to -1.
void PlayerController::OnBatsmanAction(GameEvents::BatsmanActionEvent& e) {
    playerManager->SetRandomFromBatAction(e.randomFactor);
}

void PlayerController::OnMiniGameStarted(GameEvents::FielderAboutToCatch&) {
    // A fielder's or the keeper's close chance is the start of the catch or stumping mini-game.
    if (reactions) {
        reactions->MiniGameStarted();
    }
}

void PlayerController::OnMiniGameCompleted(IGE::MiniCatch::MiniCatchGameCompletedEvent& e) {
    if (reactions) {
        reactions->MiniGameCompleted(e);
    }
}
