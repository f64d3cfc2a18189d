#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

// Placed on a screen root: when created, makes one controller for each class name in its list
// (from ControllerRegistry) and adds it to GameManager as a scene controller.
class UIParent : public engine::Behaviour {
public:
    UIParent() = default;
    explicit UIParent(std::vector<std::string> names) : controllerClass(std::move(names)) {}
    void Awake() override;

    // Makes "UIParent" known to layouts: {"type": "UIParent", "controllerClass": ["StoreController"]}.
    static void RegisterLayoutComponent();

    std::vector<std::string> controllerClass;
};
