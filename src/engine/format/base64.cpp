/*
 * Converts between bytes and Base64 text by regrouping 24 bits at a time, three bytes against four
 * characters of six bits. Decoding strips white space first, then checks each character as it goes
 * and gives nullopt rather than a partial result. The text versions wrap the byte versions.
 */
#include "engine/format/format.h"

namespace engine::format {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: 'A' gives 0, 'b' 27, '0' 52. Anything else gives -1, including '=',
// which the decoder handles itself.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46 and gives "TWFu".
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    // One byte left over gives two characters and "==", two give three and "=": "M" becomes
    // "TQ==". The missing bits are zero.
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            n |= std::uint32_t{bytes[i + 1]} << 8;
        }
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            clean += c;
        }
    }
    // Empty text passes and decodes to an empty vector, not nullopt.
    if (clean.size() % 4 != 0) {
        return std::nullopt;
    }
    size_t padding = 0;
    // Counts at most two; a third '=' is rejected in the loop below.
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<std::uint8_t> out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        std::uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = clean[i + k];
            int v = Sextet(c);
            if (v < 0) {
                // '=' only as the final one or two characters.
                if (!(c == '=' && last && k >= 4 - padding)) {
                    return std::nullopt;
                }
                // Padding counts as zero bits, so the real ones still land in their places.
                v = 0;
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        // Padding shortens only the last group: "TWE=" yields two bytes, "TQ==" one.
        if (!last || padding < 2) {
            out.push_back(static_cast<std::uint8_t>((n >> 8) & 0xff));
        }
        if (!last || padding < 1) {
            out.push_back(static_cast<std::uint8_t>(n & 0xff));
        }
    }
    return out;
}

std::optional<std::string> Base64DecodeText(std::string_view text) {
    std::optional<std::vector<std::uint8_t>> bytes = Base64Decode(text);
    if (!bytes) {
        return std::nullopt;
    }
    // Bytes are copied as they are, zeros included, with no check of the text encoding.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine::format
