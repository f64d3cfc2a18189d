/*
 * Places the umpire in the scene and drives his signals through the parameters of his animator
 * graph. PlaySignal only sets a parameter; the graph then enters a state whose UmpireBehaviour
 * calls BeginSignal, and a later state or a clip event calls QuitState. QuitState clears the
 * parameters and raises UmpireQuitEvent. The signalUnderWay flag ties these together, so that an
 * end with no signal running is ignored. During a replay, Update holds his rotation at identity.
 */
#include "cricketers/umpire.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/game_commands.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

using GameConsts::UmpireDecision;

void Umpire::Initialize() {
    // A second pass would add the QuitState handler and the state subscription again.
    if (initialised) {
        return;
    }
    initialised = true;
    gameObject()->SetName("Umpire");
    animator = GetComponent<engine::Animator>();
    // Without an animator the umpire can still be placed and follow the replay state; only the
    // signal methods turn into no-ops.
    if (animator != nullptr) {
        // A signal clip's own end; the state after it ends a signal cut short.
        animator->AddEventHandler("QuitState", [this](const engine::AnimationEvent&) { QuitState(); });
    }
    HASH_Extra = engine::Animator::StringToHash("Extra");
    HASH_Score = engine::Animator::StringToHash("Score");
    HASH_FreeHit = engine::Animator::StringToHash("FreeHit");
    HASH_ThirdUmpire = engine::Animator::StringToHash("ThirdUmpire");
    HASH_Skip = engine::Animator::StringToHash("Skip");
    HASH_Signal = engine::Animator::StringToHash("Signal");
    subscriptions += EventManager::Instance().Subscribe<&Umpire::OnInGameState>(this);
}

void Umpire::EnableShadows(bool isEnable) {
    // The child is looked up on each call, and an umpire without one is left as he is.
    if (engine::GameObject* shadow = Utils::FindChildGameObject(transform(), "pfShadow", true)) {
        shadow->SetActive(isEnable);
    }
}

void Umpire::Command(int commandType, const ActorParameter& parameter) {
    // Null when the parameter holds another type; commands 0 to 2 then do nothing.
    const auto* vec = std::get_if<engine::Vector3>(&parameter);
    switch (commandType) {
        case 0:
            if (vec != nullptr) {
                transform()->SetPosition(*vec);
            }
            return;
        case 1:
            if (vec != nullptr) {
                transform()->SetEulerAngles(*vec);
            }
            return;
        case 2:
            if (vec != nullptr) {
                transform()->LookAt(*vec);
            }
            return;
        default:
            engine::Debug::LogDebug("Umpire : Unknown Actor Command ... " + std::to_string(commandType));
    }
}

void Umpire::Execute(const GameCommands::IGameCommand& command) {
    // The static_cast below checks nothing itself, so the command type must be tested first.
    if (command.GetCommandType() != GameConsts::GameCommandType::Umpire) {
        return;
    }
    const auto& c = static_cast<const GameCommands::GameObjectCommand&>(command);
    engine::Transform* t = transform();
    // Each part of the command stands alone: one marked as unchanged keeps the current value, so a
    // command can turn him without moving him.
    if (!IsUnchanged(c.position)) {
        t->SetLocalPosition(c.position);
    }
    if (!IsUnchanged(c.orientation)) {
        t->SetLocalEulerAngles(c.orientation);
    }
    // Comes last so that he looks from his new position; a lookAt given together with an
    // orientation wins.
    if (!IsUnchanged(c.lookAt)) {
        t->LookAt(c.lookAt);
    }
}

void Umpire::Update() {
    // Repeated on each update, so a rotation set by a command during the replay does not last.
    if (IsInReplay) {
        transform()->SetRotation(engine::Quaternion::identity);
    }
}

void Umpire::OnInGameState(GameEvents::InGameStateEvent& e) {
    // Any other state event clears the flag, whether it leaves the replay or enters another state.
    IsInReplay = e.stateType == GameConsts::InGameStateType::Replay &&
                 e.operation == GameConsts::StateOperation::Enter;
}

void Umpire::ResetUmpire() {
    if (animator == nullptr || !animator->HasController()) {
        return;
    }
    // Zero and false mean "no signal" here. A value left set could start the same signal again
    // once the graph is back in idle.
    animator->SetInteger(HASH_Extra, 0);
    animator->SetInteger(HASH_Score, 0);
    animator->SetBool(HASH_Skip, false);
    animator->SetBool(HASH_FreeHit, false);
    animator->SetBool(HASH_ThirdUmpire, false);
    animator->SetInteger(HASH_Signal, 0);
}

void Umpire::QuitState() {
    // A signal quits twice (its clip's last event, then the end state): the second must not wipe
    // the next signal, asked for in between.
    if (!signalUnderWay) {
        return;
    }
    // The reset and the flag come before the event, so that a signal a listener asks for in reply
    // is not wiped by this one's end.
    ResetUmpire();
    signalUnderWay = false;
    Utils::EventAsync(GameEvents::UmpireQuitEvent());
}

// Does not mark the signal as under way: that happens when the graph enters the signal's first
// state. Until then SkipSignal and QuitState do nothing.
bool Umpire::PlaySignal(UmpireDecision decision) {
    if (animator == nullptr || !animator->HasController()) {
        return false;
    }
    switch (decision) {
        case UmpireDecision::Wide:
            animator->SetInteger(HASH_Extra, static_cast<int>(ExtrasAction::Wide));
            break;
        case UmpireDecision::NoBall:
            animator->SetInteger(HASH_Extra, static_cast<int>(ExtrasAction::LineNoball));
            break;
        // Both calls for the third umpire share one flag, just as the on-field, on-screen and
        // square-leg verdicts below share one score value each.
        case UmpireDecision::DRS:
        case UmpireDecision::SquareLegThirdUmpire:
            animator->SetBool(HASH_ThirdUmpire, true);
            break;
        case UmpireDecision::FreeHit:
            animator->SetBool(HASH_FreeHit, true);
            break;
        case UmpireDecision::Four:
            animator->SetInteger(HASH_Score, static_cast<int>(ScoreAction::Four));
            break;
        case UmpireDecision::Six:
            animator->SetInteger(HASH_Score, static_cast<int>(ScoreAction::Six));
            break;
        case UmpireDecision::Out:
        case UmpireDecision::OutOnScreen:
        case UmpireDecision::SquareLegOut:
            animator->SetInteger(HASH_Score, static_cast<int>(ScoreAction::OUT));
            break;
        case UmpireDecision::NotOut:
        case UmpireDecision::NotOutOnScreen:
        case UmpireDecision::SquareLegNotOut:
            animator->SetInteger(HASH_Score, static_cast<int>(ScoreAction::NOTOUT));
            break;
        default:
            // The rest by their own number, one higher so that 0 means none.
            animator->SetInteger(HASH_Signal, static_cast<int>(decision) + 1);
            break;
    }
    return true;
}

void Umpire::SkipSignal() {
    // Skip stays set until ResetUmpire clears it, so setting it while he stands idle would leave
    // it waiting for the next signal.
    if (animator != nullptr && animator->HasController() && signalUnderWay) {
        animator->SetBool(HASH_Skip, true);
    }
}

void UmpireBehaviour::Configure(const engine::AssetFields& fields) {
    // States that do not carry the field count as ending states.
    signalStart = fields.GetBool("signalStart", false);
}

void UmpireBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The lookup is done once and a null result is remembered too, so an animator without an
    // Umpire is not searched at each state entry.
    if (!looked) {
        looked = true;
        umpire = animator.GetComponent<Umpire>();
    }
    if (umpire == nullptr) {
        return;
    }
    if (signalStart) {
        umpire->BeginSignal();
    } else {
        // Entering an ending state with no signal under way is normal, as QuitState then returns
        // at once.
        umpire->QuitState();
    }
}
