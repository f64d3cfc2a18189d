/*
 * Keeps the actors of the match in slots numbered by cricketer type, answers requests for them,
 * and puts them in their places. Each Place method works out a spot and hands it to
 * ResetPlayerToIdle, which either sets the player down or queues a walk. StepWalks moves the
 * queued walks and FinishWalk settles them, and turning off walking between balls completes the
 * ones still open. A batter who leaves gets a separate figure, so that his actor can be given to
 * the next one. Placing needs the position table from SetPlayerUtils; the public placement methods
 * return early without it.
 */
#include "cricketers/player_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_utils.h"
#include "cricketers/actor_events.h"
#include "cricketers/batsman.h"
#include "cricketers/bowler.h"
#include "cricketers/cricketer_events.h"
#include "cricketers/fielder.h"
#include "cricketers/i_actor.h"
#include "cricketers/match_actors.h"
#include "cricketers/runner.h"
#include "cricketers/umpire.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/scene_events.h"
#include "match/field/field_preset_events.h"
#include "match/flow/flow_events.h"
#include "match/states/cutscene_states.h"
#include "match/states/state_events.h"

using GameConsts::ActorCommandType;
using GameConsts::BatsmanActionType;
using GameConsts::CricketerType;
using GameConsts::FielderActionType;
using GameConsts::InGameStateType;
using GameConsts::PlayerSide;

namespace {
// Command and the animation states take plain ints, so the enum values are converted here.
template <class E>
int Int(E c) {
    return static_cast<int>(c);
}
}  // namespace

// The requests are answered from construction on, even before actors are set; the handlers must
// therefore cope with empty slots.
PlayerManager::PlayerManager() {
    using C = PlayerManager;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnGetCricketerType, &C::OnGetAllActors, &C::OnGetAllTossActors,
                       &C::OnGetUmpireIntroActors, &C::OnGetNationalAnthemActors,
                       &C::OnResetPlayerPositionToIdle, &C::OnGetActor, &C::OnMarker, &C::OnInGameState,
                       &C::OnResetSinglePlayerPositionToIdle, &C::OnApplyFieldPreset>(this);
}

PlayerManager::~PlayerManager() = default;

// Ends the subscriptions and nothing else; the actors stay in their slots.
void PlayerManager::Release() {
    subscriptions.Reset();
}

// ---- roster ----

void PlayerManager::SetActor(CricketerType type, IActor* actor) {
    // Null actors and types outside the slots are ignored. An actor given for a filled slot takes
    // it over.
    if (actor == nullptr) {
        return;
    }
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kActorSlots) {
        return;
    }
    allActors[static_cast<std::size_t>(index)] = actor;
    // Actors of the fielding side that are Fielder objects are also listed in activePlayers, which
    // OnFSMState goes through. The search keeps an actor that is set twice from being listed
    // twice.
    if (IsFieldingTeamType(type)) {
        if (auto* fielder = dynamic_cast<Fielder*>(actor)) {
            if (std::find(activePlayers.begin(), activePlayers.end(), fielder) == activePlayers.end()) {
                activePlayers.push_back(fielder);
            }
        }
    }
    // Parked off the field until a placement. ResetPlayerToIdle tells by his position that he is
    // not yet out there.
    actor->Command(Int(ActorCommandType::Position), kParking);
}

void PlayerManager::SetActors(const std::vector<IActor*>& list) {
    for (IActor* actor : list) {
        if (actor != nullptr) {
            SetActor(actor->GetActorType(), actor);
        }
    }
}

IActor* PlayerManager::GetActor(CricketerType type) const {
    return GetActor(static_cast<int>(type));
}

// The range check lets callers count up from Fielder1 without checking the slot themselves; a
// number outside gives null.
IActor* PlayerManager::GetActor(int type) const {
    return type >= 0 && type < kActorSlots ? allActors[static_cast<std::size_t>(type)] : nullptr;
}

IActor* PlayerManager::GetNAActor(int index) const {
    return index >= 0 && index < static_cast<int>(naActors.size()) ? naActors[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

// Searches the slots in order and answers with the type of the first actor who has the id, or with
// no value if none has it.
std::optional<CricketerType> PlayerManager::GetCricketerType(int playerID) const {
    for (IActor* actor : allActors) {
        if (actor != nullptr && actor->PlayerID() == playerID) {
            return actor->GetActorType();
        }
    }
    // Answering the striker for an id nobody has would pass the striker off as someone else. The
    // match asks for batsmen who have just left the field too (the duck walk), so this is a trace.
    engine::Debug::LogDebug("ID Not found in active players list, given player ID: " +
                            std::to_string(playerID));
    return std::nullopt;
}

// Depends on the order of the enum: whatever comes after Runner counts as fielding, and the bowler
// and keeper are named separately. Inserting a value there changes the answer.
bool PlayerManager::IsFieldingTeamType(CricketerType type) {
    return type == CricketerType::Bowler || type == CricketerType::Keeper ||
           static_cast<int>(type) > static_cast<int>(CricketerType::Runner);
}

// A dynamic_cast of null gives null, so an empty slot and an actor of another class look the same
// to callers, who have to check. The getters below work alike.
Bowler* PlayerManager::GetBowler() const {
    return dynamic_cast<Bowler*>(GetActor(CricketerType::Bowler));
}
// The striker's transform is announced only when both batters are in their slots.
void PlayerManager::ActivateAIPlayers(bool userBatting) {
    isUserBatting = userBatting;
    Runner* striker = GetStriker();
    if (striker != nullptr && GetNonStriker() != nullptr) {
        Utils::EventSync(GameEvents::BatsmanTransformEvent(striker->transform()));
    }
}

// The slots go by role: Batsman is the striker and Runner the non-striker, and both hold Runner
// objects. When the strike changes, GiveBatters moves the players between them.
Runner* PlayerManager::GetStriker() const {
    return dynamic_cast<Runner*>(GetActor(CricketerType::Batsman));
}
Runner* PlayerManager::GetNonStriker() const {
    return dynamic_cast<Runner*>(GetActor(CricketerType::Runner));
}
Umpire* PlayerManager::GetUmpire() const {
    return dynamic_cast<Umpire*>(GetActor(CricketerType::Umpire));
}
Cricketer* PlayerManager::GetKeeper() const {
    return dynamic_cast<Cricketer*>(GetActor(CricketerType::Keeper));
}

// ---- requests ----

void PlayerManager::OnGetCricketerType(GameEvents::GetCricketerType& e) {
    if (!e.callback) {
        return;
    }
    // For an unknown id the callback is not called, so the one who asks needs a default of his
    // own.
    if (const auto type = GetCricketerType(e.playerID)) {
        e.callback(*type);
    }
}

void PlayerManager::OnGetActor(GameEvents::GetActorForActorType& e) {
    if (e.callback) {
        // Unlike the request by id, this one calls back even for an empty slot, with null.
        e.callback(GetActor(e.cricketerType));
    }
}

void PlayerManager::OnGetAllActors(GameEvents::GetAllActorsEvent& e) {
    if (e.callback) {
        // A copy of the slots, empty ones included as null, so that an index in the list is still
        // a cricketer type.
        e.callback(std::vector<IActor*>(allActors.begin(), allActors.end()));
    }
}

void PlayerManager::OnGetAllTossActors(GameEvents::GetAllTossActorsEvent& e) {
    if (e.callback) {
        e.callback(tossActors);
    }
}

void PlayerManager::OnGetUmpireIntroActors(GameEvents::GetUmpireIntroActorsEvent& e) {
    if (e.callback) {
        // Two entries in a fixed order, the umpire and the first toss actor, with null for one who
        // is missing.
        e.callback({GetActor(CricketerType::Umpire), tossActors.empty() ? nullptr : tossActors.front()});
    }
}

void PlayerManager::OnGetNationalAnthemActors(GameEvents::GetNationalAnthemActorsEvent& e) {
    if (!e.callback) {
        return;
    }
    // The order is fixed: 0 to 8 the fielders, 9 the bowler, 10 the keeper, 11 the first toss
    // actor, 12 the umpire and 13 to 23 the anthem actors. The last index written is 13 + 10 = 23,
    // so kAnthemLineUp must be at least 24. Missing actors stay null in their place.
    std::vector<IActor*> lineUp(kAnthemLineUp, nullptr);
    for (int i = 0; i < 9; ++i) {
        lineUp[static_cast<std::size_t>(i)] = GetActor(static_cast<int>(CricketerType::Fielder1) + i);
    }
    lineUp[9] = GetActor(CricketerType::Bowler);
    lineUp[10] = GetActor(CricketerType::Keeper);
    lineUp[11] = tossActors.empty() ? nullptr : tossActors.front();
    lineUp[12] = GetActor(CricketerType::Umpire);
    for (int i = 0; i < 11; ++i) {
        lineUp[static_cast<std::size_t>(13 + i)] = GetNAActor(i);
    }
    e.callback(lineUp);
}

void PlayerManager::OnResetPlayerPositionToIdle(GameEvents::ResetPlayerPositionToIdle&) {
    ResetPlayersPositionsOnly();
}

void PlayerManager::OnResetSinglePlayerPositionToIdle(GameEvents::ResetSinglePlayerPositionToIdle& e) {
    ResetSinglePlayerPositionToIdle(e.player);
}

void PlayerManager::OnInGameState(GameEvents::InGameStateEvent& e) {
    // Noted on leaving a state as well as on entering it. SkipsRunnerSide and SkipsBatSwitch read
    // this value.
    inGameStateType = e.stateType;
    if (e.stateType == InGameStateType::ThirdUmpireReply &&
        e.operation == GameConsts::StateOperation::Enter) {
        if (Runner* runner = GetNonStriker()) {
            runner->SwitchBat(PlayerSide::Right);
        }
    }
}

// Clears what the last ball left behind and chooses the non-striker's side again. He is not moved
// here; his position follows with the next placement.
void PlayerManager::OnMarker(GameEvents::MarkerPlacementEvent&) {
    edgeType = GameConsts::EdgeType::None;
    FreeHitBall = false;
    isNoBall = false;
    RunnerOppositeBowler();
}

// ---- commands ----

void PlayerManager::Command(CricketerType type, int commandType, const ActorParameter& parameter) {
    // A command to an empty slot is dropped without notice.
    if (IActor* actor = GetActor(type)) {
        actor->Command(commandType, parameter);
    }
}

// The state goes before the sub-state, and an empty slot takes neither.
void PlayerManager::SetPlayerAnimationValues(CricketerType type, int playerState, int subState) {
    if (IActor* actor = GetActor(type)) {
        actor->Command(Int(ActorCommandType::PlayerState), playerState);
        actor->Command(Int(ActorCommandType::PlayerSubState), subState);
    }
}

// A cricketer within this many times the rope's radius of the middle is on the field.
constexpr float kPastTheRope = 1.5f;

// The one way into a place: the player either starts a walk to the position or is set down on it
// at once. In both cases he ends in the given idle state, after a walk through FinishWalk.
void PlayerManager::ResetPlayerToIdle(IActor* actor, const engine::Vector3& position, int playerState) {
    if (actor == nullptr) {
        return;
    }
    auto* walker = dynamic_cast<Cricketer*>(actor);
    // On the field, or just over the rope after a ball there; a parked figure stands far off.
    const auto onTheField = [this](const engine::Vector3& at) {
        const engine::Vector3 flat(at.x - groundCenter.x, 0, at.z - groundCenter.z);
        // Compares squares, so no root is needed. With a rope radius of 20, outerSquareRadius is
        // 400 and the limit 1.5 * 1.5 * 400 = 900, that is 30 from the centre. Height counts too:
        // more than 0.5 up or down is off the field.
        return std::abs(at.y) <= 0.5f &&
               flat.sqrMagnitude() <= kPastTheRope * kPastTheRope * outerSquareRadius;
    };
    // True while a walk of his is still in the list; a new place then becomes a new aim instead of
    // a jump.
    const bool onHisWay =
        walker != nullptr &&
        std::any_of(walks.begin(), walks.end(), [walker](const Walk& w) { return w.actor == walker; });
    // Between balls everyone walks; otherwise a player out on the field walks to a place the
    // field's layout gives him, or on to a new one while he walks to the last, and only one not
    // yet on the field (the scene being set) is set down.
    const bool walkThere = walkBetweenBalls || ((walkToField || onHisWay) && walker != nullptr &&
                                                onTheField(walker->transform()->position()));
    // The umpire is left out here, so he is set down even between balls.
    if (walkThere && walker != nullptr && walker->GetActorType() != CricketerType::Umpire) {
        engine::Transform* t = walker->transform();
        engine::Vector3 from = t->position();
        // Off the field (parked, or out since the last ball): he comes on from the square-leg rope.
        if (!onTheField(from)) {
            from = BattersGate();
            t->SetPosition(from);
        }
        const bool batter = walker->GetActorType() == CricketerType::Batsman ||
                            walker->GetActorType() == CricketerType::Runner;
        // An earlier walk is removed first, so that an actor has one walk at most and is not
        // pulled to two places.
        std::erase_if(walks, [walker](const Walk& w) { return w.actor == walker; });
        // A player already within 0.01 of the place needs no walk and falls through to being set
        // down.
        if ((position - from).magnitude() > 0.01f) {
            Walk walk;
            walk.actor = walker;
            walk.target = position;
            // Kept with the walk, because the idle state may only be given on arrival.
            walk.idleState = playerState;
            // The batters and the bowler use the walking speed, the keeper and fielders the return
            // speed.
            walk.speed =
                batter || walker->GetActorType() == CricketerType::Bowler ? walkSpeed : fielderReturnSpeed;
            walks.push_back(walk);
            // The batters and the fielding side have separate sets of action states, so the
            // walking state depends on who walks.
            walker->Command(Int(ActorCommandType::PlayerState),
                            batter ? Int(BatsmanActionType::BatsmanEnter) : Int(FielderActionType::Walk));
            walker->Command(Int(ActorCommandType::PlayerSubState), 0);
            walker->Command(Int(ActorCommandType::AnimationVariation), 0.0f);
            // The position is not touched here; StepWalks brings him there.
            return;
        }
    }
    // Set down: a walk begun for an earlier placement is over.
    if (walker != nullptr) {
        std::erase_if(walks, [walker](const Walk& w) { return w.actor == walker; });
    }
    // The same four commands end a walk in FinishWalk. The sub-state and the variation are cleared
    // so that nothing of the last action shows in the idle.
    actor->Command(Int(ActorCommandType::Position), position);
    actor->Command(Int(ActorCommandType::ForceIdle), playerState);
    actor->Command(Int(ActorCommandType::PlayerSubState), 0);
    actor->Command(Int(ActorCommandType::AnimationVariation), 0.0f);
}

// Carries out the commands of one list in their order. The state is recorded even when the list is
// empty, and null entries are skipped.
void PlayerManager::OnGameStateChanged(InGameStateType state, const GameCommands::CommandList& commands) {
    currentGameState = state;
    using GameConsts::GameCommandType;
    for (const auto& command : commands) {
        if (!command) {
            continue;
        }
        if (command->GetCommandType() == GameCommandType::Umpire) {
            if (IActor* umpire = GetActor(CricketerType::Umpire)) {
                umpire->Execute(*command);
                // He stands to the side of the stumps away from the bowler's run, out of the
                // broadcast view's line down the pitch: the table's place is for a bowler coming
                // in on the right, mirrored for one on the left.
                const Bowler* bowler = GetBowler();
                if (bowler != nullptr && bowler->playerSide == PlayerSide::Left) {
                    // Read after Execute, which is to have put him at the table's place. Only x
                    // changes sign: for a bowler on the left, (2, 0, -10) becomes (-2, 0, -10).
                    const engine::Vector3 at = umpire->GetWorldPosition();
                    umpire->Command(Int(ActorCommandType::Position), engine::Vector3(-at.x, at.y, at.z));
                }
            }
        } else if (command->GetCommandType() == GameCommandType::Player) {
            // The command type checked just above is what permits this cast.
            const auto& player = static_cast<const GameCommands::PlayerCommand&>(*command);
            if (IActor* actor = GetActor(player.playerType)) {
                actor->Execute(player);
            }
        }
    }
}

// Acts on the start of the run-up only. The type check keeps the bowler and keeper out of it, who
// are given their own states by the controller.
void PlayerManager::OnFSMState(GameConsts::GamePlayStateType subState) {
    if (subState == GameConsts::GamePlayStateType::BowlerRun) {
        for (Fielder* f : activePlayers) {
            if (static_cast<int>(f->GetActorType()) > static_cast<int>(CricketerType::Runner)) {
                f->SetStateTo(static_cast<int>(FielderActionType::FielderReady));
            }
        }
        ReplayMode = false;
    }
}

void PlayerManager::PlayBatsmanDissappointment() {
    if (Runner* striker = GetStriker()) {
        striker->SetStateTo(static_cast<int>(BatsmanActionType::Dissappointment));
    }
}

// Turning it on merely sets the flag for later placements. Turning it off also completes the open
// walks, so that everyone is in place when the bowler runs in.
void PlayerManager::WalkBetweenBalls(bool on) {
    walkBetweenBalls = on;
    if (on) {
        return;
    }
    // The list is taken over and emptied before the walks are finished, so nothing called from
    // there meets a walk that is already being ended.
    const std::vector<Walk> left = std::move(walks);
    walks.clear();
    for (const Walk& walk : left) {
        engine::Debug::Log("PlayerManager : the bowler runs in before " +
                           std::string(walk.actor != nullptr
                                           ? GameConsts::EnumName(walk.actor->GetActorType())
                                           : "the batter out") +
                           " reached his place; he is set there");
        // For the batter out this removes his figure; for the others it sets them on the target.
        FinishWalk(walk);
    }
}

void PlayerManager::SetWalkSpeeds(float walkMetres, float fielderMetres) {
    walkSpeed = walkMetres / 3.42f;
    fielderReturnSpeed = fielderMetres / 3.42f;
}

// The point on the rope in the direction of +x. With the centre at (1, 0, 2) and a squared radius
// of 400 it is (21, 0, 2).
engine::Vector3 PlayerManager::BattersGate() const {
    return groundCenter + engine::Vector3(std::sqrt(outerSquareRadius), 0, 0);
}

// A walk without an actor belongs to the leaving figure. Null means that figure is gone, and
// StepWalks then drops the walk.
engine::Transform* PlayerManager::Walker(const Walk& walk) const {
    if (walk.actor != nullptr) {
        return walk.actor->transform();
    }
    return leaver ? leaver->transform() : nullptr;
}

// Makes the figure of a batter who leaves. There is one at a time: an earlier figure is destroyed,
// even if it is still walking.
engine::GameObject* PlayerManager::FigureOf(const Cricketer& batter) {
    if (leaver) {
        engine::Object::Destroy(leaver.Get());
    }
    // The old figure's walk must go with it, as a walk without an actor would otherwise move the
    // new figure.
    std::erase_if(walks, [](const Walk& w) { return w.actor == nullptr; });
    // A figure of his own, dressed as he is, so that his actor is free for the next batter.
    engine::GameObject* figure = MatchActors::SpawnFigure("LeavingBatter", Int(CricketerType::Runner));
    leaver = figure;
    // By this id WalkOff and GiveBatters know that the batter already has his figure.
    leaverID = batter.PlayerID();
    const engine::Transform* at = batter.transform();
    figure->transform()->SetPosition(at->position());
    figure->transform()->SetRotation(at->rotation());
    // Only the child named charRoot is copied, and the copy is given the same name.
    for (engine::Transform* child : at->children()) {
        if (child->gameObject()->name() == "charRoot") {
            engine::Object::Instantiate(child->gameObject(), figure->transform(), false)->SetName("charRoot");
        }
    }
    return figure;
}

// Starts the walk of the waiting figure and does nothing without one. Calling it again replaces
// the walk, so there are not two.
void PlayerManager::SendLeaverOff() {
    if (!leaver) {
        return;
    }
    if (auto* animator = leaver->GetComponent<engine::Animator>()) {
        animator->SetInteger("PlayerState", Int(BatsmanActionType::BatsmanExit));
    }
    // He leaves by the gate the next batter comes in by, a few metres to its side so that the
    // two pass each other.
    std::erase_if(walks, [](const Walk& w) { return w.actor == nullptr; });
    // Its actor stays null, which marks it as the leaving figure's walk for Walker and FinishWalk.
    Walk walk;
    // Shifted by one unit along z: a gate at (21, 0, 2) gives the target (21, 0, 1).
    walk.target = BattersGate() + engine::Vector3(0, 0, -1.0f);
    walk.speed = walkSpeed;
    walks.push_back(walk);
}

// Sends the batter with this id off the field. If his figure exists it just starts walking;
// otherwise he is still in one of the two batting slots, and the figure is made from that actor
// now.
void PlayerManager::WalkOff(int playerID) {
    // The ball's record has handed his actor to the next batter already: his figure waits.
    if (leaver && leaverID == playerID) {
        SendLeaverOff();
        return;
    }
    std::optional<CricketerType> type;
    for (CricketerType slot : {CricketerType::Batsman, CricketerType::Runner}) {
        const IActor* actor = GetActor(slot);
        if (actor != nullptr && actor->PlayerID() == playerID) {
            type = slot;
        }
    }
    // Neither batter has the id, so nobody is moved.
    if (!type) {
        engine::Debug::Log("PlayerManager : no batter " + std::to_string(playerID) + " to walk off");
        return;
    }
    auto* out = dynamic_cast<Cricketer*>(GetActor(*type));
    if (out == nullptr) {
        return;
    }
    // A walk he was on would go on pulling the actor away from the gate.
    std::erase_if(walks, [out](const Walk& w) { return w.actor == out; });
    // Must come before the actor is moved below, because the figure copies his present position
    // and rotation.
    FigureOf(*out);
    SendLeaverOff();
    if (auto* runner = dynamic_cast<Runner*>(out)) {
        runner->AbandonRun();
    }
    // The actor now waits at the gate, where the next batter comes on.
    out->Command(Int(ActorCommandType::Position), BattersGate());
    out->Command(Int(ActorCommandType::ForceIdle), Int(BatsmanActionType::Idle));
}

// Gives the two batters their records and keeps each player where he is seen to stand, although
// the strike may have moved him to the other actor. It notes both poses and runs, makes a figure
// for a batter who leaves, gives the records, and then sorts out poses and runs by id.
void PlayerManager::GiveBatters(const Cricket::DataLayer::PlayerData* striker,
                                const Cricket::DataLayer::PlayerData* nonStriker) {
    Runner* actors[2] = {GetStriker(), GetNonStriker()};
    const Cricket::DataLayer::PlayerData* records[2] = {striker, nonStriker};
    const auto give = [this, &records] {
        for (int i = 0; i < 2; ++i) {
            if (records[i] != nullptr) {
                Command(i == 0 ? CricketerType::Batsman : CricketerType::Runner,
                        Int(ActorCommandType::PlayerData), records[i]);
            }
        }
    };
    // With one of the actors missing there is nothing to compare, so the records are just passed
    // on.
    if (actors[0] == nullptr || actors[1] == nullptr) {
        give();
        return;
    }
    const int was[2] = {actors[0]->PlayerID(), actors[1]->PlayerID()};
    // A null record means that the slot keeps the player it has.
    const int now[2] = {striker ? striker->ID : was[0], nonStriker ? nonStriker->ID : was[1]};
    // The same two players at the same ends: the records are still given, but nobody is moved.
    if (now[0] == was[0] && now[1] == was[1]) {
        give();
        return;
    }
    struct Stance {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // Both poses and runs are noted before anything changes. Read inside the loop below, the
    // second actor would see what the first had just taken over.
    const Stance stood[2] = {{actors[0]->transform()->position(), actors[0]->transform()->rotation()},
                             {actors[1]->transform()->position(), actors[1]->transform()->rotation()}};
    const Runner::RunUnderWay running[2] = {actors[0]->TheRun(), actors[1]->TheRun()};
    // A batter leaving the crease (out, or retired) keeps a figure of his own, standing where he
    // stands until he walks off; one already walking off has his.
    for (int i = 0; i < 2; ++i) {
        // He leaves if his id is in neither new slot. A mere change of ends, 10 and 11 to 11 and
        // 10, makes no figure.
        if (was[i] != now[0] && was[i] != now[1] && !(leaver && leaverID == was[i])) {
            FigureOf(*actors[i]);
        }
    }
    // Only now, since FigureOf reads the old id and copies the old look from the actor.
    give();
    // A walk already begun keeps its aim (the slot's place for the next ball), from where the
    // actor now stands.
    for (int i = 0; i < 2; ++i) {
        // A player who stays takes the actor of his new slot where he stands (the strike changed
        // ends between the two actors); a new one waits at the rope to walk in.
        const int from = now[i] == was[0] ? 0 : now[i] == was[1] ? 1 : -1;
        // Say the ids were 10 and 11 and are now 11 and 12. The striker's actor finds 11 at index
        // 1 and takes the non-striker's old pose and run. For 12 the result is -1, so that actor
        // goes to the gate. Batter 10 was given a figure above.
        if (from >= 0) {
            actors[i]->transform()->SetPosition(stood[from].position);
            actors[i]->transform()->SetRotation(stood[from].rotation);
            // Still running (the ball died as they ran), he runs on with his own run, not the one
            // his new actor was on from the other's place.
            if (from != i) {
                actors[i]->TakeRun(running[from]);
            }
        } else {
            // Caught while the pair ran: the run goes with the batter out, or it carried the
            // next one on to the crease.
            actors[i]->AbandonRun();
            actors[i]->Command(Int(ActorCommandType::Position), BattersGate());
            actors[i]->Command(Int(ActorCommandType::ForceIdle), Int(BatsmanActionType::Idle));
        }
    }
    // Sent last, so that listeners find the new records and positions in place. When neither slot
    // changed hands it is not sent.
    EventManager::Instance().TriggerEvent(GameEvents::BattersChangedEvent(now[0], now[1]));
}

// Moves each open walk by one frame. The index goes forward only when a walk stays in the list,
// because erasing brings the next one to the same index.
void PlayerManager::StepWalks(float deltaTime) {
    for (std::size_t i = 0; i < walks.size();) {
        Walk& walk = walks[i];
        engine::Transform* t = Walker(walk);
        if (t == nullptr) {
            walks.erase(walks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The facing is taken at the first step, before the walk turns him, so that FinishWalk can
        // give it back. Whatever direction a placement sets after queuing the walk is still caught
        // here.
        if (!walk.facingKnown) {
            walk.facing = t->forward();
            walk.facingKnown = true;
        }
        const engine::Vector3 at = t->position();
        const engine::Vector3 to = walk.target - at;
        // He is turned along the ground only. If the rest of the way is nearly straight up or
        // down, he keeps his direction, as a zero vector is no direction.
        if (to.sqrMagnitude() > 1e-8f) {
            t->SetForward(engine::Vector3(to.x, 0, to.z).sqrMagnitude() > 1e-8f
                              ? engine::Vector3(to.x, 0, to.z)
                              : t->forward());
        }
        t->SetPosition(engine::Vector3::MoveTowards(at, walk.target, walk.speed * deltaTime));
        // The exact comparison relies on MoveTowards giving the target itself once it is within
        // reach, instead of stepping past it.
        if (t->position() == walk.target) {
            // Copied, because the reference is no longer valid after the erase. The walk also
            // leaves the list before its end is carried out.
            const Walk done = walk;
            walks.erase(walks.begin() + static_cast<std::ptrdiff_t>(i));
            FinishWalk(done);
            continue;
        }
        ++i;
    }
}

// Ends a walk, whether the player has arrived or the bowler's run cuts it short.
void PlayerManager::FinishWalk(const Walk& walk) {
    Cricketer* actor = walk.actor;
    if (actor == nullptr) {
        // Off the field.
        if (leaver) {
            engine::Object::Destroy(leaver.Get());
            leaver = nullptr;
        }
        return;
    }
    // Writes the target itself, which for a walk cut short is still some way off.
    actor->Command(Int(ActorCommandType::Position), walk.target);
    // A walk ended before its first step has no facing noted; he then keeps the direction he has.
    if (walk.facingKnown && walk.facing.sqrMagnitude() > 0) {
        actor->transform()->SetForward(walk.facing);
    }
    actor->Command(Int(ActorCommandType::ForceIdle), walk.idleState);
    actor->Command(Int(ActorCommandType::PlayerSubState), 0);
    actor->Command(Int(ActorCommandType::AnimationVariation), 0.0f);
}

// Shows the incoming batter alone by moving the other one far away. This applies only while the
// players are not walking between balls.
void PlayerManager::OnBatsmanEnter(int batsmanID) {
    Runner* striker = GetStriker();
    Runner* runner = GetNonStriker();
    if (striker == nullptr || runner == nullptr) {
        return;
    }
    // Between balls the field is shown as it is: the batter not out stays at his crease.
    if (walkBetweenBalls) {
        return;
    }
    // Far outside the limit of ResetPlayerToIdle for a normal ground, so a later placement does
    // not treat him as being on the field.
    const engine::Vector3 away(0, 0, -1000);
    if (batsmanID == striker->PlayerID()) {
        runner->Command(Int(ActorCommandType::Position), away);
    } else if (batsmanID == runner->PlayerID()) {
        striker->Command(Int(ActorCommandType::Position), away);
    }
}

void PlayerManager::ShowBat(bool isShow) {
    for (Runner* r : {GetStriker(), GetNonStriker()}) {
        if (r != nullptr) {
            r->ShowBat(isShow);
        }
    }
}

// Stores squares, so distances can be compared without a root; a radius of 20 becomes 400.
// BattersGate takes the root where it needs the radius itself.
void PlayerManager::SetBoundaryParamaters(const engine::Vector3& center, float outerRadius,
                                          float innerRadius) {
    groundCenter = center;
    outerSquareRadius = outerRadius * outerRadius;
    innerCircle = innerRadius * innerRadius;
}

// ---- positions ----

bool PlayerManager::SkipsRunnerSide(bool resetPlayers) const {
    // In these states the non-striker keeps the side he has. For SessionComplete it depends on the
    // caller: a full ResetPlayers keeps the side, and ChangeBowlerSide may still change it.
    switch (inGameStateType) {
        case InGameStateType::BatsmanAtCrease:
        case InGameStateType::PlayerTaunts:
        case InGameStateType::TeamWalkState:
            return true;
        case InGameStateType::SessionComplete:
            return resetPlayers;
        default:
            return false;
    }
}

// Covers the states above and a rain interruption, and SessionComplete here without a condition.
bool PlayerManager::SkipsBatSwitch() const {
    switch (inGameStateType) {
        case InGameStateType::BatsmanAtCrease:
        case InGameStateType::PlayerTaunts:
        case InGameStateType::RainInterruption:
        case InGameStateType::TeamWalkState:
        case InGameStateType::SessionComplete:
            return true;
        default:
            return false;
    }
}

void PlayerManager::RunnerOppositeBowler() {
    Runner* runner = GetNonStriker();
    Bowler* bowler = GetBowler();
    if (runner == nullptr) {
        return;
    }
    // With a bowler on the right the non-striker gets the left; with one on the left, or none at
    // all, he gets the right.
    const bool bowlerRight = bowler != nullptr && bowler->playerSide == PlayerSide::Right;
    runner->SetSide(bowlerRight ? PlayerSide::Left : PlayerSide::Right);
}

GameConsts::BowlingStyle PlayerManager::BowlingStyle() const {
    const Bowler* bowler = GetBowler();
    // A default, so that the keeper can be placed before there is a bowler. StrikerStyle does the
    // same for a missing striker.
    return bowler != nullptr ? bowler->Style() : GameConsts::BowlingStyle::RightArmMedium;
}

GameConsts::BattingStyle PlayerManager::StrikerStyle() const {
    const Runner* striker = GetStriker();
    return striker != nullptr ? striker->Style : GameConsts::BattingStyle::RightHand;
}

// Stores the table and places the non-striker from it. A null table is stored too, and the
// placements then do nothing until another one comes.
void PlayerManager::SetPlayerUtils(std::shared_ptr<const DefaultUtils> utils) {
    playerUtils = std::move(utils);
    Runner* runner = GetNonStriker();
    if (runner == nullptr || !playerUtils) {
        return;
    }
    runner->runState = GameConsts::RunState::None;
    runner->standingSide = GameConsts::WicketSide::BowlerEnd;
    if (!SkipsRunnerSide(false)) {
        RunnerOppositeBowler();
    }
    // Read after the side was chosen above, as the position depends on it.
    ResetPlayerToIdle(runner, playerUtils->GetRunnerPosition(runner->playerSide),
                      static_cast<int>(BatsmanActionType::RunnerIdle));
}

// Uses the table without checking it, like the other Place methods; their callers check
// playerUtils first.
void PlayerManager::PlaceBowler(PlayerSide side) {
    if (Bowler* bowler = GetBowler()) {
        ResetPlayerToIdle(bowler, playerUtils->GetBowlerPosition(bowler->Style(), side),
                          static_cast<int>(FielderActionType::BowlingIdle));
    }
}

void PlayerManager::PlaceStriker(bool switchBat) {
    Runner* striker = GetStriker();
    if (striker == nullptr) {
        return;
    }
    // Any run is over for him, and he stands at the keeper's end.
    striker->runState = GameConsts::RunState::None;
    striker->standingSide = GameConsts::WicketSide::KeeperEnd;
    // The bat goes to the side of his batting hand, except where the caller asks to leave it.
    if (switchBat) {
        striker->SwitchBat(striker->Style == GameConsts::BattingStyle::LeftHand ? PlayerSide::Left
                                                                                : PlayerSide::Right);
    }
    // Turned before the placement. If he walks, this is the facing noted at the first step and
    // restored at his crease.
    striker->transform()->SetLocalEulerAngles({0, 180, 0});
    const engine::Vector3 stance = playerUtils->GetBatsmanPosition(striker->Style);
    // His guard is his stance, whether he is set down there or still walking back to it.
    if (auto* batsman = dynamic_cast<Batsman*>(striker)) {
        batsman->TakeGuard(stance.x);
    }
    ResetPlayerToIdle(striker, stance, static_cast<int>(BatsmanActionType::Idle));
}

// Like the striker's placement, but at the bowler's end. Without changeSide, or in a state that
// skips it, he returns to the spot of his present side.
void PlayerManager::PlaceNonStriker(bool changeSide, bool resetPlayers) {
    Runner* runner = GetNonStriker();
    if (runner == nullptr) {
        return;
    }
    runner->runState = GameConsts::RunState::None;
    runner->standingSide = GameConsts::WicketSide::BowlerEnd;
    if (changeSide && !SkipsRunnerSide(resetPlayers)) {
        RunnerOppositeBowler();
    }
    ResetPlayerToIdle(runner, playerUtils->GetRunnerPosition(runner->playerSide),
                      static_cast<int>(BatsmanActionType::RunnerIdle));
}

void PlayerManager::PlaceKeeper() {
    Cricketer* keeper = GetKeeper();
    if (keeper == nullptr) {
        return;
    }
    // The spot depends on the bowler's style and the striker's hand, so new records have to be
    // given before the keeper is placed.
    ResetPlayerToIdle(keeper, playerUtils->GetKeeperPosition(BowlingStyle(), StrikerStyle()),
                      static_cast<int>(FielderActionType::KeeperIdle));
    keeper->Command(Int(ActorCommandType::LookAt), engine::Vector3(0, 0, 0));
    if (auto* f = dynamic_cast<Fielder*>(keeper)) {
        f->ResetFieldingParameters();
    }
}

void PlayerManager::PlaceFielders() {
    // Fetched from the table once and kept; a later table does not replace presets already read.
    if (!presetSettings) {
        presetSettings = playerUtils->GetFieldingPresets();
    }
    // The field preset controller answers at once with the layout the match plays with; without
    // it (or before its presets are read) the state-command layout stands.
    fieldApplied = false;
    // Tells OnApplyFieldPreset that a layout arriving now is the answer to this placement and not
    // a change of field in view. It must be cleared right after the request.
    answeringPlacement = true;
    Utils::EventAsync(GameEvents::RequestFielderPositions());
    answeringPlacement = false;
    // No layout came during the request, so the one of the present preset type is used.
    if (!fieldApplied) {
        ApplyFieldingPreset(_presetType);
    }
}

// The full placement before a ball. Without a table it returns at once, and the flags at the end
// are then not cleared either.
void PlayerManager::ResetPlayers() {
    if (!playerUtils) {
        return;
    }
    if (Bowler* bowler = GetBowler()) {
        // The bowler keeps his side, and the non-striker's side is chosen from it further down.
        PlaceBowler(bowler->playerSide);
        ResetBowlerDirection();
        bowler->ResetFieldingParameters();
    }
    PlaceStriker(!SkipsBatSwitch());
    PlaceNonStriker(true, true);
    PlaceKeeper();
    PlaceFielders();
    // The batter out walks off with the others at the latest.
    if (leaver &&
        std::none_of(walks.begin(), walks.end(), [](const Walk& w) { return w.actor == nullptr; })) {
        // A figure that has not set off yet leaves with the others if they walk. If the players
        // are set down instead, it is removed.
        if (walkBetweenBalls) {
            SendLeaverOff();
        } else {
            engine::Object::Destroy(leaver.Get());
            leaver = nullptr;
        }
    }
    // Clears what belongs to one ball; -1 marks the bat's random factor as not given.
    markedForAppeal = false;
    isMiniGameActive = false;
    runInitiated = false;
    randomFactorFromBatAction = -1;
    ignoreWicket = false;
}

// A gentler reset: positions are restored, but the bat and the non-striker's side stay, a leaving
// batter's figure is left alone, and of the flags just the random factor is cleared.
void PlayerManager::ResetPlayersPositionsOnly() {
    if (!playerUtils) {
        return;
    }
    if (Bowler* bowler = GetBowler()) {
        PlaceBowler(bowler->playerSide);
        ResetBowlerDirection();
        bowler->ResetFieldingParameters();
    }
    PlaceStriker(false);
    PlaceNonStriker(false, false);
    PlaceKeeper();
    PlaceFielders();
    randomFactorFromBatAction = -1;
}

// Does the same for one role. Fielder1 stands for the nine fielders together, and the types
// without a case, such as the other fielders, change nothing.
void PlayerManager::ResetSinglePlayerPositionToIdle(CricketerType player) {
    if (!playerUtils) {
        return;
    }
    switch (player) {
        case CricketerType::Bowler:
            if (Bowler* bowler = GetBowler()) {
                PlaceBowler(bowler->playerSide);
                ResetBowlerDirection();
                bowler->ResetFieldingParameters();
            }
            break;
        case CricketerType::Batsman:
            PlaceStriker(false);
            break;
        case CricketerType::Keeper:
            PlaceKeeper();
            break;
        case CricketerType::Runner:
            // The non-striker is not moved: his run is ended and his bat set again for the side he
            // is on.
            if (Runner* runner = GetNonStriker()) {
                runner->runState = GameConsts::RunState::None;
                runner->SwitchBat(runner->playerSide);
            }
            break;
        case CricketerType::Fielder1:
            PlaceFielders();
            break;
        default:
            break;
    }
}

// Safe to ask for before a table is there; nothing happens then.
void PlayerManager::ResetBowlerPosition() {
    if (Bowler* bowler = GetBowler(); bowler != nullptr && playerUtils) {
        PlaceBowler(bowler->playerSide);
    }
}

void PlayerManager::ResetBowlerDirection() {
    Bowler* bowler = GetBowler();
    if (bowler == nullptr) {
        return;
    }
    // Straight along +z, whatever way he faced. If a walk has just been queued, this becomes the
    // facing he gets back on arrival.
    bowler->transform()->SetForward({0, 0, 1});
    bowler->RaiseAttachBallEvent(false, CricketUtils::IsLeftArmBowler(bowler->Style()), false);
}

// Needs both the bowler and the table; without either the side is not even stored.
void PlayerManager::ChangeBowlerSide(PlayerSide side) {
    Bowler* bowler = GetBowler();
    if (bowler == nullptr || !playerUtils) {
        return;
    }
    // The bowler stands where the new side puts him (the side is stored first).
    bowler->SetSide(side);
    PlaceBowler(side);
    ResetBowlerDirection();
    bowler->ResetFieldingParameters();
    // The non-striker has to change over as well, since he stands opposite the bowler. This must
    // follow SetSide, from which his side is worked out.
    PlaceNonStriker(true, false);
}

void PlayerManager::AddBowlerOffset() {
    if (Bowler* bowler = GetBowler()) {
        // The offset is along z alone and comes from the bowling speed setting; it is 0.03 at 50.
        bowler->SetOffsetForNoBall({0, 0, bowlerAdditionalOffset});
    }
}

void PlayerManager::ApplyFieldingPreset(int type) {
    // Before the presets are read, or for a type outside their range, the fielders stay where they
    // are.
    if (!presetSettings || type < 0 || type >= static_cast<int>(presetSettings->size())) {
        return;
    }
    const FieldingPreset& preset = (*presetSettings)[static_cast<std::size_t>(type)];
    for (int i = 0; i < 9; ++i) {
        IActor* actor = GetActor(static_cast<int>(CricketerType::Fielder1) + i);
        if (actor == nullptr) {
            continue;
        }
        // Entry i belongs to the slot Fielder1 + i, so the order of a preset decides who stands
        // where. An empty slot leaves its place unfilled and does not shift the others.
        ResetPlayerToIdle(actor, preset[static_cast<std::size_t>(i)],
                          static_cast<int>(FielderActionType::Idle));
        actor->Command(Int(ActorCommandType::LookAt), engine::Vector3(0, 0, 0));
        if (auto* f = dynamic_cast<Fielder*>(actor)) {
            f->ResetFieldingParameters();
        }
    }
}

void PlayerManager::OnApplyFieldPreset(GameEvents::ApplyFielderPositionsEvent& e) {
    // A layout that is not the answer to a placement of the players (the captain's field, the
    // toss's, an editor's) comes while the field is in view: the fielders walk to it.
    walkToField = !answeringPlacement;
    // Runs between the two assignments because ResetPlayerToIdle reads walkToField for each
    // fielder.
    ApplyFieldPreset(e.preset.fielderPosition, e.boundaryRadius);
    walkToField = false;
    // Read by PlaceFielders straight after its request, to know that its own fallback is not
    // needed.
    fieldApplied = true;
}

void PlayerManager::ApplyFieldPreset(const std::array<engine::Vector2, 9>& fielderPosition,
                                     float boundaryRadius) {
    // Layouts are written for a right-handed striker and mirrored in x for a left-handed one.
    const float sign = StrikerStyle() == GameConsts::BattingStyle::LeftHand ? -1.0f : 1.0f;
    for (int i = 0; i < 9; ++i) {
        IActor* actor = GetActor(static_cast<int>(CricketerType::Fielder1) + i);
        if (actor == nullptr) {
            continue;
        }
        const engine::Vector2& p = fielderPosition[static_cast<std::size_t>(i)];
        // The layout is in fractions of the boundary. With a radius of 20, the entry (0.5, -0.25)
        // gives (10, 0, -5) for a right-hander and (-10, 0, -5) for a left-hander.
        ResetPlayerToIdle(actor, {sign * boundaryRadius * p.x, 0, boundaryRadius * p.y},
                          static_cast<int>(FielderActionType::Idle));
        // Given after the placement, so a fielder about to walk has this direction noted at his
        // first step.
        actor->Command(Int(ActorCommandType::LookAt), engine::Vector3(0, 0, 0));
        if (auto* f = dynamic_cast<Fielder*>(actor)) {
            f->ResetFieldingParameters();
        }
    }
}
