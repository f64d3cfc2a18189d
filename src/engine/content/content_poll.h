#pragma once

namespace engine::content {

// What the content facility advances once a frame: asynchronous loads and the shared bundle
// cache. HTTP transfers are polled by the network facility (engine::net::Http::Shared()).
void PollContent();

// Runs PollContent once a frame (EarlyUpdate, after the network poll) and drops pending loads and
// registered bundles when the engine resets. Installed by the shared cache and by asynchronous
// loads; idempotent.
void HookContentFrameLoop();

}  // namespace engine::content
