/*
 * Cuts player portraits out of a rendered row and recolours a jersey by a key texture. OnRendered
 * passes the first frame to CapturePixels, which builds the strip in pics and then moves it to the
 * PlayerPics store if the team has a place there. PreviewJersy stands apart and works on its
 * arguments only.
 */
#include "builders/portraits.h"

#include "builders/part_ids.h"
#include "engine/core/game_object.h"

namespace Presentation {

void CamCapture::OnRendered(const engine::image::Texture2D& frame) {
    if (renderCaptured) {
        return;
    }
    CapturePixels(frame);
    // Set even when CapturePixels found the frame too small, so a later, larger frame is ignored
    // as well.
    renderCaptured = true;
}

void CamCapture::CapturePixels(const engine::image::Texture2D& frame) {
    // The strip needs at least 2046 x 186 pixels; anything beyond that is left unread.
    if (frame.width() < kSize * kCount || frame.height() < kSize) {
        return;
    }
    for (int i = 0; i < kCount; ++i) {
        const PortraitRect r = RectData(i);
        auto portrait = std::make_shared<engine::image::Texture2D>(r.width, r.height);
        std::vector<engine::Color32> pixels;
        pixels.reserve(static_cast<size_t>(r.width * r.height));
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                pixels.push_back(frame.GetPixel32(r.x + x, r.y + y));
            }
        }
        portrait->SetPixels32(pixels);
        portrait->Apply();
        portrait->name = teamName + std::to_string(i);
        pics[static_cast<size_t>(i)] = std::move(portrait);
    }
    engine::GameObject* holder = engine::GameObject::Find("TeamsAsset");
    PlayerPics* store = holder ? holder->GetComponent<PlayerPics>() : nullptr;
    if (!store || (teamName != "teamA_" && teamName != "teamB_")) {
        return;
    }
    (teamName == "teamA_" ? store->teamAPlayersPics : store->teamBPlayersPics) = pics;
    // Called after the strip is stored, so the store already holds the new portraits when it is
    // told of them.
    store->setTeamsTextures();
    pics = {};
}

TexturePtr PreviewJersy(const TexturePtr& whiteJersy, const TexturePtr& pattern,
                        const engine::Color& mainColor, const engine::Color& patterColor) {
    if (!whiteJersy || !pattern) {
        return whiteJersy;
    }
    std::vector<engine::Color> pixels = whiteJersy->GetPixels();
    std::vector<engine::Color> keys = pattern->GetPixels();
    // The loop below uses one index for both arrays, so the pixel counts must agree.
    if (keys.size() != pixels.size()) {
        return nullptr;
    }
    const engine::Color ignore{1, 1, 1, 1}, main{1, 0.92156863f, 0.015686275f, 1}, patternKey{1, 0, 0, 1};
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (ColourNear(keys[i], ignore)) {
            continue;
        }
        // The order of tests decides for colours near two keys: orange (1, 0.46, 0) is within 0.5
        // of both yellow and red, and takes the main colour.
        if (ColourNear(keys[i], main)) {
            pixels[i] = pixels[i] * mainColor;
        } else if (ColourNear(keys[i], patternKey)) {
            pixels[i] = pixels[i] * patterColor;
        }
    }
    auto out = std::make_shared<engine::image::Texture2D>(whiteJersy->width(), whiteJersy->height());
    out->SetPixels(pixels);
    out->Apply();
    return out;
}

}  // namespace Presentation
