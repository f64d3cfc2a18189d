// Must not compile: the platform services stand just above the foundation, below the data, the
// screens and the match that use them.
#include "data/records/profile_events.h"
