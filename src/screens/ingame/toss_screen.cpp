#include "screens/ingame/toss_screen.h"

#include <cctype>

#include <algorithm>
#include <any>
#include <array>
#include <optional>
#include <utility>

#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"
#include "platform_services/reward_video_ad.h"
#include "ui/ui_events.h"

namespace KVX20 {

using GameConsts::GameSettingType;
using UIInGameEvent = GameEvents::UI::InGame::UIInGameEvent;

namespace {

constexpr const char* kCountdown = "TossCountdown";
constexpr const char* kLostContinue = "TossLostContinue";

engine::ui::Text* FirstText(engine::GameObject* go) {
    return go != nullptr ? go->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

}  // namespace

std::string PitchName(int pitchType) {
    // The one pitch table (the setting's enumeration), in the toss line's lower case.
    if (!GameConsts::IsDefined<GameConsts::PitchType>(pitchType)) {
        return {};
    }
    std::string name(GameConsts::EnumName(static_cast<GameConsts::PitchType>(pitchType)));
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string PitchInfo(int pitchType) {
    if (!GameConsts::IsDefined<GameConsts::PitchType>(pitchType)) {
        return {};
    }
    switch (static_cast<GameConsts::PitchType>(pitchType)) {
        case GameConsts::PitchType::Crack:
            return "A cracked pitch: the bounce will be uneven.";
        case GameConsts::PitchType::Green:
            return "A green pitch, grass on it: seam and bounce for the quicks.";
        case GameConsts::PitchType::Dusty:
            return "A dry, dusty pitch: it will turn for the spinners.";
        case GameConsts::PitchType::Dead:
            return "A flat, dead pitch: runs for the batters.";
    }
    return {};
}

void TossUI::Awake() {
    UIScreen<GameConsts::GameScreenID>::Awake();
    if (engine::GameObject* clock = engine::ui::FindChild(gameObject(), "ClockCircleImg", true)) {
        ClockCircleImg = clock->GetComponent<engine::ui::Image>();
    }
    tossEventObj = UIInGameEvent();
    for (const char* name : {"ChooseCoinSide", "SelectMode", "UserLost"}) {
        if (engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true)) {
            elements_.emplace(name, go);
        }
    }
    for (const char* name : {"BgShade", "Description"}) {
        if (engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true)) {
            bgElements_.emplace(name, go);
        }
    }
}

void TossUI::RegisterDataPairs() {
    UIScreen<GameConsts::GameScreenID>::RegisterDataPairs();
    AddDataPair(static_cast<int>(GameConsts::InGameDataPairKeys::TossResult), [this](const std::any& v) {
        if (const bool* b = std::any_cast<bool>(&v)) {
            isUserWonToss = *b;
        }
    });
    AddDataPair(static_cast<int>(GameConsts::InGameDataPairKeys::TossAIDecision), [this](const std::any& v) {
        if (const bool* b = std::any_cast<bool>(&v)) {
            isAIChooseToBat = *b;
        }
    });
}

void TossUI::OnEnable() {
    UIScreen<GameConsts::GameScreenID>::OnEnable();
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    descTxt = FirstText(engine::ui::FindChild(gameObject(), "Description", true));
    currentMode = GameConsts::GameMode::None;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty() && pairs[0].key == GameSettingType::GameMode &&
                GameConsts::IsDefined<GameConsts::GameMode>(pairs[0].val)) {
                currentMode = static_cast<GameConsts::GameMode>(pairs[0].val);
            }
            if (pairs.size() > 1 && pairs[1].key == GameSettingType::TeamA) {
                teamA = pairs[1].val;
            }
            if (pairs.size() > 2 && pairs[2].key == GameSettingType::TeamB) {
                teamB = pairs[2].val;
            }
        },
        {GameSettingType::GameMode, GameSettingType::TeamA, GameSettingType::TeamB}));
    if (currentMode == GameConsts::GameMode::RealTimeMultiplayer) {
        tossEventObj.AddParamter("IsBattingChoosen", false);
        tossEventObj.AddParamter("Heads", false);
        tossEventObj.AddParamter("Tails", false);
        Highlight(false);
    }
    // The opening event starts the toss.
    RaiseUIEvent();
    PitchInfoText = FirstText(engine::ui::FindChild(gameObject(), "PitchInfoText", true));
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::PitchType && PitchInfoText != nullptr &&
                    !PitchName(p.val).empty()) {
                    PitchInfoText->SetText(PitchInfo(p.val));
                }
            }
        },
        {GameSettingType::PitchType}));
}

void TossUI::RaiseUIEvent() {
    Utils::EventSync(UIInGameEvent(tossEventObj));
}

void TossUI::StopTimers() {
    StopCoroutine(kCountdown);
    CancelInvoke(kLostContinue);
    countdownRunning_ = false;
}

void TossUI::OnClick(engine::ui::Button* button) {
    tossEventObj.ResetKeyPairs();
    UIScreen<GameConsts::GameScreenID>::OnClick(button);
    tossEventObj = UIInGameEvent();
    const std::string& name = button->gameObject()->name();
    const auto decide = [this](const char* key, bool value) {
        // A decision ends the countdown and the automatic continue: neither may answer for it.
        StopTimers();
        tossEventObj.AddParamter(key, value);
        RaiseUIEvent();
    };
    if (name == "Heads" || name == "Tails") {
        decide(name.c_str(), true);
    } else if (name == "Batting" || name == "Bowling") {
        const bool batting = name == "Batting";
        if (currentMode == GameConsts::GameMode::RealTimeMultiplayer) {
            Highlight(batting);
        }
        decide("IsBattingChoosen", batting);
    } else if (name == "Continue") {
        decide("IsBattingChoosen", !isAIChooseToBat);
    } else if (name == "resultContinue") {
        StopTimers();
        RaiseUIEvent();
    } else if (name == "ChangeDecisionWithCoins") {
        StopTimers();
        SetDescription("You can choose batting or bowling");
        EnableElements("SelectMode");
    } else if (name == "ChangeDecision") {
        StopTimers();
        engine::Ref<TossUI> self(this);
        Utils::EventSync(GameEvents::IsRewardVideoAdAvailableEvent([self](bool available) {
            if (self.Get() == nullptr) {
                return;
            }
            if (!available) {
                Utils::EventSync(GameEvents::UIPopUP::UIPopUPEvent(
                    "", "Video not Available", GameEvents::UIPopUP::UIPopUPEvent::Action{}));
                return;
            }
            Utils::EventSync(GameEvents::ShowRewardVideoAdsEvent([self](bool watched) {
                TossUI* s = self.Get();
                if (s != nullptr && watched) {
                    s->SetDescription("You can choose batting or bowling");
                    s->EnableElements("SelectMode");
                }
            }));
        }));
    } else if (name == "Tap" || name == "Swipe") {
        Utils::EventSync(GameEvents::GameSettingsEvent(
            GameEvents::GameSettingsEvent::Pairs{{GameSettingType::BattingControl, name == "Tap" ? 1 : 0}}));
    }
}

void TossUI::SubScreenEventListner(GameEvents::UISubScreenEvent& e) {
    UIScreen<GameConsts::GameScreenID>::SubScreenEventListner(e);
    if (e.subState() == static_cast<int>(currentTossState)) {
        return;
    }
    currentTossState = static_cast<TossAnimState>(e.subState());
    ChangeCurrentState(e);
}

void TossUI::EnableElements(std::string_view name) {
    if (elements_.empty()) {
        return;
    }
    for (auto& [key, go] : elements_) {
        go->SetActive(false);
    }
    if (auto it = elements_.find(name); it != elements_.end()) {
        it->second->SetActive(true);
    }
}

void TossUI::TogglePanel(bool visible) {
    if (elements_.empty()) {
        return;
    }
    for (auto& [key, go] : bgElements_) {
        go->SetActive(visible);
    }
}

void TossUI::SetDescription(const std::string& text) {
    if (descTxt != nullptr) {
        descTxt->SetText(text);
    }
}

void TossUI::Highlight(bool batting) {
    const auto image = [this](const char* name) -> engine::ui::Image* {
        engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true);
        return go != nullptr ? go->GetComponent<engine::ui::Image>() : nullptr;
    };
    if (engine::ui::Image* bat = image("bg_batting")) {
        bat->SetEnabled(batting);
    }
    if (engine::ui::Image* bowl = image("bg_bowling")) {
        bowl->SetEnabled(!batting);
    }
    const auto label = [this](const char* name, bool chosen) {
        if (engine::ui::Text* t = FirstText(engine::ui::FindChild(gameObject(), name, true))) {
            t->SetColor(chosen ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
        }
    };
    label("Batting", batting);
    label("Bowling", !batting);
}

void TossUI::ChangeCurrentState(const GameEvents::UISubScreenEvent& e) {
    tossEventObj = UIInGameEvent();
    switch (currentTossState) {
        case TossAnimState::Begin:
            TogglePanel(false);
            EnableElements("");
            break;
        case TossAnimState::HeadOrTail:
            TogglePanel(true);
            SetDescription("Make your call!");
            EnableElements("ChooseCoinSide");
            break;
        case TossAnimState::Tossing:
            TogglePanel(false);
            SetDescription("Please wait!");
            EnableElements("");
            break;
        case TossAnimState::WonOrLoose: {
            mayChangeDecision = false;
            for (const UIDataPair& pair : e.dataPairs()) {
                if (pair.key == kMayChangeDecisionKey) {
                    if (const bool* b = std::any_cast<bool>(&pair.value)) {
                        mayChangeDecision = *b;
                    }
                }
            }
            TogglePanel(true);
            const bool exhibition = currentMode == GameConsts::GameMode::Exibition;
            if (isUserWonToss) {
                SetDescription("You have won the toss, choose batting or bowling");
                EnableElements("SelectMode");
                auto panel = elements_.find("SelectMode");
                if (exhibition && panel != elements_.end()) {
                    engine::GameObject* timer = engine::ui::FindChild(panel->second, "Timer", true);
                    countdownRunning_ = true;
                    StartCoroutine(kCountdown, StartNextSession(countDown, timer, ""));
                }
            } else {
                std::string text = std::string("You have lost the toss, Opponent choose ") +
                                   (isAIChooseToBat ? "Batting." : "Bowling.");
                if (mayChangeDecision) {
                    text += " \n Would you like to change?";
                }
                SetDescription(text);
                EnableElements("UserLost");
                if (exhibition && elements_.count("UserLost") != 0) {
                    // Asked whether he would change, he has the decision's time to answer.
                    const float wait = mayChangeDecision
                                           ? std::max(static_cast<float>(countDown), kLostContinueSeconds)
                                           : kLostContinueSeconds;
                    engine::Ref<TossUI> self(this);
                    Invoke(
                        kLostContinue,
                        [self] {
                            if (TossUI* s = self.Get()) {
                                s->RaiseUIEvent();
                            }
                        },
                        wait);
                }
            }
            break;
        }
        case TossAnimState::ShakeHand: {
            StopTimers();
            std::string nameA;
            std::string nameB;
            Utils::EventAsync(GameEvents::Data::TeamInfo::GetTeamName(
                teamA, [&nameA](const std::string& n) { nameA = n; }));
            Utils::EventAsync(GameEvents::Data::TeamInfo::GetTeamName(
                teamB, [&nameB](const std::string& n) { nameB = n; }));
            TogglePanel(false);
            EnableElements("");
            const bool winnerBats = isUserWonToss ? !isAIChooseToBat : isAIChooseToBat;
            SetDescription((isUserWonToss ? nameA : nameB) + " won the toss and elected to " +
                           (winnerBats ? "batting" : "bowling"));
            break;
        }
        case TossAnimState::None:
        case TossAnimState::MAX:
            break;
    }
}

engine::Routine TossUI::StartNextSession(int seconds, engine::GameObject* timer, std::string message) {
    if (seconds < 0) {
        countdownRunning_ = false;
        co_return;
    }
    if (timer != nullptr && !timer->activeSelf()) {
        timer->SetActive(true);
    }
    engine::ui::Text* clockText = FirstText(timer);
    for (int i = seconds; i >= 1; --i) {
        if (clockText != nullptr) {
            clockText->SetText(message + " " + std::to_string(i));
        }
        if (ClockCircleImg != nullptr) {
            ClockCircleImg->SetFillAmount(static_cast<float>(i) * 0.2f);
        }
        co_await engine::WaitForSeconds(1.0f);
    }
    countdownRunning_ = false;
    // Time ran out: the winner bats, said in so many words.
    tossEventObj.AddParamter("IsBattingChoosen", true);
    RaiseUIEvent();
}

void BattingControlSelectionUI::Awake() {
    UIScreen<GameConsts::GameScreenID>::Awake();
    BattingControlsPanel = engine::ui::FindChild(gameObject(), "BattingControlsPanel", true);
    BowlingControlsPanel = engine::ui::FindChild(gameObject(), "LeftPanel", true);
}

void BattingControlSelectionUI::OnEnable() {
    UIScreen<GameConsts::GameScreenID>::OnEnable();
    Utils::EventAsync(GameEvents::InGameSettingsEvent(
        [this](GameEvents::InGameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameConsts::InGameSettingType::BattingControlTypes) {
                    battingControlTypes = p.val;
                }
            }
        },
        {GameConsts::InGameSettingType::BattingControlTypes}));
    const auto toggle = [this](const char* name) -> engine::ui::Toggle* {
        engine::GameObject* go = engine::ui::FindChild(BattingControlsPanel, name, true);
        return go != nullptr ? go->GetComponent<engine::ui::Toggle>() : nullptr;
    };
    const bool classic = battingControlTypes == 0;
    if (engine::ui::Toggle* t = toggle("ControlsClassicToggle")) {
        t->SetIsOnWithoutNotify(classic);
    }
    if (engine::ui::Toggle* t = toggle("ControlsProToggle")) {
        t->SetIsOnWithoutNotify(!classic);
    }
    // The end he watches from is his saved choice until he picks again, and everything that
    // follows the view hears it now: the tap panel reads it from the store, and a view that
    // differed from it turned his buttons round.
    const bool batterEnd = engine::Prefs::Default().GetInt("BatterEnd", 0) == 1;
    for (const auto& [name, on] : {std::pair{"BatterEnd", batterEnd}, std::pair{"BowlerEnd", !batterEnd}}) {
        engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true);
        if (auto* t = go != nullptr ? go->GetComponent<engine::ui::Toggle>() : nullptr) {
            t->SetIsOnWithoutNotify(on);
        }
    }
    Utils::EventAsync(GameEvents::InGameEvents::BatterEndEvent(batterEnd));
    // Shown after the toss to a person who bats now or later: its title says which.
    using WhoBats = GameEvents::InGameEvents::IsUserTeamBattingEvent;
    const std::optional<bool> batsNow = EventManager::Instance().HasListeners<WhoBats>()
                                            ? EventManager::Instance().Ask(WhoBats())
                                            : std::nullopt;
    if (engine::GameObject* title = engine::ui::FindChild(gameObject(), "Title", true)) {
        if (engine::ui::Text* text = FirstText(title)) {
            text->SetText(batsNow.value_or(true) ? "CHOOSE HOW YOU BAT"
                                                 : "YOU BOWL FIRST: CHOOSE HOW YOU WILL BAT");
        }
    }
}

void BattingControlSelectionUI::OnClick(engine::ui::Button* button) {
    UIScreen<GameConsts::GameScreenID>::OnClick(button);
    if (button->gameObject()->name().find("Next") != std::string::npos) {
        Utils::EventSync(UIInGameEvent());
    }
}

void BattingControlSelectionUI::OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
    UIScreen<GameConsts::GameScreenID>::OnValueChange(toggle, isOn);
    const std::string& name = toggle->gameObject()->name();
    // Only the toggle turned on writes: the one a group turns off beside it must not undo it.
    if (!isOn) {
        return;
    }
    if (name == "ControlsClassicToggle" || name == "ControlsProToggle") {
        const bool pro = name == "ControlsProToggle";
        Utils::EventAsync(GameEvents::InGameEvents::ClassicControlsEvent(pro));
        engine::Prefs::Default().SetInt("ClassicControls", pro ? 1 : 0);
        battingControlTypes = pro ? 1 : 0;
        Utils::EventAsync(GameEvents::InGameSettingsEvent(GameEvents::InGameSettingsEvent::Pairs{
            {GameConsts::InGameSettingType::BattingControlTypes, battingControlTypes}}));
    } else if (name == "BatterEnd" || name == "BowlerEnd") {
        const bool batterEnd = name == "BatterEnd";
        Utils::EventAsync(GameEvents::InGameEvents::BatterEndEvent(batterEnd));
        engine::Prefs::Default().SetInt("BatterEnd", batterEnd ? 1 : 0);
    }
}

}  // namespace KVX20
