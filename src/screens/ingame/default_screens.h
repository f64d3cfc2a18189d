#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget_find.h"
#include "foundation/bus/game_consts.h"
#include "ui/ui_screen.h"
#include "ui/ui_screen_child.h"
#include "ui/ui_types.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

namespace Presentation {

// The screen a scene shows when no other is open (id 0): it may carry a "TapToContinue" prompt.
template <class T>
class DefaultUI : public UIScreen<T> {
public:
    void Awake() override {
        UIScreen<T>::Awake();
        tapToCointinue = engine::ui::FindChild(this->gameObject(), "TapToContinue", true);
    }
    void EnableTapToContinue(bool on) {
        if (tapToCointinue != nullptr) {
            tapToCointinue->SetActive(on);
        }
    }

    engine::GameObject* tapToCointinue = nullptr;
};

template <class T>
class DefaultInGameUI : public DefaultUI<T> {};

// The HUD's skip-innings button: hands the rest of the innings to the automatic session. Nothing
// asks for a video's availability or the coins yet, so Both behaves as CoinsOnly, free.
class SkipInningUI : public UIScreenChild {
public:
    enum class SkipInningBy { Both = 0, CoinsOnly = 1, WatchVideoOnly = 2 };

    void Awake() override;
    void OnEnable() override;
    void SkipInningFunction();
    // The modes that offer the skip: the exhibition alone.
    static bool Offered(GameConsts::GameMode mode) { return mode == GameConsts::GameMode::Exibition; }

    SkipInningBy canSkipInningsBy = SkipInningBy::Both;
    int userCoin = 0;
    bool isRVAvailable = false;
    engine::ui::Button* skipButton = nullptr;
    engine::GameObject* coinImage = nullptr;
    engine::GameObject* videoImage = nullptr;
};

// Asks whether cutscenes are skipped and keeps the answer ("SKIPCUTSCENE", "SkipCutsceneMSGBox").
class SkipCutsceneButton : public UIScreenChild {
public:
    void Awake() override;
    void YesButton();
    void NoButton();
};

}  // namespace Presentation

namespace KVX20 {

// The menu's default screen.
class DefaultMenuUI : public Presentation::DefaultUI<GameConsts::MenuScreenID> {};

// The match's default screen: the short text after a shot or an extra, and the praise panel after
// boundaries and wickets.
class DefaultInGameUI : public Presentation::DefaultInGameUI<GameConsts::GameScreenID> {
public:
    static constexpr float kTextSeconds = 2.0f;
    static constexpr float kPraiseSeconds = 3.0f;

    void Awake() override;
    // Empty text hides it at once; other text shows for two seconds of game time, each text
    // counting its own two seconds.
    void SetTextInfo(const std::string& text);
    void HideTextInfo();
    void EnableGratification(const std::string& text, int type);
    void HideGratificationWindow();

    engine::GameObject* gratificationObj = nullptr;
    engine::ui::Text* textInfo = nullptr;
    engine::GameObject* fourFX = nullptr;
    engine::GameObject* sixFX = nullptr;
    engine::GameObject* outFX = nullptr;
    std::vector<engine::ui::Text*> texts;
};

}  // namespace KVX20
