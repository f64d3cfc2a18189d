/*
 * Builds the ready-made tweens for plain values, transforms and colours out of ValueTween, each as
 * a getter, a setter and an interpolation function. The transform ones share TransformTween, which
 * captures a Ref and tests it at every access, so a destroyed transform is neither read nor
 * written while the tween's time runs on.
 */
#include <memory>

#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Unclamped, since back and elastic easings pass progress outside [0, 1] and their overshoot would
// otherwise be cut off.
Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Quaternion SlerpRotation(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
float LerpFloat(const float& a, const float& b, float t) {
    return a + (b - a) * t;
}

template <class T, class Get, class Set>
std::shared_ptr<Tween> TransformTween(Transform* transform, T to, float duration, Get get, Set set,
                                      typename ValueTween<T>::Lerp lerp) {
    Ref<Transform> ref(transform);
    // The empty value returned for a destroyed transform never reaches it, because the setter
    // makes the same test.
    auto tween = ValueTween<T>::Create([ref, get]() { return ref ? get(*ref.Get()) : T{}; },
                                       [ref, set](const T& v) {
                                           if (ref)
                                               set(*ref.Get(), v);
                                       },
                                       to, duration, lerp);
    // The raw pointer serves only as a key that Kill compares; the tween does not read through it.
    tween->SetTarget(transform);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> Tween::Value(float from, float to, float duration,
                                    std::function<void(float)> onValue) {
    auto tween = ValueTween<float>::Create(
        nullptr,
        [onValue = std::move(onValue)](const float& v) {
            if (onValue)
                onValue(v);
        },
        to, duration, &LerpFloat);
    // With no getter to read, the start must be fixed here; otherwise the tween would begin from a
    // default 0. No target is set, so Kill(target) finds this tween only after the caller uses
    // SetTarget.
    tween->From(from);
    return tween;
}

std::shared_ptr<Tween> Tween::Move(Transform* transform, Vector3 to, float duration) {
    return TransformTween<Vector3>(
        transform, to, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, &LerpVector);
}

std::shared_ptr<Tween> Tween::Scale(Transform* transform, Vector3 to, float duration) {
    return TransformTween<Vector3>(
        transform, to, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, &LerpVector);
}

std::shared_ptr<Tween> Tween::Scale(Transform* transform, float to, float duration) {
    return Scale(transform, Vector3(to, to, to), duration);
}

// The angles become a quaternion once, at creation; each frame then only interpolates between two
// rotations.
std::shared_ptr<Tween> Tween::Rotate(Transform* transform, Vector3 eulerTo, float duration) {
    return TransformTween<Quaternion>(
        transform, Quaternion::Euler(eulerTo), duration, [](Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); }, &SlerpRotation);
}

std::shared_ptr<Tween> Tween::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                   float alpha, float duration) {
    // Only the alpha moves; the colour channels are read each frame and kept.
    auto read = std::make_shared<std::function<Color()>>(std::move(getter));
    return ValueTween<float>::Create([read]() { return *read ? (*read)().a : 1.0f; },
                                     [read, setter = std::move(setter)](const float& a) {
                                         // Without a getter there is no colour to keep, so nothing
                                         // is written, although the tween still runs its time and
                                         // completes.
                                         if (!*read || !setter)
                                             return;
                                         Color c = (*read)();
                                         c.a = a;
                                         setter(c);
                                     },
                                     alpha, duration, &LerpFloat);
}

}  // namespace engine
