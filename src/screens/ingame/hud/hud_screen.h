#pragma once

#include <string>

#include "ball/records/ball_types.h"
#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"
#include "screens/ingame/hud/batting_controls_ui.h"
#include "screens/ingame/hud/bowling_controls_ui.h"
#include "ui/ui_screen.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Text;
}
namespace GameEvents {
class BallCollisionEvent;
class BallStateEvent;
class BatsmanActionEvent;
class BowlingVelocityEvent;
class FieldingThrowEvent;
class GameSettingsEvent;
class InGameStateEvent;
class MarkerPlacementEvent;
namespace InGameEvents {
class BallCrossedBoundary;
class BatsmanRunCompleteEvent;
class CancelRunEvent;
class MatchCompletedEvent;
class OnTeamSessionStartedEvent;
class WicketFallEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace KVX20 {

// The match's screen during play. It decides which of its parts can be used: the batting panel
// through an innings the person bats, the bowling panel through one he bowls, neither when the
// computer plays that half; per sub-state of the ball, which buttons and meters (the meters only
// under the tap scheme); per match event, the run and cancel-run buttons. The panels are found by
// component anywhere under the match's UI and are drawn only while the HUD is: another screen
// over the match (the pause) hides them.
class HUD : public UIScreen<GameConsts::GameScreenID> {
public:
    // The kind of match, as far as the HUD tells them apart.
    enum class MatchKind { Exhibition, QuickPlay, Multiplayer, ComputerOnly };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SubScreenEventListner(GameEvents::UISubScreenEvent& e) override;

    void EnableScoreStrip(bool on);
    void EnableBattingControls(bool on);
    void EnableBowlingControls(bool on);
    void EnableSkipInnigButton(bool on);
    void resetSubPanelsVisiblity();
    void SetControls();

    Presentation::BattingControlsUI* battingControls() const { return battingControls_.Get(); }
    Presentation::BowlingControlsUI* bowlingControls() const { return bowlingControls_.Get(); }
    // The speed readout's text ("132.20 Kmph"), empty without one.
    std::string BowlerSpeedText() const;
    engine::GameObject* tapToContinue() const { return TapToContinue; }
    engine::GameObject* skipInnings() const { return SkipInnings; }
    MatchKind matchKind() const;

protected:
    void RegisterDataPairs() override;

private:
    void FindParts();
    void OnTeamSessionStarted(const GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnSettings(GameEvents::GameSettingsEvent& e);
    void OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnThrow(GameEvents::FieldingThrowEvent& e);
    void OnWicket(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnCollision(GameEvents::BallCollisionEvent& e);
    void OnCancelRun(GameEvents::InGameEvents::CancelRunEvent& e);
    void OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e);
    void OnBatsmanAction(GameEvents::BatsmanActionEvent& e);
    void OnBallState(GameEvents::BallStateEvent& e);
    void LoadOnPitchUI();
    void LoadBowlerSpeedAnimator();
    void OnVelocity(GameEvents::BowlingVelocityEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void RunEnded();
    void ShowRun(bool on);
    void ShowLoft(bool on);
    void Show(engine::GameObject* go, bool on);
    // The panels the innings gives the person, drawn only while the HUD itself is.
    void ShowPanels();
    // Drawn and open, not closed under another screen.
    bool Showing() const;

    engine::Ref<Presentation::BattingControlsUI> battingControls_;
    engine::Ref<Presentation::BowlingControlsUI> bowlingControls_;
    engine::GameObject* scoreStrip = nullptr;
    engine::GameObject* TapToContinue = nullptr;
    engine::GameObject* SkipInnings = nullptr;
    engine::GameObject* BowlerSpeed = nullptr;
    engine::ui::Text* BowlerSpeedTxt = nullptr;
    engine::Animator* BowlerSpeedAnimator = nullptr;
    engine::GameObject* OnPitchUI = nullptr;
    // The overlay's pitch-length guide, shown while the user bowls with the ball in hand, and its
    // length meter, hidden while he bats.
    engine::GameObject* PitchLength = nullptr;
    engine::GameObject* LengthMeter = nullptr;
    GameConsts::BallState currentBallState = GameConsts::BallState::None;
    int currentGameMode = 1;
    int currentSwipe = 0;
    bool isUserBatting = false;
    bool isMultiplayer = false;
    bool isComputerOnly = false;
    // The half of his side's match the person plays (the computer may play the other for him).
    bool personBats = true;
    bool personBowls = true;
    // The stored bowling scheme: the meters are the tap scheme's.
    bool tapBowling = false;
    // The panel this innings is his, whether or not the HUD is drawn now.
    bool battingPanelWanted = false;
    bool bowlingPanelWanted = false;
    bool panelsShowing = false;
    bool isSessionStarted = false;
    bool created = false;
    bool registered = false;
    EventManager::Subscriptions subscriptions;
};

// The layout components of the HUD: "HUD" (the screen, with the "GameScreen" fields),
// "BattingControlsUI", "BowlingControlsUI", "CurrentOverInfoUI", "BallFollowScript",
// "MatchInfoBarUI".
void RegisterHudLayoutComponents();

}  // namespace KVX20
