/*
 * Registers a frame callback that advances HTTP and WebSocket traffic; the local static makes it
 * register just once.
 */
#include "engine/net/frame_hook.h"

#include "engine/core/application.h"
#include "engine/net/http.h"
#include "engine/net/websocket.h"

namespace engine::net {

void HookFrameLoop() {
    static const int id = Application::AddFrameCallback(FramePhase::EarlyUpdate, [] {
        Http::Shared().Poll();
        WebSocket::PollAll();
    });
    (void)id;
}

}  // namespace engine::net
