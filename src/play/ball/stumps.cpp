/*
 * Runs one wicket through a ball: bus events for collisions and state changes become bool
 * parameters on the animator and are undone when the next ball's play state is entered. Placement
 * is separate: a second after Awake the field geometry is asked, and a coroutine moves the object,
 * then publishes its boxes if it is the batting end. The fall, stumpedAnimationPlayed and the
 * blink are shared state that ResetStumps clears together. The free functions build the objects
 * from a JSON template under names that the tests in Stumps use to tell the ends apart.
 */
#include "play/ball/stumps.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_utils.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"
#include "match/core/command_creator.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "play/ball/ball_own_events.h"

namespace {

using GameConsts::BallState;
using GameConsts::InGameStateType;

// A missing child and a child without a box both give null, so SetUp needs one test for either.
engine::BoxCollider* BoxOf(engine::GameObject* go) {
    return go == nullptr ? nullptr : go->GetComponent<engine::BoxCollider>();
}

}  // namespace

// The end is read from the object's name: "BattingSideStumps" holds "Batting", "BowlingSideStumps"
// does not. Renaming them in LoadStumps would change where they are placed and which set publishes
// its volumes.
bool Stumps::isBattingSide() const {
    return gameObject()->name().find("Batting") != std::string::npos;
}

void Stumps::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    using C = Stumps;
    subscriptions =
        EventManager::Instance().Subscribe<&C::OnBallCollision, &C::OnGamePlayStateEnter, &C::OnInGameState>(
            this);
    Invoke(
        "RequestGeometry", [this] { RequestGeometry(); }, 1.0f);
}

// One try per call: with no answer, or a null one, the stumps stay where they are and no volumes
// are published.
void Stumps::RequestGeometry() {
    std::optional<DefaultUtils*> utils = EventManager::Instance().Ask(GameEvents::CommanderUtilsEvent());
    if (!utils || *utils == nullptr) {
        return;
    }
    const auto side = isBattingSide() ? GameConsts::WicketSide::KeeperEnd : GameConsts::WicketSide::BowlerEnd;
    StartCoroutine(SetUp((*utils)->GetStumpsPosition(side)));
}

// The position is taken by value, so the coroutine keeps its own copy across the wait.
engine::Routine Stumps::SetUp(engine::Vector3 position) {
    engine::BoxCollider* own = BoxOf(gameObject());
    engine::BoxCollider* buffer = BoxOf(gameObject()->FindChild("BufferCollider", true));
    engine::BoxCollider* narrow = BoxOf(gameObject()->FindChild("NarrowCollider", true));
    if (buffer == nullptr) {
        engine::Debug::LogError("Buffer Collider not found in stumps.");
    }
    if (narrow == nullptr) {
        engine::Debug::LogError("Narrow Collider not found in stumps.");
    }
    transform()->SetPosition(position);
    // The bounds are read a frame after the move, which gives the boxes time to follow the
    // transform.
    co_await engine::NextFrame();
    if (isBattingSide() && own != nullptr && buffer != nullptr && narrow != nullptr) {
        Utils::EventAsync(
            GameEvents::StumpIntializedEvent(own->bounds(), buffer->bounds(), narrow->bounds()));
    }
}

// Both sets hear each collision; each acts on its own object.
void Stumps::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    if (e.colliderObject != gameObject()) {
        return;
    }
    if (e.ballState == BallState::PlayerHand) {
        // The wicket broken with the ball in hand: the run-out or stumping check is the running's.
        SetFall("Stumped");
        stumpedAnimationPlayed = true;
        return;
    }
    PerformBowled();
}

// The name is recorded even without an animator, so lastFall can be read either way. The parameter
// stays true until ResetStumps.
void Stumps::SetFall(const char* parameter) {
    lastFall = parameter;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(parameter, true);
    }
}

void Stumps::PerformBowled() {
    // Asked for every delivery: one spinner's wicket must not make a pace bowler's fall slowly.
    isSpinner = false;
    // The choice below reads isSpinner at once, so it relies on the callback running before
    // EventAsync returns. Without an answer the fast fall is played.
    Utils::EventAsync(GameEvents::Ball::GetCurrentBowlerStyleEvent(
        [this](GameConsts::BowlingStyle style) { isSpinner = CricketUtils::IsSpinner(style); }));
    SetFall(isSpinner ? "Bowled" : "BowledFast");
    if (gameObject()->name().find("BattingSideStumps") != std::string::npos) {
        // A second hit restarts the blink, so two routines never switch the same pieces.
        if (blink.IsRunning()) {
            StopCoroutine(blink);
        }
        blink = StartCoroutine(Blink());
    }
    stumpedAnimationPlayed = true;
}

void Stumps::PerformStumped() {
    SetFall("Stumped");
    stumpedAnimationPlayed = true;
}

void Stumps::ShowPieces(bool show) {
    for (const char* name : kHighlightPieces) {
        if (engine::GameObject* piece = gameObject()->FindChild(name, true)) {
            piece->SetActive(show);
        }
    }
}

// Ten rounds of 0.3 s on and 0.2 s off last 5 s and end with the pieces hidden.
engine::Routine Stumps::Blink() {
    for (int i = 0; i < kBlinks; ++i) {
        ShowPieces(true);
        co_await engine::WaitForSeconds(kBlinkOn);
        ShowPieces(false);
        co_await engine::WaitForSeconds(kBlinkOff);
    }
    co_await engine::NextFrame();
}

void Stumps::ResetStumps() {
    if (engine::Animator* a = animator.Get()) {
        // The parameters are cleared before "Default" is played, so no fall is still being asked
        // for when it starts.
        for (const char* p : {"Bowled", "BowledFast", "Stumped"}) {
            a->SetBool(p, false);
        }
        a->Play("Default");
    }
    // Stood up again whether or not an animator is there, or the next ball could never count.
    lastFall.clear();
    stumpedAnimationPlayed = false;
    if (blink.IsRunning()) {
        StopCoroutine(blink);
    }
    // A blink stopped halfway may have left the pieces showing.
    ShowPieces(false);
}

void Stumps::EnableColliders(bool enable) {
    for (engine::BoxCollider* box : gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) {
        box->SetEnabled(enable);
    }
}

void Stumps::OnGamePlayStateEnter(GameEvents::GamePlayStateEnter&) {
    ResetStumps();
    EnableColliders(true);
}

void Stumps::OnInGameState(GameEvents::InGameStateEvent& e) {
    const InGameStateType s = e.stateType;
    if (e.operation == GameConsts::StateOperation::Enter &&
        (s == InGameStateType::BatsmanIntro || s == InGameStateType::Replay ||
         s == InGameStateType::Highlights)) {
        ResetStumps();
    }
    // The re-run balls of ball tracking and the LBW view pass through the stumps.
    if (s == InGameStateType::Hawkeye || s == InGameStateType::LBWReplayGameState) {
        // The boxes stay off until OnGamePlayStateEnter switches them on again for the next ball.
        EnableColliders(false);
    }
}

namespace Ball {

namespace {

// A box from a template entry {"center": [x, y, z], "size": [x, y, z]}, a size at most 1 a side.
bool ReadBox(const engine::json::Value& entry, engine::Vector3& center, engine::Vector3& size,
             std::string& error) {
    if (!entry.IsObject()) {
        error = "not an object";
        return false;
    }
    if (!ContentJson::NeedVector3(entry, "center", center, error) ||
        !ContentJson::NeedVector3(entry, "size", size, error, ContentJson::Range{0, 1})) {
        return false;
    }
    // The range above admits 0, which is refused here; written as a negated test, it refuses NaN
    // too.
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) {
        error = "size must be above 0 on every axis";
        return false;
    }
    return true;
}

}  // namespace

// The three boxes are read before an object is created, so a bad entry leaves nothing half built
// behind. The error text starts as "missing" for an entry that is not found, and ReadBox replaces
// it with its own reason.
Stumps* CreateStumps(const engine::json::Value& document, const char* name) {
    engine::Vector3 centers[3];
    engine::Vector3 sizes[3];
    const char* parts[3] = {"stumps", "buffer", "narrow"};
    for (int i = 0; i < 3; ++i) {
        const engine::json::Value* entry = document.IsObject() ? document.Find(parts[i]) : nullptr;
        std::string error = "missing";
        if (entry == nullptr || !ReadBox(*entry, centers[i], sizes[i], error)) {
            engine::Debug::LogError(std::string("Stumps template ") + kStumpsTemplate + ": " + parts[i] +
                                    " is not a box: " + error);
            return nullptr;
        }
    }
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag("Stump");
    go->AddComponent<engine::BoxCollider>(centers[0], sizes[0]);
    const char* bands[2] = {"BufferCollider", "NarrowCollider"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* band = engine::GameObject::Create(bands[i], go->transform());
        // Volumes the rules judge by, never met by the ball.
        band->AddComponent<engine::BoxCollider>(centers[i + 1], sizes[i + 1])->SetIsTrigger(true);
    }
    for (const char* piece : Stumps::kHighlightPieces) {
        engine::GameObject::Create(piece, go->transform())->SetActive(false);
    }
    // Added last, when the boxes, bands and pieces it looks up are in place.
    return go->AddComponent<Stumps>();
}

void LoadStumps() {
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kStumpsBundle, kStumpsTemplate, [](std::shared_ptr<Content::PrefabAsset> prefab) {
            if (prefab == nullptr) {
                engine::Debug::LogError(std::string("Stumps template not found at ") + kStumpsTemplate);
                return;
            }
            std::vector<Stumps*> made;
            for (const char* name : {"BattingSideStumps", "BowlingSideStumps"}) {
                if (Stumps* s = CreateStumps(prefab->Json(), name)) {
                    made.push_back(s);
                }
            }
            if (!made.empty()) {
                Utils::EventAsync(GameEvents::StumpsLoaded(made));
            }
        }));
}

}  // namespace Ball
