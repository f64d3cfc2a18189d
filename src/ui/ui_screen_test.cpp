/*
 * Builds screens from inline JSON layouts, runs them in a live engine and checks what they do from
 * frame to frame. Build turns the text into objects. Where the fixture's controller has to manage
 * the screens, the test announces the layout with UIGameObjectLoaded, then steps Frames and reads
 * the screens' canvas groups and active flags. Input comes back through controller.clicks, deep
 * links go through the settings map, and layout mistakes show up in the captured log. The
 * sub-panel test assembles its screens by hand instead, because it needs a subclass that records a
 * call.
 */
#include "ui/ui_screen.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/toggle.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"
#include "ui/ui_parent.h"
#include "ui/ui_test_fixture.h"

namespace {

using ui_test::UITest;
using ScreenBase = UITest;

// A screen and a child on it, as a layout builds them.
constexpr const char* kAnimatedScreens = R"({"name": "UI", "components": [{"type": "Canvas"}], "children": [
  {"name": "Home", "components": [{"type": "MenuScreen", "screenID": "None"}],
   "children": [{"name": "Go", "rect": {"anchoredPosition": [-200, 0], "sizeDelta": [100, 50]}, "components": [{"type": "Image"}, {"type": "Button"}]},
                {"name": "Sound", "rect": {"anchoredPosition": [200, 0], "sizeDelta": [100, 50]}, "components": [{"type": "Image"}, {"type": "Toggle"}]}]},
  {"name": "Store", "components": [{"type": "MenuScreen", "screenID": 3}]},
  {"name": "Plain", "components": [{"type": "MenuScreen", "screenID": "Settings", "requireAnimations": false}]}]})";

// Reports a parse failure with EXPECT, because gtest's ASSERT macros work only in functions that
// return void. The test then carries on with a null result.
engine::GameObject* Build(const char* text) {
    std::string error;
    auto layout = engine::ui::LayoutAsset::Parse(text, &error);
    EXPECT_TRUE(layout) << error;
    return layout ? layout->Instantiate(nullptr) : nullptr;
}

// The named child has to exist, since the result of the lookup is used unchecked. Asking for the
// base class lets one helper serve screens of any identifier type.
UIScreenBase* ScreenOf(engine::GameObject* ui, const char* name) {
    return engine::ui::FindChild(ui, name, true)->GetComponent<UIScreenBase>();
}

// Screens open and close with the default animation: a closing screen lets input through at
// once and deactivates itself at the end; an opening one is usable past half of its opening.
TEST_F(ScreenBase, AnimatedScreensAreUsableOnlyOnceOpenAndDeactivateWhenClosed) {
    engine::GameObject* ui = Build(kAnimatedScreens);
    Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
    UIScreenBase* home = ScreenOf(ui, "Home");
    UIScreenBase* store = ScreenOf(ui, "Store");
    UIScreenBase* plain = ScreenOf(ui, "Plain");
    ASSERT_NE(home->animator(), nullptr);
    ASSERT_NE(store->animator(), nullptr);
    EXPECT_EQ(plain->animator(), nullptr);
    // Without an animator a screen reports any state name as running, even one that no layout
    // mentions.
    EXPECT_TRUE(plain->IsAnimatorRunning("Anything"));
    // A layout may give the identifier as a number or as a name: Store was written as 3, Plain as
    // "Settings", which is 4.
    EXPECT_EQ(store->GetScreenID(), static_cast<int>(GameConsts::MenuScreenID::Store));
    EXPECT_EQ(plain->GetScreenID(), static_cast<int>(GameConsts::MenuScreenID::Settings));
    // Thirty frames of 1/60 s are half a second, enough for the default screen to pass the half of
    // its opening where it becomes usable.
    Frames(30);
    EXPECT_TRUE(home->GetCanvasGroup()->interactable());

    controller.GoToScreen(3);
    Frames(1);
    // One frame into the change Home is still closing, yet it already takes no input, while Store
    // is already active.
    EXPECT_FALSE(home->GetCanvasGroup()->interactable());
    EXPECT_FALSE(home->GetCanvasGroup()->blocksRaycasts());
    EXPECT_TRUE(store->gameObject()->activeSelf());
    Frames(30);
    // By now the closing animation has run out, so Home has switched its own object off.
    EXPECT_FALSE(home->gameObject()->activeSelf());
    EXPECT_TRUE(store->GetCanvasGroup()->interactable());
    EXPECT_TRUE(store->IsAnimatorRunning("Open"));
}

TEST_F(ScreenBase, ClicksAndTogglesBecomeUIEventsAndAClickLocksTheScreenBriefly) {
    engine::GameObject* ui = Build(kAnimatedScreens);
    Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
    Frames(30);
    UIScreenBase* home = ScreenOf(ui, "Home");
    auto* go = engine::ui::FindChild(ui, "Go", true)->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(go->Click());
    // Checked before any frame runs: the lock is in force as soon as Click returns, and a single
    // frame lifts it.
    EXPECT_FALSE(home->GetCanvasGroup()->interactable());
    EXPECT_TRUE(log.Contains("<color=green> Clicked : [Go]</color>"));
    Frames(1);
    EXPECT_TRUE(home->GetCanvasGroup()->interactable());
    auto* sound = engine::ui::FindChild(ui, "Sound", true)->GetComponent<engine::ui::Toggle>();
    // Flips the current value instead of setting a fixed one, so the toggle changes whatever state
    // it started in.
    sound->SetIsOn(!sound->isOn());
    Frames(1);
    // Each entry is the screen's number and the widget's name. Home has the identifier None, so
    // both start with 0, and a toggle is reported in the same form as a button.
    EXPECT_EQ(controller.clicks, (std::vector<std::string>{"0:Go", "0:Sound"}));
    EXPECT_EQ(home->GetButton("Go", false), go);
    EXPECT_EQ(home->GetButton("Missing", true), nullptr);
}

TEST_F(ScreenBase, ADeepLinkOpensTheNamedScreensSubPanelOnceAndLeavesOtherScreensAlone) {
    // Records the sub-panel ids it is asked for, so the test sees both the value and how often the
    // call came.
    struct SubPanels : UIScreen<GameConsts::MenuScreenID> {
        std::vector<int> opened;
        void checkGoToSubPanelDirectly(int id) override { opened.push_back(id); }
    };
    // Key 5 holds the wanted screen and key 6 its sub-panel. Here 3 is Store, and 2 is the id that
    // Store's screen must receive.
    settings[5] = 3;
    settings[6] = 2;
    engine::GameObject* other = engine::GameObject::Create("Other");
    // The object stays inactive while the component is added and given its identifier, so the
    // screen first becomes active with the identifier already in place.
    other->SetActive(false);
    auto* elsewhere = other->AddComponent<SubPanels>();
    elsewhere->SetScreenID(GameConsts::MenuScreenID::Settings);
    other->SetActive(true);
    Frames(1);
    EXPECT_TRUE(elsewhere->opened.empty());
    // A screen that is not the one named must leave the request in the settings, or the right
    // screen would find nothing when it opens later.
    EXPECT_EQ(settings[5], 3);

    engine::GameObject* store = engine::GameObject::Create("Store");
    store->SetActive(false);
    auto* shop = store->AddComponent<SubPanels>();
    shop->SetScreenID(GameConsts::MenuScreenID::Store);
    store->SetActive(true);
    Frames(1);
    EXPECT_EQ(shop->opened, (std::vector<int>{2}));
    // The matching screen uses the request up. Zero is also what a key never set reads as, so a
    // screen opened afterwards sees no request.
    EXPECT_EQ(settings[5], 0);
    EXPECT_EQ(settings[6], 0);
}

TEST_F(ScreenBase, AChildKnowsItsScreen) {
    engine::GameObject* ui = Build(R"({"name": "UI", "children": [
      {"name": "Home", "components": [{"type": "GameScreen", "screenID": "HUD", "requireAnimations": false}],
       "children": [{"name": "Probe", "components": [{"type": "PairProbe"}]}]}]})");
    auto* probe = engine::ui::FindChild(ui, "Probe", true)->GetComponent<ui_test::PairProbe>();
    // HUD is 2 among the game screens, and 2 is also a menu screen's number. The number alone
    // cannot tell the scenes apart, so the typed lookups below must succeed for one identifier
    // type and give null for the other.
    EXPECT_EQ(probe->GetUIScreenID(), static_cast<int>(GameConsts::GameScreenID::HUD));
    EXPECT_NE(probe->GetUIScreen<UIScreen<GameConsts::GameScreenID>>(), nullptr);
    EXPECT_EQ(probe->GetUIScreen<UIScreen<GameConsts::MenuScreenID>>(), nullptr);
    // An object outside any screen gets null, so callers have to allow for it.
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<ui_test::PairProbe>();
    EXPECT_EQ(loose->uiScreenChildTo(), nullptr);
}

TEST_F(ScreenBase, ALayoutNamingAnUnknownScreenSaysSo) {
    // "Lobby" is no name in the list, and 36 is the first number past its last entry, 35. Both
    // errors are logged while the layout is being built; no frame is needed.
    Build(
        R"({"name": "UI", "children": [{"name": "X", "components": [{"type": "MenuScreen", "screenID": "Lobby"}]},
      {"name": "Y", "components": [{"type": "MenuScreen", "screenID": 36}]}]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown screen id \"Lobby\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "screen id 36 is out of range"));
}

// Writes its name when initialised, so the list shows which controllers were started and in what
// order. The list is borrowed and has to be alive at that moment.
struct Probe : IController {
    explicit Probe(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Initialize() override { log->push_back(name); }
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
    std::vector<std::string>* log;
    std::string name;
};

// The UI parent creates only controllers of the closed registry, skipping empty names silently
// and unknown ones with a line in the log.
TEST_F(ScreenBase, TheUIParentCreatesRegisteredControllersOnlyAndSaysWhichNameItSkipped) {
    std::vector<std::string> made;
    // Registered with "::", while the layout below writes one name with a dot and the other with
    // no prefix at all. Both forms must find their controller.
    ControllerRegistry::Register("ControlLayer::UIParentProbeA",
                                 [&] { return std::make_unique<Probe>(&made, "A"); });
    ControllerRegistry::Register("ControlLayer::UIParentProbeB",
                                 [&] { return std::make_unique<Probe>(&made, "B"); });
    GameManager::SetAppControllerFactory({});
    GameManager* gm = GameManager::Instance();
    Frames(1);
    // Taken as a baseline, so controllers that already exist do not disturb the count.
    const std::size_t before = gm->SceneControllers().size();
    Build(R"({"name": "Root", "components": [{"type": "UIParent",
      "controllerClass": ["ControlLayer.UIParentProbeA", "", "UIParentProbeB", "System.String"]}]})");
    EXPECT_EQ(made, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(gm->SceneControllers().size(), before + 2);
    // Of the four names two create controllers, the empty one adds no error, and only
    // System.String is reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No controller found ... for this UI (System.String)"));
}

}  // namespace
