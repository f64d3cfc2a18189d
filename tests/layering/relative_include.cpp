// Must be refused: a relative path climbs out of the include roots, so this would compile in the
// scoring though the flow stands above it.
#include "../../src/match/flow/game_state.h"
