#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builders/character_generator.h"
#include "cricketers/actor_events.h"
#include "data/records/character_preset.h"
#include "data/records/player_data.h"
#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/core/cricketer_types.h"
#include "match/scoring/session_events.h"

namespace engine {
class GameObject;
}
namespace GameEvents {
class PlayersLoaded;
class NAPlayersLoaded;
}  // namespace GameEvents
namespace GameEvents::InGameEvents {
class OnTeamSessionStartedEvent;
class UpdateBowlerAppearanceEvent;
}  // namespace GameEvents::InGameEvents
namespace GameEvents {
class BattersChangedEvent;
}

namespace GameLogic {

// The actors the dressing dresses: the fourteen match slots and the eleven of the anthem line-up.
class DressingRoster {
public:
    virtual ~DressingRoster() = default;
    virtual engine::GameObject* Actor(GameConsts::CricketerType slot) = 0;
    virtual engine::GameObject* AnthemActor(int index) = 0;
    // The two batsmen get their bats.
    virtual void HandBats() {}
};

// Dresses every actor for its side at each innings start (and a new bowler when he comes on):
// the look and the kit through the character builder, the role's parts, the name on the shirt;
// and the anthem line-up as the batting side's eleven.
class MatchDressing {
public:
    explicit MatchDressing(DressingRoster& roster) : roster(roster) {}

    void DressInnings(const GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void DressNewBowler(const GameEvents::InGameEvents::UpdateBowlerAppearanceEvent& e);
    // A batting slot's actor takes the look of the player he now is (a new batter, or the other
    // batter after a strike change), in the batting side's kit as worn this innings; nothing
    // when he wears it already or the data layer has no look for him.
    void DressBatter(GameConsts::CricketerType slot, int playerID);
    // One actor: look and kit, the role's parts, the name (no kit: no name, as for the umpire).
    void DressActor(GameConsts::CricketerType slot, const Cricket::DataLayer::CharacterVisualData& look,
                    const Cricket::DataLayer::TeamPreset* kit, const std::string* name, bool firstInnings,
                    int playerID);

    Presentation::CharacterGenerator generator;

private:
    void DressAnthem(int battingTeam, const Cricket::DataLayer::TeamPreset& kit, bool firstInnings);
    DressingRoster& roster;
    // Each side's kit as worn this match (a clash shirt for the away side), by team number.
    std::map<int, Cricket::DataLayer::TeamPreset> worn;
    std::optional<int> battingTeam;
    bool inFirstInnings = true;
    // The player each batting slot (striker, non-striker) is dressed as.
    std::array<int, 2> dressedAs{-1, -1};
};

// The scene controller of the match scene: listens for the innings starts and the bowler changes
// and dresses the actors. Each actor the loading announces gets a rig of the character builder
// ("charRoot") under it, facing the actor's way; a slot no actor was announced for gets a
// stand-in rig at its place.
class MatchDressingController : public IController, public DressingRoster {
public:
    MatchDressingController();
    ~MatchDressingController() override;
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    engine::GameObject* Actor(GameConsts::CricketerType slot) override;
    engine::GameObject* AnthemActor(int index) override;
    void HandBats() override;

    MatchDressing& Dressing() { return dressing; }
    int InningsDressed() const { return inningsDressed; }

private:
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnUpdateBowlerAppearance(GameEvents::InGameEvents::UpdateBowlerAppearanceEvent& e);
    void OnBattersChanged(GameEvents::BattersChangedEvent& e);
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnNAPlayersLoaded(GameEvents::NAPlayersLoaded& e);
    engine::GameObject* StandIn(engine::Ref<engine::GameObject>& slot, const std::string& name, bool umpire);
    // The rig under a match actor, made on first use.
    engine::GameObject* RigUnder(engine::GameObject* actor, bool umpire);

    MatchDressing dressing;
    std::array<engine::Ref<engine::GameObject>, 14> actors;
    std::array<engine::Ref<engine::GameObject>, 11> anthem;
    // The match's own actors, as announced.
    std::array<engine::Ref<engine::GameObject>, 14> matchActors;
    std::array<engine::Ref<engine::GameObject>, 11> anthemActors;
    EventManager::Subscriptions subscriptions;
    int inningsDressed = 0;
};

}  // namespace GameLogic
