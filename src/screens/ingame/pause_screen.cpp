#include "screens/ingame/pause_screen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "match/core/scene_events.h"
#include "match/scoring/statistics_records.h"

namespace KVX20 {

void PauseUI::Awake() {
    UIScreen<GameConsts::GameScreenID>::Awake();
    if (engine::GameObject* go = engine::ui::FindChild(gameObject(), "SBHStadiumInfoText", true)) {
        stadiumText = go->GetComponent<engine::ui::Text>();
    }
}

void PauseUI::OnEnable() {
    UIScreen<GameConsts::GameScreenID>::OnEnable();
    // The shell keeps the time scale from before the pause (a slow replay's, a brisk walk's) and
    // gives it back when the pause ends, whichever way it is left.
    if (GameManager* gm = GameManager::Instance()) {
        gm->Pause(true);
    } else {
        timeScaleBefore = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
    }
    std::shared_ptr<GameLogic::MatchIntroData> intro;
    Utils::EventAsync(GameEvents::MatchIntroDataEvent(
        [&intro](std::shared_ptr<GameLogic::MatchIntroData> data) { intro = std::move(data); }));
    if (stadiumText != nullptr && intro != nullptr) {
        std::string name = intro->stadiumName;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        stadiumText->SetText("Stadium :" + name + intro->stadiumInfo);
    }
}

void PauseUI::OnDisable() {
    // The match clock runs again at the pace it had.
    if (GameManager* gm = GameManager::Instance()) {
        gm->Pause(false);
    } else {
        engine::Time::SetTimeScale(timeScaleBefore);
    }
}

}  // namespace KVX20
