/*
 * Carries a batsman through a run and keeps his side, hand and bat in step with it. RunToTarget
 * sets the direction and asks for the Run animation. When the animator enters that state,
 * BatsmanBehaviour raises an event that OnBatsmanBehaviour turns into runState Running, and from
 * then on OnFixedStep moves him and StepRun picks the next state until CompleteRun reports back.
 * Bus events steer this through shared flags such as diveNow and throwInitiated. Initialize has to
 * run first, because without its subscriptions the Run event never arrives and no run advances.
 */
#include "cricketers/runner.h"

#include <cmath>
#include <string>

#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/bowler.h"
#include "cricketers/node_template.h"
#include "data/records/profile_events.h"
#include "data/records/store_data.h"
#include "data/records/store_events.h"
#include "engine/anim/animator.h"
#include "engine/anim/replay_record.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "online/records/network_events.h"

using GameConsts::BatsmanActionType;
using GameConsts::CricketerType;
using GameConsts::PlayerSide;
using GameConsts::RunState;
using GameConsts::WicketSide;

namespace {
constexpr const char* kBatBundle = "InventoryData";
// The bat id is appended to this prefix, so id 103 asks for Inventory/Bats/pfBat_103.
constexpr const char* kBatPath = "Inventory/Bats/pfBat_";
}  // namespace

void Runner::Initialize() {
    Cricketer::Initialize();
    if (cap != nullptr) {
        engine::Object::Destroy(cap);
        cap = nullptr;
    }
    for (engine::GameObject* part : {helmet, pads, gloves, bat}) {
        if (part != nullptr) {
            part->SetActive(true);
        }
    }
    using C = Runner;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnBatsmanBehaviour, &C::OnBowlerRunStarted, &C::OnBallCollision,
                                   &C::OnBallPrediction, &C::OnStartRun, &C::OnDive, &C::OnReplayEnded,
                                   &C::OnSkipCutscene, &C::OnInGameState, &C::OnTeamSessionStarted>(this);
}

void Runner::SetPlayerType(CricketerType type) {
    Cricketer::SetPlayerType(type);
    // SetPlayerType runs more than once for an actor, so clipReceiver keeps the handler to a
    // single registration. With two, one clip event would cut the speed to a third and then a
    // ninth, and speedBeforeSlow would hold the already slowed value.
    if (auto* animator = GetComponent<engine::Animator>(); animator != nullptr && clipReceiver == 0) {
        clipReceiver = animator->AddEventHandler("ShotCompleted",
                                                 [this](const engine::AnimationEvent&) { ShotCompleted(); });
    }
    standingSide = WicketSide::BowlerEnd;
    SetSide(PlayerSide::Right);
    runState = RunState::None;
}

void Runner::OnEnable() {
    bowlerObject = engine::GameObject::Find("Bowler");
    bowlerinfo = bowlerObject != nullptr ? bowlerObject->GetComponent<Bowler>() : nullptr;
    if (_playerType != CricketerType::Runner) {
        return;
    }
    // The bowler's side is read when the timer fires, not when it is set. SetPlayerType comes
    // first because it puts the runner on the right; in the reverse order it would undo the move
    // to the left, which keeps him opposite a bowler on the right.
    Invoke(
        "SetRunnerSide",
        [this] {
            SetPlayerType(CricketerType::Runner);
            if (bowlerinfo != nullptr && bowlerinfo->playerSide == PlayerSide::Right) {
                SetSide(PlayerSide::Left);
            }
        },
        0.25f);
}

void Runner::ApplyProperties(const Cricket::DataLayer::PlayerData* data) {
    Cricketer::ApplyProperties(data);
    // Only the striker takes his hand from the player data, and anything other than LeftHand
    // counts as right-handed. With null data the old Style stays, but ResetHand still applies it.
    if (data != nullptr && _playerType == CricketerType::Batsman) {
        Style = data->GetBattingStyle() == GameConsts::BattingStyle::LeftHand
                    ? GameConsts::BattingStyle::LeftHand
                    : GameConsts::BattingStyle::RightHand;
    }
    ResetHand();
}

void Runner::ResetHand() {
    if (_playerAnimationSys) {
        _playerAnimationSys->SetModifiedPlayerHandType(Style == GameConsts::BattingStyle::LeftHand ? 0 : 1);
    }
    // A dive requested but not yet performed is dropped here, so it cannot carry over from before
    // a replay or cutscene into the next run.
    diveNow = false;
}

void Runner::RunToTarget(const engine::Vector3& target, RunCallback callback) {
    // runState is still None until the Run state is entered, so direction is fixed here from the
    // end he stands at: from BowlerEnd he runs towards positive z, from the other end towards
    // negative z.
    if (runState == RunState::None) {
        turnedBack = false;
        runningDirection = standingSide == WicketSide::BowlerEnd ? 1 : -1;
    } else {
        // A new run while one is under way sends him back the way he came (a called-off run):
        // the points count the other way, and he ends where he started.
        turnedBack = !turnedBack;
        runningDirection = -runningDirection;
    }
    // The base class gets no callback, so completion is reported by CompleteRun alone, after the
    // end and the flags have been updated.
    Cricketer::RunToTarget(target, nullptr);
    OnRunningActionComplete = std::move(callback);
    SetStateTo(static_cast<int>(BatsmanActionType::Run));
}

float Runner::GetRunningSpeed() {
    const Globals* globals = Globals::Instance();
    // RunSpeed keeps the pace before the final factor. A user's batsman gets 1.5 and so runs at
    // 2.25; without Globals the computer's gets 1.0 and runs at 1.5.
    RunSpeed = isuserbatting ? 1.5f : (globals != nullptr ? globals->computerRunPace : 1.0f);
    return RunSpeed * 1.5f;
}

void Runner::OnFixedStep(float deltaTime) {
    Cricketer::OnFixedStep(deltaTime);
    if (runState == RunState::None) {
        return;
    }
    // Moving comes before judging, so StepRun sees the position and progress of this step and not
    // those of the last.
    UpdateRun(deltaTime);
    StepRun();
}

// Along the run, positions are z times the running direction, so every point is met going up.
// A point counts once the runner is within its window or past it, so a long step cannot skip it.
void Runner::StepRun() {
    const float d = static_cast<float>(runningDirection);
    // Running towards negative z, a batsman at z = -1.0 has along = 1.0, so the same positive
    // points serve both directions. Turning back flips the sign: at z = -1.0 on the way out he is
    // at -1.0, and after the turn at 1.0.
    const float along = transform()->position().z * d;
    auto reached = [along](float point) { return along >= point - kPointWindow; };
    if (runState == RunState::Running) {
        // Between -0.1 and 0.9 neither this branch nor the next applies, and the current action is
        // left alone. A pending dive blocks the turn at 0.9, so he keeps running until 1.4 and
        // dives there.
        if (along < midPitchPoint - midpitchPointTolerance) {
            SetStateTo(static_cast<int>(BatsmanActionType::Run));
        } else if (reached(runCycleEndPoint) && !diveNow) {
            // The throw is looked at only at this moment. One predicted later in the same run does
            // not change how he finishes.
            SetStateTo(static_cast<int>(throwInitiated ? BatsmanActionType::RunToIdle
                                                       : BatsmanActionType::ReadyToRun));
            runState = RunState::Reached;
        } else if (reached(divePoint) && diveNow) {
            SetStateTo(static_cast<int>(BatsmanActionType::Dive));
            diveNow = false;
            runState = RunState::Reached;
        }
        if (reached(cancelStartPoint) && !cancelNotified) {
            // The flag limits the offer to one while he stays in Running. It comes at -1.6 along
            // the run, the point less its window.
            cancelNotified = true;
            Utils::EventAsync(GameEvents::InGameEvents::CancelRunEvent(true));
        }
        // If the run became Reached in this step, control goes on to the finish checks, so a long
        // step can reach the turn and complete the run at once.
        if (runState == RunState::Running) {
            return;
        }
    }
    // Reached: finishing the run.
    if (diveNow) {
        // Serves a dive requested after he has already begun to turn or slow down. It replaces
        // that action, so the end point chosen below becomes the dive's.
        SetStateTo(static_cast<int>(BatsmanActionType::Dive));
        diveNow = false;
    }
    // With the window taken off, a turn ends at 2.6, a dive at 2.7 and a slowing run at 3.05, each
    // beyond the crease at 2.51.
    float end = creasePoint;
    if (currentPlayerAction == static_cast<int>(BatsmanActionType::Dive)) {
        end = diveEndPoint;
    } else if (currentPlayerAction == static_cast<int>(BatsmanActionType::RunToIdle)) {
        end = runToIdleEndPoint;
    }
    // Arriving at the destination ends the run too: a destination short of the end point
    // would otherwise leave the run, and the ball, unfinished.
    if (reached(end) || runProgress >= 1.0f) {
        CompleteRun();
    }
}

void Runner::AbandonRun() {
    runState = RunState::None;
    cancelNotified = false;
    turnedBack = false;
    // Dropping the callback means whoever started this run is never told of it. standingSide keeps
    // the end he set out from.
    OnRunningActionComplete = nullptr;
}

Runner::RunUnderWay Runner::TheRun() const {
    // The values are matched to RunUnderWay's fields by position. Swapping two of the same type,
    // such as start and destination, would still compile, so both lists must change together.
    return {runStartPosition, runDestination,   runDirection, runDuration,    runProgress, runState,
            standingSide,     runningDirection, turnedBack,   cancelNotified, diveNow};
}

// Only the run's bookkeeping moves across. The transform, the animation state, throwInitiated and
// OnRunningActionComplete stay those of the receiving actor.
void Runner::TakeRun(const RunUnderWay& run) {
    runStartPosition = run.start;
    runDestination = run.destination;
    runDirection = run.direction;
    runDuration = run.duration;
    runProgress = run.progress;
    runState = run.state;
    standingSide = run.from;
    runningDirection = run.runningDirection;
    turnedBack = run.turnedBack;
    cancelNotified = run.cancelNotified;
    diveNow = run.diveNow;
}

void Runner::CompleteRun() {
    // State, end and flags are settled before the callback because it may call RunToTarget
    // straight away for a second run, which reads runState and standingSide to find its direction.
    runState = RunState::None;
    cancelNotified = false;
    // A batsman who left BowlerEnd and was sent back still stands at BowlerEnd. Sent back twice,
    // he is going the original way again and does change ends.
    if (!turnedBack) {
        standingSide = standingSide == WicketSide::BowlerEnd ? WicketSide::KeeperEnd : WicketSide::BowlerEnd;
    }
    turnedBack = false;
    if (OnRunningActionComplete) {
        // Calling a copy matters: a callback that starts the next run assigns
        // OnRunningActionComplete, which would otherwise replace the function while it is
        // executing.
        RunCallback done = OnRunningActionComplete;
        done(true);
    }
}

void Runner::OnBatsmanBehaviour(GameEvents::BatsmanBehaviourEvent& e) {
    // The event goes to every subscribed batsman, and the object's name is the only thing that
    // tells them apart, so the actors need different names.
    if (e.fielderName != gameObject()->name()) {
        return;
    }
    using Op = GameConsts::BehaviourOperation;
    switch (e.actionType) {
        case BatsmanActionType::Batting:
            if (e.operation == Op::Exit && _playerAnimationSys) {
                // Ends the slow finish of the stroke by putting back the speed that ShotCompleted
                // saved.
                _playerAnimationSys->SetBatActionSpeed(speedBeforeSlow);
            }
            break;
        case BatsmanActionType::Run:
            if (e.operation == Op::Enter) {
                // Entering Run again while already running, as after a turn back, keeps the flag,
                // so cancelling is not offered a second time.
                if (runState != RunState::Running) {
                    cancelNotified = false;
                }
                runState = RunState::Running;
                transform()->LookAt(runDestination);
                if (_playerType == CricketerType::Batsman && _playerAnimationSys &&
                    Style != GameConsts::BattingStyle::None) {
                    _playerAnimationSys->SetModifiedPlayerHandType(
                        Style == GameConsts::BattingStyle::RightHand ? 1 : 0);
                }
            }
            break;
        case BatsmanActionType::WalkLeft:
        case BatsmanActionType::WalkRight:
        case BatsmanActionType::Dissappointment:
        case BatsmanActionType::RunnerWalkBack:
            if (e.operation == Op::Exit && _playerType == CricketerType::Runner) {
                // The non-striker's walks and reactions all lead back to idle when their clip
                // state is left.
                SetStateTo(static_cast<int>(BatsmanActionType::RunnerIdle));
            }
            break;
        case BatsmanActionType::ReadyToRun:
            if (e.operation == Op::Enter) {
                const engine::Vector3 p = transform()->position();
                const bool right = p.x > 0;
                const bool far = p.z > 0;
                // The hand depends on which quarter of the pitch he stopped in. At x = -0.35, z =
                // 2.7 the two tests differ, giving hand 1 and yaw 0; at z = -2.7 they agree,
                // giving hand 0. playerSide is not changed, only the wrist holding the bat.
                const int hand = right == far ? 0 : 1;
                if (_playerAnimationSys) {
                    _playerAnimationSys->SetModifiedPlayerHandType(hand);
                }
                transform()->SetLocalEulerAngles({0, right ? 180.0f : 0.0f, 0});
                SwitchBat(hand == 1 ? PlayerSide::Right : PlayerSide::Left);
            }
            break;
        default:
            break;
    }
}

void Runner::SetSide(PlayerSide side) {
    playerSide = side;
    if (_playerAnimationSys) {
        _playerAnimationSys->SetPlayerSide(static_cast<int>(side));
    }
    // Other player types get only the animation side; they have no bat to move and are not turned
    // or mirrored here.
    if (_playerType == CricketerType::Runner || _playerType == CricketerType::Batsman) {
        SwitchBat(side);
        if (_playerAnimationSys) {
            _playerAnimationSys->SetMirrorType(side == PlayerSide::Left);
        }
        transform()->SetLocalRotation(side == PlayerSide::Right ? engine::Quaternion::identity
                                                                : engine::Quaternion::Euler(0, 180.0f, 0));
    }
}

void Runner::SwitchBat(PlayerSide side) {
    engine::Transform* wrist = side == PlayerSide::Right ? leftWristPos : rightWristPos;
    // SetSide can be called before a bat exists. Nothing is lost, since LoadBat calls SwitchBat
    // again with the stored side.
    if (wrist == nullptr || batObject == nullptr) {
        return;
    }
    engine::Transform* b = batObject->transform();
    // The parent is set first because the position and angles that follow are relative to the
    // wrist.
    b->SetParent(wrist, false);
    b->SetLocalPosition({0, 0, 0});
    b->SetLocalEulerAngles(side == PlayerSide::Right ? engine::Vector3{0, 0, 0}
                                                     : engine::Vector3{188.6f, -43.32f, -24.1f});
}

void Runner::ShowBat(bool isShow) {
    if (batObject != nullptr) {
        batObject->SetActive(isShow);
    }
}

engine::Vector3 Runner::GetBatEdge() const {
    if (batEdge != nullptr) {
        return batEdge->transform()->position();
    }
    // With no bat at all, the answer is the batsman's own position.
    return batObject != nullptr ? batObject->transform()->position() : transform()->position();
}

bool Runner::LoadBat(int id) {
    // Filled by the callback, which captures this local by reference, so the answer has to come
    // before EventAsync returns. No answer by then counts as no such bat.
    std::shared_ptr<Content::PrefabAsset> prefab;
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kBatBundle, kBatPath + std::to_string(id),
        [&prefab](std::shared_ptr<Content::PrefabAsset> answer) { prefab = std::move(answer); }));
    if (prefab == nullptr) {
        return false;
    }
    std::string error;
    engine::Transform* parent = leftWristPos != nullptr ? leftWristPos : transform();
    engine::GameObject* made = InstantiateNodeTemplate(prefab->text, parent, error);
    if (made == nullptr) {
        engine::Debug::LogError("Runner : bat " + std::to_string(id) + " is not usable : " + error);
        return false;
    }
    // The old bat goes only once its replacement has been built, so a failed load leaves him with
    // the bat, edge and equippedBatId he had.
    if (batObject != nullptr) {
        engine::Object::Destroy(batObject);
    }
    batObject = made;
    auto* recorder = batObject->AddComponent<engine::ReplayRecord>();
    recorder->SetComponents({});
    // The bat's first child is taken as its edge, so the order of children in the template
    // matters.
    batEdge = batObject->transform()->childCount() > 0 ? batObject->transform()->GetChild(0)->gameObject()
                                                       : nullptr;
    if (batEdge == nullptr) {
        engine::Debug::LogError("Run out calculation disabled for this bat");
    }
    equippedBatId = id;
    // The new bat was attached to the left wrist or the body just to be created; this puts it in
    // the hand for his side before listeners hear of it.
    SwitchBat(playerSide);
    Utils::EventAsync(GameEvents::BatLoadedEvent(batObject));
    return true;
}

void Runner::OnBatIDListener(int id) {
    Utils::EventAsync(GameEvents::Store::GetBatInformation(
        [this](const Cricket::DataLayer::StoreBat* item) {
            // An id the store does not know leaves batStroke and batTiming as they were.
            if (item == nullptr) {
                return;
            }
            engine::Debug::LogDebug("onBatDetailLoaded -- Bat Power : " + std::to_string(item->ShotPower));
            batStroke = item->ShotPower;
            batTiming = item->ShotTiming;
        },
        id));
    if (!LoadBat(id)) {
        // A bat outside the catalogue (a peer's id, say) falls back to the default bat.
        engine::Debug::LogDebug("Bat not found...");
        SetPlayerWithDefaultBat();
        return;
    }
    AnnounceBat(id);
}

void Runner::SetPlayerWithDefaultBat() {
    if (!LoadBat(kDefaultBat)) {
        engine::Debug::LogError("Runner - Default Bat not found");
        return;
    }
    // The default bat adds no power or timing, so figures from an earlier bat must not remain. Its
    // own id is announced, not the requested one: asking for 999 announces 100.
    batStroke = 0;
    batTiming = 0;
    AnnounceBat(kDefaultBat);
}

void Runner::AnnounceBat(int id) {
    // Only the striker's bat is reported to the network; the non-striker changes his silently.
    if (_playerType == CricketerType::Batsman) {
        Utils::EventAsync(GameEvents::NetworkEvents::EquippedBatsmanIDEvent(id));
    }
}

void Runner::ShotCompleted() {
    if (!_playerAnimationSys) {
        return;
    }
    // The speed must be saved before it is cut: 1.2 is stored and 0.4 is set, and leaving the
    // Batting state restores 1.2.
    speedBeforeSlow = _playerAnimationSys->GetBatActionSpeed();
    _playerAnimationSys->SetBatActionSpeed(speedBeforeSlow / 3.0f);
}

void Runner::OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent&) {
    if (_playerType != CricketerType::Runner) {
        return;
    }
    const bool right = playerSide == PlayerSide::Right;
    SetStateTo(static_cast<int>(right ? BatsmanActionType::WalkRight : BatsmanActionType::WalkLeft));
    if (_playerAnimationSys) {
        _playerAnimationSys->SetMirrorType(!right);
    }
}

void Runner::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    using GameConsts::BallState;
    if (_playerType != CricketerType::Runner) {
        return;
    }
    if (e.ballState == BallState::PlayerCollision || e.ballState == BallState::StumpCollision ||
        e.ballState == BallState::PlayerBottomCollision) {
        // Leaving RunnerWalkBack brings him to RunnerIdle through OnBatsmanBehaviour.
        SetStateTo(static_cast<int>(BatsmanActionType::RunnerWalkBack));
    }
}

void Runner::OnBallPrediction(GameEvents::BallPredictionDoneEvent& e) {
    // Only a throw's path tells that the fielders are throwing in; a delivery's or a shot's does not.
    throwInitiated = e.ballState == GameConsts::BallState::Throw;
}

void Runner::OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e) {
    runCancelled = e.isCancelRun;
}

void Runner::OnDive(GameEvents::DiveEvent& e) {
    // The request waits until StepRun uses it, even if it comes before the run starts. An event
    // with Dive false withdraws one still waiting.
    diveNow = e.Dive;
}

void Runner::OnReplayEnded(GameEvents::InGameEvents::ReplayCameraSequenceEnded&) {
    ResetHand();
}

void Runner::OnSkipCutscene(GameEvents::SkipCutsceneEvent&) {
    ResetHand();
}

void Runner::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.stateType == GameConsts::InGameStateType::Replay &&
        e.operation == GameConsts::StateOperation::Enter) {
        // A run may have left the bat in either wrist at ReadyToRun, so the replay starts with it
        // placed by his batting hand, not by playerSide.
        SwitchBat(Style == GameConsts::BattingStyle::LeftHand ? PlayerSide::Left : PlayerSide::Right);
    }
}

void Runner::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    // Read by GetRunningSpeed to choose between the user's pace and the computer's.
    isuserbatting = e.isUserTeamBatting;
}

void BatsmanBehaviour::Configure(const engine::AssetFields& fields) {
    const int value = fields.GetInt("actionType", 0);
    // The number comes from asset data, so it is checked before the cast; an undefined value
    // leaves actionType unchanged.
    if (GameConsts::IsDefined<BatsmanActionType>(value)) {
        actionType = static_cast<BatsmanActionType>(value);
    }
}

void BatsmanBehaviour::Raise(engine::Animator& animator, GameConsts::BehaviourOperation operation) {
    // One event object is created on first use and refilled for each later raise, so a listener
    // that needs the values afterwards must copy them.
    if (!behaviourEvent) {
        behaviourEvent = std::make_unique<GameEvents::BatsmanBehaviourEvent>();
    }
    // This must be the same name that Runner compares with its own object, or the batsman ignores
    // the event.
    behaviourEvent->fielderName = animator.gameObject()->name();
    behaviourEvent->actionType = actionType;
    behaviourEvent->operation = operation;
    EventManager::Instance().TriggerEvent(*behaviourEvent);
}

void BatsmanBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    Raise(animator, GameConsts::BehaviourOperation::Enter);
}

void BatsmanBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    Raise(animator, GameConsts::BehaviourOperation::Exit);
}
