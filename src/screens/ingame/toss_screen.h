#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "foundation/bus/game_consts.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/scoring/session_events.h"
#include "ui/ui_screen.h"
#include "ui/ui_types.h"

namespace engine::ui {
class Text;
class Image;
class Toggle;
}  // namespace engine::ui

namespace KVX20 {

// The pitch setting ("PitchType": 0 crack, 1 green, 2 dusty, 3 dead) in words, lower case; the one
// table every screen names a pitch by. Empty for a value outside it.
std::string PitchName(int pitchType);
// The toss screen's line on the pitch; empty for an unknown one.
std::string PitchInfo(int pitchType);

// The toss screen (Toss, 7): it follows the toss state's steps, lets the user call, choose
// batting or bowling after a win, accept or change the opponent's choice after a loss, and sends
// each decision to the toss state as one UIInGameEvent (an event without keys continues).
class TossUI : public UIScreen<GameConsts::GameScreenID> {
public:
    // Toss steps, as the toss state numbers them.
    enum class TossAnimState {
        None = 0,
        Begin = 1,
        HeadOrTail = 2,
        Tossing = 3,
        WonOrLoose = 4,
        ShakeHand = 5,
        MAX = 6
    };
    static constexpr int kMayChangeDecisionKey = 101;
    static constexpr float kLostContinueSeconds = 2.0f;

    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::ui::Button* button) override;
    void SubScreenEventListner(GameEvents::UISubScreenEvent& e) override;

    // The seconds of the winner's decision countdown, from the content.
    int countDown = 5;
    bool isUserWonToss = false;
    bool isAIChooseToBat = false;
    bool mayChangeDecision = false;
    GameConsts::GameMode currentMode = GameConsts::GameMode::None;
    int teamA = 1;
    int teamB = 2;
    TossAnimState currentTossState = TossAnimState::None;
    engine::ui::Text* descTxt = nullptr;
    engine::ui::Image* ClockCircleImg = nullptr;
    engine::ui::Text* PitchInfoText = nullptr;
    const GameEvents::UI::InGame::UIInGameEvent& pendingEvent() const { return tossEventObj; }
    bool countdownRunning() const { return countdownRunning_; }

protected:
    void RegisterDataPairs() override;

private:
    void ChangeCurrentState(const GameEvents::UISubScreenEvent& e);
    void EnableElements(std::string_view name);
    void TogglePanel(bool visible);
    void SetDescription(const std::string& text);
    void Highlight(bool batting);
    void RaiseUIEvent();
    void StopTimers();
    engine::Routine StartNextSession(int seconds, engine::GameObject* timer, std::string message);

    GameEvents::UI::InGame::UIInGameEvent tossEventObj;
    std::map<std::string, engine::GameObject*, std::less<>> elements_;
    std::map<std::string, engine::GameObject*, std::less<>> bgElements_;
    bool shownOnce_ = false;
    bool countdownRunning_ = false;
};

// The batting-control selection screen (BattingControlSelection, 36): the batting scheme
// (classic or the direction buttons) and the camera end, then "Next" lets play go on.
class BattingControlSelectionUI : public UIScreen<GameConsts::GameScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::ui::Button* button) override;

    GameConsts::InGameSettingType battingSetting = GameConsts::InGameSettingType::BattingControlTypes;
    int battingControlTypes = 0;
    engine::GameObject* BattingControlsPanel = nullptr;
    engine::GameObject* BowlingControlsPanel = nullptr;

protected:
    void OnValueChange(engine::ui::Toggle* toggle, bool isOn) override;
};

}  // namespace KVX20
