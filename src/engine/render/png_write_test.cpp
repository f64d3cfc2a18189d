#include "engine/render/png_write.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log/debug.h"

namespace engine::render {
namespace {
namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture that cannot be written all the way says so; one that can replaces the old file whole.
TEST(PngWrite, WritesThePictureWholeOrReportsTheFailure) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-png-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 255};

    struct Case {
        std::string path;
        bool written;
    };
    const Case cases[] = {
        {"/dev/full", false},  // every write of it fails: the disk is full
        {(dir / "missing" / "shot.png").string(), false},
        {(dir / "shot.png").string(), true},
    };
    std::ofstream(dir / "shot.png") << "an older picture";
    for (const Case& c : cases) {
        CapturingLogSink log;
        EXPECT_EQ(WritePng(c.path, rgba, 2, 2), c.written) << c.path;
        EXPECT_EQ(log.Contains("Screenshot: cannot write " + c.path), !c.written) << c.path;
    }

    struct stat info {};
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "a device is written in place, never replaced";
    const std::string bytes = Slurp(dir / "shot.png");
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << "the file holds the new picture";
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 16), rgba);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    stbi_image_free(pixels);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::render
