/*
 * Maps linear progress to eased progress with one closed formula per curve; it keeps no state, so
 * equal inputs give equal results.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float EaseValue(Ease ease, float t) {
    // Time past either end holds the end value; only the result may leave [0, 1].
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two parabolas that meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u / 2.0f;
        }
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about -0.088. OutBack is the mirror image,
            // about 1.088 there.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            constexpr float k = kBack * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((k + 1.0f) * u - k) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((k + 1.0f) * u + k) + 2.0f) / 2.0f;
        }
        case Ease::OutElastic: {
            // The formula does not land on 1 by itself: at t = 1 it gives about 1.0005.
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            constexpr float c = 2.0f * std::numbers::pi_v<float> / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
        }
    }
    return t;
}

}  // namespace engine
