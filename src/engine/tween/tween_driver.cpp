#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace engine {

void DropAllTweens();

// Tweens run in the animation phase after animators, in scaled or unscaled time per tween. An
// engine reset drops them without callbacks: their targets are gone.
void EnsureTweenDriver() {
    static const bool hooked = [] {
        Application::AddFrameCallback(
            FramePhase::Animation, [] { Tween::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }, 10);
        Application::AddResetListener([] { DropAllTweens(); });
        return true;
    }();
    (void)hooked;
}

}  // namespace engine
