/*
 * Runs the coin effect frame by frame on a manual clock and looks at the scene just before and
 * just after its three seconds.
 */
#include "screens/common/coin_animation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "foundation/bus/event_manager.h"
#include "ui/ui_events.h"

namespace {

using namespace GameEvents;

// The clock is set before the application is built and taken away after it is gone; being declared
// first, it also outlives it. Tweens are killed while the application still stands, and the event
// manager is released at both ends so no subscriber passes between tests.
class CoinEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Time::SetClock(&clock);
        app.emplace();
        app->Frame(0.02f);  // the game clock starts
    }
    void TearDown() override {
        EventManager::Instance().Release();
        engine::Tween::KillAll();
        app.reset();
        engine::Time::SetClock(nullptr);
    }

    engine::ManualClock clock{1700000000000, false};
    std::optional<engine::Application> app;
};

TEST_F(CoinEffectTest, PlaysThreeSecondsAndMovesOn) {
    std::vector<int> screens;
    const EventManager::Subscription shown = EventManager::Instance().Subscribe<UIScreenEvent>(
        [&](UIScreenEvent& e) { screens.push_back(e.screenID); });
    engine::GameObject* root = engine::GameObject::Create("Screen");
    auto* effect = root->AddComponent<Presentation::CoinAdditionNew>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", root->transform());
    engine::GameObject* counter = engine::GameObject::Create("Counter", root->transform());
    engine::GameObject* label = engine::GameObject::Create("Value", counter->transform());
    label->AddComponent<engine::ui::Text>();
    // Set away from the counter itself, so a final x of 40 shows that the coin aimed at the text.
    label->transform()->SetPosition(engine::Vector3(40, 20, 0));
    engine::GameObject* popup = engine::GameObject::Create("Popup", root->transform());
    popup->SetActive(false);
    effect->coinsImage = icon;
    effect->toObject = counter;
    effect->sucessPopup = popup;  // no highlight layer: those steps are skipped

    effect->OnButtonClicked();
    // A second start while the first still runs: both sequences must finish, hence two screen
    // events below.
    effect->OnButtonClicked();
    // 145 frames of 0.02 s make 2.9 s, inside the last pulse: the icon has long been back at scale
    // 1, the pop-up is still closed. Ten more reach 3.1 s.
    app->RunFrames(145, 0.02f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
    app->RunFrames(10, 0.02f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(screens, (std::vector<int>{29, 29})) << "each start ends on the reward-points screen";
    EXPECT_FLOAT_EQ(effect->coinGameObj->transform()->position().x, 40.0f);
    EXPECT_FALSE(effect->coinGameObj->activeSelf());
}

}  // namespace
