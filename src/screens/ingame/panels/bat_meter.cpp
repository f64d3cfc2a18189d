/*
 * Runs two components from bus events. BatMeter turns on one of its two side objects at marker
 * placement and turns both off at the hit, hurt and match state events. BatmeterBar grows its fill
 * between ball release and swipe, then sends that fill on as a ShotTimingTrigger. A bar listens to
 * the ball's events only while enabled, so it must be enabled before the release to fill, and its
 * rate must have arrived by then too.
 */
#include "screens/ingame/panels/bat_meter.h"

#include <array>
#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/bat_meter_events.h"
#include "ball/records/mechanics_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

namespace {

// The grounds whose light pitch surround needs dark texts.
constexpr std::array<std::string_view, 11> kLightGrounds = {"GRO_02", "GRO_03", "GRO_08", "GRO_09",
                                                            "GRO_10", "GRO_11", "GRO_12", "GRO_13",
                                                            "GRO_14", "GRO_15", "GRO_16"};
constexpr std::string_view kCopySuffix = "(Clone)";

const engine::Color kDarkText(0.133f, 0.345f, 0.388f, 1.0f);

}  // namespace

// Each pass cuts seven characters, so the loop ends, at the latest with an empty name, which
// matches no code. What is left must equal a code in full: "GRO_16(Clone)(Clone)" becomes "GRO_16"
// and is light, while "GRO_03 (Clone)" keeps its space and is not.
bool BatMeter::IsLightGround(std::string_view name) {
    // A copy of a copy carries the suffix twice.
    while (name.size() >= kCopySuffix.size() &&
           name.substr(name.size() - kCopySuffix.size()) == kCopySuffix) {
        name.remove_suffix(kCopySuffix.size());
    }
    for (std::string_view code : kLightGrounds) {
        if (name == code) {
            return true;
        }
    }
    return false;
}

void BatMeter::Start() {
    using C = BatMeter;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnMarkerPlacement, &C::OnInGameState, &C::OnTeamSessionStarted,
                                   &C::OnBatHit, &C::OnPlayerHurt>(this);
    // Shown first by the innings start that lets the person bat, this meter missed that start:
    // it asks whose innings it is.
    using WhoBats = GameEvents::InGameEvents::IsUserTeamBattingEvent;
    // Without a listener, or without an answer from one, the flag keeps the value it has.
    if (EventManager::Instance().HasListeners<WhoBats>()) {
        IsUserBatting = EventManager::Instance().Ask(WhoBats()).value_or(IsUserBatting);
    }
    battingMeterLeft = engine::ui::FindChild(gameObject(), "Late_Meter_Left", true);
    battingMeterRight = engine::ui::FindChild(gameObject(), "LateMeter_Right", true);
    engine::GameObject* ground = engine::GameObject::Find("GRO_Parent");
    // With no ground in the scene the texts keep the colours they came with; the two meter
    // references are already set by then.
    if (ground == nullptr || ground->transform()->childCount() == 0) {
        return;
    }
    const bool light = IsLightGround(ground->transform()->GetChild(0)->gameObject()->name());
    for (auto* text : gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
        text->SetColor(light ? kDarkText : engine::Color::white);
    }
}

void BatMeter::HideBoth() {
    for (engine::GameObject* m : {battingMeterLeft.Get(), battingMeterRight.Get()}) {
        if (m != nullptr) {
            m->SetActive(false);
        }
    }
}

void BatMeter::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    IsUserBatting = e.isUserTeamBatting;
}

void BatMeter::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    if (!IsUserBatting) {
        return;
    }
    // The non-striker stands to one side of the bowler's stumps: the meter shows on the other.
    engine::GameObject* runner = engine::GameObject::Find("Runner");
    if (runner == nullptr) {
        return;
    }
    // A runner at exactly x = 0 counts as on the right, so the left meter shows. The other meter
    // is not switched off here: that is left to HideBoth.
    const bool runnerOnLeft = runner->transform()->position().x < 0;
    if (engine::GameObject* m = (runnerOnLeft ? battingMeterRight : battingMeterLeft).Get()) {
        m->SetActive(true);
    }
}

void BatMeter::OnInGameState(GameEvents::InGameStateEvent&) {
    HideBoth();
}
void BatMeter::OnBatHit(GameEvents::BatHitEvent&) {
    HideBoth();
}
void BatMeter::OnPlayerHurt(GameEvents::InGameEvents::PlayerHurtTrigger&) {
    HideBoth();
}

// This subscription is not dropped in OnDisable, so a rate sent while the bar is disabled still
// reaches it.
void BatmeterBar::Awake() {
    distance = EventManager::Instance().Subscribe<&BatmeterBar::OnBowlingDistance>(this);
}

void BatmeterBar::OnEnable() {
    using C = BatmeterBar;
    perBall = EventManager::Instance().Subscribe<&C::OnBallRelease, &C::OnMarkerPlacement, &C::OnSwipe>(this);
}

// Floatz is static, so disabling one bar empties the fill of every bar, while Lerping is this
// bar's own. The rate is kept for the next time it is enabled.
void BatmeterBar::OnDisable() {
    perBall.Reset();
    Lerping = false;
    Floatz = 0;
}

void BatmeterBar::OnBowlingDistance(GameEvents::BowlingDistance& e) {
    // The event's value is used as fill per second: 0.8 fills the bar in 1.25 seconds.
    TimeTaken = e.distance;
    engine::Debug::Log("BatmeterBar : fill rate " + std::to_string(TimeTaken));
}

void BatmeterBar::OnBallRelease(GameEvents::Ball::BallReleaseEvent&) {
    Lerping = true;
}

void BatmeterBar::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    Lerping = false;
    Floatz = 0;
    ShowFill();
}

void BatmeterBar::Update() {
    // The limit is tested before the step, so the fill can end just past 1: at 0.8 a second and
    // 0.02 s frames, 63 steps of 0.016 end at 1.008. Each filling bar adds to the shared Floatz,
    // so the rate holds only while a single bar fills.
    if (Lerping && Floatz < 1) {
        Floatz += TimeTaken * engine::Time::deltaTime();
    }
    ShowFill();
}

void BatmeterBar::ShowFill() {
    transform()->SetLocalScale(engine::Vector3(1, 1, Floatz));
    // On screen the bar is an image filled to the same amount.
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) {
        image->SetFillAmount(Floatz);
    }
}

void BatmeterBar::OnSwipe(GameEvents::SwipeEvent&) {
    if (!Lerping) {
        return;
    }
    // Cleared before the event is raised, so a second swipe finds the bar stopped and reports
    // nothing until the next release.
    Lerping = false;
    // ShowFill keeps the fill in the z scale, so the value reported is the one last shown.
    const float fill = transform()->localScale().z;
    // The ball controller launches the person's stroke by it.
    Utils::EventAsync(GameEvents::ShotTimingTrigger(fill));
    engine::Debug::Log("BatmeterBar : shot timing " + std::to_string(fill));
}
