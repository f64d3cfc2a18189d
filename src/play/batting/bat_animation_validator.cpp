/*
 * Reads two batting data assets and keeps each once it has been read well. Loaded goes through
 * LoadOnce, which fetches the asset over the bus, lets the type's own Read check it and stores it
 * if it passed. Both Read methods collect their values aside first, so a rejected document leaves
 * the object's data as it was.
 */
#include "play/batting/bat_animation_validator.h"

#include <cmath>
#include <memory>

#include "ball/records/ball_types.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"

namespace GameLogic {
namespace {

// There is one cache for each T, not for each path: once a T is loaded, bundle and path no longer
// matter. A failure is not remembered, so the next call tries again.
template <class T>
const T* LoadOnce(const char* bundle, const char* path) {
    static std::unique_ptr<T> loaded;
    if (!loaded) {
        std::shared_ptr<Content::ScriptableObjectAsset> asset;
        // The callback fills a local by reference, so it has to run before EventAsync returns.
        Utils::EventAsync(
            GameEvents::AssetEvents::LoadScriptableObjectEvent(bundle, path, [&](auto a) { asset = a; }));
        if (!asset) {
            return nullptr;
        }
        auto read = std::make_unique<T>();
        std::string error;
        if (!read->Read(asset->Json(), error)) {
            engine::Debug::LogError(std::string(path) + " : " + error);
            return nullptr;
        }
        loaded = std::move(read);
    }
    return loaded.get();
}

// Equal ends pass. A missing number is read as NaN by the caller and is refused here.
bool Finite(float a, float b) {
    return std::isfinite(a) && std::isfinite(b) && a <= b;
}

}  // namespace

bool BatAnimationValidator::Read(const engine::json::Value& json, std::string& error) {
    const engine::json::Value* list = json.IsObject() ? json.Find("animationData") : nullptr;
    if (list == nullptr || !list->IsArray() || list->Count() == 0) {
        error = "animationData is not a list";
        return false;
    }
    std::vector<Animdata> read;
    for (const auto& item : list->Items()) {
        Animdata a;
        const std::string* name = item["shotName"].TryString();
        a.shotName = name ? *name : "";
        a.ballMinY = item["ballMinY"].AsFloat(NAN);
        a.ballMaxY = item["ballMaxY"].AsFloat(NAN);
        a.ballMinDistanceX = item["ballMinDistanceX"].AsFloat(NAN);
        a.ballMaxDistanceX = item["ballMaxDistanceX"].AsFloat(NAN);
        // An absent shotName becomes empty text and has to pass the same name check as the others.
        // One bad record rejects the whole list.
        if (!GameConsts::BattingAnimationFromName(a.shotName) || !Finite(a.ballMinY, a.ballMaxY) ||
            !Finite(a.ballMinDistanceX, a.ballMaxDistanceX)) {
            error = "a reach record is not one: " + a.shotName;
            return false;
        }
        read.push_back(a);
    }
    animationData = std::move(read);
    return true;
}

const BatAnimationValidator* BatAnimationValidator::Loaded() {
    return LoadOnce<BatAnimationValidator>(kBundle, kPath);
}

bool SwipeDirectionMiss::Read(const engine::json::Value& json, std::string& error) {
    const engine::json::Value* rows = json.IsObject() ? json.Find("data") : nullptr;
    if (rows == nullptr || !rows->IsArray() || rows->Count() != 9) {
        error = "data is not nine rows";
        return false;
    }
    bool read[9][9] = {};
    for (size_t r = 0; r < 9; ++r) {
        const engine::json::Value& row = (*rows)[r]["swipeData"];
        if (!row.IsArray() || row.Count() != 9) {
            error = "a row is not nine cells";
            return false;
        }
        for (size_t c = 0; c < 9; ++c) {
            // A number or text in a cell is refused, not converted.
            auto b = row[c].TryBool();
            if (!b) {
                error = "a cell is not true or false";
                return false;
            }
            read[r][c] = *b;
        }
    }
    for (size_t r = 0; r < 9; ++r) {
        for (size_t c = 0; c < 9; ++c) {
            data[r][c] = read[r][c];
        }
    }
    // Set after the cells have passed; an absent value counts as 0.
    ballPosition = json["ballPosition"].AsInt(0);
    return true;
}

const SwipeDirectionMiss* SwipeDirectionMiss::Loaded() {
    return LoadOnce<SwipeDirectionMiss>(kBundle, kPath);
}

}  // namespace GameLogic
