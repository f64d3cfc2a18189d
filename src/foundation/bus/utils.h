#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "foundation/bus/event_manager.h"

// Small shared helpers.
class Utils {
public:
    // Delivers an event now (listeners run before this returns).
    template <class T>
    static void EventAsync(T&& gameEvent) {
        EventManager::Instance().TriggerEvent(std::forward<T>(gameEvent));
    }
    // Queues an event for the next drain; dropped when its class has no listener. A kept record is
    // passed as a shared pointer (the bus keeps it only while it waits); a value is copied.
    template <class T>
    static void EventSync(T&& gameEvent) {
        EventManager::Instance().QueueEvent(std::forward<T>(gameEvent));
    }

    // The second field (at keySeparator) of the last piece (at dataSeparator) containing `key`.
    static std::string GetValueFromString(std::string_view data, std::string_view key, char dataSeparator,
                                          char keySeparator);

    // True when red, green and blue each differ by less than `diff` hundredths (alpha ignored).
    static bool ColorCompare(const engine::Color& a, const engine::Color& b, int diff);

    // The parent's own object when it bears the name, else the first descendant (depth first) of
    // that name; inactive ones only when `checkDisabled`. None when nothing matches.
    static engine::GameObject* FindChildGameObject(engine::Transform* parent, std::string_view childName,
                                                   bool checkDisabled);
    // The component T on the child's object, added when missing.
    template <class T>
    static T* GetOrAddComponent(engine::Component* child) {
        if (child == nullptr) {
            return nullptr;
        }
        T* found = child->gameObject()->GetComponent<T>();
        return found != nullptr ? found : child->gameObject()->AddComponent<T>();
    }
};
