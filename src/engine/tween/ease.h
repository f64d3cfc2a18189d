#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
};

// Eased progress for t in [0, 1]; 0 and 1 map to themselves. OutBack overshoots (by the usual
// 1.70158 factor) and OutElastic rings before settling.
float EaseValue(Ease ease, float t);

}  // namespace engine
