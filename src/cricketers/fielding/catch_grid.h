#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::json {
class Value;
}

// The catch, pick-up and dive clips of the fielders or of the keeper: where the hands meet the
// ball relative to the player, and how long after the clip's start. Read once from content and
// never written afterwards: every lookup hands out copies, so one ball's choice cannot change
// the next ball's or the next match's.
class CatchGrid {
public:
    enum class CatchType { General = 0, FieldThrow = 1, Catch = 2, Stumper = 3 };

    struct CatchInfo {
        std::string clipName;
        int variation = 0;
        // At scale 1: x and z the stand relative to the hands, y the hands' height.
        engine::Vector3 offset;
        // Seconds from the clip's start to the grab.
        float duration = 0;
        bool isThrow = false;
        bool isCelebration = false;
        CatchGrid::CatchType CatchType = CatchGrid::CatchType::General;
        float throwAngle = 0;
        bool isLeftHanded = false;
        bool isTriggered = false;
        bool SpecialCatch = false;
        bool AssistCatch = false;
        bool isDiveType = false;
        bool shouldBeConsideredForCatchMiniGame = false;
        bool CanMiss = false;
        float celebrationDuration = 0;
        // Decided by each lookup on its own copy.
        bool willCatch = true;
    };

    std::vector<CatchInfo> catchesInfo;

    // Reads {"catchesInfo": [...]}; unknown fields are refused, every entry needs a clipName.
    static std::optional<CatchGrid> Read(const engine::json::Value& document, std::string& error);
    static std::optional<CatchType> CatchTypeFromName(std::string_view name);
};

namespace Fielding {

inline constexpr const char* kCatchGridBundle = "CommonResources";
inline constexpr const char* kCatchGridPath = "CommonResources/CatchGrid";
inline constexpr const char* kKeeperGridPath = "CommonResources/KeeperGrid";

using GridCallback = std::function<void(std::shared_ptr<const CatchGrid>)>;

// Asks the content for a grid through the data-asset request; the callback gets null (logged)
// when the asset is missing or does not read.
void LoadCatchGrid(const char* path, GridCallback callback);

}  // namespace Fielding
