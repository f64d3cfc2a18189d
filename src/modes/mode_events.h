#pragma once

// The exhibition's cutscene choice is asked by a match screen, below the modes.
#include "match/core/scene_events.h"
