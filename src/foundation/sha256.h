#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 of bytes, for checking downloaded content against its manifest.
class Sha256 {
public:
    Sha256();
    void Update(std::string_view bytes);
    std::array<std::uint8_t, 32> Finish();

    // Lower-case hex digest of `bytes`.
    static std::string HexDigest(std::string_view bytes);

private:
    void Block(const std::uint8_t* p);
    std::array<std::uint32_t, 8> h_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t bufferLength_ = 0;
    std::uint64_t totalBytes_ = 0;
};
