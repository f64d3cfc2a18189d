#pragma once

// What the actors' tests share: an engine with the game's content, the actors' state
// behaviours registered, and actors made as the match makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cricketers/i_actor.h"
#include "cricketers/match_actors.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/bus/event_manager.h"

class ActorTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Application::SetContentPath("content");
        engine::Time::SetFixedDeltaTime(0.02f);
        MatchActors::RegisterStateBehaviours();
    }
    void TearDown() override { EventManager::Instance().Release(); }

    template <class T>
    T* Spawn(GameConsts::CricketerType role) {
        T* actor = dynamic_cast<T*>(MatchActors::SpawnActor(static_cast<int>(role)));
        EXPECT_NE(actor, nullptr);
        return actor;
    }
    // Runs whole seconds of game time in frames of `frame` seconds.
    void Run(float seconds, float frame = 1.0f / 60.0f) {
        app.RunFrames(static_cast<int>(seconds / frame + 0.5f), frame);
    }

    engine::Application app;
};
