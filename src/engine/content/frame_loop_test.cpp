/*
 * Checks that an HTTP request and an asynchronous content load both finish when nothing but
 * Application::Frame is called.
 */
#include <gtest/gtest.h>

#include "engine/content/addressables.h"
#include "engine/content/bundle_cache.h"
#include "engine/core/application.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/test_http_server.h"

namespace engine::content {
namespace {

// Nothing is polled by hand here: the facilities' own frame callbacks advance the work.
TEST(ContentFrameLoop, RequestsAdvanceInsideApplicationFrames) {
    engine::CapturingLogSink logs;
    engine::testing::TestHttpServer server;
    server.ServeText("/reply", R"({"result":1})");
    ASSERT_TRUE(server.Start());
    engine::Application app;
    // One operation belongs to the network facility and the other to content, so the wait ends
    // only if both are driven from the frame.
    auto request = net::Http::Shared().Get(server.Url("/reply"));
    auto locations = Addressables::LoadResourceLocationsAsync("None");
    int frames = 0;
    ASSERT_TRUE(engine::testing::PollUntil([&] { return request->IsDone() && locations->isDone(); },
                                           [&] {
                                               app.Frame(1.0f / 60.0f);
                                               ++frames;
                                           }));
    EXPECT_EQ(request->Text(), R"({"result":1})");
    // A key that matches nothing still completes, with an empty list.
    EXPECT_TRUE(locations->Result().empty());
    // Zero would mean both had finished without a frame.
    EXPECT_GE(frames, 1);
}

}  // namespace
}  // namespace engine::content
