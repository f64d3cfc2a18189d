#include "platform_services/reward_video_ad.h"

#include <gtest/gtest.h>

#include "data/records/profile_events.h"
#include "ui/ui_test_fixture.h"

namespace {

using ui_test::UITest;
using Screen = UIScreen<GameConsts::MenuScreenID>;

// A network with a video ready that the person may leave before its end.
class QuitterLayer : public IRewardVideoAdLayer {
public:
    bool IsRewardVideoAvailable() override { return true; }
    void ShowRewardVideo(std::function<void(bool)> completed) override { completed(false); }
};

class RewardVideo : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        energy = EventManager::Instance().Subscribe<GameEvents::UpdateEnergyEvent>(
            [this](GameEvents::UpdateEnergyEvent& e) { granted.push_back(e.energy); });
        screen = engine::GameObject::Create("Shop")->AddComponent<Screen>();
    }
    void TearDown() override {
        ads.reset();
        energy.Reset();
        UITest::TearDown();
    }
    void UseLayer(std::unique_ptr<IRewardVideoAdLayer> layer) {
        ads = std::make_unique<RewardVideoAdController>(std::move(layer));
        ads->Initialize();
    }

    std::unique_ptr<RewardVideoAdController> ads;
    EventManager::Subscription energy;
    std::vector<int> granted;
    Screen* screen = nullptr;
};

// With a video ready the person is asked; yes plays it and, watched to its end, grants the
// tuning's energy through the data layer.
TEST_F(RewardVideo, AGrantingLayerAsksThenGrantsTheEnergyOnCompletion) {
    UseLayer(std::make_unique<LocalRewardVideoAdLayer>(true));
    const int reward = Globals::Instance()->energyAddedByVideoAd;
    ASSERT_GT(reward, 0);
    screen->ShowRewardVideoWithAlertPopUp(
        screen->Get_GainRewardByVideoOrGoToScreen(static_cast<int>(GameConsts::MenuScreenID::Store), 2));
    // The answer is awaited through the queue: nothing before the next drain.
    EXPECT_TRUE(PopUps().empty());
    Frames(1);
    ASSERT_EQ(PopUps().size(), 1u);
    KVX20::UIPopupPanel* offer = PopUps().front();
    EXPECT_EQ(offer->title->text(), "Not Enough Energy");
    EXPECT_EQ(offer->message->text(), "Watch Video for " + std::to_string(reward) + " Energy");
    EXPECT_TRUE(granted.empty());
    ASSERT_TRUE(offer->yesButton->Click());
    Frames(1);
    EXPECT_EQ(granted, (std::vector<int>{reward}));
    EXPECT_FALSE(screen->HasPendingEnergyRequest());
}

TEST_F(RewardVideo, AVideoLeftBeforeItsEndGrantsNothing) {
    UseLayer(std::make_unique<QuitterLayer>());
    bool plainHeard = false;
    UIScreenBase::DisplayRewardVideoAndInvokeCallback plain;
    plain.action = [&](bool) { plainHeard = true; };
    screen->ShowRewardVideoWithAlertPopUp(
        screen->Get_GainRewardByVideoOrGoToScreen(static_cast<int>(GameConsts::MenuScreenID::Store), 0));
    screen->ShowRewardVideoWithAlertPopUp(plain);
    Frames(1);
    // Both pending: each answer asks the energy question, and one completion clears both.
    ASSERT_EQ(PopUps().size(), 2u);
    EXPECT_EQ(PopUps().front()->title->text(), "Not Enough Energy");
    PopUps().front()->yesButton->Press();
    Frames(2);
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(plainHeard);
    EXPECT_FALSE(screen->HasPendingEnergyRequest());
    EXPECT_FALSE(screen->HasPendingPlainRequest());
}

// No video ready: the energy flow offers the shop screen and, accepted, asks the menu to open it
// at its sub-panel; without a shop screen it shows nothing and waits for a later video.
TEST_F(RewardVideo, ARefusingLayerOffersTheShopOrNothing) {
    UseLayer(std::make_unique<LocalRewardVideoAdLayer>(false));
    std::vector<int> switches;
    EventManager::Subscription nav = EventManager::Instance().Subscribe<GameEvents::UIScreenEvent>(
        [&](GameEvents::UIScreenEvent& e) { switches.push_back(e.screenID); });
    screen->ShowRewardVideoWithAlertPopUp(screen->Get_GainRewardByVideoOrGoToScreen(0, 0));
    Frames(2);
    EXPECT_TRUE(PopUps().empty());
    EXPECT_TRUE(screen->HasPendingEnergyRequest());

    const int store = static_cast<int>(GameConsts::MenuScreenID::Store);
    screen->ShowRewardVideoWithAlertPopUp(screen->Get_GainRewardByVideoOrGoToScreen(store, 4));
    Frames(1);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps().front()->message->text(), "Would you like to buy Energy ?");
    ASSERT_TRUE(PopUps().front()->yesButton->Click());
    EXPECT_EQ(switches, (std::vector<int>{store}));
    EXPECT_EQ(settings[static_cast<int>(GameConsts::GameSettingType::GoToMenuUIScreenDirectly)], store);
    EXPECT_EQ(settings[static_cast<int>(GameConsts::GameSettingType::GoToMenuUIScreenDirectlySubPanel)], 4);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(screen->HasPendingEnergyRequest());
}

TEST_F(RewardVideo, ThePlainFlowHandsOverTheResultOrSaysNoVideoIsReady) {
    UseLayer(std::make_unique<LocalRewardVideoAdLayer>(true));
    std::vector<bool> results;
    UIScreenBase::DisplayRewardVideoAndInvokeCallback plain;
    plain.action = [&](bool ok) { results.push_back(ok); };
    screen->ShowRewardVideoWithAlertPopUp(plain);
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_TRUE(PopUps().empty());

    UseLayer(std::make_unique<LocalRewardVideoAdLayer>(false));
    screen->ShowRewardVideoWithAlertPopUp(plain);
    Frames(1);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps().front()->title->text(), "ALERT");
    EXPECT_EQ(PopUps().front()->message->text(), "For now video is not available");
    EXPECT_FALSE(screen->HasPendingPlainRequest());
    EXPECT_EQ(results.size(), 1u);

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    screen->ShowRewardVideoWithAlertPopUp(plain);
    Frames(1);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_EQ(PopUps().size(), 2u);
}

}  // namespace
