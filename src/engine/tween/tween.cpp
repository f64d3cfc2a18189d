/*
 * Runs tweens and sequences from one shared list of running tweens. Track adds each new tween to
 * it, and Update advances those that no sequence owns, then drops the finished ones. Advance only
 * adds time; Goto turns the total into a loop and a time within it, calls Begin once, renders and
 * fires callbacks. A Sequence overrides Render to set its children's absolute time through the
 * same Goto, so nesting and backward loops need no separate path.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"

namespace engine {
namespace {

// The list shares ownership, so a running tween lives on even if its creator keeps no pointer to
// it.
std::vector<TweenPtr>& Running() {
    static std::vector<TweenPtr> running;
    return running;
}

}  // namespace

// Both defined in tween_driver.cpp, which hooks the tweens into the frame.
void EnsureTweenDriver();

namespace {

// Keeps NaN, infinity and negative values out of the time arithmetic by turning them into 0; one
// NaN added to elapsed_ would stay there for good.
float Finite(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

}  // namespace

Tween::Tween(float duration) : duration_(Finite(duration)) {}

void DropAllTweens() {
    Running().clear();
}

void Tween::Track(const std::shared_ptr<Tween>& tween) {
    EnsureTweenDriver();
    Running().push_back(tween);
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = Finite(seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType loopType) {
    // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween plays at least
    // once.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = loopType;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Without loops
// the delay is left out as well.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return duration_;
    }
    // An endless tween inside a sequence counts one loop.
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

void Tween::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete && !completed_) {
        Complete();
    }
    // Set before the callback, so a Kill from inside onKill_ returns at once.
    killed_ = true;
    if (onKill_) {
        onKill_();
    }
}

void Tween::Complete() {
    // An endless tween has no end to jump to, so Kill(true) on one just stops it where it is.
    if (killed_ || completed_ || loops_ < 0) {
        return;
    }
    elapsed_ = Duration(true);
    Goto(elapsed_);
}

void Tween::Advance(float dt) {
    if (killed_ || paused_ || completed_) {
        return;
    }
    elapsed_ += Finite(dt);
    Goto(elapsed_);
}

void Tween::Render(float loopTime) {
    // A zero-length tween shows its end value straight away, and the division by zero is avoided.
    const float t = duration_ > 0.0f ? loopTime / duration_ : 1.0f;
    Apply(EaseValue(ease_, t));
}

void Tween::RenderStart() {
    if (started_) {
        Render(0.0f);
    }
}

void Tween::Goto(float elapsed) {
    // Nothing is captured or shown during the delay, so Begin reads the values as they are when
    // the delay ends.
    if (elapsed < delay_) {
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
        if (onStart_) {
            onStart_();
        }
    }
    const float local = elapsed - delay_;
    bool done = false;
    int loop = 0;
    float loopTime = 0.0f;
    if (duration_ <= 0.0f) {
        // With no length there is nothing to divide by: a finite tween is done on its first step,
        // an endless one stays in loop 0.
        done = loops_ >= 0;
        loop = 0;
        loopTime = 0.0f;
    } else {
        // The cap keeps the cast within int range when an endless tween has a tiny duration.
        loop = static_cast<int>(std::min(std::floor(local / duration_), 1.0e9f));
        // Past the end, the last loop is held at its full length. With duration 2 and 3 loops,
        // local 6.5 gives loop 2 at time 2, while local 3 gives loop 1 at time 1.
        if (loops_ >= 0 && loop >= loops_) {
            done = true;
            loop = loops_ - 1;
            loopTime = duration_;
        } else {
            loopTime = local - static_cast<float>(loop) * duration_;
        }
    }
    // Odd yoyo loops run backwards: with duration 2, time 0.5 of loop 1 becomes 1.5. Two yoyo
    // loops therefore end at the start value.
    const auto mirrored = [this](int index, float time) {
        return loopType_ == LoopType::Yoyo && index % 2 == 1 ? duration_ - time : time;
    };
    if (lastLoop_ >= 0 && loop > lastLoop_) {
        // Finish the loop that was left, so its end (and a sequence's last callbacks) shows.
        Render(mirrored(lastLoop_, duration_));
        if (loopType_ == LoopType::Restart) {
            OnLoopRestart();
        }
    }
    lastLoop_ = loop;
    Render(mirrored(loop, loopTime));
    if (onUpdate_) {
        onUpdate_();
    }
    // A sequence keeps calling Goto on children that have ended; completed_ stops their OnComplete
    // from firing again until OnLoopRestart clears it.
    if (done && !completed_) {
        completed_ = true;
        if (onComplete_) {
            onComplete_();
        }
    }
}

// The copied pointers also keep each tween alive through its own callbacks. A tween created in a
// callback gets its first step on the next Update.
void Tween::Update(float deltaTime, float unscaledDeltaTime) {
    // Callbacks may create or kill tweens; advance a snapshot.
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot) {
        if (!tween->inSequence_) {
            tween->Advance(tween->unscaled_ ? unscaledDeltaTime : deltaTime);
        }
    }
    // Removal waits until the loop is over. Tweens placed in a sequence leave too, since the
    // sequence now holds them, and completed ones go without an OnKill call.
    std::erase_if(Running(), [](const TweenPtr& t) { return t->killed_ || t->completed_ || t->inSequence_; });
}

// Children of a sequence are passed over, so kill the sequence to stop them. A null target matches
// the tweens that were never given one.
int Tween::Kill(const void* target, bool complete) {
    int killed = 0;
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot) {
        if (tween->target_ == target && !tween->killed_ && !tween->inSequence_) {
            tween->Kill(complete);
            ++killed;
        }
    }
    std::erase_if(Running(), [](const TweenPtr& t) { return t->killed_; });
    return killed;
}

void Tween::KillAll(bool complete) {
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot) {
        if (!tween->inSequence_) {
            tween->Kill(complete);
        }
    }
    Running().clear();
}

// The flags are tested because ended tweens can stay in the list until the next Update; paused
// tweens count.
int Tween::ActiveCount() {
    return static_cast<int>(std::count_if(Running().begin(), Running().end(), [](const TweenPtr& t) {
        return !t->killed_ && !t->completed_ && !t->inSequence_;
    }));
}

std::shared_ptr<Sequence> Tween::CreateSequence() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    // Sequence::Render does not use ease_, so the sequence's time runs evenly and each child
    // applies its own easing.
    sequence->ease_ = Ease::Linear;
    Track(sequence);
    return sequence;
}

namespace {
float LerpFloat(const float& a, const float& b, float t) {
    return a + (b - a) * t;
}
}  // namespace

std::shared_ptr<Tween> Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                 float duration) {
    std::function<void(const float&)> set = [setter = std::move(setter)](const float& v) {
        // The wrapper is never empty, so ValueTween's own test of its setter cannot catch an empty
        // one; calling that would throw.
        if (setter)
            setter(v);
    };
    return ValueTween<float>::Create(std::move(getter), std::move(set), end, duration, &LerpFloat);
}

// ---- Sequence ----

void Sequence::Place(float start, const TweenPtr& tween) {
    // Finish a tween's settings before placing it: its length is measured here once, and a delay
    // or loop count set later does not move the sequence's end.
    if (!tween || tween.get() == this || tween->inSequence_ || tween->started_) {
        Debug::LogError("Tween: only a fresh tween can be placed in a sequence");
        return;
    }
    tween->inSequence_ = true;
    children_.push_back({start, tween});
    duration_ = std::max(duration_, start + tween->Duration(true));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Must be read before Place extends duration_. Append 1 s, then 2 s: the second starts at 1, a
    // Join also starts at 1, and the sequence lasts 3.
    lastAppendStart_ = duration_;
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(lastAppendStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    // Leaves lastAppendStart_ alone, so a later Join still lines up with the last Append.
    Place(Finite(atSeconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += Finite(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Sits at the current end and takes no time itself.
    callbacks_.push_back({duration_, std::move(callback)});
    return *this;
}

void Sequence::Render(float loopTime) {
    for (const Child& child : children_) {
        const float local = loopTime - child.start;
        // A child not yet reached stays untouched, so it captures its start values only when its
        // turn comes. One that has started is still driven at negative local time, clamped to 0,
        // so that running backwards returns it to its start.
        if (!child.tween->killed_ && (local >= 0.0f || child.tween->started_)) {
            child.tween->elapsed_ = std::clamp(local, 0.0f, child.tween->Duration(true));
            child.tween->Goto(child.tween->elapsed_);
        }
    }
    // Callbacks fire when the time passes them going forward, once per loop.
    if (loopTime > lastTime_) {
        for (const Callback& callback : callbacks_) {
            // The range excludes lastTime_ and includes loopTime, so a callback on a step's edge
            // fires in one step only. Starting at -1 lets a callback at 0 fire.
            if (callback.at > lastTime_ && callback.at <= loopTime && callback.fn) {
                callback.fn();
            }
        }
    }
    lastTime_ = loopTime;
}

void Sequence::OnLoopRestart() {
    // Goes backwards so that the earliest child writes last. If one child moves a value 0 to 1 and
    // the next 1 to 2, rewinding sets 1, then 0. started_ stays set, so the next loop reuses the
    // captured start values.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Tween& child = *it->tween;
        child.RenderStart();
        child.elapsed_ = 0.0f;
        child.lastLoop_ = -1;
        child.completed_ = false;
    }
    lastTime_ = -1.0f;
}

}  // namespace engine
