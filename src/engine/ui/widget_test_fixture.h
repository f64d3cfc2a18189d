#pragma once

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_find.h"

namespace engine::ui {

// A fresh engine with a 1280 x 720 screen and one canvas.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        InputSource::Clear();
        canvas = CreateCanvas("Canvas");
    }

    // A widget at anchoredPosition with a size, centred anchors, optionally with an image.
    GameObject* Widget(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                       bool image = true) {
        GameObject* go = CreateWidget(name, parent);
        RectTransform* rt = go->GetComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        if (image) {
            go->AddComponent<Image>();
        }
        return go;
    }

    static RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

    Application app;
    GameObject* canvas = nullptr;
};

}  // namespace engine::ui
