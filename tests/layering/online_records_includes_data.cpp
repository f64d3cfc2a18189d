// Must not compile: online play's records stand below the data layer; the lobby that needs the
// profile stands in online/, above the data and the modes.
#include "data/records/profile_events.h"
