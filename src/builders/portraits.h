#pragma once

#include <array>
#include <memory>
#include <string>

#include "builders/builder_data.h"
#include "engine/core/component.h"

// Portraits of a side's eleven players, cut from one picture of them standing in a row, and the
// jersey preview's composition.
namespace Presentation {

struct PortraitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using PortraitStrip = std::array<TexturePtr, 11>;

// The portrait store of the statistics screens, on the object "TeamsAsset".
class PlayerPics : public engine::Component {
public:
    PortraitStrip teamAPlayersPics;
    PortraitStrip teamBPlayersPics;
    int published = 0;
    // Pairs the portraits with the players; here it counts the hand-overs.
    void setTeamsTextures() { ++published; }
};

// On a portrait camera: cuts the eleven portraits out of the first picture it is given after it
// is enabled, once in its life.
class CamCapture : public engine::Component {
public:
    static constexpr int kSize = 186;
    static constexpr int kCount = 11;

    // Portrait i: the 186 x 186 block whose lower-left corner is (186 i, 0).
    static PortraitRect RectData(int i) { return {kSize * i, 0, kSize, kSize}; }

    std::string teamName = "teamA_";
    bool renderCaptured = false;
    PortraitStrip pics;

    // After the camera rendered `frame` (rows from the bottom): the first time, cut and hand over.
    void OnRendered(const engine::image::Texture2D& frame);
    // Cuts the portraits; a picture too small for the strip gives none. Hands them to the store
    // for "teamA_" and "teamB_" (keeping none), else keeps them.
    void CapturePixels(const engine::image::Texture2D& frame);
};

// The preview composition: a pattern pixel near the ignore colour (white) keeps the jersey
// pixel, near the main key (yellow) takes jersey x main colour, near the pattern key (red)
// jersey x pattern colour; others stay. Without a pattern the jersey itself; null when sizes differ.
TexturePtr PreviewJersy(const TexturePtr& whiteJersy, const TexturePtr& pattern,
                        const engine::Color& mainColor, const engine::Color& patterColor);

}  // namespace Presentation
