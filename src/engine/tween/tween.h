#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Sequence;
class Transform;

// A timed change with easing, delay, loops and callbacks. Tweens are created through the
// static factories, start on their own, are advanced by Tween::Update each frame (scaled or
// unscaled time, per tween), and are dropped once complete or killed. A tween appended to a
// Sequence is driven by that sequence instead.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // true: runs on unscaled time, unaffected by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // Kill(target) finds tweens by this key (the object they animate).
    Tween& SetTarget(const void* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // complete: jump to the end first (the end values and OnComplete).
    void Kill(bool complete = false);
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsComplete() const { return completed_; }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return elapsed_; }
    const void* target() const { return target_; }
    bool isUnscaled() const { return unscaled_; }
    Ease ease() const { return ease_; }

    // Moves the tween forward by dt seconds of its own time.
    void Advance(float dt);

    // Frame driver: advances every running tween by the delta of its time mode.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every running tween with this target; returns how many.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();
    static std::shared_ptr<Sequence> CreateSequence();

    // A float from its current value (read when the tween starts, after its delay) to `end`.
    static std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter,
                                     float end, float duration);
    // A plain value from `from` to `to`, handed to onValue every frame.
    static std::shared_ptr<Tween> Value(float from, float to, float duration,
                                        std::function<void(float)> onValue);

    // Transform tweens, targeted at the transform (Kill(transform) stops them). They read the
    // start pose when they start and stop writing once the transform is destroyed.
    static std::shared_ptr<Tween> Move(Transform* transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, float to, float duration);
    // To world Euler angles in degrees, along the shortest rotation.
    static std::shared_ptr<Tween> Rotate(Transform* transform, Vector3 eulerTo, float duration);
    // The alpha of a colour reached through a getter and a setter (images, texts, materials).
    static std::shared_ptr<Tween> Fade(std::function<Color()> getter,
                                       std::function<void(const Color&)> setter, float alpha, float duration);

protected:
    explicit Tween(float duration);
    // Registers a freshly made tween with the frame driver.
    static void Track(const std::shared_ptr<Tween>& tween);

    // Called once when the delay has run out: capture start values here.
    virtual void Begin() {}
    // Shows one point of a loop: loopTime in [0, duration] (already mirrored for yoyo).
    virtual void Render(float loopTime);
    // Applies eased progress (may leave [0, 1] for back and elastic easings).
    virtual void Apply(float eased) { (void)eased; }
    // A restart loop begins again.
    virtual void OnLoopRestart() {}
    // Shows the start pose again (a sequence rewinds its children with this).
    void RenderStart();

    float duration_;

private:
    friend class Sequence;
    void Goto(float elapsed);

    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    const void* target_ = nullptr;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
    float elapsed_ = 0.0f;
    int lastLoop_ = -1;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool inSequence_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween between two values of any type, through a getter, a setter and an interpolation that
// accepts progress outside [0, 1].
template <class T>
class ValueTween : public Tween {
public:
    using Lerp = T (*)(const T& from, const T& to, float t);

    static std::shared_ptr<ValueTween> Create(std::function<T()> getter, std::function<void(const T&)> setter,
                                              T end, float duration, Lerp lerp) {
        std::shared_ptr<ValueTween> tween(
            new ValueTween(std::move(getter), std::move(setter), end, duration, lerp));
        Track(tween);
        return tween;
    }

    // A fixed start value instead of reading the getter when the tween starts.
    ValueTween& From(T from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }

private:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
               Lerp lerp)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end), lerp_(lerp) {}

    void Begin() override {
        if (!hasFrom_ && getter_) {
            from_ = getter_();
        }
    }
    void Apply(float eased) override {
        if (setter_) {
            setter_(lerp_(from_, end_, eased));
        }
    }

    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T from_{};
    T end_;
    Lerp lerp_;
    bool hasFrom_ = false;
};

// Tweens and callbacks placed on one timeline. Children run by the sequence's time and are no
// longer advanced on their own.
class Sequence : public Tween {
public:
    // The reference overloads take the result of a settings chain (Tween::To(...)->SetEase(...)).
    Sequence& Append(const TweenPtr& tween);
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    // At the start of the last appended tween.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float atSeconds, const TweenPtr& tween);
    Sequence& Insert(float atSeconds, Tween& tween) { return Insert(atSeconds, tween.shared_from_this()); }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class Tween;
    Sequence() : Tween(0.0f) {}

    struct Child {
        float start;
        TweenPtr tween;
    };
    struct Callback {
        float at;
        std::function<void()> fn;
    };
    void Place(float start, const TweenPtr& tween);
    void Render(float loopTime) override;
    void OnLoopRestart() override;

    std::vector<Child> children_;
    std::vector<Callback> callbacks_;
    float lastAppendStart_ = 0.0f;
    float lastTime_ = -1.0f;
};

}  // namespace engine
