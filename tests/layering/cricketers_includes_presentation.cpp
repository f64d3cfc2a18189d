// Must not compile: the actors stand below the presentation that watches them; they keep their
// replay frames through the engine's animation library instead.
#include "presentation/replay_events.h"
