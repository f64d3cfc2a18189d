// Must not compile: the ball's records stand below the match. No source includes this header, so
// only its own header check compiles it, as for a header of the records that no source of theirs
// includes.
#pragma once

#include "match/core/match_types.h"
