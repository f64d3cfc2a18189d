#pragma once

// The person plays the toss and picks his batting scheme on the match's screens, with real X
// clicks (xdotool) on the buttons the window shows, one at a time, each once the game took the
// one before; without a window (an off-screen one) he presses them as a click would.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"

namespace game_tests {

class TossHand {
public:
    // `bat`: what he chooses when he wins the toss; an empty `windowId` presses without X events.
    // `batterEnd`: he chooses the view from the batter's end with his controls.
    TossHand(std::string windowId, bool bat, bool batterEnd = false)
        : window(std::move(windowId)), batWhenWinning(bat), fromTheBattersEnd(batterEnd) {}

    // What he clicked, in order ("Heads", "Batting", "ControlsClassicToggle", "Next", ...).
    std::vector<std::string> clicked;
    bool failed = false;
    // Called with the name of a control he is about to click (for pictures of what he saw).
    std::function<void(const std::string&)> beforeClick;

    // Once a frame.
    void Frame() {
        if (failed) {
            return;
        }
        if (waiting) {
            // The click is taken when the control is no longer shown or usable (its panel moved on)
            // or the toggle turned on.
            if (!Usable(target) || (toggle != nullptr && toggle->isOn())) {
                waiting = false;
                target = nullptr;
                toggle = nullptr;
            } else if (++framesWaiting > 600) {
                failed = true;
                ADD_FAILURE() << "the game did not take the click on " << clicked.back();
            }
            return;
        }
        for (const auto& [panel, control] : Wanted()) {
            engine::GameObject* p = engine::GameObject::Find(panel);
            engine::GameObject* c = p != nullptr ? engine::ui::FindChild(p, control, false) : nullptr;
            if (c == nullptr || !Usable(c) || done.count({p, control}) != 0) {
                continue;
            }
            // He looks at the screen a moment before he clicks.
            if (++framesSeen < kLookFrames) {
                return;
            }
            framesSeen = 0;
            Click(c, control);
            done.insert({p, control});
            return;
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> Wanted() const {
        std::vector<std::pair<std::string, std::string>> wanted = {
            {"ChooseCoinSide", "Heads"},
            {"SelectMode", batWhenWinning ? "Batting" : "Bowling"},
            {"UserLost", "Continue"},
            {"BattingControlsPanel", "ControlsClassicToggle"}};
        if (fromTheBattersEnd) {
            wanted.emplace_back("LeftPanel", "BatterEnd");
        }
        wanted.emplace_back("BattingControlSelection", "Next");
        return wanted;
    }
    static bool Usable(engine::GameObject* go) {
        if (go == nullptr || !go->activeInHierarchy()) {
            return false;
        }
        if (auto* b = go->GetComponent<engine::ui::Button>()) {
            return b->IsInteractable();
        }
        auto* t = go->GetComponent<engine::ui::Toggle>();
        return t != nullptr && t->IsInteractable();
    }
    void Click(engine::GameObject* go, const std::string& name) {
        if (beforeClick) {
            beforeClick(name);
        }
        std::array<engine::Vector3, 4> corners;
        go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        const int y = engine::Screen::height() - static_cast<int>((corners[0].y + corners[2].y) / 2);
        clicked.push_back(name);
        if (window.empty()) {
            if (auto* b = go->GetComponent<engine::ui::Button>()) {
                b->Click();
            } else if (auto* t = go->GetComponent<engine::ui::Toggle>()) {
                t->SetIsOn(true);
            }
        } else if (std::system(("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                                std::to_string(y) + " click 1")
                                   .c_str()) != 0) {
            failed = true;
            ADD_FAILURE() << "xdotool click on " << name;
            return;
        }
        waiting = true;
        framesWaiting = 0;
        target = go;
        toggle = go->GetComponent<engine::ui::Toggle>();
        if (toggle != nullptr && toggle->isOn()) {
            // Already his choice: the click changes nothing the test could wait for.
            waiting = false;
        }
    }

    std::string window;
    bool batWhenWinning;
    bool fromTheBattersEnd;
    bool waiting = false;
    int framesWaiting = 0;
    engine::GameObject* target = nullptr;
    engine::ui::Toggle* toggle = nullptr;
    static constexpr int kLookFrames = 12;
    int framesSeen = 0;
    std::set<std::pair<engine::GameObject*, std::string>> done;
};

}  // namespace game_tests
