#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ball/records/ball_types.h"
#include "ball/records/play_control_types.h"
#include "cricketers/actor_events.h"
#include "cricketers/actor_parameter.h"
#include "cricketers/cricketer_types.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/command_creator.h"
#include "match/core/game_commands.h"
#include "match/core/match_state_types.h"
#include "match/flow/flow_events.h"
#include "match/states/state_events.h"

namespace Cricket::DataLayer {
struct PlayerData;
}

class IActor;
class Cricketer;
class Fielder;
class Bowler;
class Runner;
class Umpire;

namespace engine {
class Transform;
}

namespace GameEvents {
class ApplyFielderPositionsEvent;
class GetCricketerType;
class GetActorForActorType;
class GetAllActorsEvent;
class GetAllTossActorsEvent;
class GetUmpireIntroActorsEvent;
class GetNationalAnthemActorsEvent;
class ResetPlayerPositionToIdle;
class ResetSinglePlayerPositionToIdle;
class InGameStateEvent;
class MarkerPlacementEvent;
}  // namespace GameEvents

// The match's model of the people on the field: the fourteen actors by role, the toss and
// anthem line-ups, their default positions from the state-command table, and the state commands
// and animation values passed on to them. It owns none of the actors (the scene does).
class PlayerManager {
public:
    static constexpr int kActorSlots = GameConsts::CricketerTypeCount;
    static constexpr int kAnthemLineUp = 24;
    inline static const engine::Vector3 kParking{-100, 0, -100};

    PlayerManager();
    ~PlayerManager();
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;
    void Release();

    // Roster.
    void SetActor(GameConsts::CricketerType type, IActor* actor);
    void SetActors(const std::vector<IActor*>& list);
    void SetTossActors(const std::vector<IActor*>& list) { tossActors = list; }
    void SetNAActors(const std::vector<IActor*>& list) { naActors = list; }
    IActor* GetActor(GameConsts::CricketerType type) const;
    IActor* GetActor(int type) const;
    IActor* GetNAActor(int index) const;
    // The role of the actor whose player id this is; none (logged) when no actor has it.
    std::optional<GameConsts::CricketerType> GetCricketerType(int playerID) const;
    static bool IsFieldingTeamType(GameConsts::CricketerType type);
    const std::array<IActor*, kActorSlots>& AllActors() const { return allActors; }
    const std::vector<Fielder*>& ActivePlayers() const { return activePlayers; }
    int CurrentPreset() const { return _presetType; }

    // Commands.
    void Command(GameConsts::CricketerType type, int commandType, const ActorParameter& parameter);
    void SetPlayerAnimationValues(GameConsts::CricketerType type, int playerState, int subState);
    void ResetPlayerToIdle(IActor* actor, const engine::Vector3& position, int playerState);
    void OnGameStateChanged(GameConsts::InGameStateType state, const GameCommands::CommandList& commands);
    void OnFSMState(GameConsts::GamePlayStateType subState);
    void PlayBatsmanDissappointment();
    void OnBatsmanEnter(int batsmanID);
    void ShowBat(bool isShow);
    void SetIgnoreWicket(bool ignore) { ignoreWicket = ignore; }
    void SetRandomFromBatAction(int random) { randomFactorFromBatAction = random; }
    void SetBowlerAdditionalOffset(float offset) { bowlerAdditionalOffset = offset; }
    void SetBoundaryParamaters(const engine::Vector3& center, float outerRadius, float innerRadius);
    void SetPlayerUtils(std::shared_ptr<const DefaultUtils> utils);
    bool HasPlayerUtils() const { return playerUtils != nullptr; }
    bool IsUserBatting() const { return isUserBatting; }
    void SetUserBatting(bool value) { isUserBatting = value; }
    // The innings' sides: the striker's transform goes to whoever judges the ball against him (the
    // rules' wide and crossing checks). The striker switches his own computer control from the
    // same innings' start, and the bats are handed out with the actors' kits.
    void ActivateAIPlayers(bool userBatting);

    // Positions.
    void ResetPlayers();
    void ResetPlayersPositionsOnly();
    void ResetSinglePlayerPositionToIdle(GameConsts::CricketerType player);
    void ResetBowlerPosition();
    void ResetBowlerDirection();
    void ChangeBowlerSide(GameConsts::PlayerSide side);
    void AddBowlerOffset();
    // Places the nine fielders at a preset of the default layouts (absolute positions).
    void ApplyFieldingPreset(int type);
    // Places them from fractions of the boundary radius (a field preset), mirrored in x for a
    // left-handed striker.
    void ApplyFieldPreset(const std::array<engine::Vector2, 9>& fielderPosition, float boundaryRadius);

    // Between balls the cricketers walk to where the next ball needs them instead of being set
    // down there: while on, every placement above becomes a walk from where the actor stands (a
    // batter coming in walks from the rope). Turned off as the bowler runs in, when a walk not
    // yet done is finished where it aims, so the ball always starts from the same places.
    void WalkBetweenBalls(bool on);
    bool Walking() const { return walkBetweenBalls; }
    // Whether every walk is done.
    bool FieldSettled() const { return walks.empty(); }
    // One fixed step of the walks.
    void StepWalks(float deltaTime);
    // Metres a second: the batsmen's and the bowler's walk, the fielders' jog back.
    void SetWalkSpeeds(float walkMetres, float fielderMetres);
    // The batter out walks off to the square-leg rope at the walk speed, as a figure dressed as
    // he was; his actor waits at that rope for the next batter, who walks in from there.
    void WalkOff(int playerID);
    // The figure of the batter walking off, while he does.
    engine::GameObject* LeavingBatter() const { return leaver.Get(); }
    // The two batting slots take the players of the ball's record (null: as it is). A strike
    // change swaps the two actors' places, so that each player stays where he stood; a batter who
    // leaves the crease keeps a figure dressed as he was, where he stood, until he walks off; a
    // new one waits at the rope to walk in. Then the dressing is told (BattersChangedEvent), and
    // each actor wears his own player's look.
    void GiveBatters(const Cricket::DataLayer::PlayerData* striker,
                     const Cricket::DataLayer::PlayerData* nonStriker);

    Bowler* GetBowler() const;
    Runner* GetStriker() const;
    Runner* GetNonStriker() const;
    Umpire* GetUmpire() const;
    Cricketer* GetKeeper() const;

    GameConsts::InGameStateType inGameStateType = GameConsts::InGameStateType::None;
    GameConsts::InGameStateType currentGameState = GameConsts::InGameStateType::None;
    GameConsts::BallState currentBallState = GameConsts::BallState::None;
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;
    bool FreeHitBall = false;
    bool isNoBall = false;
    bool markedForAppeal = false;
    bool isMiniGameActive = false;
    bool runInitiated = true;
    bool ignoreWicket = false;
    bool ReplayMode = false;
    int randomFactorFromBatAction = -1;
    float bowlerAdditionalOffset = 0;
    engine::Vector3 groundCenter;
    float innerCircle = 0;
    float outerSquareRadius = 0;

private:
    void OnGetCricketerType(GameEvents::GetCricketerType& e);
    void OnGetActor(GameEvents::GetActorForActorType& e);
    void OnGetAllActors(GameEvents::GetAllActorsEvent& e);
    void OnGetAllTossActors(GameEvents::GetAllTossActorsEvent& e);
    void OnGetUmpireIntroActors(GameEvents::GetUmpireIntroActorsEvent& e);
    void OnGetNationalAnthemActors(GameEvents::GetNationalAnthemActorsEvent& e);
    void OnResetPlayerPositionToIdle(GameEvents::ResetPlayerPositionToIdle& e);
    void OnResetSinglePlayerPositionToIdle(GameEvents::ResetSinglePlayerPositionToIdle& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnMarker(GameEvents::MarkerPlacementEvent& e);
    void OnApplyFieldPreset(GameEvents::ApplyFielderPositionsEvent& e);

    bool SkipsRunnerSide(bool resetPlayers) const;
    bool SkipsBatSwitch() const;
    void RunnerOppositeBowler();
    void PlaceBowler(GameConsts::PlayerSide side);
    void PlaceStriker(bool switchBat);
    void PlaceNonStriker(bool changeSide, bool resetPlayers);
    void PlaceKeeper();
    void PlaceFielders();
    GameConsts::BowlingStyle BowlingStyle() const;
    GameConsts::BattingStyle StrikerStyle() const;

    struct Walk {
        // None for the batter walking off (his figure is `leaver`).
        Cricketer* actor = nullptr;
        engine::Vector3 target;
        int idleState = 0;
        float speed = 0;
        // Where he faces once there: read after the placement has turned him.
        bool facingKnown = false;
        engine::Vector3 facing;
    };
    void FinishWalk(const Walk& walk);

    engine::Transform* Walker(const Walk& walk) const;
    // A figure of the batter, dressed as he is, standing where he stands (the leaver).
    engine::GameObject* FigureOf(const Cricketer& batter);
    // The leaver walks off to the rope.
    void SendLeaverOff();
    // Where a batter comes on and goes off: the rope square of the wicket.
    engine::Vector3 BattersGate() const;

    std::vector<Walk> walks;
    engine::Ref<engine::GameObject> leaver;
    // The player the leaver is.
    int leaverID = -1;
    bool walkBetweenBalls = false;
    float walkSpeed = 1.4f / 3.42f;
    float fielderReturnSpeed = 3.0f / 3.42f;
    std::array<IActor*, kActorSlots> allActors{};
    std::vector<IActor*> tossActors;
    std::vector<IActor*> naActors;
    std::vector<Fielder*> activePlayers;
    std::shared_ptr<const DefaultUtils> playerUtils;
    std::optional<FieldingPresets> presetSettings;
    int _presetType = 0;
    // A field preset layout arrived since the last request for one.
    bool fieldApplied = false;
    // PlaceFielders is asking for the layout: its answer is placed as the other players are.
    bool answeringPlacement = false;
    // The layout being placed is walked to, whether or not the ball is dead.
    bool walkToField = false;
    bool isUserBatting = false;
    EventManager::Subscriptions subscriptions;
};
