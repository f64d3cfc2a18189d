/*
 * Checks Texture2D and Sprite through their public methods, using small pictures built in memory
 * instead of files. Round trips compare whole pixel arrays, while stb_image and hand-built PNG
 * bytes give a view of the format that does not depend on the encoder under test. Refused input is
 * checked for its effect on the old contents as well as for the return value.
 */
#include "engine/image/texture2d.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include "engine/image/sprite.h"
#include "engine/log/debug.h"

namespace engine::image {
namespace {

// Six different colours in a 3x2 texture, so a flipped row or swapped axes changes the result.
// Index 3, for example, lands at (0, 1), the left end of the top row.
Texture2D Checker() {
    Texture2D texture(3, 2);
    const Color32 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 128},    {0, 0, 255, 0},
                              {10, 20, 30, 40}, {200, 100, 50, 255}, {1, 2, 3, 4}};
    for (int i = 0; i < 6; ++i) {
        texture.SetPixel(i % 3, i / 3, colors[i]);
    }
    return texture;
}

TEST(Texture2D, PngRoundTripKeepsEveryPixelAndTheBottomUpRows) {
    Texture2D original = Checker();
    std::vector<std::uint8_t> png = original.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage({reinterpret_cast<const char*>(png.data()), png.size()}))
        << decoded.LastError();
    EXPECT_EQ(decoded.width(), 3);
    EXPECT_EQ(decoded.height(), 2);
    EXPECT_EQ(decoded.GetPixels32(), original.GetPixels32());

    // In the file the first row is the top one, so y = 1 comes first.
    int w = 0, h = 0, n = 0;
    // Decoding with stb_image directly skips the flip in LoadImage. A flip missing from both
    // directions would still pass the round trip above, but not this.
    stbi_uc* raw = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_NE(raw, nullptr);
    // Byte 0 is the red and byte 3 the alpha of {10, 20, 30, 40}, the pixel at (0, 1).
    EXPECT_EQ(raw[0], 10);
    EXPECT_EQ(raw[3], 40);
    stbi_image_free(raw);
}

// JPEG is lossy, so one flat colour is compared within 6 steps per channel. A flat picture says
// nothing about row order.
TEST(Texture2D, DecodesJpeg) {
    std::vector<std::uint8_t> rgb(16 * 8 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = 200;
        rgb[i + 1] = 40;
        rgb[i + 2] = 90;
    }
    std::string jpeg;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            // The writer may hand over its output in several pieces, so each one is appended.
            static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
        },
        &jpeg, 16, 8, 3, rgb.data(), 95);
    Texture2D texture;
    ASSERT_TRUE(texture.LoadImage(jpeg)) << texture.LastError();
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.height(), 8);
    Color32 pixel = texture.GetPixel32(5, 5);
    EXPECT_NEAR(pixel.r, 200, 6);
    EXPECT_NEAR(pixel.g, 40, 6);
    EXPECT_NEAR(pixel.b, 90, 6);
    EXPECT_EQ(pixel.a, 255);
}

// Builds a PNG signature and one IHDR chunk with a correct checksum, and nothing after it. This
// allows any claimed size without pixel data to back it.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::string ihdr = "IHDR";
    for (std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            // PNG stores integers with the highest byte first: 100000 becomes 00 01 86 a0.
            ihdr += static_cast<char>((v >> shift) & 0xff);
        }
    }
    // The explicit length is needed because the literal contains zero bytes, which would otherwise
    // end the string early.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    // The checksum covers the chunk type and its data but not the length field, which is why ihdr
    // begins with the type.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), static_cast<uInt>(ihdr.size()));
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\x00\x00\x00\x0d", 4) + ihdr;
    for (int shift = 24; shift >= 0; shift -= 8) {
        png += static_cast<char>((crc >> shift) & 0xff);
    }
    return png;
}

TEST(Texture2D, BadBytesLeaveTheTextureUnchanged) {
    std::vector<std::uint8_t> png = Checker().EncodeToPNG();
    std::string whole(png.begin(), png.end());
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", R"({"not":"an image"})"},
        {"truncated png", whole.substr(0, whole.size() / 2)},
        {"png header only", PngHeaderOnly(4, 4)},
        {"huge png", PngHeaderOnly(100000, 100000)},
        {"jpeg magic only", "\xFF\xD8\xFF\xE0garbage"},
    };
    for (const auto& [name, bytes] : cases) {
        // A fresh texture per case keeps one failure from hiding behind the state left by another.
        Texture2D texture = Checker();
        EXPECT_FALSE(texture.LoadImage(bytes)) << name;
        EXPECT_FALSE(texture.LastError().empty()) << name;
        EXPECT_EQ(texture.width(), 3) << name;
        EXPECT_EQ(texture.GetPixels32(), Checker().GetPixels32()) << name;
    }
}

TEST(Texture2D, PixelAccessRules) {
    engine::CapturingLogSink logs;
    Texture2D texture = Checker();
    EXPECT_EQ(texture.GetPixel32(-5, 0), texture.GetPixel32(0, 0));  // clamped to the edge
    EXPECT_EQ(texture.GetPixel32(9, 9), texture.GetPixel32(2, 1));
    texture.SetPixel(7, 0, Color::white);  // ignored
    EXPECT_EQ(texture.GetPixels32(), Checker().GetPixels32());
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(5, Color::white)));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Texture2D.SetPixels: 5 colours for 6 pixels"));
    ASSERT_TRUE(texture.SetPixels(std::vector<Color>(6, Color(1.0f, 0.5f, 0.0f, 1.0f))));
    // 0.5 * 255 is 127.5, which is expected to round up to 128.
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(255, 128, 0, 255));
    texture.Apply();
    // The SetPixel and SetPixels calls above leave the counter alone; the single Apply makes it 1.
    EXPECT_EQ(texture.Revision(), 1);
}

TEST(Sprite, RectIsClippedAndPivotInPixels) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->name = "sheet";
    auto sprite = Sprite::Create(texture, Rect(48, 0, 32, 32), Vector2(0.0f, 0.0f));
    // The rect starts at 48 in a 64 wide texture, so 16 of the 32 requested columns remain.
    EXPECT_EQ(sprite->rect().width, 16.0f);
    EXPECT_EQ(sprite->rect().height, 32.0f);
    EXPECT_EQ(sprite->pivot().x, 0.0f);
    EXPECT_EQ(sprite->name, "sheet");
    auto centred = Sprite::Create(texture, Rect(0, 0, 64, 32));
    // The default pivot of 0.5 times 64 gives 32, and times 32 gives 16.
    EXPECT_EQ(centred->pivot().x, 32.0f);
    EXPECT_EQ(centred->pivot().y, 16.0f);
}

}  // namespace
}  // namespace engine::image
