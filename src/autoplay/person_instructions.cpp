#include "autoplay/person_instructions.h"

#include <utility>

#include "ball/records/ball_events.h"
#include "ball/records/play_control_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"

namespace GameLogic {

PersonInstructions::PersonInstructions(bool bats) : batting(bats) {
    Listen();
}

PersonInstructions::~PersonInstructions() {
    subscriptions.Reset();
    if (engine::GameObject* go = canvas.Get()) {
        engine::Object::Destroy(go);
    }
}

void PersonInstructions::Listen() {
    using C = PersonInstructions;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnSession, &C::OnSubState, &C::OnBallCompleted, &C::OnGamePaused>(this);
}

std::string PersonInstructions::Shown() const {
    const engine::GameObject* go = canvas.Get();
    return go != nullptr && go->activeSelf() && text.Get() != nullptr ? text->text() : std::string();
}

void PersonInstructions::OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    personsInnings = e.isUserTeamBatting == batting;
}

void PersonInstructions::OnSubState(GameEvents::FSMSubStateEvent& e) {
    if (told || !personsInnings || e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay) ||
        e.subState != static_cast<int>(GameConsts::GamePlayStateType::MarkerPlacement)) {
        return;
    }
    told = true;
    Show(true);
}

void PersonInstructions::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    if (told) {
        Show(false);
    }
}

void PersonInstructions::OnGamePaused(GameEvents::GamePausedEvent& e) {
    paused = e.paused;
    if (engine::GameObject* go = canvas.Get()) {
        go->SetActive(shown && !paused);
    }
}

void PersonInstructions::Show(bool on) {
    shown = on;
    if (canvas.Get() == nullptr) {
        if (!on) {
            return;
        }
        // Light text on a dark plate, across the top under the score line: it reads on the stands
        // and the sky alike.
        engine::GameObject* root = engine::GameObject::Create("PersonInstructionsCanvas");
        canvas = root;
        root->AddComponent<engine::ui::RectTransform>();
        root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(60);
        engine::ui::CanvasScaler::ScaleToFit(root);  // as the HUD is
        engine::GameObject* plate = engine::GameObject::Create("PersonInstructions", root->transform());
        auto* rect = plate->AddComponent<engine::ui::RectTransform>();
        // Under the score line and the bowling prompt, clear of the skill plates on the right.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0.5f, 0.5f});
        // 900 wide: it fits a 4:3 window too.
        rect->SetSizeDelta({900, 76});
        rect->SetAnchoredPosition({16 + 450, -(104 + 38)});
        auto* image = plate->AddComponent<engine::ui::Image>();
        image->SetColor(engine::Color(0.05f, 0.07f, 0.1f, 0.85f));
        image->SetRaycastTarget(false);
        engine::GameObject* words = engine::GameObject::Create("PersonInstructionsText", plate->transform());
        auto* wordsRect = words->AddComponent<engine::ui::RectTransform>();
        wordsRect->SetAnchors({0, 0}, {1, 1});
        wordsRect->SetSizeDelta({-24, -8});
        auto* t = words->AddComponent<engine::ui::Text>();
        t->SetFontSize(17);
        t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        t->SetColor(engine::Color::white);
        t->SetRaycastTarget(false);
        text = t;
    }
    if (on && text.Get() != nullptr) {
        text->SetText(batting ? kBatting : BowlingWords());
    }
    canvas->SetActive(on && !paused);
}

const char* PersonInstructions::BowlingWords() {
    // The stored scheme (or the one this run gives the user's side) decides the controls.
    bool tap = false;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&tap](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& pair : pairs) {
                tap = pair.val == static_cast<int>(GameConsts::InputControlsType::Tap);
            }
        },
        {GameConsts::GameSettingType::BowlingControl}));
    return tap ? kBowling : kBowlingBySwipe;
}

void PersonInstructionsController::RegisterEvents() {
    for (auto [plate, bats] : {std::pair{&batting, true}, std::pair{&bowling, false}}) {
        if (*plate) {
            (*plate)->Listen();
        } else {
            *plate = std::make_unique<PersonInstructions>(bats);
        }
    }
}

void PersonInstructionsController::Release() {
    batting.reset();
    bowling.reset();
}

}  // namespace GameLogic
