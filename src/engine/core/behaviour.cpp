#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace engine {

using A = ObjectAccess;

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    if (IsDestroyed()) {
        return;
    }
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) {
        return;
    }
    auto& w = detail::World::Get();
    if (value && !enabledState_) {
        if (!awoken_) {
            w.ActivateComponent(go, this);
        } else {
            w.EnableBehaviour(this);
        }
    } else if (!value && enabledState_) {
        w.DisableBehaviour(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return Routines::Start(std::move(routine), this, {});
}

RoutineHandle Behaviour::StartCoroutine(std::string name, Routine routine) {
    return Routines::Start(std::move(routine), this, std::move(name));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    Routines::Stop(handle);
}

void Behaviour::StopCoroutine(std::string_view name) {
    Routines::Stop(this, name);
}

}  // namespace engine
