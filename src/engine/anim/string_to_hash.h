#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The stable 32-bit name hash used for animator parameters, states, tags and transitions:
// FNV-1a over the name's bytes (offset basis 2166136261, prime 16777619), reinterpreted as a
// signed int because the game keeps ids in ints. It never changes between runs or builds, so
// recorded replays and content may store ids.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
