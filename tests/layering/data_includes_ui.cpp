// Must not compile: the data layer stands below the UI framework; its screens live in screens/
// and raise the data layer's events, never the other way round.
#include "ui/ui_events.h"
