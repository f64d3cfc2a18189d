/*
 * Turns a grid document into a CatchGrid and delivers it to whoever asked. LoadCatchGrid requests
 * the asset and hands its JSON to CatchGrid::Read, which runs ReadEntry on the entries of
 * catchesInfo. One refused entry refuses the whole grid, and its reason is passed up through the
 * error strings to one log line. The caller's callback gets a shared const grid, or null when the
 * request or the reading failed.
 */
#include "cricketers/fielding/catch_grid.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"

namespace {

// The spelling must match exactly, case included.
constexpr std::array<std::pair<std::string_view, CatchGrid::CatchType>, 4> kTypeNames{{
    {"General", CatchGrid::CatchType::General},
    {"FieldThrow", CatchGrid::CatchType::FieldThrow},
    {"Catch", CatchGrid::CatchType::Catch},
    {"Stumper", CatchGrid::CatchType::Stumper},
}};

// Leaves out as it was when the value is no number or not finite, so a NaN cannot reach the
// comparisons of the lookups.
bool ReadFloat(const engine::json::Value& v, float& out) {
    const std::optional<double> d = v.TryDouble();
    if (!d || !std::isfinite(*d)) {
        return false;
    }
    out = static_cast<float>(*d);
    return true;
}

bool ReadBool(const engine::json::Value& v, bool& out) {
    const std::optional<bool> b = v.TryBool();
    if (!b) {
        return false;
    }
    out = *b;
    return true;
}

// Fields may come in any order; reading stops at the first bad one, whose name goes into error.
// info may be half filled on failure, so the caller must drop it.
bool ReadEntry(const engine::json::Value& entry, CatchGrid::CatchInfo& info, std::string& error) {
    if (!entry.IsObject()) {
        error = "not an object";
        return false;
    }
    bool named = false;
    const auto& keys = entry.Keys();
    const auto& items = entry.Items();
    // Keys and items run in parallel: items[k] is the value of keys[k].
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::string& key = keys[k];
        const engine::json::Value& v = items[k];
        bool ok = true;
        if (key == "clipName") {
            const std::string* s = v.TryString();
            ok = s != nullptr && !s->empty();
            if (ok) {
                info.clipName = *s;
                named = true;
            }
        } else if (key == "variation") {
            const std::optional<std::int64_t> i = v.TryInt();
            // The range is tested on the 64-bit value, before the narrowing cast: 999 passes, 1000
            // and -1 are refused.
            ok = i.has_value() && *i >= 0 && *i < 1000;
            if (ok) {
                info.variation = static_cast<int>(*i);
            }
        } else if (key == "offset") {
            ok = ContentJson::ToVector3(v, info.offset);
        } else if (key == "duration") {
            ok = ReadFloat(v, info.duration) && info.duration >= 0;
        } else if (key == "celebrationDuration") {
            ok = ReadFloat(v, info.celebrationDuration) && info.celebrationDuration >= 0;
        } else if (key == "throwAngle") {
            ok = ReadFloat(v, info.throwAngle);
        } else if (key == "CatchType") {
            const std::string* s = v.TryString();
            // A value that is not a string gives an empty type and is refused like an unknown
            // name.
            const std::optional<CatchGrid::CatchType> t =
                s != nullptr ? CatchGrid::CatchTypeFromName(*s) : std::optional<CatchGrid::CatchType>{};
            ok = t.has_value();
            if (ok) {
                info.CatchType = *t;
            }
        } else if (key == "isThrow") {
            ok = ReadBool(v, info.isThrow);
        } else if (key == "isCelebration") {
            ok = ReadBool(v, info.isCelebration);
        } else if (key == "isLeftHanded") {
            ok = ReadBool(v, info.isLeftHanded);
        } else if (key == "isTriggered") {
            ok = ReadBool(v, info.isTriggered);
        } else if (key == "SpecialCatch") {
            ok = ReadBool(v, info.SpecialCatch);
        } else if (key == "AssistCatch") {
            ok = ReadBool(v, info.AssistCatch);
        } else if (key == "isDiveType") {
            ok = ReadBool(v, info.isDiveType);
        } else if (key == "shouldBeConsideredForCatchMiniGame") {
            ok = ReadBool(v, info.shouldBeConsideredForCatchMiniGame);
        } else if (key == "CanMiss") {
            ok = ReadBool(v, info.CanMiss);
        } else if (key == "willCatch") {
            // The fielder lookup overwrites this on its own copy, while the keeper lookup passes
            // it on as read.
            ok = ReadBool(v, info.willCatch);
        } else {
            error = "unknown field " + key;
            return false;
        }
        if (!ok) {
            error = "bad " + key;
            return false;
        }
    }
    // Checked after the loop because clipName may be the last field.
    if (!named) {
        error = "no clipName";
        return false;
    }
    return true;
}

}  // namespace

std::optional<CatchGrid::CatchType> CatchGrid::CatchTypeFromName(std::string_view name) {
    for (const auto& [text, type] : kTypeNames) {
        if (text == name) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<CatchGrid> CatchGrid::Read(const engine::json::Value& document, std::string& error) {
    CatchGrid grid;
    if (!ContentJson::NeedEach(document, "catchesInfo", error, "no catchesInfo list",
                               [&](const engine::json::Value& entry, std::size_t i) {
                                   // A fresh record for each entry, so a field left out keeps its
                                   // default, such as variation 0, and takes nothing from the
                                   // entry before.
                                   CatchInfo info;
                                   std::string why;
                                   if (!ReadEntry(entry, info, why)) {
                                       // Entries count from 0: a bad offset in the third one reads
                                       // "entry 2: bad offset".
                                       error = "entry " + std::to_string(i) + ": " + why;
                                       return false;
                                   }
                                   grid.catchesInfo.push_back(std::move(info));
                                   return true;
                               })) {
        return std::nullopt;
    }
    return grid;
}

namespace Fielding {

void LoadCatchGrid(const char* path, GridCallback callback) {
    // The callback keeps its own copy of the path, so it does not depend on how long the caller's
    // pointer lives.
    const std::string where = path;
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        kCatchGridBundle, where, [where, callback](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
            // Stays null on both failing paths, and the callback still runs, so the caller learns
            // of the failure.
            std::shared_ptr<const CatchGrid> grid;
            if (asset == nullptr) {
                engine::Debug::LogError("Catch grid not found at " + where);
            } else {
                std::string error;
                if (std::optional<CatchGrid> read = CatchGrid::Read(asset->Json(), error)) {
                    grid = std::make_shared<const CatchGrid>(std::move(*read));
                } else {
                    engine::Debug::LogError("Catch grid " + where + ": " + error);
                }
            }
            if (callback) {
                callback(std::move(grid));
            }
        }));
}

}  // namespace Fielding
