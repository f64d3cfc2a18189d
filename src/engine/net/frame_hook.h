#pragma once

namespace engine::net {

// Polls the shared HTTP client and every WebSocket once a frame, in the EarlyUpdate phase.
// Installed by the first use of Http::Shared() and by the first WebSocket; idempotent.
void HookFrameLoop();

}  // namespace engine::net
