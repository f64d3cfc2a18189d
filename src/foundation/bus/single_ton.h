#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/debug.h"
#include "foundation/bus/type_name.h"

// Base of components of which one instance exists: found in the loaded scenes or created on a new
// object on first access, optionally kept across scene loads. Once an instance of T has been
// destroyed, none is found or created again for the rest of the run unless CheckForAppQuitting is
// turned off. Class-wide state is per T and starts afresh with each engine run.
template <class T>
class SingleTon : public engine::Behaviour {
public:
    static T* Instance() {
        State& s = state();
        if (s.hadInstance && !s.instance) {
            s.isApplicationQuitting = true;  // the instance was destroyed (its memory may not be freed yet)
        }
        if (s.isApplicationQuitting && s.checkForAppQuitting) {
            engine::Debug::LogWarning(
                "[Singleton] Instance '" + std::string(QualifiedTypeName<T>()) +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(s.lock);
        if (!s.instance) {
            const std::vector<T*> found = engine::Object::FindObjectsOfType<T>();
            if (!found.empty()) {
                s.instance = found.front();
                if (found.size() > 1) {
                    engine::Debug::LogWarning(
                        "[Singleton] Something went really wrong  - there should never be more than 1 "
                        "singleton! "
                        "Reopenning the scene might fix it." +
                        found.front()->gameObject()->name());
                }
            } else {
                engine::GameObject* singleton = engine::GameObject::Create();
                T* component = singleton->AddComponent<T>();
                // Awake of the new component may have found it already.
                if (!s.instance) {
                    s.instance = component;
                }
                singleton->SetName("(singleton) " + std::string(QualifiedTypeName<T>()));
                if (s.doNotDestroyOnLoad) {
                    engine::Object::DontDestroyOnLoad(singleton);
                }
            }
        }
        s.hadInstance = static_cast<bool>(s.instance);
        return s.instance.Get();
    }

    static bool IsInstatiated() { return static_cast<bool>(state().instance); }

    static bool DoNotDestroyOnLoad() { return state().doNotDestroyOnLoad; }
    static void SetDoNotDestroyOnLoad(bool value) {
        state().doNotDestroyOnLoad = value;
        if (value) {
            if (T* instance = Instance()) {
                engine::Object::DontDestroyOnLoad(instance->gameObject());
            }
        }
    }

    static bool CheckForAppQuitting() { return state().checkForAppQuitting; }
    static void SetCheckForAppQuitting(bool value) { state().checkForAppQuitting = value; }

protected:
    SingleTon() = default;
    SingleTon(const SingleTon& other) : engine::Behaviour(other) {}
    ~SingleTon() override { state().isApplicationQuitting = true; }

private:
    struct State {
        engine::Ref<T> instance;
        std::recursive_mutex lock;
        bool isApplicationQuitting = false;
        bool hadInstance = false;
        bool doNotDestroyOnLoad = false;
        bool checkForAppQuitting = true;
        int resetListener = -1;
    };
    static State& state() {
        static State s;
        if (s.resetListener < 0) {
            // A new engine run starts with no instance and the flags at their defaults.
            s.resetListener = engine::Application::AddResetListener([] {
                State& st = state();
                st.instance.Reset();
                st.isApplicationQuitting = false;
                st.hadInstance = false;
                st.doNotDestroyOnLoad = false;
                st.checkForAppQuitting = true;
            });
        }
        return s;
    }
};
