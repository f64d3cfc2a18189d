/*
 * Builds a label for each of three roles from one loaded layout template and feeds it ratings
 * taken from match data. Initialize asks for the template and subscribes; the players-loaded event
 * then creates the labels, the ball-complete and session-started events fill them, and state
 * events show or hide them. Labels are looked up through engine refs that may be null, so a rating
 * is still stored and raised as an event when its label was not built.
 */
#include "screens/ingame/panels/skill_controller.h"

#include <optional>
#include <string>

#include "ball/records/play_control_types.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/layout_asset.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "screens/ingame/panels/skill_ui.h"

namespace {

constexpr const char* kBundle = "CommonResources";
constexpr const char* kTemplate = "CommonResources/SkillCanvas";

using GameConsts::CricketerType;

}  // namespace

void SkillController::Initialize() {
    // The content may answer after this controller is gone: the callback checks first.
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kBundle, kTemplate, callbacks.Bind([this](std::shared_ptr<Content::PrefabAsset> prefab) {
            skillCanvas_OBJ = std::move(prefab);
        })));
    if (skillCanvas_OBJ == nullptr) {
        engine::Debug::LogError("SkillController : the skill label template " + std::string(kTemplate) +
                                " was not found");
    }
    // Subscribing goes ahead without a template: MakeLabel then returns null, and ratings are
    // still raised as events.
    RegisterEvents();
}

void SkillController::Release() {
    UnRegisterEvents();
}

void SkillController::RegisterEvents() {
    using C = SkillController;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnPlayersLoaded, &C::OnMatchDataAfterBallComplete,
                                   &C::OnTeamSessionStarted, &C::OnFSMSubState>(this);
}

void SkillController::UnRegisterEvents() {
    subscriptions.Reset();
}

// Gives null for a type outside the three roles, for a label not built, and for one whose template
// lacks a SkillUI, so callers must check.
SkillUI* SkillController::label(CricketerType type) const {
    engine::GameObject* go = type == CricketerType::Batsman  ? batsmanSkillCanvas.Get()
                             : type == CricketerType::Runner ? runnerSkillCanvas.Get()
                             : type == CricketerType::Bowler ? bowlerSkillCanvas.Get()
                                                             : nullptr;
    return go == nullptr ? nullptr : go->GetComponent<SkillUI>();
}

engine::GameObject* SkillController::MakeLabel(engine::GameObject* actor, const char* name) {
    if (skillCanvas_OBJ == nullptr || actor == nullptr) {
        return nullptr;
    }
    std::string error;
    // The template is parsed anew for each label, and a layout that does not parse is logged and
    // leaves the role without a new label.
    std::optional<engine::ui::LayoutAsset> layout =
        engine::ui::LayoutAsset::FromValue(skillCanvas_OBJ->Json(), &error);
    if (!layout) {
        engine::Debug::LogError("SkillController : " + std::string(kTemplate) + " : " + error);
        return nullptr;
    }
    engine::GameObject* go = layout->Instantiate(nullptr);
    if (go == nullptr) {
        return nullptr;
    }
    go->SetName(name);
    // Only logged: the object is still returned and kept, so it can be shown and hidden, but
    // label() finds no SkillUI on it.
    if (go->GetComponent<SkillUI>() == nullptr) {
        engine::Debug::LogError("SkillController : the skill label template has no SkillUI");
    }
    return go;
}

void SkillController::OnPlayersLoaded(GameEvents::PlayersLoaded&) {
    // Every actor's scene object carries its role's name.
    struct Role {
        const char* actor;
        const char* label;
        engine::Ref<engine::GameObject>* slot;
        bool bowling;
        int row;
        const char* shown;
    };
    // The row number sets the place on screen, not the order of this list: the striker is 0 and
    // the bowler, built first, is 2.
    const Role roles[] = {{"Bowler", "Bowler_Skill_UI", &bowlerSkillCanvas, true, 2, "Bowler"},
                          {"Batsman", "Batsman_Skill_UI", &batsmanSkillCanvas, false, 0, "Striker"},
                          {"Runner", "Runner_Skill_UI", &runnerSkillCanvas, false, 1, "Non-striker"}};
    for (const Role& role : roles) {
        engine::GameObject* go = MakeLabel(engine::GameObject::Find(role.actor), role.label);
        if (go == nullptr) {
            continue;
        }
        // The old label goes only once its replacement exists, so a failed build keeps the old one
        // and a repeated event does not stack two labels in one row.
        if (engine::GameObject* old = role.slot->Get()) {
            engine::Object::Destroy(old);
        }
        *role.slot = go;
        if (auto* ui = go->GetComponent<SkillUI>()) {
            role.bowling ? ui->SetBowling() : ui->SetBating();
            // SetSlot also writes the text, so a rebuilt label reads 0% until the next ratings
            // come.
            ui->SetSlot(role.row, role.shown);
        }
    }
}

void SkillController::ShowRatings(const GameLogic::MatchData& data) {
    const auto report = [this](CricketerType type, float rating) {
        // The whole-number part: 74.9 shows and reports as 74.
        const int value = static_cast<int>(rating);
        if (SkillUI* ui = label(type)) {
            ui->UpdateValue(value);
        }
        RaiseSkillEvent(type, value);
    };
    // An absent player is skipped. The bowler must come last because the runner's rating is also
    // stored in bowlerSkill: 61 for the runner, then 88 for the bowler, leaves 88.
    if (data.activeBatsmanInfo) {
        report(CricketerType::Batsman, data.activeBatsmanInfo->playerData.GetBattingRating());
    }
    if (data.activeRunnerInfo) {
        report(CricketerType::Runner, data.activeRunnerInfo->playerData.GetBattingRating());
    }
    if (data.activeBowlerInfo) {
        report(CricketerType::Bowler, data.activeBowlerInfo->playerData.GetBowlingRating());
    }
}

void SkillController::OnMatchDataAfterBallComplete(
    GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    if (e.matchData) {
        ShowRatings(*e.matchData);
    }
}

void SkillController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    if (e.matchData) {
        ShowRatings(*e.matchData);
    }
}

// The value is stored before the event goes out, so a listener that reads the fields finds the new
// one.
void SkillController::RaiseSkillEvent(CricketerType type, int value) {
    (type == CricketerType::Batsman ? batsmanSkill : bowlerSkill) = value;
    Utils::EventAsync(GameEvents::InGameEvents::SkillUpdateEvent(type, value));
}

void SkillController::ShowLabels(bool show) {
    for (engine::GameObject* go :
         {batsmanSkillCanvas.Get(), runnerSkillCanvas.Get(), bowlerSkillCanvas.Get()}) {
        if (go != nullptr) {
            go->SetActive(show);
        }
    }
}

// Leaving GamePlay hides the labels whatever the sub state. Within it, sub states not named here
// change nothing, so labels shown at MarkerPlacement stay up until BowlerRun.
void SkillController::OnFSMSubState(GameEvents::FSMSubStateEvent& e) {
    using GameConsts::GamePlayStateType;
    if (e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
        ShowLabels(false);
        return;
    }
    const auto sub = static_cast<GamePlayStateType>(e.subState);
    if (sub == GamePlayStateType::MarkerPlacement || sub == GamePlayStateType::TapToContinue) {
        ShowLabels(true);
    } else if (sub == GamePlayStateType::BowlerRun) {
        ShowLabels(false);
    }
}
