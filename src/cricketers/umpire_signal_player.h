#pragma once

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/flow/flow_events.h"

class Umpire;
namespace GameEvents {
class PlayCutsceneEvent;
class GetCutsceneDurationEvent;
class SkipCutsceneEvent;
class UmpireQuitEvent;
}  // namespace GameEvents

// The umpire-decision cutscene, played by the match umpire himself until the cutscene player
// exists: the decision starts his signal, and the end of his signal (UmpireQuitEvent) ends the
// cutscene. A decision the umpire cannot signal ends the cutscene at once.
class UmpireSignalPlayer : public IController {
public:
    // Seconds the longest signal may take, told to whoever asks the cutscene's length.
    static constexpr float kLongestSignalSeconds = 4.0f;

    // The live player, or null: stand-ins for the cutscene player leave this cutscene to it.
    static UmpireSignalPlayer* Current();

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    int SignalsPlayed() const { return signalsPlayed; }

private:
    void OnPlay(GameEvents::PlayCutsceneEvent& e);
    void OnDuration(GameEvents::GetCutsceneDurationEvent& e);
    void OnSkip(GameEvents::SkipCutsceneEvent& e);
    void OnQuit(GameEvents::UmpireQuitEvent& e);
    Umpire* FindUmpire() const;
    void End();

    bool playing = false;
    int signalsPlayed = 0;
    EventManager::Subscriptions subscriptions;
};
