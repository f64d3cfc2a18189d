/*
 * Implements the text lookup and the colour comparison of Utils, both working on their arguments
 * alone.
 */
#include "foundation/bus/utils.h"

#include <cmath>

std::string Utils::GetValueFromString(std::string_view data, std::string_view key, char dataSeparator,
                                      char keySeparator) {
    std::string result;
    std::size_t start = 0;
    while (start <= data.size()) {
        std::size_t end = data.find(dataSeparator, start);
        if (end == std::string_view::npos) {
            end = data.size();
        }
        const std::string_view piece = data.substr(start, end - start);
        // The key may stand anywhere in the piece, even inside its value, and the scan goes on
        // after a match, so a later piece replaces the result.
        if (piece.find(key) != std::string_view::npos) {
            // The second field: between the first and the second key separator.
            const std::size_t first = piece.find(keySeparator);
            if (first == std::string_view::npos) {
                // A later match without a separator also discards the value found earlier.
                result.clear();
            } else {
                const std::size_t second = piece.find(keySeparator, first + 1);
                result = std::string(piece.substr(first + 1, second == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : second - first - 1));
            }
        }
        start = end + 1;
    }
    return result;
}

bool Utils::ColorCompare(const engine::Color& a, const engine::Color& b, int diff) {
    // The cast drops the fraction, so a gap of 4.9 hundredths counts as 4 and passes a diff of 5.
    auto close = [diff](float x, float y) { return static_cast<int>(std::fabs(x - y) * 100.0f) < diff; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}
