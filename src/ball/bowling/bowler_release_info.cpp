/*
 * Reads and checks the bowler's release and aim points from JSON and keeps one loaded set for the
 * whole process. Read builds a fresh value and moves it over only when all four members pass.
 * Loaded asks the content system until a read succeeds, then returns the kept set from then on.
 * SetLoaded fills the same slot, so after it Loaded no longer asks for the asset.
 */
#include "ball/bowling/bowler_release_info.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/content_assets.h"
#include "foundation/utils.h"

namespace GameLogic {
namespace {

// Release points stand above the bowler's end; aim points lie on the pitch.
constexpr float kMaxReleaseX = 1.0f;
constexpr float kMaxReleaseHeight = 1.2f;
constexpr float kMaxPitchZ = 3.0f;
constexpr float kMaxAimX = 0.4f;

std::optional<engine::Vector3> ReadPoint(const engine::json::Value& v) {
    if (!v.IsArray() || v.Count() != 3) {
        return std::nullopt;
    }
    // The NAN fallback lets an element that is not a number fail the finite check below, instead
    // of passing as a zero.
    engine::Vector3 p(v[0].AsFloat(NAN), v[1].AsFloat(NAN), v[2].AsFloat(NAN));
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        return std::nullopt;
    }
    return p;
}

// Points are appended as they pass, so a refusal halfway leaves the earlier ones in out; Read
// therefore hands in a scratch object. An empty list is refused, so a successful read has at least
// one release for each side.
bool ReadReleases(const engine::json::Value& json, const char* key, std::vector<engine::Vector3>& out,
                  std::string& error) {
    const engine::json::Value* list = json.Find(key);
    if (list == nullptr || !list->IsArray() || list->Count() == 0) {
        error = std::string(key) + " is not a list of points";
        return false;
    }
    for (const auto& item : list->Items()) {
        auto p = ReadPoint(item);
        // The height must be above 0 and at most 1.2, while x and z may lie either side of the
        // origin: [0, -1, -2.4] is refused for its height alone.
        if (!p || std::fabs(p->x) > kMaxReleaseX || p->y <= 0 || p->y > kMaxReleaseHeight ||
            std::fabs(p->z) > kMaxPitchZ) {
            error = std::string(key) + " holds a point that is not a release point";
            return false;
        }
        out.push_back(*p);
    }
    return true;
}

bool ReadAim(const engine::json::Value& json, const char* key, engine::Vector3& out, std::string& error) {
    const engine::json::Value* v = json.Find(key);
    auto p = v ? ReadPoint(*v) : std::nullopt;
    if (!p || std::fabs(p->x) > kMaxAimX || std::fabs(p->z) > kMaxPitchZ) {
        error = std::string(key) + " is not a point on the pitch";
        return false;
    }
    // The given height must be finite but is then dropped: [0.02, 0.5, 1.9] is kept as (0.02, 0,
    // 1.9).
    out = engine::Vector3(p->x, 0, p->z);
    return true;
}

// An empty pointer means that nothing has been loaded or set yet.
std::unique_ptr<BowlerReleaseInfo>& Slot() {
    static std::unique_ptr<BowlerReleaseInfo> slot;
    return slot;
}

}  // namespace

bool BowlerReleaseInfo::Read(const engine::json::Value& json, std::string& error) {
    BowlerReleaseInfo read;
    if (!json.IsObject()) {
        error = "not an object";
        return false;
    }
    if (!ReadReleases(json, "overTheWicket", read.overTheWicket, error) ||
        !ReadReleases(json, "aroundTheWicket", read.aroundTheWicket, error) ||
        !ReadAim(json, "BowlPoint", read.bowlPoint, error) ||
        !ReadAim(json, "BowlPoint2", read.bowlPoint2, error)) {
        return false;
    }
    *this = std::move(read);
    return true;
}

const BowlerReleaseInfo& BowlerReleaseInfo::Loaded() {
    auto& slot = Slot();
    if (!slot) {
        auto info = std::make_unique<BowlerReleaseInfo>();
        bool read = false;
        // The callback writes to locals and read is tested straight after the call, so this relies
        // on the asset being delivered before EventAsync returns.
        Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
            kBundle, kPath, [&](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
                std::string error;
                if (asset && info->Read(asset->Json(), error)) {
                    read = true;
                } else if (asset) {
                    engine::Debug::LogError("BowlerReleaseInfo : " + error);
                }
            }));
        if (!read) {
            // Without the content system (a bare test) the built-in points stand; keep asking.
            static bool warned = false;
            if (!warned) {
                warned = true;
                engine::Debug::LogWarning("BowlerReleaseInfo : not loaded, the default aim points are used");
            }
            // Only the aim points have built-in values; both release lists are empty here, so a
            // caller must check them before indexing.
            static const BowlerReleaseInfo defaults;
            return defaults;
        }
        slot = std::move(info);
    }
    return *slot;
}

// Replacing the slot destroys the earlier set, so a reference taken from Loaded must not be held
// across this call.
void BowlerReleaseInfo::SetLoaded(const BowlerReleaseInfo& info) {
    Slot() = std::make_unique<BowlerReleaseInfo>(info);
}

}  // namespace GameLogic
