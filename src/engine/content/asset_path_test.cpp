#include "engine/content/asset_path.h"

#include <gtest/gtest.h>

namespace engine::content {
namespace {

TEST(AssetPath, BundleKeys) {
    for (const char* key : {"ui", "Menu_Sprites-2", "data.v2"}) {
        EXPECT_TRUE(IsValidBundleKey(key)) << key;
    }
    for (const char* key : {"", ".", "..", "../evil", "a/b", "a\\b", "/abs", "c:x", "sp ace",
                            "0123456789012345678901234567890123456789012345678901234567890123456789"}) {
        std::string error;
        EXPECT_FALSE(IsValidBundleKey(key, &error)) << key;
        EXPECT_FALSE(error.empty()) << key;
    }
}

TEST(AssetPath, AssetPaths) {
    for (const char* path : {"a.json", "Data/Rosters/team 1.json", "x/y/z", ".hidden", "a..b"}) {
        EXPECT_TRUE(IsSafeAssetPath(path)) << path;
    }
    for (const char* path : {"", "/etc/passwd", "../up.json", "a/../../b", "a/./b", "a//b", "a/", "a\\b",
                             "C:/windows", "bad\nname"}) {
        EXPECT_FALSE(IsSafeAssetPath(path)) << path;
        EXPECT_FALSE(ResolveUnder("/root", path).has_value()) << path;
    }
    EXPECT_EQ(ResolveUnder("/root", "a/b.json")->generic_string(), "/root/a/b.json");
}

TEST(AssetPath, NameParts) {
    EXPECT_EQ(FileNameOf("a/b/Logo.PNG"), "Logo.PNG");
    EXPECT_EQ(StemOf("a/b/Logo.PNG"), "Logo");
    EXPECT_EQ(ExtensionOf("a/b/Logo.PNG"), ".png");
    EXPECT_EQ(StemOf("a/.hidden"), ".hidden");
    EXPECT_EQ(ExtensionOf("a/noext"), "");
}

}  // namespace
}  // namespace engine::content
