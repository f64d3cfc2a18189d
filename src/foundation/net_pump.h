#pragma once

// Polls the shared HTTP client once a frame (in the network phase), from the first use on.
namespace NetPump {
void Ensure();
}
