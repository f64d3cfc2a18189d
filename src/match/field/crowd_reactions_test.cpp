#include "match/field/crowd_reactions.h"

#include <gtest/gtest.h>

#include "ball/records/ball_events.h"
#include "builders/stadium/crowd_system.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

namespace {

using StadiumBuilder::CrowdSystem;

TEST(CrowdReactionsTest, BoundariesAndWicketsSetTheBoardsAndTheCheering) {
    EventManager::Instance().Release();
    engine::Application app;
    auto* crowd = engine::GameObject::Create("CrowdSystem")->AddComponent<CrowdSystem>();
    auto* fan = engine::GameObject::Create("Fan")->AddComponent<StadiumBuilder::CrowdProperties>();
    fan->crowd1 = engine::GameObject::Create("Still", fan->transform());
    fan->crowd2 = engine::GameObject::Create("Cheer", fan->transform());
    crowd->crowdHadlers.push_back(fan);
    crowd->boardTextures = {engine::Color::white, engine::Color::blue, engine::Color::yellow,
                            engine::Color::red};
    CrowdReactions reactions;
    reactions.Initialize();
    using IGE = GameEvents::InGameEvents::BallCrossedBoundary;
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool boards;
        bool cheering;
    };
    const Case cases[] = {
        {"a ball begins", [] { Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr)); }, false, false},
        {"a four", [] { Utils::EventAsync(IGE(4)); }, true, true},
        {"the next ball", [] { Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr)); }, false, false},
        {"a boundary of five", [] { Utils::EventAsync(IGE(5)); }, false, true},
        {"a wicket",
         [] { Utils::EventAsync(GameEvents::InGameEvents::WicketFallEvent(GameConsts::WicketType::Bowled)); },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_EQ(crowd->animateBoard, c.boards);
        EXPECT_EQ(fan->crowd2->activeSelf(), c.cheering);
        EXPECT_EQ(fan->crowd1->activeSelf(), !c.cheering);
    }
    reactions.Release();
    EventManager::Instance().Release();
}

}  // namespace
