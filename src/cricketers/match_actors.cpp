/*
 * Builds the match scene's people and announces them. SpawnActor makes one role in a fixed
 * sequence: an object with named rig nodes, an animator with the role's graph, the role's actor
 * component, then replay recording or the umpire's own setup. SpawnMatchActors runs it for each
 * role, adds the hidden toss, anthem and cheerleader figures, and posts the four lists as events
 * once they are complete. The one piece of shared state is the replaceable maker for bowler,
 * keeper and fielder components, which must be installed before spawning to have an effect.
 */
#include "cricketers/match_actors.h"

#include <string>
#include <utility>

#include "cricketers/actor_events.h"
#include "cricketers/batsman.h"
#include "cricketers/bowler.h"
#include "cricketers/cutscene_actors.h"
#include "cricketers/fielder.h"
#include "cricketers/runner.h"
#include "cricketers/umpire.h"
#include "engine/anim/animator.h"
#include "engine/anim/replay_record.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/animator_graphs.h"
#include "foundation/content/globals.h"
#include "match/core/scene_events.h"

using GameConsts::CricketerType;

namespace MatchActors {

namespace {

// A cricketer's rig in world units (1 unit = 3.42 m): a figure of about 1.8 m.
void BuildRig(engine::GameObject* root) {
    // The fallback is static because n is a reference that may bind to it when there is no Globals
    // instance.
    static const Globals::PlayerConsts kDefaults;
    const Globals* globals = Globals::Instance();
    const Globals::PlayerConsts& n = globals != nullptr ? globals->playerAccesories : kDefaults;
    engine::Transform* t = root->transform();
    auto node = [t](const std::string& name, engine::Vector3 at) {
        // An empty name in the settings means that node is left out, so a lookup for it would find
        // nothing.
        if (!name.empty()) {
            engine::GameObject::Create(name, t)->transform()->SetLocalPosition(at);
        }
    };
    // Heights are local to the root, which stands on the ground: the head at 0.5 is 0.5 * 3.42 =
    // 1.71 m up, the cap at 0.52 about 1.78 m. The right side is +x and the left side -x.
    node(n.body, {0, 0.3f, 0});
    node(n.face, {0, 0.49f, 0.02f});
    node(n.head, {0, 0.5f, 0});
    node(n.cap, {0, 0.52f, 0});
    node(n.helmet, {0, 0.5f, 0});
    node(n.hand, {0.08f, 0.29f, 0.05f});
    node(n.gloves, {0.08f, 0.29f, 0.05f});
    node(n.rightJoint, {0.08f, 0.3f, 0.05f});
    node(n.leftJoint, {-0.08f, 0.3f, 0.05f});
    node(n.leftKnee, {-0.04f, 0.15f, 0.01f});
    node(n.rightKnee, {0.04f, 0.15f, 0.01f});
    node(n.pad, {0, 0.12f, 0.01f});
}

// Roles without a graph of their own, such as batsman, runner and the fielders, fall through to
// the player graph, and so does a number outside the enum.
std::string_view GraphFor(int role) {
    switch (static_cast<CricketerType>(role)) {
        case CricketerType::Umpire:
            return kUmpireGraph;
        case CricketerType::Bowler:
            return kBowlerGraph;
        case CricketerType::Keeper:
            return kKeeperGraph;
        default:
            return kPlayerGraph;
    }
}

// Returns the animator even when the graph fails to load, so callers can go on setting it up
// without a null check; the failure shows up as a logged error.
engine::Animator* AddGraph(engine::GameObject* go, std::string_view path) {
    auto* animator = go->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    animator->applyRootMotion = true;
    if (!AnimatorGraphs::Apply(*animator, path)) {
        engine::Debug::LogError("MatchActors : animation graph " + std::string(path) +
                                " could not be loaded");
    }
    return animator;
}

// Held in a function-local static, so it is constructed on first use whatever the start-up order.
// Until a maker is set it is empty and tests false, which selects the plain components.
FieldingActorMaker& FieldingMaker() {
    static FieldingActorMaker maker;
    return maker;
}

}  // namespace

// Applies to actors spawned from now on; those already made keep their component. An empty maker
// brings back the plain classes.
void SetFieldingActorMaker(FieldingActorMaker maker) {
    FieldingMaker() = std::move(maker);
}

IActor* SpawnActor(int role) {
    const auto type = static_cast<CricketerType>(role);
    engine::GameObject* go = engine::GameObject::Create(std::string(GameConsts::EnumName(type)));
    BuildRig(go);
    // The rig and the animator are in place before the actor component is added, so the component
    // can find both on its object.
    AddGraph(go, GraphFor(role));
    IActor* actor = nullptr;
    switch (type) {
        case CricketerType::Umpire:
            actor = go->AddComponent<Umpire>();
            break;
        case CricketerType::Bowler:
            // The bowler goes through the installed maker too, just as the keeper and the fielders
            // do; the batsman, runner and umpire are created directly.
            actor = FieldingMaker() ? FieldingMaker()(go, type) : go->AddComponent<Bowler>();
            break;
        case CricketerType::Keeper:
            actor = FieldingMaker() ? FieldingMaker()(go, type) : go->AddComponent<Keeper>();
            break;
        case CricketerType::Batsman:
            actor = go->AddComponent<Batsman>();
            break;
        case CricketerType::Runner:
            actor = go->AddComponent<Runner>();
            break;
        default:
            actor = FieldingMaker() ? FieldingMaker()(go, type) : go->AddComponent<Fielder>();
            break;
    }
    // Every cricketer but the umpire is recorded for the replays; the umpire is not replayed.
    if (type != CricketerType::Umpire) {
        // The recorder is pointed at the animator AddGraph put on this same object. These actors
        // are told their type here, while their Initialize is left to Start.
        auto* recorder = go->AddComponent<engine::ReplayRecord>();
        recorder->animator = go->GetComponent<engine::Animator>();
        actor->SetPlayerType(type);
    } else {
        // Named and wired now rather than at its first update, so that state commands of
        // this frame find it ready.
        actor->Initialize();
        engine::GameObject::Create("pfShadow", go->transform());
    }
    return actor;
}

// Unlike SpawnActor, this builds no rig nodes and adds no recorder. Root motion is switched off
// again after AddGraph so that the clips cannot move the figure away from where its owner puts it.
engine::GameObject* SpawnFigure(const std::string& name, int role) {
    engine::GameObject* go = engine::GameObject::Create(name);
    AddGraph(go, GraphFor(role))->applyRootMotion = false;
    return go;
}

Spawned SpawnMatchActors() {
    Spawned s;
    // Roles are spawned in ascending order from 0, so an actor's index in players equals its role
    // number.
    for (int role = 0; role < GameConsts::CricketerTypeCount; ++role) {
        s.players.push_back(SpawnActor(role));
    }
    // Batsmen carry their bats; the computer's and the user's alike start with the default one.
    for (IActor* actor : s.players) {
        // Chosen by class rather than by role number: an actor that is a Runner, or derives from
        // it, gets the bat, and the cast gives null for the rest.
        if (auto* runner = dynamic_cast<Runner*>(actor)) {
            runner->SetPlayerWithDefaultBat();
        }
    }
    // Cutscene figures have no animator or rig nodes from here. Those for the toss get a right
    // wrist at the same spot as the default right joint of a match rig. They are switched off once
    // fully built and stay hidden until something activates them.
    auto figure = [](const std::string& name, bool wrist) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* actor = go->AddComponent<PreMatchActor>();
        if (wrist) {
            actor->RWrist = engine::GameObject::Create("RWrist", go->transform());
            actor->RWrist->transform()->SetLocalPosition({0.08f, 0.3f, 0.05f});
        }
        go->SetActive(false);
        return static_cast<IActor*>(actor);
    };
    s.tossActors = {figure("TossUmpire", true), figure("CaptainA", true), figure("CaptainB", true)};
    for (int i = 0; i < 11; ++i) {
        s.anthemActors.push_back(figure("AnthemPlayer" + std::to_string(i), false));
    }
    // An existing root is reused, so the cheerleaders join whatever the scene already keeps under
    // it.
    engine::GameObject* cutscenes = engine::GameObject::Find("CutsceneRoot");
    if (cutscenes == nullptr) {
        cutscenes = engine::GameObject::Create("CutsceneRoot");
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go =
            engine::GameObject::Create("CheerLeader" + std::to_string(i), cutscenes->transform());
        AddGraph(go, kCheerLeaderGraph)->applyRootMotion = false;
        s.cheerLeaders.push_back(go->AddComponent<CheerLeader>());
        go->SetActive(false);
    }
    // Posted after all the lists are filled, so a listener that reacts to one event finds the
    // other actors already created.
    Utils::EventAsync(GameEvents::PlayersLoaded(s.players));
    Utils::EventAsync(GameEvents::TossPlayersLoaded(s.tossActors));
    Utils::EventAsync(GameEvents::NAPlayersLoaded(s.anthemActors));
    Utils::EventAsync(GameEvents::CheerLeaderLoaded(s.cheerLeaders));
    return s;
}

// The strings are the keys under which the behaviours are found, so renaming a class here without
// keeping its string would break the link to the graphs.
void RegisterStateBehaviours() {
    engine::RegisterStateMachineBehaviour<FielderBehaviour>("FielderBehaviour");
    engine::RegisterStateMachineBehaviour<BatsmanBehaviour>("BatsmanBehaviour");
    engine::RegisterStateMachineBehaviour<BattingAnimStateBehaviour>("BattingAnimStateBehaviour");
    engine::RegisterStateMachineBehaviour<UmpireBehaviour>("UmpireBehaviour");
    engine::RegisterStateMachineBehaviour<BowlerStateEndBehaviour>("BowlerStateEndBehaviour");
}

}  // namespace MatchActors
