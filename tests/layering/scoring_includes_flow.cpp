// Must not compile: the scoring knows nothing of the flow above it.
#include "match/flow/in_game_manager.h"
