/*
 * Hooks HTTP polling into the frame loop through a function-local static, so repeated calls
 * register just one callback.
 */
#include "foundation/net_pump.h"

#include "engine/core/application.h"
#include "engine/net/http.h"

namespace NetPump {

void Ensure() {
    static const int id = engine::Application::AddFrameCallback(engine::FramePhase::EarlyUpdate,
                                                                [] { engine::net::Http::Shared().Poll(); });
    (void)id;
}

}  // namespace NetPump
