#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::content {

// SHA-256 in pieces, as files are read a budget at a time.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* data, std::size_t size);
    // Lower-case hex of the digest; the object starts over afterwards.
    std::string FinishHex();

    static std::string Hex(std::string_view data);

private:
    void* context_;
};

}  // namespace engine::content
