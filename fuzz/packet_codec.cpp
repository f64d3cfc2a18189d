// The packet codec: any bytes decode to nothing or to exactly one record, and a decoded record
// encodes back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "engine/log/debug.h"
#include "online/records/packet_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::unique_ptr<Network::IPacket> packet = Network::PacketCodec::Decode(bytes);
    if (packet == nullptr) {
        return 0;
    }
    const std::vector<std::uint8_t> encoded = Network::PacketCodec::Encode(*packet);
    if (encoded.size() != size || !std::equal(encoded.begin(), encoded.end(), data)) {
        std::abort();
    }
    return 0;
}
