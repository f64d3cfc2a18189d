// Must not compile: the engine knows nothing of the game.
#include "foundation/bus/event_manager.h"
