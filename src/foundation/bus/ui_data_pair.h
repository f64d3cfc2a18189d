#pragma once

#include <any>
#include <functional>
#include <utility>

// A key and a value handed by an in-game controller to a screen.
struct UIDataPair {
    int key = 0;
    std::any value;
};

// A screen's receiver of the values of one data-pair key.
struct UIDataPairDelegate {
    using Action = std::function<void(const std::any&)>;
    UIDataPairDelegate(int k, Action a) : key(k), action(std::move(a)) {}
    int key;
    Action action;
};
