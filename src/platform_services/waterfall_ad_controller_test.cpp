/*
 * Sends the waterfall's events over the real bus and records the RewardedAdShown events that come
 * back. A ShowRewardedVideo passes through the waterfall to the video controller and its layer; a
 * watched video returns as RewardedVideoAdComplete, which the waterfall turns into RewardedAdShown
 * for the type it remembered. The tests check the results right after sending, so they rely on
 * EventAsync delivering before it returns.
 */
#include "platform_services/waterfall_ad_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/bus/utils.h"
#include "foundation/save/foundation_test_support.h"
#include "platform_services/reward_video_ad.h"

namespace {

using GameConsts::RewardedAdtypes;

class WaterFall : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        shown = EventManager::Instance().Subscribe<GameEvents::RewardedAdShown>(
            [this](GameEvents::RewardedAdShown& e) { granted.push_back(e.rewardtype); });
        waterfall.Initialize();
    }
    void TearDown() override {
        waterfall.Release();
        if (videos) {
            videos->Release();
        }
        shown.Reset();
        FoundationTest::TearDown();
    }
    void UseLayer(bool grants) {
        videos = std::make_unique<RewardVideoAdController>(std::make_unique<LocalRewardVideoAdLayer>(grants));
        videos->Initialize();
    }

    WaterFallAdController waterfall;
    std::unique_ptr<RewardVideoAdController> videos;
    EventManager::Subscription shown;
    std::vector<RewardedAdtypes> granted;
};

// A screen's request is granted for what it asked, and only for a video watched to its end.
TEST_F(WaterFall, AVideoWatchedToItsEndIsShownForTheTypeAsked) {
    struct Case {
        bool layer;
        bool grants;
        std::vector<RewardedAdtypes> granted;
    };
    for (const Case& c :
         {Case{true, true, {RewardedAdtypes::VideoAdCoins}}, Case{true, false, {}}, Case{false, false, {}}}) {
        SCOPED_TRACE(c.layer ? (c.grants ? "granting layer" : "refusing layer") : "no layer");
        granted.clear();
        if (c.layer) {
            UseLayer(c.grants);
        }
        // With the granting layer the type comes back once; the refusing layer answers false,
        // which ends the chain; without a video controller nothing answers the inner request. The
        // type is remembered in all three cases.
        Utils::EventAsync(GameEvents::ShowRewardedVideo(RewardedAdtypes::VideoAdCoins, "Coins"));
        EXPECT_EQ(waterfall.rewardtype, RewardedAdtypes::VideoAdCoins);
        EXPECT_EQ(waterfall.objectName, "Coins");
        EXPECT_EQ(granted, c.granted);
        // Gone before the next case, so that the third really runs without a video controller.
        if (videos) {
            videos->Release();
            videos.reset();
        }
    }
}

// The network's report of a reward goes to the last request; a released waterfall hears none.
TEST_F(WaterFall, TheNetworksReportGrantsTheLastRequestUntilReleased) {
    Utils::EventAsync(GameEvents::ShowRewardedVideo(RewardedAdtypes::MenuTaunts));
    // This second request overwrites the remembered type, so the single report grants AutoPlay and
    // nothing for MenuTaunts.
    Utils::EventAsync(GameEvents::ShowRewardedVideo(RewardedAdtypes::AutoPlay));
    Utils::EventAsync(GameEvents::RewardedVideoAdComplete());
    EXPECT_EQ(granted, std::vector<RewardedAdtypes>{RewardedAdtypes::AutoPlay});
    waterfall.Release();
    Utils::EventAsync(GameEvents::RewardedVideoAdComplete());
    EXPECT_EQ(granted.size(), 1u);
}

TEST(AdEvents, NamesCarryTheirNamespacesAndTheTypesTheirNumbers) {
    EXPECT_EQ(EventManager::TypeOf<GameEvents::ShowRewardedVideo>().fullName,
              "GameEvents::ShowRewardedVideo");
    EXPECT_EQ(GameEvents::ShowRewardedVideo(RewardedAdtypes::AutoPlay).ObjectName, "");
    // Pins the number, so a change to the enumeration that shifts this value fails here.
    EXPECT_EQ(static_cast<int>(RewardedAdtypes::Insufficient), 11);
}

}  // namespace
