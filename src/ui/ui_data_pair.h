#pragma once

#include <any>

// A key and a value handed by an in-game controller to a screen.
struct UIDataPair {
    int key = 0;
    std::any value;
};
