// Must not compile: the presentation watches the ball from above, so a camera may follow the
// ball but the ball never reaches a camera's records.
#include "presentation/camera_events.h"
