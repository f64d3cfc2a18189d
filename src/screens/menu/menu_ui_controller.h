#pragma once

#include <string>
#include <vector>

#include "data/records/player_enums.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "ui/ui_controller.h"

namespace GameEvents {
class UserProfileEvent;
class SetUserEquippedThemeEvent;
}  // namespace GameEvents

namespace KVX20 {

// The menu scene's UI controller, the first of its scene controllers. It builds the menu's
// screen manager over the menu template's screens, opens the main menu (and a screen a deep link
// names), routes the screens' buttons, keeps the chosen teams and stadium as settings, sets up a
// quick-play match on its own and loads the match scene. It also arms the reset of one-match
// equipment, so a match started from the menu is played with the saved bat, ball and theme (the
// reset runs when the match scene is loaded).
class MenuUIController : public UIController {
public:
    // The wait between a match's start and the scene request.
    static constexpr float kLoadDelaySeconds = 0.3f;

    void Initialize() override;
    void Update() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // The menu template, once the scene root has built it.
    engine::GameObject* MenuUI() const { return Template(); }
    // Whether a match was asked for and its scene request is still to come.
    bool MatchLoadPending() const { return loadIn_ >= 0.0f; }

    // The teams a match may be played by: the answered indexes above 0 (the scoring takes index 0
    // for no team), in the answer's order.
    static std::vector<int> PlayableTeams(const std::vector<int>& indexes);
    // The slot id of a stadium choice.
    static std::string StadiumSlotId(int stadiumIndex) { return "slot_" + std::to_string(stadiumIndex); }

protected:
    void OnEvent(GameEvents::UIEvent& uiEvent) override;
    void RegisterDataPairsKeys() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;

    virtual void callbackCheckGoToMenuUIScreenDirectly(GameEvents::GameSettingsEvent::Pairs& pairs);
    virtual void OnNextButtonClick(int currentScreenId);
    virtual void OnBackButtonClick(int currentScreenId) { (void)currentScreenId; }
    virtual void quickPlayLoadSceneEvent();

private:
    void quickPlayConditions(GameConsts::TeamType teamType);
    void callbackTeamIndexes(const std::vector<int>* indexes);
    // Makes the asking screen non-interactable and requests the match scene after the delay,
    // counted down by Update so that the frame loop goes on.
    void raiseLoadSceneEvent(bool isLoadingSceneRequired, float secondsDelay, int screenID);
    // One push of a data pair; each push its own event, so two in a frame both arrive.
    static void Push(int key, std::any value);

    void OnTeamsSelectedEvent(GameEvents::UI::TeamSelectionEvent& e);
    void OnGettingSelectedTeamsEvent(GameEvents::UI::GetSelectedTeamsEvent& e);
    void OnStadiumSelectionEvent(GameEvents::UI::StadiumSelectionEvent& e);
    void OnSetUserEquippedThemeListener(GameEvents::SetUserEquippedThemeEvent& e);
    void OnEnergyUpdated(GameEvents::UserProfileEvent& e);

    float loadIn_ = -1.0f;
    bool loadingSceneRequired_ = true;
    EventManager::Subscriptions menuSubs_;
};

// Makes the menu's controllers known by class name, and the menu's screens as layout components.
void RegisterMenuControllers();

}  // namespace KVX20
