#include "cricketers/ai_controller.h"

#include <gtest/gtest.h>

#include "cricketers/cutscene_actors.h"
#include "cricketers/game_parameters.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "match/core/game_commands.h"

namespace {

using P = AIController::PropertyType;

TEST(AIControllerTest, RangesAndProfiles) {
    AIController ai;
    EXPECT_FLOAT_EQ(
        ai.PickValue(P::P_BowlingSpeed, AIController::BallLength::NONE, AIController::BallDirection::NONE),
        0);
    ai.Initialize();
    ai.SetValues(P::P_Direction, -0.5f, 2.9f);
    EXPECT_FLOAT_EQ(ai.Property(P::P_Direction)->Min(), 0);
    EXPECT_FLOAT_EQ(ai.Property(P::P_Direction)->Max(), 2);
    for (int i = 0; i < 50; ++i) {
        const float speed = ai.PickValue(P::P_BowlingSpeed, AIController::BallLength::NONE,
                                         AIController::BallDirection::NONE);
        EXPECT_TRUE(ai.Property(P::P_BowlingSpeed)->IsInRange(speed)) << speed;
        const float x = ai.PickXAxisValue(AIController::BallDirection::LEG);
        EXPECT_GE(x, -0.3f + 0.1f - 1e-6f);
        EXPECT_LE(x, -0.3f + 0.2f + 1e-6f);
    }
    AIController::BowlingAI bowling;
    EXPECT_FLOAT_EQ(bowling.wideChance, 0.1f);
    EXPECT_FLOAT_EQ(bowling.noBallChance, 0.2f);
    EXPECT_FLOAT_EQ(bowling.Speed(), 0.66f);
    EXPECT_FLOAT_EQ(bowling.Swing(), 1.5f);
    bowling.BuildStats(120);
    EXPECT_FLOAT_EQ(bowling.Rating(), 100);
    EXPECT_FLOAT_EQ(bowling.wideChance, 0);
    EXPECT_FLOAT_EQ(bowling.Speed(), 0.3f);
    EXPECT_FLOAT_EQ(bowling.Swing(), 0.5f);
    // With its thresholds left at zero, every batting pick is a miss.
    AIController::BattingAI batting;
    EXPECT_EQ(batting.PickTiming(), GameConsts::ShotTiming::MISS);
}

TEST(GameParamtersTest, StandsByHandStyleAndSide) {
    GameParamters p;
    p.bowlingStumpsPosition = {0, 0, -2.94f};
    p.battingStumpsPosition = {0, 0, 2.94f};
    p.batsmanOffset = {0.1f, 0, -0.34f};
    p.runnerOffset = {0.35f, 0.1f, 0.2f};
    p.spinnerOffset = {0.2f, 0, -1.9f};
    p.pacerOffset = {0.3f, 0, -5.5f};
    p.keeperSpinOffset = {0, 0, 0.2f};
    p.keeperPacerOffset = {0, 0, 2};
    p.umpireOffset = {0, 0, -0.6f};
    using GameConsts::BowlingStyle;
    using GameConsts::PlayerSide;
    EXPECT_EQ(p.GetBatsmanPosition(GameConsts::BattingStyle::RightHand),
              p.GetBatsmanPosition(GameConsts::BattingStyle::LeftHand));
    EXPECT_EQ(p.GetBowlerPosition(BowlingStyle::RightArmLegSpin, PlayerSide::Right),
              p.GetBowlerPosition(BowlingStyle::RightArmOffSpin, PlayerSide::Right));
    EXPECT_EQ(p.GetBowlerPosition(BowlingStyle::RightArmMedium, PlayerSide::Right),
              engine::Vector3(0.3f, 0, -8.44f));
    EXPECT_EQ(p.GetBowlerPosition(BowlingStyle::RightArmMedium, PlayerSide::Left),
              engine::Vector3(-0.3f, 0, -8.44f));
    EXPECT_EQ(p.GetKeeperPosition(BowlingStyle::LeftArmOffSpin), engine::Vector3(0, 0, 3.14f));
    EXPECT_EQ(p.GetKeeperPosition(BowlingStyle::RightArmPace), engine::Vector3(0, 0, 4.94f));
    EXPECT_EQ(p.GetRunnerPosition(PlayerSide::Right), engine::Vector3(0.35f, -0.1f, -2.74f));
    EXPECT_EQ(p.GetRunnerPosition(PlayerSide::Left), engine::Vector3(-0.35f, 0.1f, -2.74f));
    EXPECT_EQ(p.GetUmpirePosition(), engine::Vector3(0, 0, -3.54f));
}

TEST(CutsceneActorsTest, CheerLeadersAndPreMatchFiguresIgnoreCommands) {
    engine::Application app;
    engine::GameObject* go = engine::GameObject::Create("CheerLeader0");
    auto* cheer = go->AddComponent<CheerLeader>();
    EXPECT_EQ(cheer->GetActorType(), GameConsts::CricketerType::Fielder9);
    go->transform()->SetPosition({1, 2, 3});
    cheer->Command(0, engine::Vector3{9, 9, 9});
    GameCommands::PlayerCommand command;
    command.position = {5, 5, 5};
    cheer->Execute(command);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1, 2, 3));
    engine::GameObject* presenter = engine::GameObject::Create("Presenter");
    auto* figure = presenter->AddComponent<PreMatchActor>();
    figure->RWrist = engine::GameObject::Create("RWrist", presenter->transform());
    figure->Command(0, engine::Vector3{9, 9, 9});
    EXPECT_EQ(figure->WristTransform(), figure->RWrist->transform());
    EXPECT_EQ(presenter->transform()->position(), engine::Vector3(0, 0, 0));
}

}  // namespace
