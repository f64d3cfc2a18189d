/*
 * Serves two pitch points from a JSON asset through one shared slot. When the slot is empty,
 * Loaded() requests the asset over the event bus, parses it with Read() and keeps the result,
 * which later calls return directly. If loading fails, callers get the built-in defaults and the
 * slot stays empty, so the next call tries again.
 */
#include "play/bowling/lbw_aim_points.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"

namespace GameLogic {
namespace {

constexpr float kMaxPitchZ = 3.0f;
constexpr float kMaxAimX = 0.4f;

bool ReadAim(const engine::json::Value& json, const char* key, engine::Vector3& out, std::string& error) {
    engine::Vector3 p;
    if (!ContentJson::NeedVector3(json, key, p, error)) {
        return false;
    }
    // The limits apply to both signs: an x of 5 fails against 0.4, while a z of 1.75 passes
    // against 3.
    if (std::fabs(p.x) > kMaxAimX || std::fabs(p.z) > kMaxPitchZ) {
        error = std::string(key) + " is not a point on the pitch";
        return false;
    }
    out = engine::Vector3(p.x, 0, p.z);
    return true;
}

std::unique_ptr<LbwAimPoints>& Slot() {
    static std::unique_ptr<LbwAimPoints> slot;
    return slot;
}

}  // namespace

bool LbwAimPoints::Read(const engine::json::Value& json, std::string& error) {
    // Both points go into a temporary, so a bad second point cannot leave only the first one
    // changed.
    LbwAimPoints read;
    if (!json.IsObject()) {
        error = "not an object";
        return false;
    }
    if (!ReadAim(json, "BowlPoint", read.bowlPoint, error) ||
        !ReadAim(json, "BowlPoint2", read.bowlPoint2, error)) {
        return false;
    }
    *this = read;
    return true;
}

const LbwAimPoints& LbwAimPoints::Loaded() {
    auto& slot = Slot();
    if (!slot) {
        auto points = std::make_unique<LbwAimPoints>();
        bool read = false;
        // The callback writes these locals by reference and read is tested right after, so it has
        // to run before EventAsync returns.
        Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
            kBundle, kPath, [&](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
                std::string error;
                if (asset && points->Read(asset->Json(), error)) {
                    read = true;
                } else if (asset) {
                    engine::Debug::LogError(std::string("LbwAimPoints : ") + kPath + ": " + error);
                }
            }));
        if (!read) {
            // Without the content system (a bare test) the built-in points stand; keep asking.
            static bool warned = false;
            if (!warned) {
                warned = true;
                engine::Debug::LogWarning("LbwAimPoints : not loaded, the default aim points are used");
            }
            static const LbwAimPoints defaults;
            return defaults;
        }
        slot = std::move(points);
    }
    return *slot;
}

// Destroys the object held before, so a reference to it must not be used after this call.
void LbwAimPoints::SetLoaded(const LbwAimPoints& points) {
    Slot() = std::make_unique<LbwAimPoints>(points);
}

}  // namespace GameLogic
