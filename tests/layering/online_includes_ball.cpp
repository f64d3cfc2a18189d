// Must not compile: online play sits below the ball, so its packets carry the ball's values as
// plain bytes.
#include "ball/records/ball_types.h"
