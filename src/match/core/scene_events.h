#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ball/records/ground_data.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/game_commands.h"
#include "match/core/match_types.h"

class DefaultUtils;

// Building and presenting the match scene: the match objects once made, requests to the actors,
// match-flow state changes, cameras and cutscenes.
namespace GameEvents {

// ---- match objects loaded ----

class PlayersLoaded : public EventManager::GameEvent {
    GAME_EVENT(PlayersLoaded)
public:
    explicit PlayersLoaded(std::vector<IActor*> list) : players(std::move(list)) {}
    std::vector<IActor*> players;
};

class GameRulesLoaded : public EventManager::GameEvent {
    GAME_EVENT(GameRulesLoaded)
public:
    explicit GameRulesLoaded(GameRules* rules) : pfGameRules(rules) {}
    GameRules* pfGameRules;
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

// The actor-list requests share one shape: a callback receiving an array of actors.
class ActorListRequest : public EventManager::GameEvent {
public:
    using CallbackFn = std::function<void(const std::vector<IActor*>&)>;
    explicit ActorListRequest(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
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

// No listener yet: the in-match screens will hide while a video plays.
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

// No listener yet: the anthem cutscene will raise it for its screen.
class AnthemUIBEnable : public EventManager::GameEvent {
    GAME_EVENT(AnthemUIBEnable)
};

}  // namespace GameEvents
