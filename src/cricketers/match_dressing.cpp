#include "cricketers/match_dressing.h"

#include "builders/jersey_composition.h"
#include "cricketers/actor_events.h"
#include "cricketers/cricketer_events.h"
#include "cricketers/i_actor.h"
#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace GameLogic {

namespace {

using GameConsts::CricketerType;
using Presentation::GameState;
namespace IGE = GameEvents::InGameEvents;

// Where the stand-ins wait, in field units (the striker's crease at z = 2.51; the bowler's end
// towards -z). A rig faces -z (the bowler's end) unturned; turn is degrees about y.
struct Place {
    // Rows are found by matching this field, not by position, so the table may be in any order.
    CricketerType slot;
    float x, z, turn;
};
constexpr Place kPlaces[] = {
    {CricketerType::Umpire, 0.25f, -3.2f, 180},   {CricketerType::Bowler, -0.15f, -3.6f, 180},
    {CricketerType::Batsman, -0.12f, 2.51f, -50}, {CricketerType::Keeper, 0.32f, 3.05f, -50},
    {CricketerType::Runner, 0.3f, -2.7f, 0},      {CricketerType::Fielder1, -1.2f, 4.2f, 0},
    {CricketerType::Fielder2, -8, 6, 200},        {CricketerType::Fielder3, -14, -4, 120},
    {CricketerType::Fielder4, -9, -14, 30},       {CricketerType::Fielder5, 0, -20, 0},
    {CricketerType::Fielder6, 9, -14, -30},       {CricketerType::Fielder7, 14, -3, -120},
    {CricketerType::Fielder8, 10, 8, -160},       {CricketerType::Fielder9, 3, 16, 180},
};

std::string_view SlotName(CricketerType slot) {
    return GameConsts::EnumName(slot);
}

}  // namespace

// The look and kit go on first and the role's part visibility is settled afterwards, on the parts
// just fitted. A null name leaves the shirt's lettering untouched.
void MatchDressing::DressActor(CricketerType slot, const Cricket::DataLayer::CharacterVisualData& look,
                               const Cricket::DataLayer::TeamPreset* kit, const std::string* name,
                               bool firstInnings, int playerID) {
    // This request may itself create the rig. Null means that the slot is out of range or that no
    // rig could be built, and then nothing is dressed.
    engine::GameObject* actor = roster.Actor(slot);
    if (!actor) {
        return;
    }
    generator.EditCharacter(actor, look.visualPreset, kit, GameState::InGame, firstInnings, playerID);
    generator.ResolvePartVisibility(actor, static_cast<int>(slot));
    if (name) {
        if (auto* rig = actor->GetComponent<Presentation::CharacterBaseRig>()) {
            rig->DisplayPlayerNameOnJersey(*name, false);
        }
    }
}

// Sets up everything the later DressBatter and DressNewBowler calls depend on, then dresses
// batters, bowler, keeper, umpire, fielders and line-up in that order.
void MatchDressing::DressInnings(const IGE::OnTeamSessionStartedEvent& e) {
    // A target exists once a side is chasing, so its absence, or the absence of match data
    // altogether, is taken as the first innings.
    const bool firstInnings = !e.matchData || !e.matchData->targetScoreInfo;
    // The sides as they take the field: the away side (the higher team number) in its clash
    // shirt when the two would read alike.
    Cricket::DataLayer::TeamPreset battingKit = e.battingTeamVisualData.visualPreset;
    // Both kits are copies, since the event is const and the clash check may change a shirt.
    Cricket::DataLayer::TeamPreset bowlingKit = e.bowlingTeamVisualData.visualPreset;
    // The away side is passed second whichever side bats. With teams 3 and 7, team 7 is second
    // when it bats (first branch) and again when it bowls (else branch), so the choice of shirt
    // does not flip between innings.
    if (e.battingTeamVisualData.teamID > e.bowlingTeamVisualData.teamID) {
        Presentation::Jersey::AvoidKitClash(bowlingKit, battingKit);
    } else {
        Presentation::Jersey::AvoidKitClash(battingKit, bowlingKit);
    }
    // Stored after the clash check, so later changes of bowler or batter use the shirt chosen here
    // and not the side's plain preset.
    worn[e.battingTeamVisualData.teamID] = battingKit;
    worn[e.bowlingTeamVisualData.teamID] = bowlingKit;
    battingTeam = e.battingTeamVisualData.teamID;
    inFirstInnings = firstInnings;
    // Forgetting who was dressed forces both batting slots to be redone this innings. Without it,
    // a player whose id was still recorded would be skipped and keep the old kit.
    dressedAs = {-1, -1};
    // Both kits are composed once, before anyone wears them.
    if (auto data = Presentation::CharacterBuilderData::Get()) {
        // Composition has to follow the clash check, because the textures are made from the final
        // kit. Without builder data this step is skipped and dressing still goes ahead.
        for (const auto* kit : {&battingKit, &bowlingKit}) {
            Presentation::Jersey::CreateTeamJersey(*kit, *data);
            Presentation::Jersey::CreateAccessoryTexture(*kit, *data);
        }
    }
    // Each of the three active players may be missing. A batting slot left out keeps -1 in
    // dressedAs, so the next batters event dresses it.
    if (e.matchData) {
        if (const auto& b = e.matchData->activeBatsmanInfo) {
            DressActor(CricketerType::Batsman, b->CharacterVisualData, &battingKit, &b->playerData.PlayerName,
                       firstInnings, b->playerData.ID);
            dressedAs[0] = b->playerData.ID;
        }
        if (const auto& r = e.matchData->activeRunnerInfo) {
            DressActor(CricketerType::Runner, r->CharacterVisualData, &battingKit, &r->playerData.PlayerName,
                       firstInnings, r->playerData.ID);
            dressedAs[1] = r->playerData.ID;
        }
        // No id is remembered for the bowler, so each bowler event dresses him again.
        if (const auto& b = e.matchData->activeBowlerInfo) {
            DressActor(CricketerType::Bowler, b->CharacterVisualData, &bowlingKit, &b->playerData.PlayerName,
                       firstInnings, b->playerData.ID);
        }
    }
    DressActor(CricketerType::Keeper, e.keeperVisualData, &bowlingKit, &e.keeperPlayerData.PlayerName,
               firstInnings, e.keeperPlayerData.ID);
    // Handled apart from DressActor because he belongs to neither side: no kit, no shirt name and
    // no player id are passed.
    if (engine::GameObject* umpire = roster.Actor(CricketerType::Umpire)) {
        generator.EditCharacter(umpire, e.umpireVisualData.visualPreset, nullptr, GameState::InGame,
                                firstInnings);
        generator.ResolvePartVisibility(umpire, static_cast<int>(CricketerType::Umpire));
    }
    // Comes after both batters are dressed, as it switches on a part of the rigs they have just
    // been given.
    roster.HandBats();
    // Limited by the nine slots and by the shorter of the two lists: nine players with eight looks
    // dress eight fielders, and the ninth slot stays as it was.
    const size_t fielders = std::min<size_t>({9, e.fieldersPlayerData.size(), e.fieldersVisualData.size()});
    for (size_t k = 0; k < fielders; ++k) {
        // Relies on the fielder values being consecutive in the enum: k = 3 gives Fielder1 + 3,
        // which is Fielder4.
        const auto slot =
            static_cast<CricketerType>(static_cast<int>(CricketerType::Fielder1) + static_cast<int>(k));
        DressActor(slot, e.fieldersVisualData[k], &bowlingKit, &e.fieldersPlayerData[k].PlayerName,
                   firstInnings, e.fieldersPlayerData[k].ID);
    }
    DressAnthem(e.battingTeamVisualData.teamID, battingKit, firstInnings);
}

// Runs at each innings start, so the line-up changes over to whichever side is now batting.
void MatchDressing::DressAnthem(int battingTeam, const Cricket::DataLayer::TeamPreset& kit,
                                bool firstInnings) {
    std::vector<Cricket::DataLayer::PlayerData> players;
    // The callback fills a local captured by reference and the list is read straight afterwards,
    // so the answer has to arrive before EventAsync returns. Players are copied by value so that
    // nothing points into the provider's list later.
    Utils::EventAsync(GameEvents::Data::TeamInfo::GetTeamPlayersData(
        battingTeam, true, [&players](const GameEvents::Data::PlayerInfo::PlayerList* list) {
            if (list) {
                for (const auto* p : *list) {
                    if (p) {
                        players.push_back(*p);
                    }
                }
            }
        }));
    // With fewer than eleven players the remaining line-up actors keep their present look; with
    // more, the extra players are ignored.
    const size_t count = std::min<size_t>(players.size(), 11);
    for (size_t i = 0; i < count; ++i) {
        const Cricket::DataLayer::PlayerData& player = players[i];
        engine::GameObject* actor = roster.AnthemActor(static_cast<int>(i));
        if (!actor) {
            continue;
        }
        // Declared inside the loop so that it starts empty for each player; otherwise one without
        // a look would get the previous player's.
        std::optional<Cricket::DataLayer::CharacterVisualData> look;
        Utils::EventAsync(GameEvents::Data::PlayerVisualInfo::GetPlayerVisualData(
            player.ID, [&look](const Cricket::DataLayer::CharacterVisualData* v) {
                if (v) {
                    look = *v;
                }
            }));
        if (!look) {
            continue;  // a player without a look stays as he was
        }
        generator.EditCharacter(actor, look->visualPreset, &kit, GameState::InGame, firstInnings, player.ID);
        auto* rig = actor->GetComponent<Presentation::CharacterBaseRig>();
        if (rig) {
            rig->DisplayPlayerNameOnJersey(player.PlayerName, false);
        }
        // The roster finds line-up actors by index, so renaming their objects after the player ids
        // does not affect later requests.
        generator.AssignName(player.ID, actor);
        // The line-up's object (the actor above the rig, or the rig itself) takes the player's id.
        engine::Transform* above = actor->transform()->parent();
        (above ? above->gameObject() : actor)->SetName(std::to_string(player.ID));
        if (rig) {
            using T = Presentation::CharacterPartType;
            // A rig that has no parent node for a part type is simply passed over.
            auto show = [rig](T type, bool value) {
                if (engine::Transform* parent = rig->GetPartParentForPartType(type)) {
                    parent->gameObject()->SetActive(value);
                }
            };
            // The line-up does not go through ResolvePartVisibility, so its headgear is set by
            // hand: the cap is shown, and the parts that would cover or replace it are hidden
            // along with the hand guard.
            show(T::Cap, true);
            for (T t : {T::Sunglasses, T::Helmet, T::HairStyle, T::HandGuard}) {
                show(t, false);
            }
        }
    }
}

// Prefers the kit recorded at the innings start, so a new bowler matches his team even when it
// wears a clash shirt. The event's own preset is the fallback for a team not recorded yet.
void MatchDressing::DressNewBowler(const IGE::UpdateBowlerAppearanceEvent& e) {
    const auto kit = worn.find(e.bowlerTeamVisualData.teamID);
    DressActor(CricketerType::Bowler, e.bowlerVisualData,
               kit != worn.end() ? &kit->second : &e.bowlerTeamVisualData.visualPreset, &e.playerName, false,
               1);
}

// Called for both batting slots on each batters event, so it first rules out the cases where there
// is nothing to change.
void MatchDressing::DressBatter(CricketerType slot, int playerID) {
    if (slot != CricketerType::Batsman && slot != CricketerType::Runner) {
        return;
    }
    // A reference into dressedAs, so the assignment near the end updates the record for this slot.
    int& dressed = dressedAs[slot == CricketerType::Batsman ? 0 : 1];
    // Before the first innings there is no batting team, which gives the end iterator and the
    // early return below.
    const auto kit = battingTeam ? worn.find(*battingTeam) : worn.end();
    // If the slots hold players 12 and 34 and the batters cross, the event brings 34 and 12: both
    // differ from the record and both are dressed again. Repeating the same event then does
    // nothing.
    if (dressed == playerID || kit == worn.end()) {
        return;
    }
    // As in DressAnthem, the look and the name must be delivered before each EventAsync call
    // returns, since both are read right below.
    std::optional<Cricket::DataLayer::CharacterVisualData> look;
    Utils::EventAsync(GameEvents::Data::PlayerVisualInfo::GetPlayerVisualData(
        playerID, [&look](const Cricket::DataLayer::CharacterVisualData* v) {
            if (v) {
                look = *v;
            }
        }));
    std::optional<std::string> name;
    Utils::EventAsync(GameEvents::Data::PlayerInfo::GetPlayerData(
        {playerID}, [&name](const GameEvents::Data::PlayerInfo::PlayerList* players) {
            if (players && !players->empty() && players->front()) {
                name = players->front()->PlayerName;
            }
        }));
    // Leaves before the id is recorded, so the next batters event for this player tries the lookup
    // again.
    if (!look) {
        engine::Debug::LogWarning("MatchDressing - no look for batter " + std::to_string(playerID) +
                                  "; he wears the one he had");
        return;
    }
    // A missing name does not stop the change: the player gets his look and the shirt keeps its
    // earlier lettering.
    DressActor(slot, *look, &kit->second, name ? &*name : nullptr, inFirstInnings, playerID);
    dressed = playerID;
    // The rig has just been rebuilt or altered by the dressing, so the bat is switched on again.
    roster.HandBats();
}

// ---- the scene controller ----

MatchDressingController::MatchDressingController() : dressing(*this) {}

MatchDressingController::~MatchDressingController() = default;

void MatchDressingController::Initialize() {
    RegisterEvents();
}

void MatchDressingController::Release() {
    UnRegisterEvents();
    for (auto& a : actors) {
        if (a) {
            engine::Object::Destroy(a.Get());
        }
    }
    for (auto& a : anthem) {
        if (a) {
            engine::Object::Destroy(a.Get());
        }
    }
}

// The returned handle is kept as a member because resetting it is how UnRegisterEvents ends all
// five subscriptions together.
void MatchDressingController::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&MatchDressingController::OnTeamSessionStarted,
                       &MatchDressingController::OnUpdateBowlerAppearance,
                       &MatchDressingController::OnBattersChanged, &MatchDressingController::OnPlayersLoaded,
                       &MatchDressingController::OnNAPlayersLoaded>(this);
}

void MatchDressingController::UnRegisterEvents() {
    subscriptions.Reset();
}

// The count goes up for each session event, whether or not all the actors could be dressed.
void MatchDressingController::OnTeamSessionStarted(IGE::OnTeamSessionStartedEvent& e) {
    dressing.DressInnings(e);
    ++inningsDressed;
    engine::Debug::LogDebug("MatchDressing - dressed the sides for innings " +
                            std::to_string(inningsDressed));
}

void MatchDressingController::OnUpdateBowlerAppearance(IGE::UpdateBowlerAppearanceEvent& e) {
    dressing.DressNewBowler(e);
}

// The slots follow the batting roles, not the people: the Batsman actor is whoever is on strike,
// so a change of strike swaps the looks and not the actors.
void MatchDressingController::OnBattersChanged(GameEvents::BattersChangedEvent& e) {
    dressing.DressBatter(CricketerType::Batsman, e.striker);
    dressing.DressBatter(CricketerType::Runner, e.nonStriker);
}

// Files each actor by its own type, so the order of the list does not matter. Null entries are
// skipped, and a type outside the fourteen slots is dropped; a negative one turns into a huge
// size_t and fails the same test.
void MatchDressingController::OnPlayersLoaded(GameEvents::PlayersLoaded& e) {
    for (IActor* actor : e.players) {
        if (!actor) {
            continue;
        }
        const auto index = static_cast<size_t>(actor->GetActorType());
        if (index < matchActors.size()) {
            matchActors[index] = actor->gameObject();
        }
    }
}

void MatchDressingController::OnNAPlayersLoaded(GameEvents::NAPlayersLoaded& e) {
    for (size_t i = 0; i < e.players.size() && i < anthemActors.size(); ++i) {
        anthemActors[i] = e.players[i] ? e.players[i]->gameObject() : nullptr;
    }
}

// Looks for a rig among the direct children before building one, so repeated requests return the
// same rig. It returns the rig's object, not the actor's, because that is where callers look for
// the CharacterBaseRig component.
engine::GameObject* MatchDressingController::RigUnder(engine::GameObject* actor, bool umpire) {
    for (engine::Transform* child : actor->transform()->children()) {
        if (child->gameObject()->GetComponent<Presentation::CharacterBaseRig>()) {
            return child->gameObject();
        }
    }
    Presentation::CharacterGenerator& g = dressing.generator;
    engine::GameObject* rig = Presentation::BuildRig(umpire ? g.umpireTemplate : g.playerTemplate);
    if (!rig) {
        return nullptr;
    }
    rig->SetName("charRoot");
    rig->SetTag("Char");
    rig->transform()->SetParent(actor->transform(), false);
    // The actors look along their +z; the rig's front is its -z.
    rig->transform()->SetLocalEulerAngles({0, 180, 0});
    return rig;
}

// Takes the slot by reference and fills it on first use; later calls return the same object. If
// building fails the slot stays empty, so the next call tries again.
engine::GameObject* MatchDressingController::StandIn(engine::Ref<engine::GameObject>& slot,
                                                     const std::string& name, bool umpire) {
    if (!slot) {
        Presentation::CharacterGenerator& g = dressing.generator;
        engine::GameObject* rig = nullptr;
        if (umpire) {
            rig = Presentation::BuildRig(g.umpireTemplate);
        } else {
            // The generator leaves the new rig in its baseRig member instead of returning it, so
            // it is picked up from there directly after the call.
            g.CreateBaseRig();
            rig = g.baseRig.Get();
        }
        if (!rig) {
            return nullptr;
        }
        rig->SetName(name);
        slot = rig;
    }
    return slot.Get();
}

engine::GameObject* MatchDressingController::Actor(CricketerType slot) {
    const auto index = static_cast<size_t>(slot);
    if (index >= actors.size()) {
        return nullptr;
    }
    if (engine::GameObject* actor = matchActors[index].Get()) {
        return RigUnder(actor, slot == CricketerType::Umpire);
    }
    const bool fresh = !actors[index];
    engine::GameObject* actor =
        StandIn(actors[index], std::string(SlotName(slot)), slot == CricketerType::Umpire);
    if (actor && fresh) {
        for (const Place& p : kPlaces) {
            if (p.slot == slot) {
                actor->transform()->SetPosition({p.x, 0, p.z});
                actor->transform()->SetEulerAngles({0, p.turn, 0});
            }
        }
    }
    return actor;
}

// Follows the same pattern as Actor, with a plain index from 0 to 10; anything else gives null.
engine::GameObject* MatchDressingController::AnthemActor(int index) {
    if (index < 0 || index >= static_cast<int>(anthem.size())) {
        return nullptr;
    }
    if (engine::GameObject* actor = anthemActors[static_cast<size_t>(index)].Get()) {
        return RigUnder(actor, false);
    }
    const bool fresh = !anthem[static_cast<size_t>(index)];
    engine::GameObject* actor =
        StandIn(anthem[static_cast<size_t>(index)], "Anthem" + std::to_string(index), false);
    if (actor && fresh) {
        // The line-up is shown by the anthem cutscene; off the field until then.
        actor->transform()->SetPosition({20.0f + 0.3f * static_cast<float>(index), 0, 30});
        // Hidden objects are still returned by this method, so DressAnthem can dress them before
        // they are shown.
        actor->SetActive(false);
    }
    return actor;
}

// Goes through Actor, so it can create a missing batting rig.
void MatchDressingController::HandBats() {
    // The batsmen carry the bat of their look until the runner hands out the equipped one.
    for (CricketerType slot : {CricketerType::Batsman, CricketerType::Runner}) {
        engine::GameObject* actor = Actor(slot);
        auto* rig = actor ? actor->GetComponent<Presentation::CharacterBaseRig>() : nullptr;
        // Yields null if the actor, its rig component or the bat's parent node is missing, and
        // that slot is then passed over.
        if (engine::Transform* bat =
                rig ? rig->GetPartParentForPartType(Presentation::CharacterPartType::BatPattern) : nullptr) {
            bat->gameObject()->SetActive(true);
        }
    }
}

}  // namespace GameLogic
