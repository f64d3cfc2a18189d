// Must not compile: the engine knows nothing of the game.
#include "foundation/event_manager.h"
