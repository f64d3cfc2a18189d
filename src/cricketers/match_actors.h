#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cricketers/actor_events.h"
#include "match/core/cricketer_types.h"

class IActor;
class Cricketer;

namespace engine {
class GameObject;
}

// The match's actors as the loading makes them, and the animation graphs they play (read through
// the bundle system: a loaded CommonResources bundle's graphs come first).
namespace MatchActors {

inline constexpr std::string_view kPlayerGraph = "bundles/CommonResources/Animators/PlayerAnimator";
inline constexpr std::string_view kKeeperGraph = "bundles/CommonResources/Animators/KeeperAnimator";
inline constexpr std::string_view kBowlerGraph = "bundles/CommonResources/Animators/BowlerAnimator";
inline constexpr std::string_view kUmpireGraph = "bundles/CommonResources/Animators/UmpireAnimator";
inline constexpr std::string_view kStumpsGraph = "bundles/CommonResources/Animators/StumpsAnimator";
inline constexpr std::string_view kCheerLeaderGraph = "bundles/CommonResources/Animators/CheerLeaderAnimator";

struct Spawned {
    std::vector<IActor*> players;       // the fourteen, by role
    std::vector<IActor*> tossActors;    // the cutscene umpire and the two captains
    std::vector<IActor*> anthemActors;  // eleven
    std::vector<IActor*> cheerLeaders;  // three
};

// The keeper's and the nine fielders' component, when the fielding actions (a library above the
// actors) are installed; otherwise the plain Keeper and Fielder.
using FieldingActorMaker = std::function<IActor*(engine::GameObject*, GameConsts::CricketerType)>;
void SetFieldingActorMaker(FieldingActorMaker maker);

// Makes one actor of a role on a plain rig (the joints and kit nodes the actors look up), with
// its animation graph advancing at the fixed step and a frame recorder.
IActor* SpawnActor(int role);
// A figure of a role that only walks where it is moved: the role's animation graph at the fixed
// step, without root motion, and no actor on it (nothing of the match talks to it).
engine::GameObject* SpawnFigure(const std::string& name, int role);
// The match's fourteen actors and the cutscene figures, announced to the player manager
// (PlayersLoaded, TossPlayersLoaded, NAPlayersLoaded) and the cutscenes (CheerLeaderLoaded).
Spawned SpawnMatchActors();

// The game's state behaviours of the actors' graphs, by class name; once at start-up.
void RegisterStateBehaviours();

}  // namespace MatchActors
