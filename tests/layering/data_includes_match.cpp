// Must not compile: the data layer sits below the match.
#include "match/scoring/session_manager.h"
