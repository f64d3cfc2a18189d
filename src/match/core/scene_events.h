#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ball/records/ground_data.h"
#include "engine/math/vector3.h"
#include "foundation/event_manager.h"
#include "match/core/game_commands.h"
#include "match/core/match_types.h"

class DefaultUtils;

// Building and presenting the match scene: the match objects once made, requests to the actors,
// match-flow state changes, cameras, cutscenes and weather.
namespace GameEvents {

// ---- match objects loaded ----

class PlayersLoaded : public EventManager::GameEvent {
    GAME_EVENT(PlayersLoaded)
public:
    explicit PlayersLoaded(std::vector<IActor*> list) : players(std::move(list)) {}
    std::vector<IActor*> players;
};

class StumpsLoaded : public EventManager::GameEvent {
    GAME_EVENT(StumpsLoaded)
public:
    explicit StumpsLoaded(std::vector<Stumps*> list) : stumps(std::move(list)) {}
    std::vector<Stumps*> stumps;
};

class TossPlayersLoaded : public EventManager::GameEvent {
    GAME_EVENT(TossPlayersLoaded)
public:
    explicit TossPlayersLoaded(std::vector<IActor*> list) : players(std::move(list)) {}
    std::vector<IActor*> players;
};

class NAPlayersLoaded : public EventManager::GameEvent {
    GAME_EVENT(NAPlayersLoaded)
public:
    explicit NAPlayersLoaded(std::vector<IActor*> list) : players(std::move(list)) {}
    std::vector<IActor*> players;
};

class CheerLeaderLoaded : public EventManager::GameEvent {
    GAME_EVENT(CheerLeaderLoaded)
public:
    explicit CheerLeaderLoaded(std::vector<IActor*> list) : cheerLeaders(std::move(list)) {}
    std::vector<IActor*> cheerLeaders;
};

class GameRulesLoaded : public EventManager::GameEvent {
    GAME_EVENT(GameRulesLoaded)
public:
    explicit GameRulesLoaded(GameRules* rules) : pfGameRules(rules) {}
    GameRules* pfGameRules;
};

// The mode loaded the match-flow state machine; the match controller takes it.
class GameStateAnimatorLoaded : public EventManager::GameEvent {
    GAME_EVENT(GameStateAnimatorLoaded)
public:
    explicit GameStateAnimatorLoaded(engine::Animator* a) : animator(a) {}
    engine::Animator* animator;
};

class GameBallLoaded : public EventManager::GameEvent {
    GAME_EVENT(GameBallLoaded)
public:
    explicit GameBallLoaded(CricketBall* b) : ball(b) {}
    CricketBall* ball;
};

class GroundDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GroundDataEvent)
public:
    GroundDataEvent(engine::Vector3 center, GroundData ground) : groundCenter(center), data(ground) {}
    engine::Vector3 groundCenter;
    GroundData data;
};

// ---- actor queries and commands ----

class GetCricketerType : public EventManager::GameEvent {
    GAME_EVENT(GetCricketerType)
public:
    GetCricketerType(std::function<void(GameConsts::CricketerType)> cb, int id)
        : playerID(id), callback(std::move(cb)) {}
    int playerID;
    std::function<void(GameConsts::CricketerType)> callback;
};

class GetActorForActorType : public EventManager::GameEvent {
    GAME_EVENT(GetActorForActorType)
public:
    GetActorForActorType(GameConsts::CricketerType type, std::function<void(IActor*)> cb)
        : cricketerType(type), callback(std::move(cb)) {}
    GameConsts::CricketerType cricketerType;
    std::function<void(IActor*)> callback;
};

// The actor-list requests share one shape: a callback receiving an array of actors.
class ActorListRequest : public EventManager::GameEvent {
public:
    using CallbackFn = std::function<void(const std::vector<IActor*>&)>;
    explicit ActorListRequest(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class GetAllActorsEvent : public ActorListRequest {
    GAME_EVENT(GetAllActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

class GetAllTossActorsEvent : public ActorListRequest {
    GAME_EVENT(GetAllTossActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

class GetUmpireIntroActorsEvent : public ActorListRequest {
    GAME_EVENT(GetUmpireIntroActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

class GetNationalAnthemActorsEvent : public ActorListRequest {
    GAME_EVENT(GetNationalAnthemActorsEvent)
public:
    using ActorListRequest::ActorListRequest;
};

class GetBolwerTransformEvent : public EventManager::GameEvent {
    GAME_EVENT(GetBolwerTransformEvent)
public:
    explicit GetBolwerTransformEvent(std::function<void(engine::Transform*)> cb) : callback(std::move(cb)) {}
    std::function<void(engine::Transform*)> callback;
};

class BatsmanTransformEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanTransformEvent)
public:
    explicit BatsmanTransformEvent(engine::Transform* batsman) : batsmanTransform(batsman) {}
    engine::Transform* batsmanTransform;
};

class PlayerAnimationEvent : public EventManager::GameEvent {
    GAME_EVENT(PlayerAnimationEvent)
public:
    PlayerAnimationEvent(GameConsts::CricketerType type, int state, int sub, float var)
        : playerType(type), playerState(state), subState(sub), variation(var) {}
    GameConsts::CricketerType playerType;
    int playerState;
    int subState;
    float variation;
};

class ResetPlayerPositionToIdle : public EventManager::GameEvent {
    GAME_EVENT(ResetPlayerPositionToIdle)
public:
    explicit ResetPlayerPositionToIdle(GameConsts::CricketerType type) : player(type) {}
    GameConsts::CricketerType player;
};

class ResetSinglePlayerPositionToIdle : public EventManager::GameEvent {
    GAME_EVENT(ResetSinglePlayerPositionToIdle)
public:
    explicit ResetSinglePlayerPositionToIdle(GameConsts::CricketerType type) : player(type) {}
    GameConsts::CricketerType player;
};

// A taunt was picked; index 999 means none.
class SetTauntDataEvent : public EventManager::GameEvent {
    GAME_EVENT(SetTauntDataEvent)
public:
    SetTauntDataEvent(int index, int actor, bool bat) : tauntIndex(index), actorID(actor), batEnabled(bat) {}
    int tauntIndex;
    int actorID;
    bool batEnabled;
};

class CommanderUtilsEvent : public EventManager::Request<DefaultUtils*> {
    GAME_EVENT(CommanderUtilsEvent)
};

class CompletePlayerListStateEvent : public EventManager::GameEvent {
    GAME_EVENT(CompletePlayerListStateEvent)
};

// The umpire finished his signal.
class UmpireQuitEvent : public EventManager::GameEvent {
    GAME_EVENT(UmpireQuitEvent)
};

// ---- match-flow states ----

// The match flow entered or left a state. `commands` is the table's own list array for that
// operation (null when the table has no row for the state); it lives as long as the event.
class InGameStateEvent : public EventManager::GameEvent {
    GAME_EVENT(InGameStateEvent)
public:
    InGameStateEvent(GameConsts::InGameStateType state,
                     std::shared_ptr<const GameCommands::CommandLists> commandsList,
                     GameConsts::StateOperation op)
        : stateType(state), operation(op), commands(std::move(commandsList)) {}
    GameConsts::InGameStateType stateType;
    GameConsts::StateOperation operation;
    std::shared_ptr<const GameCommands::CommandLists> commands;
};

// The ball-play state began; one kept record carrying the field-geometry provider.
class GamePlayStateEnter : public EventManager::GameEvent {
    GAME_EVENT(GamePlayStateEnter)
public:
    explicit GamePlayStateEnter(std::shared_ptr<DefaultUtils> utils) : playerUtils(std::move(utils)) {}
    std::shared_ptr<DefaultUtils> playerUtils;
};

// Asks the match controller to complete the current match state.
class GameStateCompleted : public EventManager::GameEvent {
    GAME_EVENT(GameStateCompleted)
};

class MatchIntroDataEvent : public EventManager::GameEvent {
    GAME_EVENT(MatchIntroDataEvent)
public:
    using CallbackFn = std::function<void(std::shared_ptr<GameLogic::MatchIntroData>)>;
    explicit MatchIntroDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    explicit MatchIntroDataEvent(std::shared_ptr<GameLogic::MatchIntroData> data)
        : matchIntroData(std::move(data)) {}
    std::shared_ptr<GameLogic::MatchIntroData> matchIntroData;
    CallbackFn callback;
};

// ---- cameras ----
// The one camera request raised below the cameras (by the ball); the cameras' own records are
// presentation's (presentation/camera_events.h).

class FreeCameraFollowObjectEvent : public EventManager::GameEvent {
    GAME_EVENT(FreeCameraFollowObjectEvent)
public:
    explicit FreeCameraFollowObjectEvent(engine::Transform* follow) : followObject(follow) {}
    engine::Transform* followObject;
    engine::Vector3 direction;
    float maxRadius = 0;
    float reactionTime = 0;
    bool isPowerShot = false;
};

// ---- cutscenes and presentation ----

class PlayCutsceneEvent : public EventManager::GameEvent {
    GAME_EVENT(PlayCutsceneEvent)
public:
    explicit PlayCutsceneEvent(GameConsts::CutSceneType type, std::vector<std::any> params = {})
        : cutsceneType(type), parameters(std::move(params)) {}
    GameConsts::CutSceneType cutsceneType;
    // Empty when the cutscene takes no parameters.
    std::vector<std::any> parameters;
};

class PauseCutsceneEvent : public EventManager::GameEvent {
    GAME_EVENT(PauseCutsceneEvent)
};

class ResumeCutsceneEvent : public EventManager::GameEvent {
    GAME_EVENT(ResumeCutsceneEvent)
};

class VideoPlayingStartStop : public EventManager::GameEvent {
    GAME_EVENT(VideoPlayingStartStop)
};

// The person chose whether the exhibition's long cutscenes play ("SKIPCUTSCENE" holds the choice);
// the next exhibition match loads its flow accordingly.
class SkipCutsceneExEvent : public EventManager::GameEvent {
    GAME_EVENT(SkipCutsceneExEvent)
public:
    explicit SkipCutsceneExEvent(bool skip = false) : SkipCutscene(skip) {}
    bool SkipCutscene;
};

class SkipCutsceneEvent : public EventManager::GameEvent {
    GAME_EVENT(SkipCutsceneEvent)
public:
    SkipCutsceneEvent(bool enabled, bool pressed) : BtnEnabled(enabled), BtnPressed(pressed) {}
    bool BtnEnabled;
    bool BtnPressed;
};

class ToggleLetterBoxEvent : public EventManager::GameEvent {
    GAME_EVENT(ToggleLetterBoxEvent)
public:
    ToggleLetterBoxEvent(bool in, float speed) : slideIn(in), speedToSlideIn(speed) {}
    bool slideIn;
    float speedToSlideIn;
};

class ToggleGameplayLetterBoxEvent : public EventManager::GameEvent {
    GAME_EVENT(ToggleGameplayLetterBoxEvent)
public:
    ToggleGameplayLetterBoxEvent(bool in, float speed) : slideIn(in), speedToSlideIn(speed) {}
    bool slideIn;
    float speedToSlideIn;
};

class GetCutsceneDurationEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCutsceneDurationEvent)
public:
    GetCutsceneDurationEvent(GameConsts::CutSceneType type, std::function<void(float)> cb)
        : cutsceneType(type), callback(std::move(cb)) {}
    GameConsts::CutSceneType cutsceneType;
    std::function<void(float)> callback;
};

// A cutscene stopped, whether it ran to its end or was skipped.
class CutsceneEndedEvent : public EventManager::GameEvent {
    GAME_EVENT(CutsceneEndedEvent)
public:
    explicit CutsceneEndedEvent(GameConsts::CutSceneType type, bool timedOut = false)
        : cutsceneType(type), timedOut(timedOut) {}
    GameConsts::CutSceneType cutsceneType;
    // Ended by the flow's time-out, not by a player: nothing showed it.
    bool timedOut;
};

class EndMatchIntro : public EventManager::GameEvent {
    GAME_EVENT(EndMatchIntro)
};

class EndTeamlistAnimation : public EventManager::GameEvent {
    GAME_EVENT(EndTeamlistAnimation)
};

class SetTeamPlayersPicsEvent : public EventManager::GameEvent {
    GAME_EVENT(SetTeamPlayersPicsEvent)
public:
    using Pictures = std::map<int, std::shared_ptr<engine::Sprite>>;
    SetTeamPlayersPicsEvent(Pictures a, Pictures b) : teamA(std::move(a)), teamB(std::move(b)) {}
    Pictures teamA;
    Pictures teamB;
};

class GetTeamPlayersPicsByPlayerIDEvent : public EventManager::GameEvent {
    GAME_EVENT(GetTeamPlayersPicsByPlayerIDEvent)
public:
    GetTeamPlayersPicsByPlayerIDEvent(int id, std::function<void(std::shared_ptr<engine::Sprite>)> cb)
        : playerId(id), playerPic(std::move(cb)) {}
    int playerId;
    std::function<void(std::shared_ptr<engine::Sprite>)> playerPic;
};

class PlayTransitionEvent : public EventManager::GameEvent {
    GAME_EVENT(PlayTransitionEvent)
public:
    // The replay state's replay type, by number.
    explicit PlayTransitionEvent(int type) : replayType(type) {}
    int replayType;
};

class AnthemUIEnable : public EventManager::GameEvent {
    GAME_EVENT(AnthemUIEnable)
};

class AnthemUIBEnable : public EventManager::GameEvent {
    GAME_EVENT(AnthemUIBEnable)
};

// ---- weather and ground ----

class CreateRainEffect : public EventManager::GameEvent {
    GAME_EVENT(CreateRainEffect)
public:
    explicit CreateRainEffect(bool on) : IsOnOff(on) {}
    bool IsOnOff;
};

class CreateLightingEffect : public EventManager::GameEvent {
    GAME_EVENT(CreateLightingEffect)
};

class TogglePitchCovers : public EventManager::GameEvent {
    GAME_EVENT(TogglePitchCovers)
public:
    explicit TogglePitchCovers(bool value) : enable(value) {}
    bool enable;
};

}  // namespace GameEvents
