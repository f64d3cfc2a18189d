#pragma once

#include "cricketers/i_actor.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Figures that only appear in cutscenes and never play: their placement and motion come from
// the cutscene timelines, so they ignore every command.
class CheerLeader : public IActor {
public:
    void Initialize() override {}
    // Answers the ninth fielder's role: code that filters by role cannot tell a cheerleader
    // from that fielder by the role alone.
    GameConsts::CricketerType GetActorType() const override { return GameConsts::CricketerType::Fielder9; }
    void SetPlayerType(GameConsts::CricketerType) override {}
    void EnableShadows(bool) override {}
    void Command(int, const ActorParameter&) override {}
    void Execute(const GameCommands::IGameCommand&) override {}
};

// A presenter or player of the pre-match and man-of-the-match scenes.
class PreMatchActor : public IActor {
public:
    void Initialize() override {}
    // Not supported for these figures: logged, and answered as the umpire.
    GameConsts::CricketerType GetActorType() const override;
    void SetPlayerType(GameConsts::CricketerType type) override;
    void EnableShadows(bool) override {}
    void Command(int, const ActorParameter&) override {}
    void Execute(const GameCommands::IGameCommand&) override {}
    engine::Transform* WristTransform() const;

    engine::GameObject* RWrist = nullptr;
};
