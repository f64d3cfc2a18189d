#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
struct ContactPoint;

// A component with a lifecycle. The engine calls, per behaviour:
//   Awake         once, when the object is first active (at AddComponent / Instantiate / load)
//   OnEnable      each time it becomes enabled and active in the hierarchy
//   Start         once, before its first FixedUpdate or Update (at the next update pass)
//   FixedUpdate   per fixed step (scaled time; none at time scale 0)
//   Update        per frame, in creation order
//   LateUpdate    per frame, after routines and animation
//   OnDisable     when it stops being enabled and active (also before OnDestroy)
//   OnDestroy     when destroyed, if Awake ran
// Deactivating its object stops its routines; disabling the behaviour does not. Invokes run
// while disabled and stop when the behaviour is destroyed.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    // Trigger volumes (the physics facility calls these on both objects' behaviours).
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    // Contacts of a swept sphere with solid colliders, on both objects' behaviours: once when a
    // contact begins (each point's normal points from `other` towards this object's collider)
    // and once when it ends.
    virtual void OnContactEnter(Collider* other, const std::vector<ContactPoint>& contacts) {
        (void)other, (void)contacts;
    }
    virtual void OnContactExit(Collider* other) { (void)other; }

    // Routines: the routine runs at once up to its first wait. Refused (logged) when the
    // object is inactive. A named routine can be stopped by name.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);

    // Delayed calls in scaled time (frozen at time scale 0), checked once per frame after
    // Update; a call due now runs in this frame's pass. Names let CancelInvoke(name) pick them.
    void Invoke(std::function<void()> fn, float delay);
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float repeatRate);
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    Behaviour() = default;
    // Copies the enabled flag only; the copy's lifecycle starts afresh.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

private:
    friend struct ObjectAccess;

    // Hot flag read by the update passes: OnEnable and Start ran and it is not destroyed.
    bool runnable_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    int32_t updateIndex_ = -1;
    int32_t lateUpdateIndex_ = -1;
    int32_t fixedUpdateIndex_ = -1;
    int32_t startIndex_ = -1;
};

}  // namespace engine
