#include "autoplay/person_bowling_controls.h"

#include <algorithm>
#include <cmath>

#include "ball/records/ball_controller_events.h"
#include "ball/records/play_control_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/input_events.h"
#include "foundation/settings_events.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"

namespace GameLogic {

using GameConsts::GamePlayStateType;
using GameConsts::InGameSettingType;

PersonBowlingControls::PersonBowlingControls() {
    Listen();
}

void PersonBowlingControls::Listen() {
    using C = PersonBowlingControls;
    subscriptions = EventManager::Instance().Subscribe<&C::OnSession, &C::OnSubState, &C::OnTap>(this);
}

PersonBowlingControls::~PersonBowlingControls() {
    subscriptions.Reset();
    if (engine::GameObject* go = canvas.Get()) {
        engine::Object::Destroy(go);
    }
}

int PersonBowlingControls::PaceAt(float y, float h) {
    const float share = h > 0 && std::isfinite(y) ? std::clamp(y / h, 0.0f, 1.0f) : 0.5f;
    return static_cast<int>(std::lround(40.0f + 60.0f * share));
}

float PersonBowlingControls::SpeedShareOf(int pace) {
    return std::clamp((static_cast<float>(pace) - 40.0f) / 60.0f, 0.0f, 1.0f);
}

int PersonBowlingControls::SwingAt(float x, float w) {
    const float share = w > 0 && std::isfinite(x) ? x / w : 0.5f;
    return share < 1.0f / 3.0f ? 25 : share < 2.0f / 3.0f ? 50 : 75;
}

std::string PersonBowlingControls::Prompt() const {
    return prompt.Get() != nullptr ? prompt->text() : std::string();
}

void PersonBowlingControls::OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    userBowling = !e.isUserTeamBatting;
    Show(Awaited::Nothing);
}

void PersonBowlingControls::OnSubState(GameEvents::FSMSubStateEvent& e) {
    if (!userBowling || e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
        return;
    }
    switch (static_cast<GamePlayStateType>(e.subState)) {
        case GamePlayStateType::MarkerPlacement:
            // As the match HUD does: the user's bowling is by taps, so the play state waits for
            // the pace and the swing once the marker is down.
            Utils::EventSync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
                {GameConsts::GameSettingType::BowlingControl,
                 static_cast<int>(GameConsts::InputControlsType::Tap)}}));
            Show(Awaited::Nothing);
            break;
        case GamePlayStateType::TapToContinue:
            Show(Awaited::Pace);
            break;
        case GamePlayStateType::SwingDirection:
            Show(Awaited::Swing);
            break;
        default:
            Show(Awaited::Nothing);
            break;
    }
}

void PersonBowlingControls::OnTap(GameEvents::TAPEvent& e) {
    const engine::Vector3& at = e.TapScreenPos();
    if (awaited == Awaited::Pace) {
        Show(Awaited::Nothing);
        const int pace = PaceAt(at.y, static_cast<float>(engine::Screen::height()));
        // The ball's speed from the pace, at once as the bowling controls pass it; then the
        // setting, which moves the play state on (and past the no-ball limit oversteps).
        Utils::EventAsync(GameEvents::SpeedMultiplierEvent(SpeedShareOf(pace)));
        Utils::EventSync(GameEvents::InGameSettingsEvent(
            GameEvents::InGameSettingsEvent::Pairs{{InGameSettingType::BowlingSpeed, pace}}));
    } else if (awaited == Awaited::Swing) {
        Show(Awaited::Nothing);
        Utils::EventSync(GameEvents::InGameSettingsEvent(GameEvents::InGameSettingsEvent::Pairs{
            {InGameSettingType::BowlingSpin, SwingAt(at.x, static_cast<float>(engine::Screen::width()))}}));
    }
}

void PersonBowlingControls::Show(Awaited a) {
    awaited = a;
    if (prompt.Get() == nullptr) {
        if (a == Awaited::Nothing) {
            return;
        }
        // One line under the score line, drawn with the engine's widgets.
        engine::GameObject* root = engine::GameObject::Create("BowlingPromptCanvas");
        canvas = root;
        root->AddComponent<engine::ui::RectTransform>();
        root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(50);
        // Scaled with the window's height, as the HUD is.
        engine::ui::CanvasScaler::ScaleWithHeight(root);
        engine::GameObject* bar = engine::GameObject::Create("BowlingPrompt", root->transform());
        auto* rect = bar->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({720, 36});
        rect->SetAnchoredPosition({16, -60});
        // On a dark plate: the stand behind it is every colour.
        auto* plate = bar->AddComponent<engine::ui::Image>();
        plate->SetColor(engine::Color(0.05f, 0.07f, 0.12f, 0.85f));
        plate->SetRaycastTarget(false);
        engine::GameObject* line = engine::GameObject::Create("Text", bar->transform());
        auto* lineRect = line->AddComponent<engine::ui::RectTransform>();
        lineRect->SetAnchors({0, 0}, {1, 1});
        lineRect->SetSizeDelta({-24, 0});
        lineRect->SetAnchoredPosition({0, 0});
        auto* text = line->AddComponent<engine::ui::Text>();
        text->SetFontSize(20);
        text->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
        text->SetColor(engine::Color(1.0f, 0.85f, 0.3f));
        text->SetRaycastTarget(false);
        prompt = text;
    }
    prompt->SetText(a == Awaited::Pace ? "Tap for the pace: the higher, the faster (the very top oversteps)"
                    : a == Awaited::Swing ? "Tap left, middle or right for the swing"
                                          : "");
}

}  // namespace GameLogic
