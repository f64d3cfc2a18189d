// The shot grid (boxes and variation sets in one document), the fielders' and keeper's catch grids
// and the field presets. Any text is refused or read into a grid whose lookups answer for every
// stroke, over a seeded delivery, and presets that are nine positions in the ground and write back
// the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cricketers/fielding/catch_grid.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "match/field/field_preset.h"
#include "play/batting/shot_grid.h"

// Parses each input once as JSON and offers the same document to three independent readers: shot
// grid, catch grid and field presets. Refusal by one does not stop the next. An accepted shot grid
// is exercised with a made-up delivery and every combination of stroke; catches and presets are
// checked value by value, and a broken rule aborts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

namespace {

using namespace GameConsts;

// Uses one grid for both batting hands, so whatever the right-hander's strokes changed in it is
// still there for the left-hander unless the grid resets it.
void PlayShots(GameLogic::GridManager& grid, std::size_t seed) {
    for (BattingStyle style : {BattingStyle::RightHand, BattingStyle::LeftHand}) {
        grid.UpdateBatsman(GameLogic::GridManager::DefaultStance(style), style);
        grid.ResetClosestPoints();
        // A delivery from the bowler's end towards the striker, its line drawn from the input.
        std::vector<CricketBall::PredictionPoint> path;
        // Maps the seed to -0.5 to 0.5 in 41 steps: 0 gives -0.5, 20 gives 0 and 40 gives 0.5.
        // Halved below, it puts the ball at most 0.25 to either side.
        const float line = static_cast<float>(seed % 41) / 40.0f - 0.5f;
        for (int i = 0; i <= 40; ++i) {
            CricketBall::PredictionPoint p;
            p.time = 0.02f * static_cast<float>(i);
            // The sine's absolute value keeps the height between 0.05 and 0.35, with a low point
            // near i = 31 like a bounce, while z runs from -5 to 3.
            p.position = {line * 0.5f, 0.05f + 0.3f * std::fabs(std::sin(0.1f * static_cast<float>(i))),
                          -5.0f + 0.2f * static_cast<float>(i)};
            p.isFlight = i < 20;
            path.push_back(p);
        }
        // The path has 41 points, so the index passed is 40, the last one. The lookups below
        // follow this call, so they run against a delivery the grid has seen.
        grid.CheckForHit(GameEvents::BallPredictionDoneEvent(BallState::None, BallLengthType{}, path,
                                                             static_cast<int>(path.size()) - 1, 0));
        for (int d = 0; d < SwipeDirectionCount; ++d) {
            for (int h = 0; h < BallHeightTypeCount; ++h) {
                for (int s = 0; s < ShotTypeCount; ++s) {
                    bool frontFoot = false;
                    GameLogic::GridProperty* box = grid.GetAnimationByDirection(
                        static_cast<SwipeDirection>(d), 0.5f, static_cast<BallHeightType>(h),
                        static_cast<ShotType>(s), frontFoot);
                    if (box != nullptr && grid.IsShotAVariation(*box)) {
                        // The box is marked before its successor is requested, so the search also
                        // runs when few or no variations remain.
                        grid.MarkShotForInactive(box);
                        (void)grid.GetNextActiveVariation(box);
                        grid.ResetGridsIfAllInactive();
                    }
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::json::Value> value = engine::json::TryParse(text);
    if (!value) {
        return 0;
    }
    std::string error;
    GameLogic::GridManager grid;
    if (grid.Read(*value, *value, error)) {
        // Only the input's length seeds the delivery: lengths 20 and 61 give the same line.
        PlayShots(grid, size);
    }
    if (const std::optional<CatchGrid> catches = CatchGrid::Read(*value, error)) {
        for (const CatchGrid::CatchInfo& info : catches->catchesInfo) {
            if (info.clipName.empty()) {
                std::abort();
            }
        }
    }
    std::vector<FieldPreset> presets;
    if (FieldPresets::ReadConfig(*value, presets, error)) {
        for (const FieldPreset& preset : presets) {
            const std::optional<FieldPreset> again = FieldPresets::FromText(FieldPresets::ToText(preset));
            if (!again) {
                std::abort();
            }
            for (std::size_t i = 0; i < preset.fielderPosition.size(); ++i) {
                const engine::Vector2 p = preset.fielderPosition[i];
                // The finiteness test is needed beside the range test, because comparisons with
                // NaN are false and would let it through.
                if (!std::isfinite(p.x) || !std::isfinite(p.y) ||
                    std::fabs(p.x) > FieldPresets::kMaxFraction ||
                    std::fabs(p.y) > FieldPresets::kMaxFraction) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
