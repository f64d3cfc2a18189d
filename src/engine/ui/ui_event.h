#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine::ui {

// The fixed argument of a call bound in content ("OnClickBtn(1)", "BuyStastiumSloat(true)").
struct ActionArgument {
    enum class Kind { None, Int, Float, Bool, String, Object };
    Kind kind = Kind::None;
    int intValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    std::string stringValue;
    Ref<Object> objectValue;

    static ActionArgument Int(int v) { return {Kind::Int, v, static_cast<float>(v), v != 0, {}, {}}; }
    static ActionArgument Float(float v) { return {Kind::Float, static_cast<int>(v), v, v != 0.0f, {}, {}}; }
    static ActionArgument Bool(bool v) { return {Kind::Bool, v ? 1 : 0, v ? 1.0f : 0.0f, v, {}, {}}; }
    static ActionArgument String(std::string v) { return {Kind::String, 0, 0.0f, false, std::move(v), {}}; }
    static ActionArgument ObjectRef(Object* v) { return {Kind::Object, 0, 0.0f, false, {}, Ref<Object>(v)}; }
};

// A call bound in content: a named action of a component class on a target object.
struct PersistentCall {
    Ref<GameObject> target;
    std::string component;  // class name as registered
    std::string method;
    ActionArgument argument;
};

// Named actions per component class, so content can bind handlers that live in game code:
//
//   ActionRegistry::Register<MainMenu>("MainMenu", "OnClickBtn",
//       [](MainMenu& m, const ActionArgument& a) { m.OnClickBtn(a.intValue); });
class ActionRegistry {
public:
    template <class T>
    static void Register(std::string className, std::string method,
                         std::function<void(T&, const ActionArgument&)> action) {
        Add(std::move(className), std::move(method),
            [action = std::move(action)](Component* c, const ActionArgument& a) {
                T* t = dynamic_cast<T*>(c);
                if (!t) {
                    return false;
                }
                action(*t, a);
                return true;
            });
    }
    // Built-in "GameObject" actions ("SetActive") need no component.
    static bool Has(std::string_view className, std::string_view method);
    // Runs the call on the first matching component of its target; logs and returns false when
    // the target is gone or nothing matches.
    static bool Invoke(const PersistentCall& call);

private:
    static void Add(std::string className, std::string method,
                    std::function<bool(Component*, const ActionArgument&)> action);
};

// A multicast event: content-bound calls first, then listeners in the order added. Listeners
// added or removed while it runs take effect from the next Invoke. A copy (as made by
// Instantiate) keeps the content-bound calls and none of the listeners, which belong to the
// code that added them.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : persistent_(other.persistent_) {}
    Event& operator=(const Event& other) {
        persistent_ = other.persistent_;
        listeners_.clear();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Removes the listeners added by code; content-bound calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    void RemapPersistentCalls(const CloneMap& map) {
        for (auto& p : persistent_) {
            p.target.Remap(map);
            if (p.argument.objectValue) {
                p.argument.objectValue.Remap(map);
            }
        }
    }

    void Invoke(Args... args) const {
        for (const auto& p : persistent_) {
            ActionRegistry::Invoke(p);
        }
        if (listeners_.empty()) {
            return;
        }
        auto copy = listeners_;
        for (const auto& l : copy) {
            if (l.second) {
                l.second(args...);
            }
        }
    }

private:
    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine::ui
