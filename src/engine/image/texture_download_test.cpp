/*
 * Runs three downloads against a local test server and checks that only the good picture reaches
 * its callback.
 */
#include "engine/image/texture_download.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/test_http_server.h"

namespace engine::image {
namespace {

TEST(TextureDownload, OnlyAPictureGivesACallback) {
    engine::CapturingLogSink logs;
    Texture2D picture(4, 3);
    // Marks the top right corner, so a mix-up of rows or columns on the way would show at the end.
    picture.SetPixel(3, 2, Color::red);
    std::vector<std::uint8_t> png = picture.EncodeToPNG();
    engine::testing::TestHttpServer server;
    server.ServeText("/pic.png", std::string(png.begin(), png.end()), "image/png");
    server.ServeText("/not-a-picture", R"({"result":1})");
    // The body is a valid picture, so only the 404 status can hold back this callback.
    server.ServeText("/missing.png", std::string(png.begin(), png.end()), "image/png", 404);
    ASSERT_TRUE(server.Start());

    net::Http http;
    std::shared_ptr<Texture2D> received;
    int callbacks = 0;
    auto good = DownloadTexture(http, server.Url("/pic.png"), [&](std::shared_ptr<Texture2D> texture) {
        ++callbacks;
        received = std::move(texture);
    });
    auto text = DownloadTexture(http, server.Url("/not-a-picture"), [&](auto) { ++callbacks; });
    auto missing = DownloadTexture(http, server.Url("/missing.png"), [&](auto) { ++callbacks; });
    // All three must finish before counting; otherwise a wrong callback could still arrive after
    // the check.
    ASSERT_TRUE(engine::testing::PollUntil(
        [&] { return good->IsDone() && text->IsDone() && missing->IsDone(); }, [&] { http.Poll(); }));
    EXPECT_EQ(callbacks, 1);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->width(), 4);
    EXPECT_EQ(received->GetPixel32(3, 2), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace engine::image
