#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "match/core/match_state_types.h"

// The match cameras' own vocabulary, raised and heard only by the cameras and the watchers at or
// above this library. A camera request the ball raises (FreeCameraFollowObjectEvent) stays in
// match/core, below the ball.

class GameCamera;

namespace Presentation {

// An on-screen joystick of the replay screen: held or not, and its deflection in [-1, 1].
struct ReplayJoystick {
    bool pressed = false;
    float horizontal = 0;
    float vertical = 0;
};

}  // namespace Presentation

namespace GameEvents {

class GameCamerasLoaded : public EventManager::GameEvent {
    GAME_EVENT(GameCamerasLoaded)
public:
    explicit GameCamerasLoaded(std::vector<GameCamera*> camerasList) : cameras(std::move(camerasList)) {}
    std::vector<GameCamera*> cameras;
};

class GetCurrentCameraEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentCameraEvent)
public:
    explicit GetCurrentCameraEvent(std::function<void(GameCamera*)> action) : callback(std::move(action)) {}
    std::function<void(GameCamera*)> callback;
};

class GameCameraEvent : public EventManager::GameEvent {
    GAME_EVENT(GameCameraEvent)
public:
    GameCameraEvent(GameConsts::CameraStates state, int game, int sub, float var)
        : cameraState(state), gameState(game), substate(sub), variation(var) {}
    GameConsts::CameraStates cameraState;
    int gameState;
    int substate;
    float variation;
};

namespace InGameEvents {

// Asks the replay screen for its movement and rotation joysticks (either may be none).
class GetJoystickControllersEvent : public EventManager::GameEvent {
    GAME_EVENT(GetJoystickControllersEvent)
public:
    using Callback =
        std::function<void(const Presentation::ReplayJoystick*, const Presentation::ReplayJoystick*)>;
    explicit GetJoystickControllersEvent(Callback cb) : callback(std::move(cb)) {}
    Callback callback;
};

}  // namespace InGameEvents

}  // namespace GameEvents
