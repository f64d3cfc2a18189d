/*
 * Keeps an RGBA pixel array in step with its width and height, and converts it to PNG and from PNG
 * or JPEG. Pixel (x, y) sits at y * width + x, so every path that sets a size also replaces the
 * array to match. Decoders fill a local array first and move it into the members only once
 * everything has succeeded. Nothing here touches revision_, so a caller that wants an upload
 * counted calls Apply after writing.
 */
#include "engine/image/texture2d.h"

#include <png.h>
#include <stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/log/debug.h"

namespace engine::image {
namespace {

// Pixels go to and from the codecs as one RGBA byte array.
static_assert(sizeof(Color32) == 4);

// Zero is allowed, since it stands for an empty texture; negative sizes and those above
// kMaxDimension are not.
bool ValidSize(int width, int height) {
    return width >= 0 && height >= 0 && width <= Texture2D::kMaxDimension &&
           height <= Texture2D::kMaxDimension;
}

bool StartsWith(std::string_view bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && bytes.substr(0, magic.size()) == magic;
}

}  // namespace

// A refused size leaves the 0x0 default in place, so the object is still usable but holds no
// pixels.
Texture2D::Texture2D(int width, int height) {
    if (!Reinitialize(width, height)) {
        Debug::LogError("Texture2D: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    }
}

bool Texture2D::Reinitialize(int width, int height) {
    // Checked before any member changes, so a refusal keeps the old size and pixels.
    if (!ValidSize(width, height)) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
    return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Must come before the clamps: with a width of 0 the upper bound would be -1, below the lower
    // one, which std::clamp does not permit.
    if (pixels_.empty()) {
        return Color32(0, 0, 0, 0);
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a 3x2 texture, (9, 9) clamps to (2, 1) and reads index 1 * 3 + 2 = 5, the last pixel.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(pixels_.size());
    for (const Color32& pixel : pixels_) {
        colors.push_back(pixel);
    }
    return colors;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    // Comparing counts first means a wrong array never overwrites part of the picture.
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(pixels_.size()) + " pixels");
        return false;
    }
    std::transform(colors.begin(), colors.end(), pixels_.begin(), [](const Color& c) { return Color32(c); });
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(pixels_.size()) + " pixels");
        return false;
    }
    pixels_ = colors;
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    // PNG has no zero-sized images, so an empty texture gives an empty result without a log entry.
    if (width_ == 0 || height_ == 0) {
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    // Width and format must be set before PNG_IMAGE_ROW_STRIDE reads them: 3 pixels of 4 bytes
    // give 12, hence a stride of -12.
    image.format = PNG_FORMAT_RGBA;
    // A negative stride tells libpng the rows are stored bottom-up.
    png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), stride, nullptr)) {
        Debug::LogError(std::string("Texture2D.EncodeToPNG: ") + image.message);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), stride, nullptr)) {
        Debug::LogError(std::string("Texture2D.EncodeToPNG: ") + image.message);
        return {};
    }
    // The second call stores the number of bytes really written in size, so the vector is cut to
    // that.
    bytes.resize(size);
    return bytes;
}

// The format is chosen by the leading bytes alone, never by a name or a MIME type.
bool Texture2D::LoadImage(std::string_view bytes) {
    lastError_.clear();
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n")) {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
            lastError_ = std::string("PNG: ") + image.message;
            return false;
        }
        // Tested before the pixel array is allocated, which bounds it at 8192 * 8192 * 4 bytes, or
        // 256 MiB. The read state opened above has to be released on this early exit.
        if (image.width > kMaxDimension || image.height > kMaxDimension || image.width == 0 ||
            image.height == 0) {
            png_image_free(&image);
            lastError_ = "PNG: image size out of range";
            return false;
        }
        // Asking for RGBA makes libpng convert grey, palette and other layouts, so each pixel
        // fills exactly one Color32.
        image.format = PNG_FORMAT_RGBA;
        std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
        png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
            lastError_ = std::string("PNG: ") + image.message;
            png_image_free(&image);
            return false;
        }
        width_ = static_cast<int>(image.width);
        height_ = static_cast<int>(image.height);
        pixels_ = std::move(pixels);
        return true;
    }
    if (StartsWith(bytes, "\xFF\xD8\xFF")) {
        const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
        // stb_image takes an int length, so larger inputs are capped at the biggest int.
        int length = static_cast<int>(std::min<size_t>(bytes.size(), 0x7fffffff));
        int width = 0;
        int height = 0;
        int channels = 0;
        // Reads only the header, so that an oversized picture is refused before stb_image decodes
        // it.
        if (!stbi_info_from_memory(data, length, &width, &height, &channels) || width <= 0 || height <= 0 ||
            width > kMaxDimension || height > kMaxDimension) {
            lastError_ = "JPEG: unreadable header or image size out of range";
            return false;
        }
        // The final 4 requests RGBA; JPEG has no alpha, so it comes out as 255.
        stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
        if (decoded == nullptr) {
            lastError_ = std::string("JPEG: ") + stbi_failure_reason();
            return false;
        }
        std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            // stb_image returns the top row first: with a height of 8, decoded row 0 goes to row 7
            // and row 7 to row 0.
            std::memcpy(&pixels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width)],
                        decoded + static_cast<size_t>(y) * row, row);
        }
        // The decoded buffer belongs to stb_image and is released once its rows are copied.
        stbi_image_free(decoded);
        width_ = width;
        height_ = height;
        pixels_ = std::move(pixels);
        return true;
    }
    lastError_ = "not a PNG or JPEG image";
    return false;
}

}  // namespace engine::image
