/*
 * Loads the boxes a batting stroke can be played with, measures how near the predicted ball path
 * comes to them, and picks the one that fits a swipe. Read turns two JSON documents into box lists
 * and variation sets. For a new ball the order is UpdateBatsman, ResetClosestPoints, then
 * CheckForHit, which leaves each box holding its nearest approach. The lookups then filter on
 * those measured fields, so they mean nothing before measuring. Picking a box that belongs to a
 * variation set marks it spent, and the next lookup uses that mark to rotate to another box until
 * ResetGridsIfAllInactive frees the set.
 */
#include "play/batting/shot_grid.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "ball/records/cricket_utils.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"

namespace GameLogic {

using GameConsts::BallHeightType;
using GameConsts::ShotType;
using GameConsts::SwipeDirection;

// ---- box tests ----

namespace {

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool GridProperty::IsMappedToDirection(SwipeDirection dir) const {
    return Contains(mappedDirections, dir);
}

// Heights are ordered Low, MidLow, MidHigh, High, and only direct neighbours count. The height
// itself does not: a box listing just Low answers false for Low and true for MidLow. None has no
// neighbours.
bool GridProperty::IsTheNextClosestHeight(BallHeightType height) const {
    switch (height) {
        case BallHeightType::Low:
            return Contains(ballHeightTypes, BallHeightType::MidLow);
        case BallHeightType::MidLow:
            return Contains(ballHeightTypes, BallHeightType::Low) ||
                   Contains(ballHeightTypes, BallHeightType::MidHigh);
        case BallHeightType::MidHigh:
            return Contains(ballHeightTypes, BallHeightType::MidLow) ||
                   Contains(ballHeightTypes, BallHeightType::High);
        case BallHeightType::High:
            return Contains(ballHeightTypes, BallHeightType::MidHigh);
        case BallHeightType::None:
            break;
    }
    return false;
}

bool GridProperty::HasShotType(ShotType type) const {
    return Contains(shotTypes, type);
}

// The height is not compared here; direction, shot type and time decide. The swing needs
// hitFrameTime seconds before the ball arrives, so with 0.233 and a ball reaching the box at 0.7,
// t must be below 0.467. A box never measured has a ballReachTime of 0 and fails for any t from 0
// up.
bool GridProperty::CanMakeShotAtSpecifiedHeight(SwipeDirection dir, float t, BallHeightType,
                                                ShotType shotType) const {
    return IsMappedToDirection(dir) && hitFrameTime < ballReachTime - t && HasShotType(shotType);
}

// Adds the neighbouring-height condition to the test above, so this is the stricter of the two.
// Pick makes up for that by not asking for the assigned cell when it uses this one.
bool GridProperty::CanMakeShotAtNextClosestHeight(SwipeDirection dir, float t, BallHeightType height,
                                                  ShotType shotType) const {
    return CanMakeShotAtSpecifiedHeight(dir, t, height, shotType) && IsTheNextClosestHeight(height);
}

// ---- content ----

namespace {

// Appends to out, so the caller passes an empty list. An item that is not a string takes the same
// path as an unknown name, and the message carries the key.
template <class E>
bool ReadEnums(const engine::json::Value& box, const char* key, std::vector<E>& out, std::string& error) {
    return ContentJson::NeedEach(box, key, error, std::string(key) + " is not a list",
                                 [&](const engine::json::Value& item, std::size_t) {
                                     const std::string* name = item.TryString();
                                     std::optional<E> value =
                                         name ? GameConsts::EnumFromName<E>(*name) : std::nullopt;
                                     if (!value) {
                                         error = std::string(key) + " names no value";
                                         return false;
                                     }
                                     out.push_back(*value);
                                     return true;
                                 });
}

// An absent key is a success that leaves out at its default, which is how optional settings work.
// Both limits are inclusive.
bool ReadFloat(const engine::json::Value& box, const char* key, float lo, float hi, float& out,
               std::string& error) {
    const engine::json::Value* v = box.Find(key);
    if (v == nullptr) {
        return true;
    }
    // NAN is the fallback so that a value that is not a number fails the finite check instead of
    // passing as some ordinary number.
    const float f = v->AsFloat(NAN);
    if (!std::isfinite(f) || f < lo || f > hi) {
        error = std::string(key) + " is out of range";
        return false;
    }
    out = f;
    return true;
}

// The name is read first because the later messages are prefixed with it. The box may be half
// filled on failure, so callers must drop it then.
bool ReadBox(const engine::json::Value& json, GridProperty& box, std::string& error) {
    const std::string* name = json.IsObject() ? json["name"].TryString() : nullptr;
    if (name == nullptr || name->empty()) {
        error = "a box has no name";
        return false;
    }
    box.name = *name;
    const std::string* animation = json["animation"].TryString();
    auto anim = animation ? GameConsts::BattingAnimationFromName(*animation) : std::nullopt;
    if (!anim) {
        error = box.name + ": animation missing or not a batting animation";
        return false;
    }
    engine::Vector3 center;
    engine::Vector3 size;
    if (!ContentJson::NeedVector3(json, "center", center, error) ||
        !ContentJson::NeedVector3(json, "size", size, error)) {
        error = box.name + ": " + error;
        return false;
    }
    // Written as a negated "all above 0" so that a NaN axis is refused too; testing for "at or
    // below 0" would let it through.
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) {
        error = box.name + ": size must be above 0 on every axis";
        return false;
    }
    if (!ReadEnums(json, "directions", box.mappedDirections, error) ||
        !ReadEnums(json, "shotTypes", box.shotTypes, error) ||
        !ReadEnums(json, "heights", box.ballHeightTypes, error) ||
        !ReadFloat(json, "hitFrameTime", 0, 2, box.hitFrameTime, error) ||
        !ReadFloat(json, "speedMultiplier", 0.1f, 4, box.speedMultiplier, error)) {
        error = box.name + ": " + error;
        return false;
    }
    if (!ContentJson::NeedEach(json, "cells", error, box.name + ": cells is not a list",
                               [&](const engine::json::Value& c, std::size_t) {
                                   // The fallback 0 lies outside 1..16, so an entry that is not a
                                   // number is refused by the same check.
                                   const int cell = c.AsInt(0);
                                   if (cell < 1 || cell > 16) {
                                       error = box.name + ": a cell outside 1..16";
                                       return false;
                                   }
                                   box.cells.push_back(cell);
                                   return true;
                               })) {
        return false;
    }
    box.variation = json["variation"].AsInt(0);
    box.animationType = *anim;
    // The center stays as authored while the size shrinks around it. An authored z of -0.2 with a
    // depth of 0.2 gives a bar 0.18 deep, from -0.29 to -0.11 relative to the striker.
    box.center = center;
    // The collider shrinks to a thin bar along the pitch, so the closest point follows the ball's line.
    box.size = engine::Vector3(size.x * 0.1f, size.y * 0.1f, size.z * 0.9f);
    return true;
}

bool ReadBoxes(const engine::json::Value& json, const char* key, std::vector<GridProperty>& out,
               std::string& error) {
    return ContentJson::NeedEach(json, key, error, std::string(key) + " is not a list",
                                 [&](const engine::json::Value& item, std::size_t) {
                                     GridProperty box;
                                     if (!ReadBox(item, box, error)) {
                                         return false;
                                     }
                                     out.push_back(std::move(box));
                                     return true;
                                 });
}

// Returns the pointer itself by reference, so Loaded and SetLoaded work on the same slot. The slot
// owns nothing.
const GridManager*& LoadedSlot() {
    static const GridManager* slot = nullptr;
    return slot;
}

}  // namespace

// Everything is built in a local grid and moved over at the very end, which is what keeps this one
// unchanged on failure. Success replaces the whole object, including the striker's position, the
// mirroring and the user-batting flag, so UpdateBatsman and SetUserBatting must come after Read.
bool GridManager::Read(const engine::json::Value& grid, const engine::json::Value& variations,
                       std::string& error) {
    GridManager read;
    if (!grid.IsObject() || !variations.IsObject()) {
        error = "not an object";
        return false;
    }
    if (!ReadFloat(grid, "minZ", -5, 5, read.minZ, error) ||
        !ReadFloat(grid, "maxZ", -5, 5, read.maxZ, error) ||
        !ReadFloat(grid, "lengthMax", 0.001f, 1, read.lengthMax, error) ||
        !ReadBoxes(grid, "boxes", read.cubes, error) ||
        !ReadBoxes(grid, "frontFootBoxes", read.frontFootCubes, error)) {
        return false;
    }
    // Defaults take part in this check as well: a grid giving only minZ 3 is refused, because maxZ
    // stays 2.94.
    if (read.minZ >= read.maxZ) {
        error = "minZ is not below maxZ";
        return false;
    }
    // Names must be unique across both lists together, since byName holds them in one map and
    // variation sets refer to boxes by name alone.
    std::vector<std::string> names;
    for (const auto* list : {&read.cubes, &read.frontFootCubes}) {
        for (const auto& box : *list) {
            if (Contains(names, box.name)) {
                error = "two boxes are named " + box.name;
                return false;
            }
            names.push_back(box.name);
        }
    }
    const engine::json::Value* sets = variations.Find("shotVariationsMap");
    if (sets == nullptr || !sets->IsArray()) {
        error = "shotVariationsMap is not a list";
        return false;
    }
    for (const auto& item : sets->Items()) {
        ShotVariationSet set;
        set.gridNumber = item["gridNumber"].AsInt(0);
        const std::string* dir = item["swipeDirection"].TryString();
        const std::string* type = item["shotType"].TryString();
        auto d = dir ? GameConsts::SwipeDirectionFromName(*dir) : std::nullopt;
        auto st = type ? GameConsts::ShotTypeFromName(*type) : std::nullopt;
        if (!d || !st || set.gridNumber < 1 || set.gridNumber > 16 || !item["shots"].IsArray()) {
            error = "a variation set is not one";
            return false;
        }
        set.swipeDirection = *d;
        set.shotType = *st;
        for (const auto& shot : item["shots"].Items()) {
            const std::string* n = shot.TryString();
            // Refusing unknown names here guarantees that the byName.at call further down finds
            // its entry and does not throw.
            if (n == nullptr || !Contains(names, *n)) {
                error = "a variation set names no box";
                return false;
            }
            set.shots.push_back(*n);
        }
        read.variationsData.push_back(std::move(set));
    }
    read.ResetClosestPoints();
    // Boxes are stored as list and index, not as pointers, so the entries stay right when the grid
    // is moved or copied: a copy resolves them in its own lists.
    for (size_t i = 0; i < read.cubes.size(); ++i) {
        read.byName[read.cubes[i].name] = {false, i};
    }
    for (size_t i = 0; i < read.frontFootCubes.size(); ++i) {
        read.byName.emplace(read.frontFootCubes[i].name, std::make_pair(true, i));
    }
    // This has to wait until both lists are in byName, since a set may mix regular and front-foot
    // boxes.
    for (auto& set : read.variationsData) {
        for (const auto& name : set.shots) {
            set.boxes.push_back(read.byName.at(name));
        }
    }
    *this = std::move(read);
    return true;
}

// The slot is filled only after a complete read, so a failed load is tried again at the next call,
// while a successful one is reused.
const GridManager* GridManager::Loaded() {
    const GridManager*& slot = LoadedSlot();
    if (slot == nullptr) {
        std::shared_ptr<Content::ScriptableObjectAsset> grid;
        std::shared_ptr<Content::ScriptableObjectAsset> variations;
        using GameEvents::AssetEvents::LoadScriptableObjectEvent;
        // The callbacks write to locals by reference and the results are tested straight after, so
        // this relies on the load events being answered before EventAsync returns.
        Utils::EventAsync(LoadScriptableObjectEvent(kBundle, kGridPath, [&](auto asset) { grid = asset; }));
        Utils::EventAsync(
            LoadScriptableObjectEvent(kBundle, kVariationsPath, [&](auto asset) { variations = asset; }));
        if (!grid || !variations) {
            return nullptr;
        }
        // Static storage keeps the grid alive for callers holding the pointer. After
        // SetLoaded(nullptr), the next load reads into this same object.
        static GridManager loaded;
        std::string error;
        if (!loaded.Read(grid->Json(), variations->Json(), error)) {
            engine::Debug::LogError(std::string("GridManager : the shot grid (") + kGridPath + ", " +
                                    kVariationsPath + ") is not one: " + error);
            return nullptr;
        }
        slot = &loaded;
    }
    return slot;
}

// The caller keeps ownership, so the grid must outlive its time in the slot. Null makes the next
// Loaded call read the content again.
void GridManager::SetLoaded(const GridManager* grid) {
    LoadedSlot() = grid;
}

// ---- measuring ----

void GridManager::ResetClosestPoints() {
    for (auto* list : {&cubes, &frontFootCubes}) {
        for (auto& box : *list) {
            // Infinity lets the first acceptable point win in Measure, and keeps an unmeasured box
            // from being chosen in Pick. Without this reset, a closer approach from an earlier
            // ball would block the new one. The other measured fields keep their old values until
            // a point is accepted, and isInactive is left alone so that rotation carries over
            // between balls.
            box.length = std::numeric_limits<float>::infinity();
        }
    }
}

engine::Vector3 GridManager::DefaultStance(GameConsts::BattingStyle style) {
    return {style == GameConsts::BattingStyle::LeftHand ? -0.1f : 0.1f, 0, 2.6f};
}

// Call this before CheckForHit: Measure uses the position and mirroring of the moment, and lengths
// already measured are not updated.
void GridManager::UpdateBatsman(engine::Vector3 strikerPosition, GameConsts::BattingStyle style) {
    position = strikerPosition;
    offSign = style == GameConsts::BattingStyle::LeftHand ? 1.0f : -1.0f;
}

// Only the center's x is mirrored, as the extents are symmetric. With a center x of 0.1, a
// right-hander at 0.1 gets 0.1 - 0.1 = 0 and a left-hander at -0.1 gets -0.1 + 0.1 = 0.
void GridManager::WorldBounds(const GridProperty& box, engine::Vector3& lo, engine::Vector3& hi) const {
    const engine::Vector3 c(position.x + offSign * box.center.x, position.y + box.center.y,
                            position.z + box.center.z);
    const engine::Vector3 half = box.size * 0.5f;
    lo = c - half;
    hi = c + half;
}

// An empty path or a maxIndex outside 1..size leaves the measurements untouched. Lengths are not
// reset here, so calls accumulate until ResetClosestPoints.
void GridManager::CheckForHit(const GameEvents::BallPredictionDoneEvent& prediction) {
    const auto& path = prediction.pathInfo;
    if (path.empty() || prediction.maxIndex <= 0 || prediction.maxIndex > static_cast<int>(path.size())) {
        return;
    }
    // The last point below maxIndex is left out: a maxIndex of 5 measures indices 0 to 3, and 1
    // measures nothing. The z window excludes its edges, so with 2 and 2.94 a point at exactly
    // either value is skipped.
    for (int i = 0; i + 1 < prediction.maxIndex; ++i) {
        const auto& point = path[static_cast<size_t>(i)];
        if (point.position.z > minZ && point.position.z < maxZ) {
            FindClosestPoint(point);
        }
    }
}

void GridManager::FindClosestPoint(const CricketBall::PredictionPoint& point) {
    for (auto& box : cubes) {
        Measure(box, point, true);
    }
    for (auto& box : frontFootCubes) {
        Measure(box, point, false);
    }
}

void GridManager::Measure(GridProperty& box, const CricketBall::PredictionPoint& point, bool relativeCell) {
    engine::Vector3 lo;
    engine::Vector3 hi;
    WorldBounds(box, lo, hi);
    const engine::Vector3& p = point.position;
    const engine::Vector3 c(std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y),
                            std::clamp(p.z, lo.z, hi.z));
    const float d = (p - c).magnitude();
    // The ball travels towards larger z, and only points still short of the bar count. For a bar
    // from z 2.31 to 2.49, a point at 2.25 in line with it gives 0.06, while one at 2.35 clamps to
    // its own z and is refused. On a tie the earlier point stays.
    if (d < box.length && c.z > p.z) {
        box.length = d;
        box.ballTarget = p;
        box.contactPt = c;
        box.ballReachTime = point.time;
        // Cells are numbered in the striker's own frame: a left-hander's x is mirrored.
        const engine::Vector3 at = relativeCell ? p - position : p;
        box.predictedPointLocation = CricketUtils::GetBallCellLocation({-offSign * at.x, at.y, 0});
        // Updated together with the distance, so the cell, time and contact point all describe the
        // same path point.
        box.isBallInAssignedCell = Contains(box.cells, box.predictedPointLocation);
    }
}

// ---- lookups ----

GridProperty* GridManager::Pick(std::vector<GridProperty>& boxes, SwipeDirection dir, float t,
                                BallHeightType height, ShotType shotType, bool frontFootPass,
                                bool& qualified) {
    // Two passes share one limit. The first wants the ball in an assigned cell; the second runs
    // only if that chose nothing, and wants a neighbouring height instead. The comparison is
    // strict, so a box at exactly lengthMax is not chosen and the earlier of two equal boxes wins.
    GridProperty* choice = nullptr;
    float best = lengthMax;
    for (auto& box : boxes) {
        if (box.CanMakeShotAtSpecifiedHeight(dir, t, height, shotType) && box.isBallInAssignedCell) {
            // Set before the distance is compared, so a front-foot box that matches but is too far
            // away still counts as qualified, and ChooseBox then returns no box at all.
            qualified = qualified || frontFootPass;
            if (box.length < best) {
                best = box.length;
                choice = &box;
            }
        }
    }
    if (choice == nullptr) {
        for (auto& box : boxes) {
            if (box.CanMakeShotAtNextClosestHeight(dir, t, height, shotType)) {
                qualified = qualified || frontFootPass;
                if (box.length < best) {
                    best = box.length;
                    choice = &box;
                }
            }
        }
    }
    return choice;
}

GridProperty* GridManager::ChooseBox(SwipeDirection dir, float t, BallHeightType height, ShotType shotType,
                                     bool& frontFoot) {
    frontFoot = false;
    GridProperty* choice = nullptr;
    // A user's stroke is early up to and including 0.36 s. Otherwise t must equal the float 0.09f
    // exactly; 0.08 does not count.
    const bool early = (t <= 0.36f && isUserBatting) || (t == 0.09f && !isUserBatting);
    const bool downward =
        dir == SwipeDirection::Down || dir == SwipeDirection::DownRight || dir == SwipeDirection::DownLeft;
    if (early && downward) {
        choice = Pick(frontFootCubes, dir, t, height, shotType, true, frontFoot);
    }
    // Tests the flag, not the choice: once a front-foot box has qualified, the regular boxes stay
    // out even if choice is null.
    if (!frontFoot) {
        bool unused = false;
        choice = Pick(cubes, dir, t, height, shotType, false, unused);
    }
    return choice;
}

// The order matters: the box is marked after the rotation, so the first stroke plays the chosen
// box and a repeat finds it spent and moves on. The result may be null while frontFoot is true.
GridProperty* GridManager::GetBoxByDirection(SwipeDirection dir, float t, BallHeightType height,
                                             ShotType shotType, bool& frontFoot) {
    GridProperty* choice = GetNextActiveVariation(ChooseBox(dir, t, height, shotType, frontFoot));
    qualifiedBox = choice;
    MarkShotForInactive(choice);
    return choice;
}

// Skipping the rotation does not change the answer, because GetNextActiveVariation swaps only to a
// box that is also within lengthMax and otherwise keeps the one given.
bool GridManager::Reaches(SwipeDirection dir, float t, BallHeightType height, ShotType shotType) {
    bool frontFoot = false;
    const GridProperty* choice = ChooseBox(dir, t, height, shotType, frontFoot);
    return choice != nullptr && choice->length < lengthMax;
}

// Ignores distance, arrival time and cell: the first box in list order that matches is taken. Like
// GetBoxByDirection, it records the result and spends it.
GridProperty* GridManager::GetAnimationByDirection(SwipeDirection dir, float t, BallHeightType height,
                                                   ShotType shotType, bool& frontFoot) {
    frontFoot = false;
    GridProperty* choice = nullptr;
    if (t <= 0.35f) {
        for (auto& box : frontFootCubes) {
            if (box.IsMappedToDirection(dir)) {
                choice = &box;
                break;
            }
        }
    }
    GridProperty* regular = nullptr;
    for (auto& box : cubes) {
        if (box.IsMappedToDirection(dir) && Contains(box.ballHeightTypes, height) &&
            box.HasShotType(shotType)) {
            regular = &box;
            break;
        }
    }
    // A regular box at the exact height replaces a front-foot candidate, but the
    // neighbouring-height search below runs only when neither was found.
    if (regular != nullptr) {
        choice = regular;
    }
    if (choice == nullptr) {
        for (auto& box : cubes) {
            if (box.IsMappedToDirection(dir) && box.IsTheNextClosestHeight(height) &&
                box.HasShotType(shotType)) {
                choice = &box;
                break;
            }
        }
    }
    choice = GetNextActiveVariation(choice);
    qualifiedBox = choice;
    MarkShotForInactive(choice);
    return choice;
}

// ---- variation sets ----

bool GridManager::IsShotAVariation(const GridProperty& box) const {
    for (const auto& set : variationsData) {
        if (Contains(set.shots, box.name)) {
            return true;
        }
    }
    return false;
}

// Boxes outside the variation sets must not be marked, since ResetGridsIfAllInactive walks only
// the sets and could not free them.
void GridManager::MarkShotForInactive(GridProperty* box) {
    if (box != nullptr && IsShotAVariation(*box)) {
        box->isInactive = true;
    }
}

// A box that is still fresh comes back unchanged. For a spent one, a set is matched by the ball's
// cell, direction and shot type, not by whether it lists this box.
GridProperty* GridManager::GetNextActiveVariation(GridProperty* box) {
    if (box == nullptr || !box->isInactive || variationsData.empty()) {
        return box;
    }
    for (const auto& set : variationsData) {
        if (set.gridNumber != box->predictedPointLocation || !box->IsMappedToDirection(set.swipeDirection) ||
            !box->HasShotType(set.shotType)) {
            continue;
        }
        GridProperty* next = nullptr;
        float best = lengthMax;
        for (const auto& where : set.boxes) {
            GridProperty* candidate = At(where);
            if (candidate != nullptr && !candidate->isInactive && candidate->isBallInAssignedCell &&
                candidate->length < best) {
                best = candidate->length;
                next = candidate;
            }
        }
        // Only the first matching set is consulted. If it has no fresh box in its cell and within
        // reach, the spent box is played again instead of returning null.
        return next != nullptr ? next : box;
    }
    return box;
}

// Returns a pointer into the live lists, valid only until they are resized or replaced.
GridProperty* GridManager::At(std::pair<bool, size_t> where) {
    auto& list = where.first ? frontFootCubes : cubes;
    return where.second < list.size() ? &list[where.second] : nullptr;
}

GridProperty* GridManager::GetGridPropertyFromName(const std::string& name) {
    const auto it = byName.find(name);
    if (it == byName.end()) {
        return nullptr;
    }
    auto& list = it->second.first ? frontFootCubes : cubes;
    return it->second.second < list.size() ? &list[it->second.second] : nullptr;
}

// A set is freed only as a whole: with A and B, nothing changes after one stroke and both return
// after two. Sets sharing a box affect each other in order. If {A, B} and {B, C} are all spent,
// the first frees A and B, the second then sees B fresh, and C stays spent.
void GridManager::ResetGridsIfAllInactive() {
    for (const auto& set : variationsData) {
        bool allSpent = true;
        for (const auto& where : set.boxes) {
            const GridProperty* box = At(where);
            if (box != nullptr && !box->isInactive) {
                allSpent = false;
                break;
            }
        }
        if (!allSpent) {
            continue;
        }
        for (const auto& where : set.boxes) {
            if (GridProperty* box = At(where)) {
                box->isInactive = false;
            }
        }
    }
}

}  // namespace GameLogic
