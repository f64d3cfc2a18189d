#include "screens/ingame/in_game_ui_controller.h"

#include <memory>
#include <string>
#include <utility>

#include "data/records/profile_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"
#include "online/records/network_events.h"
#include "screens/ingame/default_screens.h"
#include "screens/ingame/in_game_screen_components.h"
#include "screens/ingame/match_intro.h"
#include "ui/ui_types.h"

namespace KVX20 {

using GameConsts::GameScreenID;
using GameConsts::InGameStateType;
using PopUp = GameEvents::UIPopUP::UIPopUPEvent;

namespace {

constexpr int Id(GameScreenID s) {
    return static_cast<int>(s);
}

int EnergyPerVideo() {
    const Globals* globals = Globals::Instance();
    return globals != nullptr ? globals->energyAddedByVideoAd : 0;
}

// The selected room's bet; the lobby's room records are not built yet, so nobody answers and the
// bet is 0.
int SelectedRoomBet() {
    Utils::EventAsync(GameEvents::NetworkEvents::GetSelectedRoomData([](const LobbyRoomInfo::RoomData&) {}));
    return 0;
}

}  // namespace

InGameStateScreen ScreenForState(InGameStateType state, GameConsts::StateOperation operation) {
    using A = InGameStateScreen::Action;
    using S = GameScreenID;
    switch (state) {
        case InGameStateType::TeamIntro:
        case InGameStateType::BatsmanStats:
        case InGameStateType::BowlerStats:
            return {A::Switch, Id(S::None)};
        case InGameStateType::BatsmanIntro:
            return {A::Switch, Id(S::BatsmanIntroStats)};
        case InGameStateType::BatsmanExit:
            return {A::Switch, Id(S::BatsmanExitStats)};
        case InGameStateType::Toss:
            return {A::Switch, Id(S::Toss)};
        case InGameStateType::GamePlay:
        case InGameStateType::Highlights:
            return {A::HideThenSwitch, Id(S::HUD)};
        case InGameStateType::Umpire:
            return {A::Switch, Id(S::PlayerTaunts)};
        case InGameStateType::Replay:
            return {A::Replay, Id(S::Replay)};
        case InGameStateType::WagonWheel:
            return {A::Switch, Id(S::WagonWheel)};
        case InGameStateType::Hawkeye:
            return {A::Switch, Id(S::Hawkeye)};
        case InGameStateType::UI:
            return {A::BetweenBalls, 0};
        case InGameStateType::OverEconomyStats:
            return {A::Switch, Id(S::OverEconomyStats)};
        case InGameStateType::FieldingPreset:
            return {A::Switch, Id(S::ManualFieldingScreen)};
        case InGameStateType::AutoSession:
        case InGameStateType::SessionCompleteUI:
            return {A::Switch, Id(S::ScoreCard)};
        case InGameStateType::Manhattan:
            return {A::Switch, Id(S::Manhattan)};
        case InGameStateType::PartnerShipStats:
            return {A::Switch, Id(S::PartnershipGraph)};
        case InGameStateType::OnPitchStats:
            return {A::Switch, Id(S::OnPitchStats)};
        case InGameStateType::BatsmanAtCrease:
            return {A::Switch, Id(S::PlayerStatScreen)};
        case InGameStateType::PlayingPlayerState:
            return {A::Switch, Id(S::PlayerList)};
        case InGameStateType::BowlerPractice:
            return {A::Switch, Id(S::BowlerStatsScreen)};
        case InGameStateType::CaptainToBowler:
        case InGameStateType::BatsmenChat:
            return {A::Switch, Id(S::LastRunInfo)};
        case InGameStateType::DRS:
            return {A::Switch, Id(S::DRS)};
        case InGameStateType::MatchIntro:
            return {A::Switch, Id(S::IntroScreen)};
        case InGameStateType::ListOfTeamPlayersIntro:
            if (operation == GameConsts::StateOperation::Enter) {
                return {A::Switch, Id(S::TeamsList)};
            }
            return {A::Hide, 0};
        case InGameStateType::Prematch:
        case InGameStateType::PlayerTaunts:
        case InGameStateType::TestTaunt:
        case InGameStateType::CountDownStartMatch:
        case InGameStateType::BallIntervalCutscenesEmpty:
        case InGameStateType::Dugout:
        case InGameStateType::SessionComplete:
        case InGameStateType::PowerPlayGameState:
        case InGameStateType::AssistCatchGameState:
            return {A::Hide, 0};
        case InGameStateType::BattingControlSelection:
            return {A::Switch, Id(S::BattingControlSelection)};
        case InGameStateType::LBWReplayGameState:
            return {A::Switch, Id(S::LBWScreen)};
        default:
            return {};
    }
}

std::optional<int> ScreenForSubState(InGameStateType mainState) {
    switch (mainState) {
        case InGameStateType::Toss:
            return Id(GameScreenID::Toss);
        case InGameStateType::GamePlay:
            return Id(GameScreenID::HUD);
        case InGameStateType::ProcessBallData:
            return Id(GameScreenID::Revive);
        default:
            return std::nullopt;
    }
}

void InGameUIController::Initialize() {
    UIController::Initialize();
    currentGameMode_ = GameConsts::GameMode::None;
    requiredEnergy_ = 0;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameConsts::GameSettingType::CurrentMatchEnergyRequired) {
                    requiredEnergy_ = p.val;
                } else if (p.key == GameConsts::GameSettingType::GameMode &&
                           GameConsts::IsDefined<GameConsts::GameMode>(p.val)) {
                    currentGameMode_ = static_cast<GameConsts::GameMode>(p.val);
                }
            }
        },
        {GameConsts::GameSettingType::CurrentMatchEnergyRequired, GameConsts::GameSettingType::GameMode}));
}

void InGameUIController::RegisterEvents() {
    UIController::RegisterEvents();
    subs_.Reset();
    subs_ += EventManager::Instance()
                 .Subscribe<&InGameUIController::OnGameStateChanged, &InGameUIController::OnSubStateChanged,
                            &InGameUIController::OnTeamSessionStarted, &InGameUIController::OnMatchData,
                            &InGameUIController::OnMatchCompleted, &InGameUIController::OnBatHit,
                            &InGameUIController::OnExtras, &InGameUIController::OnGratification,
                            &InGameUIController::OnBetweenBallsScreen, &InGameUIController::OnToggleLetterBox,
                            &InGameUIController::OnGamePaused>(this);
}

void InGameUIController::UnRegisterEvents() {
    UIController::UnRegisterEvents();
    subs_.Reset();
}

void InGameUIController::OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject == nullptr) {
        return;
    }
    InitializeManager<UIScreen<GameConsts::GameScreenID>>(*e.uiGameObject);
    defaultUI_ = dynamic_cast<DefaultInGameUI*>(uiManager()->DefaultScreen());
}

void InGameUIController::RegisterDataPairsKeys() {
    Utils::EventAsync(GameEvents::UIControllerDataPairsEnumCountEvent(GameConsts::InGameDataPairKeys{}));
}

bool InGameUIController::Has(int screen) const {
    UIScreenManager* manager = uiManager();
    return manager != nullptr && manager->GetScreen(screen) != nullptr;
}

void InGameUIController::Switch(int screen) {
    if (!Has(screen)) {
        engine::Debug::LogDebug("InGameUIController : the match UI has no screen " + std::to_string(screen));
        return;
    }
    GoToScreen(screen);
}

void InGameUIController::Hide() {
    if (uiManager() != nullptr) {
        uiManager()->HideCurrentScreen();
    }
}

void InGameUIController::OnGameStateChanged(GameEvents::InGameStateEvent& e) {
    // Only the person ends the pause: a state reached under it shows its screen after it.
    if (paused_) {
        heldStates_.emplace_back(e.stateType, e.operation);
        currentState_ = e.stateType;
        return;
    }
    ShowStateScreen(e.stateType, e.operation);
}

void InGameUIController::OnGamePaused(GameEvents::GamePausedEvent& e) {
    paused_ = e.paused;
    if (e.paused) {
        return;
    }
    const auto held = std::move(heldStates_);
    heldStates_.clear();
    for (const auto& [state, operation] : held) {
        ShowStateScreen(state, operation);
    }
}

void InGameUIController::ShowStateScreen(InGameStateType state, GameConsts::StateOperation operation) {
    using A = InGameStateScreen::Action;
    const InGameStateScreen row = ScreenForState(state, operation);
    switch (row.action) {
        case A::Switch:
            Switch(row.screen);
            break;
        case A::Hide:
            Hide();
            break;
        case A::HideThenSwitch:
            if (DefaultInGameUI* d = defaultUI_.Get()) {
                d->EnableGratification("", 0);
            }
            Hide();
            if (operation == GameConsts::StateOperation::Exit) {
                randomUIscreenID_ = kNoBetweenBallsScreen;
            }
            Switch(row.screen);
            break;
        case A::Replay:
            subScreenEvent_.SetScreenID(row.screen);
            if (Has(row.screen)) {
                Utils::EventAsync(subScreenEvent_);
            }
            break;
        case A::BetweenBalls:
            if (randomUIscreenID_ != kNoBetweenBallsScreen) {
                Hide();
                Switch(randomUIscreenID_);
            }
            break;
        case A::Nothing:
            break;
    }
    currentState_ = state;
}

void InGameUIController::OnSubStateChanged(GameEvents::FSMSubStateEvent& e) {
    subScreenEvent_.SetEventData(e.mainState, e.subState, e.keyPairs);
    const auto main = static_cast<InGameStateType>(e.mainState);
    if (main == InGameStateType::UI) {
        InGameUIState(e.subState);
        return;
    }
    if (main == InGameStateType::GamePlay && letterBoxEnabled_) {
        return;
    }
    const std::optional<int> screen = ScreenForSubState(main);
    if (!screen || !Has(*screen)) {
        return;
    }
    subScreenEvent_.SetScreenID(*screen);
    Utils::EventAsync(subScreenEvent_);
}

void InGameUIController::InGameUIState(int subState) {
    switch (subState) {
        case 1:  // the match is complete
            Switch(Id(GameScreenID::ScoreBoard));
            break;
        case 3:  // the next batsman
            Switch(Id(GameScreenID::BatsmanSelection));
            break;
        case 4:  // the next bowler
            Switch(Id(GameScreenID::BowlerSelection));
            break;
        default:
            break;
    }
}

void InGameUIController::Push(GameConsts::InGameDataPairKeys key, std::any value) {
    GameEvents::UIScreenUpdateInfoEvent push;
    push.dataPairKey = static_cast<int>(key);
    push.dataPairValue = std::move(value);
    Utils::EventSync(std::move(push));
}

void InGameUIController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    isUserBatting_ = e.isUserTeamBatting;
    isMultiplayer_ = e.isMultiplayer;
    Push(GameConsts::InGameDataPairKeys::TeamSessionStarted, e);
}

void InGameUIController::OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    Push(GameConsts::InGameDataPairKeys::MatchData, e);
}

void InGameUIController::OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e) {
    Push(GameConsts::InGameDataPairKeys::MatchCompleted, e);
}

void InGameUIController::OnBatHit(GameEvents::BatHitEvent& e) {
    DefaultInGameUI* d = defaultUI_.Get();
    // The timing is the person's to read only when his side bats.
    if (d == nullptr || !isUserBatting_) {
        return;
    }
    d->SetTextInfo(std::string(GameConsts::EnumName(e.timing)));
}

void InGameUIController::OnExtras(GameEvents::InGameEvents::ExtraBallEvent& e) {
    DefaultInGameUI* d = defaultUI_.Get();
    if (d == nullptr) {
        return;
    }
    switch (e.ballType) {
        case GameConsts::BallType::Wide:
            d->SetTextInfo("WIDE");
            break;
        case GameConsts::BallType::LegNoBall:
            d->SetTextInfo("NO BALL");
            break;
        case GameConsts::BallType::HighNoBall:
            d->SetTextInfo("HIGH NO BALL");
            break;
        default:
            break;
    }
}

void InGameUIController::OnGratification(GameEvents::GratificationEvent& e) {
    if (DefaultInGameUI* d = defaultUI_.Get()) {
        d->EnableGratification(e.text, e.type);
    }
}

void InGameUIController::OnBetweenBallsScreen(GameEvents::InGameEvents::RandomCutsceneUIEvent& e) {
    randomUIscreenID_ = e.gameScreenID;
}

void InGameUIController::OnToggleLetterBox(GameEvents::ToggleLetterBoxEvent& e) {
    if (currentState_ != InGameStateType::GamePlay || uiManager() == nullptr) {
        return;
    }
    if (e.slideIn) {
        uiManager()->HideCurrentScreen();
        letterBoxEnabled_ = true;
    } else {
        uiManager()->EnableCurrentScreen();
        letterBoxEnabled_ = false;
    }
}

void InGameUIController::OnEvent(GameEvents::UIEvent& e) {
    const std::string& name = e.buttonName;
    if (name == "Resume") {
        if (uiManager() != nullptr) {
            uiManager()->GoBack();
        }
    } else if (name == "Restart") {
        Utils::EventAsync(PopUp(
            "RESTART", "Are sure want to restart the match", [this] { OnRestartPopUp_YesButton(); },
            PopUp::Action{}));
    } else if (name == "Quit") {
        Utils::EventAsync(PopUp(
            "QUIT", "Are sure want to quit the match ?", [this] { OnQuitToMainMenuPopUp_YesButton(); },
            [this] { OnQuitToMainMenuPopUp_noButton(); }));
    } else if (name == "DirectQuit") {
        if (currentGameMode_ == GameConsts::GameMode::RealTimeMultiplayer) {
            OnQuitMultiplayerYesButton();
        } else {
            OnQuitToMainMenuPopUp_YesButton();
        }
    } else if (name == "MainMenu") {
        OnQuitToMainMenuPopUp_YesButton();
    }
    if (name == "Pause" && e.screenID == Id(GameScreenID::HUD)) {
        Switch(Id(GameScreenID::PauseMenu));
    } else if (name == "Resumee" && e.screenID == Id(GameScreenID::PauseMenu)) {
        Switch(Id(GameScreenID::HUD));
    }
}

void InGameUIController::AskToQuit() {
    if (currentGameMode_ != GameConsts::GameMode::RealTimeMultiplayer) {
        Utils::EventSync(PopUp(
            "QUIT", "ARE YOU SURE YOU WANT \n TO QUIT TO MAIN MENU?",
            [this] { OnQuitToMainMenuPopUp_YesButton(); }, PopUp::Action{}));
        return;
    }
    const int bet = SelectedRoomBet();
    Utils::EventSync(PopUp(
        "QUIT", "Quitting at this stage will cost you " + std::to_string(bet) + " coins",
        [this] { OnQuitMultiplayerYesButton(); }, PopUp::Action{}));
}

void InGameUIController::OnEscapeMethod() {
    UIScreenManager* manager = uiManager();
    if (manager == nullptr) {
        return;
    }
    const bool backKeyOn = manager->considerDeviceBackBtn;
    switch (static_cast<GameScreenID>(manager->currentScreen)) {
        // Escape leaves the pause as RESUME does.
        case GameScreenID::PauseMenu:
            manager->GoBack();
            break;
        case GameScreenID::Revive:
            break;
        case GameScreenID::GameOver:
        case GameScreenID::ScoreCard:
        case GameScreenID::BowlerSelection:
        case GameScreenID::SessionOver:
        case GameScreenID::Toss:
        // The match is over on the scoreboard: there is nothing to pause.
        case GameScreenID::ScoreBoard:
            AskToQuit();
            break;
        default:
            if (currentGameMode_ == GameConsts::GameMode::RealTimeMultiplayer) {
                AskToQuit();
            } else if (backKeyOn) {
                Switch(Id(GameScreenID::PauseMenu));
            }
            break;
    }
    // The match's back key is this table alone: the screen manager walks no history with it.
    manager->considerDeviceBackBtn = false;
}

void InGameUIController::OnRestartPopUp_YesButton() {
    Utils::EventSync(GameEvents::CheckEnergyBeforeDelegateInvokeEvent(
        requiredEnergy_, [this](bool consumed) { RestartAfterEnergy(consumed); }));
}

void InGameUIController::RestartAfterEnergy(bool consumed) {
    if (!consumed) {
        Utils::EventSync(PopUp(
            "Not Enough Energy", "Watch Video for " + std::to_string(EnergyPerVideo()) + " Energy",
            [this] { OnShowVideoAdPopUp_YesBtn(); }, PopUp::Action{}));
        return;
    }
    Utils::EventAsync(GameEvents::ResetEquippedItemOnNextLevelLoadEvent(true));
    if (GameManager* gm = GameManager::Instance()) {
        gm->Pause(false);
    }
    Utils::EventSync(GameEvents::LoadSceneEvent("Game", true));
}

void InGameUIController::OnShowVideoAdPopUp_YesBtn() {
    DefaultInGameUI* d = defaultUI_.Get();
    if (d == nullptr) {
        return;
    }
    UIScreenBase::DisplayRewardVideoAndInvokeCallback request =
        UIScreenBase::Get_DisplayRewardVideoAndInvokeCallback();
    request.action = [this](bool watched) {
        if (watched) {
            UIScreenBase::onVideoAdAddEnergy(true);
        }
        if (!watched) {
            Utils::EventSync(PopUp("Alert", "Watching Ad is not Successfull.", PopUp::Action{}));
            return;
        }
        float current = 0;
        Utils::EventAsync(
            GameEvents::Energy::GetTimeToRegen([&current](float energy, double) { current = energy; }));
        engine::Debug::LogDebug("requiredEnergy : " + std::to_string(requiredEnergy_) +
                                "currentEnergy : " + std::to_string(static_cast<int>(current)));
        if (current >= static_cast<float>(requiredEnergy_)) {
            OnRestartPopUp_YesButton();
            return;
        }
        Utils::EventAsync(PopUp("",
                                "Successfully watched Ad. \n But still don't have required energy to restart "
                                "the game. \n Current Energy, " +
                                    std::to_string(static_cast<int>(current)) + " \n Required Energy, " +
                                    std::to_string(requiredEnergy_),
                                PopUp::Action{}));
    };
    d->ShowRewardVideoWithAlertPopUp(std::move(request));
}

void InGameUIController::OnQuitToMainMenuPopUp_YesButton() {
    if (GameManager* gm = GameManager::Instance()) {
        gm->Pause(false);
    }
    Utils::EventSync(GameEvents::LoadSceneEvent("Menu", true));
}

void InGameUIController::OnQuitToMainMenuPopUp_noButton() {
    // Asked from the pause, the pause stays as it was: leaving it and coming back in one frame
    // left neither screen drawn and the clock stopped.
    if (uiManager() != nullptr && uiManager()->currentScreen == Id(GameScreenID::PauseMenu)) {
        return;
    }
    if (uiManager() != nullptr) {
        uiManager()->GoBack();
    }
    if (GameManager* gm = GameManager::Instance()) {
        gm->Pause(true);
    }
    Switch(Id(GameScreenID::PauseMenu));
}

void InGameUIController::OnQuitMultiplayerYesButton() {
    Utils::EventAsync(GameEvents::NetworkEvents::QuitMatchEvent(SelectedRoomBet()));
    OnQuitToMainMenuPopUp_YesButton();
}

void RegisterInGameControllers() {
    ControllerRegistry::Register("KVX20::InGameUIController",
                                 [] { return std::make_unique<InGameUIController>(); });
    ControllerRegistry::Register("MatchIntroDataController",
                                 [] { return std::make_unique<ControlLayer::MatchIntroDataController>(); });
    RegisterInGameScreenComponents();
}

}  // namespace KVX20
