#include "screens/ingame/hud/hud_screen.h"

#include <any>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "ball/records/ball_events.h"
#include "ball/records/ball_flight_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/play_control_types.h"
#include "ball/records/player_action_events.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/game_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"
#include "screens/ingame/hud/batting_controls_ui.h"
#include "screens/ingame/hud/bowling_controls_ui.h"
#include "ui/ui_events.h"

namespace KVX20 {

using GameConsts::GameMode;
using GameConsts::GamePlayStateType;
using GameConsts::GameSettingType;
namespace IGE = GameEvents::InGameEvents;

constexpr const char* kOnPitchUIPath = "UI Prefabs/Gratification/OnPitchUI";
constexpr const char* kBowlerSpeedAnimatorPath = "UIScreen Animations/BowlerSpeedAnimator";

namespace {

constexpr int kSessionStartedKey = static_cast<int>(GameConsts::InGameDataPairKeys::TeamSessionStarted);

// The match's UI root: the screen's parent, where the panels stand beside it.
engine::GameObject* TemplateRoot(engine::GameObject* screen) {
    engine::Transform* t = screen->transform();
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return t->gameObject();
}

}  // namespace

void HUD::Awake() {
    UIScreen::Awake();
    FindParts();
    created = true;
    resetSubPanelsVisiblity();
    Show(TapToContinue, false);
    Show(SkipInnings, false);
    Show(BowlerSpeed, false);
    // Read, never written: the bowling scheme is the person's setting.
    engine::Ref<HUD> self(this);
    Utils::EventSync(GameEvents::GameSettingsEvent(
        [self](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (HUD* h = self.Get()) {
                GameEvents::GameSettingsEvent answer(pairs);
                h->OnSettings(answer);
            }
        },
        {GameSettingType::GameMode}));
    using H = HUD;
    subscriptions +=
        EventManager::Instance()
            .Subscribe<&H::OnSettings, &H::OnBoundary, &H::OnThrow, &H::OnWicket, &H::OnCollision,
                       &H::OnCancelRun, &H::OnMatchCompleted, &H::OnBallState>(this);
    if (isSessionStarted) {
        SetControls();
    }
}

void HUD::FindParts() {
    engine::GameObject* root = TemplateRoot(gameObject());
    if (auto* batting = root->GetComponentInChildren<Presentation::BattingControlsUI>(true)) {
        battingControls_ = batting;
    }
    if (auto* bowling = root->GetComponentInChildren<Presentation::BowlingControlsUI>(true)) {
        bowlingControls_ = bowling;
    }
    scoreStrip = engine::ui::FindChild(gameObject(), "ScoreLine", true);
    TapToContinue = engine::ui::FindChild(gameObject(), "TapToContinue", true);
    SkipInnings = engine::ui::FindChild(gameObject(), "SkipInnings", true);
    BowlerSpeed = engine::ui::FindChild(gameObject(), "BowlerSpeed", true);
    if (BowlerSpeed != nullptr) {
        BowlerSpeedTxt = BowlerSpeed->GetComponentInChildren<engine::ui::Text>(true);
        LoadBowlerSpeedAnimator();
    }
    LoadOnPitchUI();
}

// The speed readout shows for its animation's length after each delivery, then hides.
void HUD::LoadBowlerSpeedAnimator() {
    BowlerSpeedAnimator = BowlerSpeed->GetComponent<engine::Animator>();
    if (BowlerSpeedAnimator == nullptr) {
        std::shared_ptr<Content::AnimatorControllerAsset> asset;
        Utils::EventAsync(GameEvents::AssetEvents::LoadAnimatorControllerEvent(
            GameConstsConfig::Get().bundleKeys.UIPrefabs, kBowlerSpeedAnimatorPath,
            [&asset](std::shared_ptr<Content::AnimatorControllerAsset> a) { asset = std::move(a); }));
        std::string error = "not found";
        std::shared_ptr<engine::AnimatorController> controller;
        if (asset != nullptr) {
            controller = engine::ParseAnimatorController(engine::json::Dump(asset->Json()), error);
        }
        if (controller == nullptr) {
            engine::Debug::LogError(std::string("HUD : the speed readout's animation ") +
                                    kBowlerSpeedAnimatorPath + " : " + error);
            return;
        }
        BowlerSpeedAnimator = BowlerSpeed->AddComponent<engine::Animator>();
        BowlerSpeedAnimator->SetController(std::move(controller));
    }
    engine::Ref<HUD> self(this);
    BowlerSpeedAnimator->AddEventHandler("BowlerSpeedShown", [self](const engine::AnimationEvent&) {
        if (HUD* h = self.Get()) {
            h->Show(h->BowlerSpeed, false);
        }
    });
}

void HUD::LoadOnPitchUI() {
    std::shared_ptr<Content::PrefabAsset> overlay;
    // Answered at once: the overlay is the HUD's from its first showing.
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        GameConstsConfig::Get().bundleKeys.UIPrefabs, kOnPitchUIPath,
        [&overlay](std::shared_ptr<Content::PrefabAsset> prefab) { overlay = std::move(prefab); }));
    std::string error = "not found";
    std::optional<engine::ui::LayoutAsset> layout;
    if (overlay != nullptr) {
        layout = engine::ui::LayoutAsset::FromValue(overlay->Json(), &error);
    }
    if (!layout) {
        engine::Debug::LogError(std::string("HUD : the on-pitch overlay ") + kOnPitchUIPath + " : " + error);
        return;
    }
    // Under the HUD, so it is shown, hidden and destroyed with it.
    OnPitchUI = layout->Instantiate(gameObject()->transform());
    if (OnPitchUI == nullptr) {
        return;
    }
    PitchLength = engine::ui::FindChild(OnPitchUI, "PitchLength", true);
    Show(PitchLength, false);
    LengthMeter = engine::ui::FindChild(OnPitchUI, "LateMeter", true);
}

// The pitch-length guide follows the ball: shown while the user bowls with the ball in hand,
// hidden once it leaves the hand; the length meter is no part of batting.
void HUD::OnBallState(GameEvents::BallStateEvent& e) {
    if (e.callback) {
        return;  // a question to the ball, not a change of its state
    }
    currentBallState = e.ballState;
    if (currentBallState != GameConsts::BallState::PlayerHand) {
        Show(PitchLength, false);
        return;
    }
    if (isUserBatting) {
        Show(LengthMeter, false);
    } else if (bowlingPanelWanted) {
        Show(PitchLength, true);
    }
}

void HUD::RegisterDataPairs() {
    UIScreen::RegisterDataPairs();
    AddDataPair(kSessionStartedKey, [this](const std::any& value) {
        if (const auto* p = std::any_cast<std::shared_ptr<const IGE::OnTeamSessionStartedEvent>>(&value)) {
            OnTeamSessionStarted(**p);
        } else if (const auto* q = std::any_cast<std::shared_ptr<IGE::OnTeamSessionStartedEvent>>(&value)) {
            OnTeamSessionStarted(**q);
        } else if (const auto* r = std::any_cast<IGE::OnTeamSessionStartedEvent>(&value)) {
            OnTeamSessionStarted(*r);
        }
    });
    if (!registered) {
        // Heard before the HUD is first shown: the runs of the first ball may come before it.
        registered = true;
        using H = HUD;
        subscriptions +=
            EventManager::Instance().Subscribe<&H::OnRunComplete, &H::OnBatsmanAction, &H::OnVelocity>(this);
    }
}

void HUD::OnTeamSessionStarted(const IGE::OnTeamSessionStartedEvent& e) {
    isUserBatting = e.isUserTeamBatting;
    isMultiplayer = e.isMultiplayer;
    EventManager& bus = EventManager::Instance();
    isComputerOnly = bus.HasListeners<IGE::IsComputerOnlyMatchEvent>() &&
                     bus.Ask(IGE::IsComputerOnlyMatchEvent()).value_or(false);
    const auto persons = [&bus](bool batting) {
        return !bus.HasListeners<IGE::IsPersonsHalfEvent>() ||
               bus.Ask(IGE::IsPersonsHalfEvent(batting)).value_or(true);
    };
    personBats = persons(true);
    personBowls = persons(false);
    // Read at once: the panels are set for the innings now. The settings' first answer holds.
    bool answered = false;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this, &answered](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!answered) {
                answered = true;
                GameEvents::GameSettingsEvent answer(pairs);
                OnSettings(answer);
            }
        },
        {GameSettingType::BowlingControl}));
    isSessionStarted = true;
    if (created) {
        SetControls();
    }
}

HUD::MatchKind HUD::matchKind() const {
    if (isComputerOnly) {
        return MatchKind::ComputerOnly;
    }
    if (isMultiplayer || currentGameMode == static_cast<int>(GameMode::RealTimeMultiplayer)) {
        return MatchKind::Multiplayer;
    }
    return currentGameMode == static_cast<int>(GameMode::QuickPlay) ? MatchKind::QuickPlay
                                                                    : MatchKind::Exhibition;
}

void HUD::SetControls() {
    // Nobody plays either side of a computer-only match: no panel could be used.
    const bool person = !isComputerOnly;
    battingPanelWanted = person && isUserBatting && personBats;
    bowlingPanelWanted = person && !isUserBatting && personBowls;
    ShowPanels();
    if (battingControls_.Get() != nullptr && bowlingControls_.Get() != nullptr) {
        isSessionStarted = false;
    }
}

bool HUD::Showing() const {
    // A screen put over it closes it, though its close may never end while the clock stands; the
    // pause may come over whatever screen was current.
    const engine::Animator* anim = animator();
    const GameManager* shell = GameManager::IsInstatiated() ? GameManager::Instance() : nullptr;
    const bool paused = shell != nullptr && shell->gameState() == GameManager::GameState::Paused;
    return gameObject()->activeInHierarchy() && (anim == nullptr || !anim->HasController() || IsOpen()) &&
           !paused;
}

void HUD::ShowPanels() {
    panelsShowing = Showing();
    EnableBattingControls(panelsShowing && battingPanelWanted);
    EnableBowlingControls(panelsShowing && bowlingPanelWanted);
}

void HUD::Update() {
    UIScreen::Update();
    if (Showing() != panelsShowing) {
        ShowPanels();
    }
}

void HUD::OnEnable() {
    UIScreen::OnEnable();
    // No skip offer until the game has one: a button that did nothing.
    EnableSkipInnigButton(false);
    ShowPanels();
}

void HUD::OnDisable() {
    panelsShowing = false;
    EnableBattingControls(false);
    EnableBowlingControls(false);
}

void HUD::Show(engine::GameObject* go, bool on) {
    if (go != nullptr) {
        go->SetActive(on);
    }
}

void HUD::EnableScoreStrip(bool on) {
    Show(scoreStrip, on);
}

void HUD::EnableBattingControls(bool on) {
    if (auto* b = battingControls_.Get()) {
        b->gameObject()->SetActive(on);
    }
}

void HUD::EnableBowlingControls(bool on) {
    if (auto* b = bowlingControls_.Get()) {
        b->gameObject()->SetActive(on);
    }
}

void HUD::EnableSkipInnigButton(bool on) {
    Show(SkipInnings, on);
}

void HUD::resetSubPanelsVisiblity() {
    EnableScoreStrip(false);
    EnableBattingControls(false);
    EnableBowlingControls(false);
}

void HUD::ShowRun(bool on) {
    if (auto* b = battingControls_.Get()) {
        b->EnableRunButton(on);
    }
}

void HUD::ShowLoft(bool on) {
    if (auto* b = battingControls_.Get()) {
        b->EnableLoftButton(on);
    }
}

void HUD::SubScreenEventListner(GameEvents::UISubScreenEvent& e) {
    if (e.mainState() != static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
        return;
    }
    EnableScoreStrip(true);
    if (isComputerOnly) {
        return;
    }
    const auto sub = static_cast<GamePlayStateType>(e.subState());
    if (isUserBatting) {
        Presentation::BattingControlsUI* bat = battingControls_.Get();
        switch (sub) {
            case GamePlayStateType::MarkerPlacement:
                ShowRun(false);
                if (bat != nullptr) {
                    bat->EnableCancelRunButton(false);
                    bat->EnableLoftButton(true);
                    bat->OnSetLoftToGround(false);
                }
                break;
            case GamePlayStateType::TapToContinue:
                Show(TapToContinue, true);
                break;
            case GamePlayStateType::BowlerRun:
                EnableSkipInnigButton(false);
                Show(TapToContinue, false);
                break;
            case GamePlayStateType::Fielding:
                // A ball played straight up is no run to take.
                if (currentSwipe != static_cast<int>(GameConsts::SwipeDirection::Up)) {
                    ShowRun(matchKind() != MatchKind::Multiplayer);
                    ShowLoft(false);
                }
                break;
            default:
                break;
        }
        return;
    }
    Presentation::BowlingControlsUI* bowl = bowlingControls_.Get();
    switch (sub) {
        case GamePlayStateType::MarkerPlacement:
            if (bowl == nullptr || !bowlingPanelWanted) {
                break;
            }
            bowl->enableBowlingSideSelectionInteraction(true);
            bowl->showBowlingSideSelectionBtns(true);
            // The meters are stopped by taps: under the swipe scheme the swipe sets pace and spin.
            bowl->EnableSpeedControl(tapBowling);
            bowl->EnableSwingControl(tapBowling);
            Show(PitchLength, true);
            Show(LengthMeter, true);
            break;
        case GamePlayStateType::TapToContinue:
            if (bowl == nullptr || !bowlingPanelWanted) {
                break;
            }
            bowl->ActivateSpeedControl(1, 0);
            bowl->enableBowlingSideSelectionInteraction(false);
            bowl->showBowlingSideSelectionBtns(false);
            Show(TapToContinue, true);
            break;
        case GamePlayStateType::Fielding:
            if (bowl != nullptr) {
                bowl->EnableSpeedControl(false);
                bowl->EnableSwingControl(false);
            }
            break;
        case GamePlayStateType::BowlerRun:
            EnableSkipInnigButton(false);
            Show(TapToContinue, false);
            Show(PitchLength, false);
            if (bowl != nullptr) {
                bowl->enableBowlingSideSelectionInteraction(false);
                bowl->showBowlingSideSelectionBtns(false);
            }
            break;
        case GamePlayStateType::SwingDirection:
            if (bowl != nullptr && bowlingPanelWanted) {
                bowl->DeActivateSpeedControl();
                bowl->ActivateSwingDirectionControl(1, 0, 1);
            }
            break;
        default:
            break;
    }
}

void HUD::OnSettings(GameEvents::GameSettingsEvent& e) {
    if (e.IsGetEvent()) {
        return;
    }
    for (const auto& pair : e.KeyPairs) {
        if (pair.key == GameSettingType::GameMode) {
            currentGameMode = pair.val;
        } else if (pair.key == GameSettingType::BowlingControl) {
            tapBowling = pair.val == static_cast<int>(GameConsts::InputControlsType::Tap);
        }
    }
}

void HUD::RunEnded() {
    ShowRun(false);
    EnableSkipInnigButton(false);
}

void HUD::OnBoundary(IGE::BallCrossedBoundary&) {
    RunEnded();
}

void HUD::OnThrow(GameEvents::FieldingThrowEvent&) {
    RunEnded();
}

void HUD::OnWicket(IGE::WicketFallEvent&) {
    RunEnded();
    ShowLoft(false);
}

void HUD::OnCollision(GameEvents::BallCollisionEvent& e) {
    if (e.ballState == GameConsts::BallState::StumpCollision) {
        ShowRun(false);
    }
}

void HUD::OnCancelRun(IGE::CancelRunEvent& e) {
    Presentation::BattingControlsUI* bat = battingControls_.Get();
    if (!isUserBatting || bat == nullptr) {
        return;
    }
    if (matchKind() == MatchKind::Multiplayer || !e.isEnable) {
        bat->EnableCancelRunButton(false);
        return;
    }
    ShowRun(false);
    bat->EnableCancelInteractability();
    bat->ToggleCancelRunWithDelay(true, 0.5f);
    bat->ToggleCancelInteractabilityWithDelay(false, 1.3f);
}

void HUD::OnRunComplete(IGE::BatsmanRunCompleteEvent&) {
    if (isUserBatting && !isComputerOnly) {
        ShowRun(true);
    }
}

void HUD::OnBatsmanAction(GameEvents::BatsmanActionEvent& e) {
    currentSwipe = static_cast<int>(e.swipeDirection);
}

void HUD::OnVelocity(GameEvents::BowlingVelocityEvent& e) {
    if (BowlerSpeedTxt == nullptr) {
        return;
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(e.kmph));
    BowlerSpeedTxt->SetText(std::string(text) + " Kmph");
    Show(BowlerSpeed, true);
    if (BowlerSpeedAnimator != nullptr) {
        BowlerSpeedAnimator->Play("BowlerSpeed", 0, 0.0f);
    }
}

std::string HUD::BowlerSpeedText() const {
    return BowlerSpeedTxt != nullptr ? BowlerSpeedTxt->text() : std::string();
}

void HUD::OnMatchCompleted(IGE::MatchCompletedEvent&) {
    resetSubPanelsVisiblity();
    gameObject()->SetActive(false);
}

}  // namespace KVX20
