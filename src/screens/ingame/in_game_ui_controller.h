#pragma once

#include <utility>
#include <vector>

#include <optional>

#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"
#include "screens/ingame/default_screens.h"
#include "ui/ui_controller.h"
#include "ui/ui_events.h"

#include "foundation/bus/application_events.h"

namespace GameEvents {
class InGameStateEvent;
class FSMSubStateEvent;
class BatHitEvent;
class ToggleLetterBoxEvent;
}  // namespace GameEvents
namespace GameEvents::InGameEvents {
class OnTeamSessionStartedEvent;
class MatchDataAfterBallCompleteEvent;
class MatchCompletedEvent;
class ExtraBallEvent;
class RandomCutsceneUIEvent;
}  // namespace GameEvents::InGameEvents

namespace KVX20 {

// What the match flow's state does to the screens: switch to a screen, hide the current one, or
// (for game play) hide and then open the HUD.
struct InGameStateScreen {
    enum class Action { Nothing, Switch, Hide, HideThenSwitch, Replay, BetweenBalls };
    Action action = Action::Nothing;
    int screen = 0;
};
InGameStateScreen ScreenForState(GameConsts::InGameStateType state, GameConsts::StateOperation operation);

// The screen a forwarded sub-state of `mainState` goes to; none for states that forward nothing.
std::optional<int> ScreenForSubState(GameConsts::InGameStateType mainState);

// The match scene's UI controller, made for each match and released with its scene. It turns the
// match flow's states into screens, forwards the sub-states to the screens that follow them,
// pushes the innings start (key TeamSessionStarted: a copy of the OnTeamSessionStartedEvent), the
// data after each ball (MatchData: a MatchDataAfterBallCompleteEvent) and the result
// (MatchCompleted: a MatchCompletedEvent) to the screens as data pairs, and answers the buttons
// that pause, resume, restart and quit the match.
class InGameUIController : public UIController {
public:
    static constexpr int kNoBetweenBallsScreen = 999;

    void Initialize() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // The match's UI template, once the mode has built it.
    engine::GameObject* InGameUI() const { return Template(); }
    DefaultInGameUI* defaultUI() const { return defaultUI_.Get(); }
    GameConsts::InGameStateType currentState() const { return currentState_; }
    int randomUIscreenID() const { return randomUIscreenID_; }
    int requiredEnergy() const { return requiredEnergy_; }
    GameConsts::GameMode currentGameMode() const { return currentGameMode_; }

    // The restart the pop-up's yes runs: it pays the match's energy first.
    void OnRestartPopUp_YesButton();
    void OnQuitToMainMenuPopUp_YesButton();
    void OnQuitToMainMenuPopUp_noButton();
    void OnQuitMultiplayerYesButton();

protected:
    void OnEvent(GameEvents::UIEvent& uiEvent) override;
    void OnEscapeMethod() override;
    void RegisterDataPairsKeys() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;

private:
    void OnGameStateChanged(GameEvents::InGameStateEvent& e);
    void ShowStateScreen(GameConsts::InGameStateType state, GameConsts::StateOperation operation);
    void OnGamePaused(GameEvents::GamePausedEvent& e);
    void OnSubStateChanged(GameEvents::FSMSubStateEvent& e);
    void InGameUIState(int subState);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnExtras(GameEvents::InGameEvents::ExtraBallEvent& e);
    void OnGratification(GameEvents::GratificationEvent& e);
    void OnBetweenBallsScreen(GameEvents::InGameEvents::RandomCutsceneUIEvent& e);
    void OnToggleLetterBox(GameEvents::ToggleLetterBoxEvent& e);
    void RestartAfterEnergy(bool consumed);
    void OnShowVideoAdPopUp_YesBtn();
    void AskToQuit();
    // A screen switch, for the screens this match's UI holds: the table names screens of
    // subsystems not built yet, which the match then simply does without.
    void Switch(int screen);
    void Hide();
    bool Has(int screen) const;
    // Each push is an event of its own, queued with its own copy of the value.
    static void Push(GameConsts::InGameDataPairKeys key, std::any value);

    GameConsts::GameMode currentGameMode_ = GameConsts::GameMode::None;
    int requiredEnergy_ = 0;
    GameEvents::UISubScreenEvent subScreenEvent_;
    bool isUserBatting_ = false;
    bool isMultiplayer_ = false;
    GameConsts::InGameStateType currentState_ = GameConsts::InGameStateType::None;
    engine::Ref<DefaultInGameUI> defaultUI_;
    int randomUIscreenID_ = kNoBetweenBallsScreen;
    bool letterBoxEnabled_ = false;
    // The flow's states met while the pause is up: their screens follow once it ends.
    std::vector<std::pair<GameConsts::InGameStateType, GameConsts::StateOperation>> heldStates_;
    // Told by the shell's pause announcements; asking the shell itself would create one where
    // none runs.
    bool paused_ = false;
    EventManager::Subscriptions subs_;
};

// Makes the match screens' controllers and layout components known by name.
void RegisterInGameControllers();

}  // namespace KVX20
