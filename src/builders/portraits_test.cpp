/*
 * Tests the portrait cutting, the hand-over to the store and the jersey composition on small
 * made-up textures. Strip supplies a frame whose colours tell which slot and which row a pixel
 * came from, so a wrong offset shows up as a wrong colour. The cases differ mainly in teamName,
 * which decides whether the portraits stay on the capture or move to the store.
 */
#include "builders/portraits.h"

#include "builders/builders_test_support.h"
#include "engine/core/game_object.h"

namespace Presentation {
namespace {

using Portraits = BuildersTest;

// A strip of eleven slots, each filled with its own colour, one pixel wider than needed.
engine::image::Texture2D Strip() {
    engine::image::Texture2D frame(CamCapture::kSize * CamCapture::kCount + 1, CamCapture::kSize + 4);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Integer division makes red constant within a slot: x = 1860 to 2045 gives 10 * 20 =
            // 200, and the spare column 2046 gives 220. Green marks the four rows above the
            // portraits.
            pixels.push_back({static_cast<uint8_t>(x / CamCapture::kSize * 20),
                              static_cast<uint8_t>(y >= 186 ? 255 : 0), 0, 255});
        }
    }
    frame.SetPixels32(pixels);
    return frame;
}

TEST_F(Portraits, SlotGeometry) {
    EXPECT_EQ(CamCapture::RectData(0).x, 0);
    EXPECT_EQ(CamCapture::RectData(10).x, 1860);
    EXPECT_EQ(CamCapture::RectData(10).x + CamCapture::RectData(10).width - 1, 2045);
    engine::GameObject* camera = engine::GameObject::Create("TeamCCamera");
    auto* capture = camera->AddComponent<CamCapture>();
    // A name the store has no place for, so the portraits stay in pics where the test can read
    // them.
    capture->teamName = "teamC_";
    capture->OnRendered(Strip());
    for (int i = 0; i < CamCapture::kCount; ++i) {
        const TexturePtr& pic = capture->pics[static_cast<size_t>(i)];
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->width(), 186);
        EXPECT_EQ(pic->height(), 186);
        // The whole block is its slot's colour: nothing of a neighbour and nothing above row 185.
        for (auto [x, y] : {std::pair{0, 0}, {185, 0}, {0, 185}, {185, 185}}) {
            EXPECT_EQ(pic->GetPixel32(x, y), (engine::Color32{static_cast<uint8_t>(i * 20), 0, 0, 255})) << i;
        }
    }
    engine::Object::DestroyImmediate(camera);
}

TEST_F(Portraits, HandedToTheStoreOnceForItsSide) {
    engine::GameObject* teams = engine::GameObject::Create("TeamsAsset");
    auto* store = teams->AddComponent<PlayerPics>();
    auto* capture = engine::GameObject::Create("TeamBCamera")->AddComponent<CamCapture>();
    capture->teamName = "teamB_";
    capture->OnRendered(Strip());
    EXPECT_EQ(store->published, 1);
    EXPECT_TRUE(store->teamBPlayersPics[10]);
    EXPECT_FALSE(store->teamAPlayersPics[0]);
    // The hand-over empties the capture's own strip.
    EXPECT_FALSE(capture->pics[0]);
    // A second frame changes nothing.
    const TexturePtr first = store->teamBPlayersPics[0];
    capture->OnRendered(Strip());
    EXPECT_EQ(store->published, 1);
    EXPECT_EQ(store->teamBPlayersPics[0], first);
    // A picture too small for the strip gives no portraits.
    auto* small = engine::GameObject::Create("TeamACamera")->AddComponent<CamCapture>();
    // 400 pixels is short of the 2046 needed. The name is still the default "teamA_", so a wrongly
    // cut strip would have raised published to 2.
    small->OnRendered(engine::image::Texture2D(400, 186));
    EXPECT_EQ(store->published, 1);
    engine::Object::DestroyImmediate(teams);
}

TEST_F(Portraits, PreviewComposition) {
    auto tex = [](std::vector<engine::Color32> p) {
        auto t = std::make_shared<engine::image::Texture2D>(3, 1);
        t->SetPixels32(p);
        return t;
    };
    auto white = tex({{200, 200, 200, 255}, {200, 200, 200, 255}, {200, 200, 200, 255}});
    // The three pixels are the white, yellow and red keys; 235 / 255 and 4 / 255 are the yellow
    // key's green and blue.
    auto pattern = tex({{255, 255, 255, 255}, {255, 235, 4, 255}, {255, 0, 0, 255}});
    auto out = PreviewJersy(white, pattern, {0, 1, 0, 1}, {0, 0, 1, 1});
    EXPECT_EQ(out->GetPixels32(),
              (std::vector<engine::Color32>{{200, 200, 200, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}}));
    // Compares pointers: without a pattern the same texture comes back, not a copy.
    EXPECT_EQ(PreviewJersy(white, nullptr, {}, {}), white);
    EXPECT_EQ(PreviewJersy(white, std::make_shared<engine::image::Texture2D>(2, 1), {}, {}), nullptr);
}

}  // namespace
}  // namespace Presentation
