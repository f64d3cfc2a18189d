#pragma once

#include <functional>
#include <utility>

#include "foundation/bus/event_manager.h"

namespace engine {
class Transform;
}

// What the bowler, the fielders, the keeper and the mini-ground report to the play state and
// the per-ball switch.
