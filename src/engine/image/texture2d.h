#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::image {

// An RGBA8 texture held in memory. Pixels are stored row by row from the bottom row up
// (y = 0 is the bottom), as the game addresses them; PNG and JPEG rows are flipped on the way
// in and out so that an encode and decode round trip is exact.
class Texture2D {
public:
    // Larger images are refused when decoding: a picture from outside cannot exhaust memory.
    static constexpr int kMaxDimension = 8192;

    Texture2D() = default;
    Texture2D(int width, int height);

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    // Changes the size; the pixels become transparent black. Refused for sizes out of range.
    bool Reinitialize(int width, int height);

    Color32 GetPixel32(int x, int y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // The array must hold width * height colours; anything else is refused (and logged).
    bool SetPixels(const std::vector<Color>& colors);
    bool SetPixels32(const std::vector<Color32>& colors);
    // Marks the pixels as final for the renderer; headless it only counts the uploads.
    void Apply() { ++revision_; }
    int Revision() const { return revision_; }

    std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces size and pixels from PNG or JPEG bytes. On failure the texture is unchanged,
    // the reason is in LastError() and false is returned.
    bool LoadImage(std::string_view bytes);
    const std::string& LastError() const { return lastError_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    int revision_ = 0;
    std::string lastError_;
};

}  // namespace engine::image
