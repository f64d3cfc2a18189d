/*
 * Turns the presses of the in-game prompts into events and runs the timed messages of the match's
 * default screen. Each Awake looks its widgets up by name and copes with missing ones, so the
 * later methods test for null. The skip-innings button ends in a StartAutoSessionEvent, directly
 * or after a video, and the cutscene prompt stores its answer and announces it. The match screen
 * shows a text or a praise panel and hides it with a named delayed call, which a newer message
 * cancels and starts afresh.
 */
#include "screens/ingame/default_screens.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "platform_services/reward_video_ad.h"
#include "ui/ui_events.h"

namespace Presentation {

void SkipInningUI::Awake() {
    UIScreenChild::Awake();
    skipButton = gameObject()->GetComponent<engine::ui::Button>();
    coinImage = engine::ui::FindChild(gameObject(), "coinImage", true);
    videoImage = engine::ui::FindChild(gameObject(), "videoImage", true);
    if (skipButton != nullptr) {
        // The listener holds a Ref and tests it at each press, so a press that comes after this
        // component is gone does nothing.
        engine::Ref<SkipInningUI> self(this);
        skipButton->onClick.AddListener([self] {
            if (SkipInningUI* s = self.Get()) {
                s->SkipInningFunction();
            }
        });
    }
}

void SkipInningUI::OnEnable() {
    if (coinImage != nullptr) {
        coinImage->SetActive(false);
    }
    if (videoImage != nullptr) {
        videoImage->SetActive(false);
    }
}

void SkipInningUI::SkipInningFunction() {
    using GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent;
    // WatchVideoOnly goes on to the video whatever isRVAvailable says; the flag matters to Both
    // alone.
    if (canSkipInningsBy == SkipInningBy::CoinsOnly ||
        (canSkipInningsBy == SkipInningBy::Both && !isRVAvailable)) {
        Utils::EventSync(StartAutoSessionEvent());
        return;
    }
    // Checked before the video is requested, so an offline player gets an alert and the innings
    // goes on as it was.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        Utils::EventSync(GameEvents::UIPopUP::UIPopUPEvent("ALERT", "No internet connectivity",
                                                           GameEvents::UIPopUP::UIPopUPEvent::Action{}));
        return;
    }
    Utils::EventSync(GameEvents::ShowRewardVideoAdsEvent([](bool shown) {
        engine::Debug::LogDebug(std::string("skipInning -- onShowRewardedVideo:") +
                                (shown ? "True" : "False"));
        // The session waits for the video's result: with false the innings is left as it is and
        // the button can be pressed again.
        if (shown) {
            Utils::EventSync(StartAutoSessionEvent());
        }
    }));
}

void SkipCutsceneButton::Awake() {
    UIScreenChild::Awake();
    engine::Ref<SkipCutsceneButton> self(this);
    for (const char* name : {"Yes", "No"}) {
        engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true);
        auto* button = go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
        // A prompt with one of the two buttons missing still gets the other one wired.
        if (button == nullptr) {
            continue;
        }
        // Worked out once per button and copied into its listener, so the press itself compares no
        // names.
        const bool yes = std::string_view(name) == "Yes";
        button->onClick.AddListener([self, yes] {
            if (SkipCutsceneButton* s = self.Get()) {
                yes ? s->YesButton() : s->NoButton();
            }
        });
    }
}

void SkipCutsceneButton::YesButton() {
    engine::Prefs::Default().SetInt("SKIPCUTSCENE", 1);
    Utils::EventAsync(GameEvents::SkipCutsceneExEvent(true));
    // Set to true by both answers: it records that the question was answered, while SKIPCUTSCENE
    // holds the answer itself, 1 for yes and 0 for no.
    SaveManager::SetBool("SkipCutsceneMSGBox", true);
}

void SkipCutsceneButton::NoButton() {
    engine::Prefs::Default().SetInt("SKIPCUTSCENE", 0);
    Utils::EventAsync(GameEvents::SkipCutsceneExEvent(false));
    SaveManager::SetBool("SkipCutsceneMSGBox", true);
}

}  // namespace Presentation

namespace KVX20 {

void DefaultInGameUI::Awake() {
    Presentation::DefaultInGameUI<GameConsts::GameScreenID>::Awake();
    if (engine::GameObject* info = engine::ui::FindChild(gameObject(), "TextInfo", true)) {
        textInfo = info->GetComponentInChildren<engine::ui::Text>(true);
    }
    // Has to follow the lookup above, since SetTextInfo returns at once without textInfo. It hides
    // the plate until the first real text.
    SetTextInfo("");
    gratificationObj = engine::ui::FindChild(gameObject(), "gratification", true);
    if (gratificationObj != nullptr) {
        sixFX = engine::ui::FindChild(gameObject(), "6", true);
        fourFX = engine::ui::FindChild(gameObject(), "4", true);
        outFX = engine::ui::FindChild(gameObject(), "out", true);
        if (outFX != nullptr) {
            texts = outFX->GetComponentsInChildren<engine::ui::Text>(true);
        }
    }
}

void DefaultInGameUI::SetTextInfo(const std::string& text) {
    if (textInfo == nullptr) {
        return;
    }
    textInfo->SetText(text);
    // The parent is switched rather than the text, so that a background around it comes and goes
    // with it; a text without a parent is switched itself.
    engine::GameObject* plate = textInfo->transform()->parent() != nullptr
                                    ? textInfo->transform()->parent()->gameObject()
                                    : textInfo->gameObject();
    // Each text has its own two seconds: an older text's hide must not cut a newer one short.
    CancelInvoke("HideTextInfo");
    if (text.empty()) {
        plate->SetActive(false);
        return;
    }
    plate->SetActive(true);
    engine::Ref<DefaultInGameUI> self(this);
    Invoke(
        "HideTextInfo",
        [self] {
            if (DefaultInGameUI* s = self.Get()) {
                s->HideTextInfo();
            }
        },
        kTextSeconds);
}

void DefaultInGameUI::HideTextInfo() {
    if (textInfo != nullptr && textInfo->transform()->parent() != nullptr) {
        textInfo->transform()->parent()->gameObject()->SetActive(false);
    }
}

void DefaultInGameUI::EnableGratification(const std::string& text, int type) {
    if (gratificationObj == nullptr) {
        return;
    }
    // Tested before the type, so a four or a six needs a text that isn't empty too, although its
    // effect doesn't display it.
    if (text.empty()) {
        HideGratificationWindow();
        return;
    }
    const auto show = [](engine::GameObject* go, bool on) {
        if (go != nullptr) {
            go->SetActive(on);
        }
    };
    show(fourFX, type == 4);
    show(sixFX, type == 6);
    // Any type but 4 and 6 counts as out: type 1, for example, shows the out effect and writes the
    // text into each label under it.
    show(outFX, type != 4 && type != 6);
    if (type != 4 && type != 6) {
        for (engine::ui::Text* t : texts) {
            t->SetText(text);
        }
    }
    gratificationObj->SetActive(true);
    // Praise at 0 s and again at 1 s stays until 4 s; without the cancel the first call would hide
    // it at 3 s.
    CancelInvoke("HideGratificationWindow");
    engine::Ref<DefaultInGameUI> self(this);
    Invoke(
        "HideGratificationWindow",
        [self] {
            if (DefaultInGameUI* s = self.Get()) {
                s->HideGratificationWindow();
            }
        },
        kPraiseSeconds);
}

// Reached from the timer or directly. A direct hide leaves the timer pending, and the next praise
// cancels it before starting its own.
void DefaultInGameUI::HideGratificationWindow() {
    if (gratificationObj != nullptr) {
        gratificationObj->SetActive(false);
    }
}

}  // namespace KVX20
