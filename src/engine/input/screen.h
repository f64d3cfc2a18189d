#pragma once

namespace engine {

// The size of the drawing surface in pixels. Headless it is whatever was last set (1280 x 720
// by default); the window backend sets it from the window.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
};

}  // namespace engine
