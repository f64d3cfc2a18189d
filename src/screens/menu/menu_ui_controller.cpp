/*
 * Runs the menu: it opens the first screen, turns button events into screen changes, stores the
 * chosen teams and stadium in the game settings, and starts the match. Both ways into a match,
 * quick play and "Next" on the stadium screen, end in raiseLoadSceneEvent, which only sets a
 * countdown; Update counts it down and sends the load event. Team and stadium choices arrive as
 * events, even those quick play makes itself, so the same listeners store them in either case.
 */
#include "screens/menu/menu_ui_controller.h"

#include <memory>
#include <utility>

#include "data/profile/coin_rewards.h"
#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/ui/toggle.h"
#include "foundation/bus/utils.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/controller_registry.h"
#include "foundation/save/save_manager.h"
#include "screens/menu/menu_screens.h"
#include "screens/menu/testing_menu_ui_controller.h"

namespace KVX20 {

using GameConsts::GameSettingType;
using GameConsts::MenuScreenID;
using SettingsPairs = GameEvents::GameSettingsEvent::Pairs;

namespace {

constexpr int Id(MenuScreenID id) {
    return static_cast<int>(id);
}

}  // namespace

void MenuUIController::Initialize() {
    UIController::Initialize();
    Utils::EventAsync(GameEvents::ResetEquippedItemOnNextLevelLoadEvent(true));
}

void MenuUIController::RegisterEvents() {
    UIController::RegisterEvents();
    menuSubs_.Reset();
    // The handlers are bound to this object, so the subscriptions must be dropped before it goes.
    // The reset above keeps a repeated registration from delivering each event twice.
    menuSubs_ +=
        EventManager::Instance()
            .Subscribe<&MenuUIController::OnTeamsSelectedEvent,
                       &MenuUIController::OnGettingSelectedTeamsEvent,
                       &MenuUIController::OnStadiumSelectionEvent,
                       &MenuUIController::OnSetUserEquippedThemeListener, &MenuUIController::OnEnergyUpdated>(
                this);
}

void MenuUIController::UnRegisterEvents() {
    UIController::UnRegisterEvents();
    menuSubs_.Reset();
}

void MenuUIController::Update() {
    UIController::Update();
    // A negative loadIn_ means no load is pending. With a delay of 0.5 and frames of 0.2 seconds
    // it goes 0.3, 0.1, -0.1, and the third frame loads the match.
    if (loadIn_ < 0.0f) {
        return;
    }
    loadIn_ -= engine::Time::deltaTime();
    if (loadIn_ > 0.0f) {
        return;
    }
    // Back to idle before the event is sent, so the load is raised once and a new countdown
    // started by a handler is not overwritten.
    loadIn_ = -1.0f;
    engine::Debug::Log("MenuUIController : loading the match");
    Utils::EventSync(GameEvents::LoadSceneEvent(GameConstsConfig::Get().consts.Game, loadingSceneRequired_));
}

void MenuUIController::OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject == nullptr) {
        return;
    }
    engine::Debug::Log("MenuUIController : menu template " + e.uiGameObject->name() + " loaded");
    Utils::EventSync(GameEvents::GameSettingsEvent(
        [this](SettingsPairs& pairs) { callbackCheckGoToMenuUIScreenDirectly(pairs); },
        {GameSettingType::GoToMenuUIScreenDirectly, GameSettingType::GoToMenuUIScreenDirectlySubPanel}));
    InitializeManager<UIScreen<MenuScreenID>>(*e.uiGameObject);
}

// Picks the opening screen from the stored link, where 0 means none. The main menu is opened first
// in either case, and the target, if there is one, after it. A stored link wins over uncollected
// coins: with both present the link is followed and set to 0, and the coins are offered on a later
// visit if they are still unclaimed.
void MenuUIController::callbackCheckGoToMenuUIScreenDirectly(SettingsPairs& pairs) {
    int target = 0;
    for (const auto& pair : pairs) {
        if (pair.key == GameSettingType::GoToMenuUIScreenDirectly) {
            target = pair.val;
        }
    }
    GoToScreen(Id(MenuScreenID::MainMenu));
    if (target == 0 && GameLogic::CoinRewards::Unclaimed()) {
        // The game stopped between a match's result and its collect: its coins are offered now.
        engine::Debug::Log("MenuUIController : the last match's coins were not collected; they are offered");
        target = Id(MenuScreenID::CoinRewards);
    }
    if (target != 0) {
        engine::Debug::Log("MenuUIController : deep link to screen " + std::to_string(target));
        GoToScreen(target);
        // A link is followed once: the next visit to the menu opens the main menu.
        Utils::EventAsync(
            GameEvents::GameSettingsEvent(SettingsPairs{{GameSettingType::GoToMenuUIScreenDirectly, 0}}));
    }
}

// "Next" and "Back" are handled for whatever screen raised them, then the buttons of single
// screens. The switch uses the screen id carried by the event, so a screen change made just above
// does not alter which case runs. Names are compared exactly, so a layout has to spell them as
// they stand here.
void MenuUIController::OnEvent(GameEvents::UIEvent& uiEvent) {
    const std::string& name = uiEvent.buttonName;
    engine::Debug::Log("MenuUIController : " + name + " on screen " + std::to_string(uiEvent.screenID));
    if (!uiEvent.isOn) {
        return;  // a toggle turned off
    }
    if (name == "Next") {
        OnNextButtonClick(uiEvent.screenID);
    } else if (name == "Back") {
        OnBackButtonClick(uiEvent.screenID);
    }
    switch (static_cast<MenuScreenID>(uiEvent.screenID)) {
        case MenuScreenID::MainMenu:
            if (name == "Exibition") {
                GoToScreen(Id(MenuScreenID::TeamSelection));
            } else if (name == "QuickPlay") {
                quickPlayConditions(GameConsts::TeamType::International);
            }
            break;
        case MenuScreenID::TeamSelection:
            if (name == "Customize") {
                GoToScreen(Id(MenuScreenID::TeamCustomization));
            }
            break;
        default:
            break;
    }
}

void MenuUIController::OnNextButtonClick(int currentScreenId) {
    // The team screen's "Next" goes where its layout says, on its own (it raises no event for it).
    switch (static_cast<MenuScreenID>(currentScreenId)) {
        case MenuScreenID::OverSelection:
            GoToScreen(Id(MenuScreenID::StadiumSelection));
            break;
        case MenuScreenID::StadiumSelection:
            // Nothing loads yet: this locks the stadium screen and starts the countdown.
            raiseLoadSceneEvent(true, kLoadDelaySeconds, currentScreenId);
            break;
        default:
            break;
    }
}

// Keeps the indexes above 0, in order and with any duplicates: {0, 3, -1, 7} becomes {3, 7}.
std::vector<int> MenuUIController::PlayableTeams(const std::vector<int>& indexes) {
    std::vector<int> playable;
    for (int index : indexes) {
        if (index > 0) {
            playable.push_back(index);
        }
    }
    return playable;
}

void MenuUIController::quickPlayConditions(GameConsts::TeamType teamType) {
    // Quick play keeps a stadium of its own: the listener below stores it like a chosen one.
    Utils::EventAsync(GameEvents::UI::StadiumSelectionEvent(0, GameConsts::ClimateType::Cloudy,
                                                            GameConsts::GroundType::Dead, nullptr));
    bool answered = false;
    // The callback writes to a local by reference and the check below reads it at once, so the
    // answer has to come before this call returns.
    Utils::EventAsync(GameEvents::Data::TeamInfo::GetTeamIndexesOfTeamType(
        teamType, [this, &answered](const std::vector<int>* indexes) {
            answered = true;
            callbackTeamIndexes(indexes);
        }));
    if (!answered) {
        engine::Debug::LogError("QuickPlay Conditions - nobody answered the teams of the team type");
    }
}

void MenuUIController::callbackTeamIndexes(const std::vector<int>* indexes) {
    // A null list counts as an empty one and ends in the error below.
    const std::vector<int> playable = PlayableTeams(indexes != nullptr ? *indexes : std::vector<int>{});
    if (playable.size() < 2) {
        // A side cannot play itself: no match without two teams.
        engine::Debug::LogError("QuickPlay Conditions - fewer than two playable teams (" +
                                std::to_string(playable.size()) + "), no match");
        return;
    }
    const int count = static_cast<int>(playable.size());
    const int first = engine::Random::Range(0, count);
    // Draws two different positions without retrying. The second draw has one value fewer, and a
    // result at or past the first moves up by one. With four teams and first = 1, the draws 0, 1,
    // 2 become 0, 2, 3. This relies on Range leaving out its upper bound; the teams differ as long
    // as the list holds no duplicates.
    int second = engine::Random::Range(0, count - 1);
    if (second >= first) {
        ++second;
    }
    const int teamA = playable[static_cast<std::size_t>(first)];
    const int teamB = playable[static_cast<std::size_t>(second)];
    engine::Debug::Log("QuickPlay : team " + std::to_string(teamA) + " against team " +
                       std::to_string(teamB));
    // The teams are sent before the countdown starts, so that OnTeamsSelectedEvent can store them
    // before the match loads.
    Utils::EventAsync(GameEvents::UI::TeamSelectionEvent(teamA, teamB));
    quickPlayLoadSceneEvent();
}

void MenuUIController::quickPlayLoadSceneEvent() {
    raiseLoadSceneEvent(true, kLoadDelaySeconds, Id(MenuScreenID::MainMenu));
}

// Locks the given screen against further presses and starts the countdown that Update runs. An id
// of -1, no manager or an unknown screen skips the lock but not the load. A delay of 0 loads on
// the next Update, a negative one never does, and a second call restarts the wait.
void MenuUIController::raiseLoadSceneEvent(bool isLoadingSceneRequired, float secondsDelay, int screenID) {
    if (screenID != -1 && uiManager() != nullptr) {
        if (IScreen* screen = uiManager()->GetScreen(screenID)) {
            screen->SetInteractable(false);
        }
    }
    loadingSceneRequired_ = isLoadingSceneRequired;
    loadIn_ = secondsDelay;
}

void MenuUIController::Push(int key, std::any value) {
    GameEvents::UIScreenUpdateInfoEvent push;
    push.dataPairKey = key;
    push.dataPairValue = std::move(value);
    Utils::EventSync(std::move(push));
}

void MenuUIController::OnTeamsSelectedEvent(GameEvents::UI::TeamSelectionEvent& e) {
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        SettingsPairs{{GameSettingType::TeamA, e.teamA}, {GameSettingType::TeamB, e.teamB}}));
}

void MenuUIController::OnGettingSelectedTeamsEvent(GameEvents::UI::GetSelectedTeamsEvent& e) {
    if (!e.callBack) {
        return;
    }
    // The event is captured by reference, so the settings have to answer while it is still alive.
    Utils::EventAsync(GameEvents::GameSettingsEvent([&e](SettingsPairs& pairs) { e.callBack(pairs); },
                                                    {GameSettingType::TeamA, GameSettingType::TeamB}));
}

// One event serves two purposes: with a callback it asks for the stored stadium, without one it
// carries a new choice to store.
void MenuUIController::OnStadiumSelectionEvent(GameEvents::UI::StadiumSelectionEvent& e) {
    if (e.callBack) {
        // A read: the stored choice, so that a screen shows it switched on.
        int climate = 0;
        int pitch = 0;
        Utils::EventAsync(GameEvents::GameSettingsEvent(
            [&climate, &pitch](SettingsPairs& pairs) {
                // Values are taken by position, so this order must match the keys requested below.
                climate = pairs[0].val;
                pitch = pairs[1].val;
            },
            {GameSettingType::Climate, GameSettingType::PitchType}));
        // Only values that convert are written into the event; otherwise the field keeps what the
        // asker put there. Ground and pitch are separate enums matched by name, not by number.
        if (GameConsts::IsDefined<GameConsts::ClimateType>(climate)) {
            e.climateType = static_cast<GameConsts::ClimateType>(climate);
        }
        const auto pitchName = GameConsts::EnumName(static_cast<GameConsts::PitchType>(pitch));
        if (auto ground = GameConsts::EnumFromName<GameConsts::GroundType>(pitchName)) {
            e.groundType = *ground;
        }
        const std::string slot = SaveManager::GetString("CurrentCustomisingStadiumSlot", StadiumSlotId(0));
        if (slot.rfind("slot_", 0) == 0) {
            // Skips the five characters of "slot_", so "slot_3" gives 3.
            e.stadiumIndex = std::atoi(slot.c_str() + 5);
        }
        e.callBack(e);
        return;
    }
    // The pitch of the same name in the shared table.
    const auto pitch = GameConsts::EnumFromName<GameConsts::PitchType>(GameConsts::EnumName(e.groundType));
    // All checks come before the first write, so a refused choice leaves both the saved slot and
    // the settings as they were.
    if (!pitch || !GameConsts::IsDefined<GameConsts::ClimateType>(static_cast<int>(e.climateType)) ||
        e.stadiumIndex < 0) {
        engine::Debug::LogError("MenuUIController : stadium choice refused (stadium " +
                                std::to_string(e.stadiumIndex) + ")");
        return;
    }
    const std::string slot = StadiumSlotId(e.stadiumIndex);
    SaveManager::SetString("CurrentCustomisingStadiumSlot", slot);
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        SettingsPairs{{GameSettingType::Climate, static_cast<int>(e.climateType)},
                      {GameSettingType::PitchType, static_cast<int>(*pitch)}}));
    engine::Debug::Log("MenuUIController : stadium " + slot + ", " +
                       std::string(GameConsts::EnumName(e.climateType)) + ", pitch " +
                       std::string(GameConsts::EnumName(*pitch)));
}

void MenuUIController::OnSetUserEquippedThemeListener(GameEvents::SetUserEquippedThemeEvent&) {
    // The value is empty because the key alone tells the screens what changed.
    Push(static_cast<int>(GameConsts::MainMenuDataPairKeys::ThemeChanged), std::any{});
}

void MenuUIController::OnEnergyUpdated(GameEvents::UserProfileEvent& e) {
    // Changes to other user stats are not passed on.
    if (e.keyIndex == static_cast<int>(GameConsts::UserStats::Energy)) {
        Push(static_cast<int>(GameConsts::MainMenuDataPairKeys::EnergyUpdated), e.value);
    }
}

void MenuUIController::RegisterDataPairsKeys() {
    Utils::EventAsync(GameEvents::UIControllerDataPairsEnumCountEvent(GameConsts::MainMenuDataPairKeys{}));
}

// Registers factories, so a controller is built only when its factory is called. The strings are
// lookup keys of their own: renaming a class does not change them.
void RegisterMenuControllers() {
    ControllerRegistry::Register("KVX20::MenuUIController",
                                 [] { return std::make_unique<MenuUIController>(); });
    ControllerRegistry::Register("ControlLayer::TestingMenuUIController",
                                 [] { return std::make_unique<ControlLayer::TestingMenuUIController>(); });
    RegisterMenuScreenLayoutComponents();
}

}  // namespace KVX20
