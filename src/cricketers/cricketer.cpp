/*
 * Carries out the orders given to a figure on the field and keeps its action state, countdown and
 * run. Orders arrive through Command, as a number with a variant parameter, or through Execute, as
 * one command object; both end in the transform or in the PlayerAnimation. SetPlayerType creates
 * that PlayerAnimation, so until it has been called state changes are recorded but not animated.
 * RunToTarget merely prepares a run, and UpdateRun must then be called each step to move the
 * figure. Subclasses join in through the hooks OnStateChanged, OnActionDone and OnTimerDone.
 */
#include "cricketers/cricketer.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/replay_record.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"
#include "match/core/game_commands.h"

using GameConsts::ActorCommandType;
using GameConsts::CricketerType;

Cricketer::Cricketer() = default;

// The flag is set before the virtual Initialize runs, so a repeated Awake does nothing.
void Cricketer::Awake() {
    if (!initialised) {
        initialised = true;
        Initialize();
    }
}

void Cricketer::Initialize() {
    IntializeAccessories();
    // The blob shadow under the actor.
    if (shadowObject == nullptr) {
        shadowObject = engine::GameObject::Create("pfShadow", transform());
    }
}

void Cricketer::IntializeAccessories() {
    // Static, because the reference below may bind to it when there is no Globals instance.
    static const Globals::PlayerConsts kDefaults;
    const Globals* globals = Globals::Instance();
    const Globals::PlayerConsts& names = globals != nullptr ? globals->playerAccesories : kDefaults;
    engine::Transform* root = transform();
    // An empty name means the rig has no such part and gives null without a search.
    auto find = [root](const std::string& name) -> engine::GameObject* {
        return name.empty() ? nullptr : Utils::FindChildGameObject(root, name, true);
    };
    face = find(names.face);
    cap = find(names.cap);
    gloves = find(names.gloves);
    helmet = find(names.helmet);
    pads = find(names.pad);
    body = find(names.body);
    pant = find(names.pant);
    nationPlate = find(names.nationPlate);
    hair = find(names.hair);
    numPlate1 = find(names.numPlate1);
    numPlate2 = find(names.numPlate2);
    bat = find(names.bat);
    hand = find(names.hand);
    palm = find(names.palm);
    // Unlike the kit fields above, which become null when the node is missing, these joints keep
    // their previous value.
    auto node = [&find](const std::string& name, engine::Transform*& field) {
        if (engine::GameObject* go = find(name)) {
            field = go->transform();
        }
    };
    node(names.rightJoint, rightWristPos);
    node(names.leftJoint, leftWristPos);
    node(names.leftKnee, leftKnee);
    node(names.rightKnee, rightKnee);
    node(names.head, head);
    if (body != nullptr) {
        bodyTransform = body->transform();
    }
    // Cleared first so that a second call does not append duplicates. A node that is not found is
    // still pushed, as null, which keeps each index in step with the configured names; readers
    // must check for null.
    beards.clear();
    for (const std::string& name : names.beards) {
        beards.push_back(find(name));
    }
    hairStyles.clear();
    for (const std::string& name : names.hairStyles) {
        hairStyles.push_back(find(name));
    }
}

// Replaces the PlayerAnimation, so a pointer obtained earlier from Animation() is no longer valid.
// The current action is not sent to the new one; that happens at the next state change or command.
void Cricketer::SetPlayerType(CricketerType type) {
    _playerType = type;
    gameObject()->SetName(std::string(GameConsts::EnumName(type)));
    _playerAnimationSys = std::make_unique<PlayerAnimation>(GetComponent<engine::Animator>());
    _playerAnimationSys->SetRecorder(GetComponent<engine::ReplayRecord>());
    _playerAnimationSys->SetPlayerType(static_cast<int>(type));
}

void Cricketer::EnableShadows(bool isEnable) {
    if (shadowObject != nullptr) {
        shadowObject->SetActive(isEnable);
    }
}

// A parameter holding another type than the command expects is ignored without a log: an int sent
// as AnimationVariation does nothing, since that case wants a float.
void Cricketer::Command(int commandType, const ActorParameter& parameter) {
    const auto* vec = std::get_if<engine::Vector3>(&parameter);
    const auto* number = std::get_if<int>(&parameter);
    switch (commandType) {
        case static_cast<int>(ActorCommandType::Position):
            if (vec != nullptr) {
                transform()->SetPosition(*vec);
            }
            return;
        case static_cast<int>(ActorCommandType::Orientation):
            if (vec != nullptr) {
                transform()->SetEulerAngles(*vec);
            }
            return;
        case static_cast<int>(ActorCommandType::LookAt):
            if (vec != nullptr) {
                transform()->LookAt(*vec);
            }
            return;
        case static_cast<int>(ActorCommandType::PlayerState):
            if (number != nullptr) {
                SetStateTo(*number);
            }
            return;
        case static_cast<int>(ActorCommandType::PlayerSubState):
            if (number != nullptr && _playerAnimationSys) {
                _playerAnimationSys->SetSubState(*number);
            }
            return;
        case static_cast<int>(ActorCommandType::AnimationVariation):
            if (const auto* f = std::get_if<float>(&parameter); f != nullptr && _playerAnimationSys) {
                _playerAnimationSys->SetVariation(*f);
            }
            return;
        case static_cast<int>(ActorCommandType::PlayerData):
            if (const auto* data = std::get_if<const Cricket::DataLayer::PlayerData*>(&parameter)) {
                ApplyProperties(*data);
            }
            return;
        case static_cast<int>(ActorCommandType::JersyData):
            return;
        case static_cast<int>(ActorCommandType::Run):
            if (vec != nullptr) {
                RunToTarget(*vec, nullptr);
            }
            return;
        case static_cast<int>(ActorCommandType::ForceIdle):
            if (number != nullptr) {
                ForcePlayerToIdle(*number);
            }
            return;
        default:
            engine::Debug::LogDebug("Cricketer : Unknown Actor Command ... " + std::to_string(commandType));
    }
}

// Writes the animation state directly, without SetStateTo: the current and previous action stay as
// they were and OnStateChanged is not called. Positions and angles here are local to the parent.
void Cricketer::Execute(const GameCommands::IGameCommand& command) {
    const auto* c = dynamic_cast<const GameCommands::GameObjectCommand*>(&command);
    if (c == nullptr) {
        return;
    }
    engine::Transform* t = transform();
    if (!IsUnchanged(c->position)) {
        t->SetLocalPosition(c->position);
    }
    if (!IsUnchanged(c->orientation)) {
        t->SetLocalEulerAngles(c->orientation);
    }
    if (!IsUnchanged(c->lookAt)) {
        t->LookAt(c->lookAt);
    }
    if (!_playerAnimationSys) {
        return;
    }
    _playerAnimationSys->SetPlayerState(c->animState);
    if (c->variation >= 0) {
        _playerAnimationSys->SetVariation(c->variation);
        return;
    }
    // A negative variation asks for a cycle of that length: -3 gives 0, 1, 2, then 0 again on
    // successive commands. The counter is shared by all such commands, so a change of length
    // continues from the current count unless it is already past the new end.
    const int n = static_cast<int>(std::fabs(c->variation));
    if (animationCounter >= n) {
        animationCounter = 0;
    }
    _playerAnimationSys->SetVariation(static_cast<float>(animationCounter));
    ++animationCounter;
}

void Cricketer::ApplyProperties(const Cricket::DataLayer::PlayerData* data) {
    if (data == nullptr) {
        return;
    }
    // The record is copied, so the caller's data need not outlive the call. The second test lets
    // in a first record whose ID happens to equal the initial playerID.
    if (data->ID != playerID || !playerData) {
        playerID = data->ID;
        playerData = std::make_shared<const Cricket::DataLayer::PlayerData>(*data);
    }
}

// OnStateChanged runs on a real change, with both actions already updated and before the animation
// receives the state. The animation is written even when the state is the same.
void Cricketer::SetStateTo(int state) {
    if (state != currentPlayerAction) {
        previousState = currentPlayerAction;
        currentPlayerAction = state;
        OnStateChanged();
    }
    if (_playerAnimationSys) {
        _playerAnimationSys->SetPlayerState(state);
    }
}

void Cricketer::ForcePlayerToIdle(int state) {
    SetStateTo(state);
    if (!_playerAnimationSys) {
        return;
    }
    switch (_playerType) {
        case CricketerType::Bowler:
            _playerAnimationSys->SetBowlerToIdle();
            break;
        case CricketerType::Batsman:
        case CricketerType::Runner:
            _playerAnimationSys->SetBatsmanToIdle();
            break;
        case CricketerType::Keeper:
            _playerAnimationSys->SetKeeperToIdle();
            break;
        case CricketerType::Umpire:
            break;
        default:
            _playerAnimationSys->SetFielderToIdle();
            break;
    }
}

// For example, 5.1 units at speed 2 take 2.55 s, rounded up to 2.6 s, so the actual pace is
// slightly below GetRunningSpeed. A target at the current position gives a duration of zero, which
// UpdateRun finishes on its first step. This base does not use the callback.
void Cricketer::RunToTarget(const engine::Vector3& target, RunCallback) {
    runProgress = 0;
    runDestination = target;
    runStartPosition = transform()->position();
    const float distance = (target - runStartPosition).magnitude();
    // The travel time rounded up to a tenth of a second (a hair of slack so that an exact
    // tenth is not pushed up by the float error of the division).
    runDuration = std::ceil(distance / GetRunningSpeed() * 10.0f - 1e-4f) / 10.0f;
    runDirection = (target - runStartPosition).normalized();
}

float Cricketer::GetRunningSpeed() {
    const Globals* globals = Globals::Instance();
    return globals != nullptr ? globals->fielderRunSpeed : 2.0f;
}

void Cricketer::UpdateRun(float deltaTime) {
    runProgress = runDuration > 0 ? runProgress + deltaTime / runDuration : 1.0f;
    engine::Transform* t = transform();
    // A zero direction cannot be faced, so the figure keeps its heading.
    if (runDirection.sqrMagnitude() > 0) {
        t->SetForward(runDirection);
    }
    // The position is computed from the start point, not added up, so step errors do not
    // accumulate, and any other move made during the run is overwritten.
    const float progress = std::fmin(std::fmax(runProgress, 0.0f), 1.0f);
    t->SetPosition(runStartPosition + (runDestination - runStartPosition) * progress);
    // Progress stays at the end, so OnActionDone is called again on each further call until the
    // caller stops or a new run begins.
    if (runProgress >= 1.0f) {
        t->SetPosition(runDestination);
        OnActionDone();
    }
}

// There is one countdown: starting another replaces the one in progress.
void Cricketer::StartTimer(int type, float duration) {
    timer = duration;
    timerStarted = true;
    behaviourType = type;
}

void Cricketer::UpdateTimer(float deltaTime) {
    if (!timerStarted) {
        return;
    }
    timer -= deltaTime;
    if (timer > 0) {
        return;
    }
    // Cleared before the hook, so that OnTimerDone can start a new countdown.
    timerStarted = false;
    timer = 0;
    const int remembered = behaviourType;
    OnTimerDone();
    // If the hook started a timer of another type, that type is kept.
    if (behaviourType == remembered) {
        behaviourType = -1;
    }
}

// Stops the countdown without calling OnTimerDone; behaviourType keeps its value.
void Cricketer::CancelInvokeTimer() {
    timerStarted = false;
    CancelDelayedCommands();
    CancelInvoke();
}

void Cricketer::OnFixedStep(float deltaTime) {
    UpdateTimer(deltaTime);
}
