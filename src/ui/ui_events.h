/*
 * Defines the records that UI code sends over the event bus; they hold data and carry out no work
 * themselves. Notifications carry plain values, while requests carry a callback through which the
 * answer comes back. The constructor used decides which fields are filled and the others keep
 * their defaults, so a callback may be empty and has to be tested before it is called. Strings and
 * callbacks are moved into the record, which then owns them, while game objects and sprites are
 * passed as raw pointers.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/ui_data_pair.h"

namespace engine {
// Used here only through pointers, so a declaration is enough and the engine headers stay out.
class GameObject;
class Sprite;
}  // namespace engine

// Records of the screen framework, the pop-ups, the menu set-up and the screens of the match,
// answered by the UI framework and the screens above it.
namespace GameEvents {

enum class UIScreenEventType : std::int32_t { None = 0, Switch = 1, Add = 2, Back = 3 };

class UIDeviceBackButton : public EventManager::GameEvent {
    GAME_EVENT(UIDeviceBackButton)
public:
    // A default-made event carries false, which switches the key off; UIController copies the flag
    // into its screen manager.
    explicit UIDeviceBackButton(bool consider = false) : considerDeviceBackBtn(consider) {}
    bool considerDeviceBackBtn;
};

// A button or toggle of a screen was used.
class UIEvent : public EventManager::GameEvent {
    GAME_EVENT(UIEvent)
public:
    UIEvent(int fromScreen, std::string button, bool on)
        : screenID(fromScreen), buttonName(std::move(button)), isOn(on) {}
    int screenID;
    std::string buttonName;
    bool isOn;
};

class SetCurrentScreen : public EventManager::GameEvent {
    GAME_EVENT(SetCurrentScreen)
public:
    explicit SetCurrentScreen(int id = 0) : screenID(id) {}
    int screenID;
};

class UIScreenEvent : public EventManager::GameEvent {
    GAME_EVENT(UIScreenEvent)
public:
    using ScreenChangedFn = std::function<void(int, bool)>;
    // Leaves the screen at 0 and the operation at None, so a receiver can tell this form by its
    // callback.
    explicit UIScreenEvent(ScreenChangedFn onScreenChange) : onScreenChanged(std::move(onScreenChange)) {}
    // Leaves onScreenChanged empty; calling it unchecked would throw std::bad_function_call.
    UIScreenEvent(int screen, UIScreenEventType operation) : screenID(screen), operationType(operation) {}
    int screenID = 0;
    UIScreenEventType operationType = UIScreenEventType::None;
    // Being const, the callback can be set only by the constructor, and one event cannot be
    // assigned to another.
    const ScreenChangedFn onScreenChanged;
};

// The in-match UI controller reports a match state or sub-state change (kept and raised again).
class UISubScreenEvent : public EventManager::GameEvent {
    GAME_EVENT(UISubScreenEvent)
public:
    // Replaces the states and the whole list of pairs but keeps the screen id, which is set
    // separately through SetScreenID. A sender that reuses the record has to update both.
    void SetEventData(int main, int subStateID, std::vector<UIDataPair> data) {
        mainState_ = main;
        subState_ = subStateID;
        dataPairs_ = std::move(data);
    }
    void SetScreenID(int screen) { screenID_ = screen; }
    // Clears the pairs only; the states and the screen id stay for the next use.
    void ResetDataPairs() { dataPairs_.clear(); }
    int screenID() const { return screenID_; }
    // Returns a reference into the record, so elements read through it do not outlast the next
    // SetEventData or ResetDataPairs.
    const std::vector<UIDataPair>& dataPairs() const { return dataPairs_; }
    int mainState() const { return mainState_; }
    int subState() const { return subState_; }

private:
    int screenID_ = 0;
    std::vector<UIDataPair> dataPairs_;
    int mainState_ = 0;
    int subState_ = 0;
};

class UIScreenUpdateInfoEvent : public EventManager::GameEvent {
    GAME_EVENT(UIScreenUpdateInfoEvent)
public:
    int dataPairKey = 0;
    // The reader must any_cast to exactly the stored type: an int stored here cannot be read as a
    // float.
    std::any dataPairValue;
};

// The scene's UI controller announces how many data-pair keys exist.
class UIControllerDataPairsEnumCountEvent : public EventManager::GameEvent {
    GAME_EVENT(UIControllerDataPairsEnumCountEvent)
public:
    // Counts the named values of the enumeration of `enums` (one with a GameConsts::EnumRange).
    template <class E>
    requires std::is_enum_v<E>
    explicit UIControllerDataPairsEnumCountEvent(E /*enums*/)
        : enumsCount(GameConsts::EnumRange<E>::max - GameConsts::EnumRange<E>::min + 1) {}
    // The width of the range with both ends included: a min of 0 and a max of 4 give 5.
    const int enumsCount;
};

class GratificationEvent : public EventManager::GameEvent {
    GAME_EVENT(GratificationEvent)
public:
    std::string text;
    int type = 0;
};

// Request for the menu's swipe-detector object.
// No listener yet: the menu's swipe detector will answer it.
class Getswipedetector : public EventManager::GameEvent {
    GAME_EVENT(Getswipedetector)
public:
    using CallbackFn = std::function<void(engine::GameObject*)>;
    explicit Getswipedetector(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

}  // namespace GameEvents

// Pop-up requests.
namespace GameEvents::UIPopUP {

// The type decides how the panel can be closed: Info has a close button, Prompt has Yes and No,
// Timed counts down, and Static shows no button. Escape closes all four.
enum class UIPopupType : std::int32_t { Info = 0, Prompt = 1, Timed = 2, Static = 3 };

// A pop-up request, answered by UIPopUpController. The constructors make only Info and Prompt
// requests; for Timed or Static the sender assigns type afterwards, and for Timed also
// timeToClose.
class UIPopUPEvent : public EventManager::GameEvent {
    GAME_EVENT(UIPopUPEvent)
public:
    using Action = std::function<void()>;
    // One action makes an Info pop-up and two make a Prompt. A bool in fourth place is read as
    // stopOnEscape, because it does not convert to an Action.
    UIPopUPEvent(std::string t, std::string msg, Action cancel, bool stopOnEscape = true)
        : title(std::move(t)),
          message(std::move(msg)),
          cancelEvent(std::move(cancel)),
          stopUIScreenManagerOnEscape(stopOnEscape) {}
    UIPopUPEvent(std::string t, std::string msg, Action yes, Action no, bool stopOnEscape = true)
        : title(std::move(t)),
          message(std::move(msg)),
          yesEvent(std::move(yes)),
          noEvent(std::move(no)),
          type(UIPopupType::Prompt),
          stopUIScreenManagerOnEscape(stopOnEscape) {}
    // The same Prompt with a sprite in second place; a null image hides the panel's icon.
    UIPopUPEvent(std::string t, engine::Sprite* image, std::string msg, Action yes, Action no,
                 bool stopOnEscape = true)
        : title(std::move(t)),
          message(std::move(msg)),
          yesEvent(std::move(yes)),
          noEvent(std::move(no)),
          icon(image),
          type(UIPopupType::Prompt),
          stopUIScreenManagerOnEscape(stopOnEscape) {}

    std::string title;
    std::string message;
    // Any of the three actions may be empty: the panel adds a listener only for one that is set,
    // and its button still closes the pop-up. Info uses cancelEvent, Prompt uses the other two,
    // and Timed and Static use none.
    Action cancelEvent;
    Action yesEvent;
    Action noEvent;
    engine::Sprite* icon = nullptr;
    UIPopupType type = UIPopupType::Info;
    // Seconds, read only for a Timed pop-up. Left at 0, such a pop-up starts closing on its first
    // update.
    float timeToClose = 0;
    // When true, the controller takes the back key from the screen manager before it shows the
    // pop-up.
    bool stopUIScreenManagerOnEscape = true;
};

class UIPopUPDeviceBackButton : public EventManager::GameEvent {
    GAME_EVENT(UIPopUPDeviceBackButton)
public:
    // False takes the back key away from the screen manager and true returns it; the panel raises
    // true when it is destroyed.
    explicit UIPopUPDeviceBackButton(bool consider = false) : considerUIPopUpDeviceBackBtn(consider) {}
    bool considerUIPopUpDeviceBackBtn;
};

}  // namespace GameEvents::UIPopUP

// Menu set-up requests.
namespace GameEvents::UI {

struct UIOversInfo {
    std::int32_t numberOfOvers = 0;
    bool isPurchased = false;
};

struct UIStadiumInfo {
    std::string name;
    bool isPurchased = false;
};

class TeamSelectionEvent : public EventManager::GameEvent {
    GAME_EVENT(TeamSelectionEvent)
public:
    TeamSelectionEvent() = default;
    TeamSelectionEvent(int a, int b) : teamA(a), teamB(b) {}
    int teamA = 0;
    int teamB = 0;
};

class GetSelectedTeamsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetSelectedTeamsEvent)
public:
    using CallbackFn = std::function<void(std::vector<SettingKeyPairs<GameConsts::GameSettingType>>&)>;
    // Leaves the callback empty, so whoever answers has to test it first.
    GetSelectedTeamsEvent() = default;
    explicit GetSelectedTeamsEvent(CallbackFn cb) : callBack(std::move(cb)) {}
    CallbackFn callBack;
};

class StadiumSelectionEvent : public EventManager::GameEvent {
    GAME_EVENT(StadiumSelectionEvent)
public:
    using CallbackFn = std::function<void(StadiumSelectionEvent&)>;
    // The parameters come in a different order from the fields: the stadium is first here but its
    // index is declared after climate and ground. The initialisers follow the declaration order,
    // which is the order in which members are built.
    StadiumSelectionEvent(int stadium, GameConsts::ClimateType climate, GameConsts::GroundType ground,
                          CallbackFn cb)
        : climateType(climate), groundType(ground), stadiumIndex(stadium), callBack(std::move(cb)) {}
    GameConsts::ClimateType climateType;
    GameConsts::GroundType groundType;
    int stadiumIndex;
    CallbackFn callBack;
};

class FetchOvers : public EventManager::GameEvent {
    GAME_EVENT(FetchOvers)
public:
    using CallbackFn = std::function<void(FetchOvers&)>;
    // The callback receives the event itself, so the answer travels in overs, which starts empty.
    FetchOvers(GameConsts::GameMode m, CallbackFn cb) : mode(m), callBack(std::move(cb)) {}
    std::vector<UIOversInfo> overs;
    GameConsts::GameMode mode;
    CallbackFn callBack;
};

class FetchStadiums : public EventManager::GameEvent {
    GAME_EVENT(FetchStadiums)
public:
    using CallbackFn = std::function<void(FetchStadiums&)>;
    // Works as FetchOvers does, with the answer carried in stadiums.
    FetchStadiums(GameConsts::GameMode m, CallbackFn cb) : mode(m), callBack(std::move(cb)) {}
    std::vector<UIStadiumInfo> stadiums;
    GameConsts::GameMode mode;
    CallbackFn callBack;
};

// No listener yet: the multiplayer lobby will answer it.
class GetOpponentAvailableEvent : public EventManager::GameEvent {
    GAME_EVENT(GetOpponentAvailableEvent)
public:
    using CallbackFn = std::function<void(bool)>;
    explicit GetOpponentAvailableEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

}  // namespace GameEvents::UI
