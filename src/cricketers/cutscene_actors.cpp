/*
 * Answers role requests on a pre-match figure with a logged error and looks up its wrist.
 */
#include "cricketers/cutscene_actors.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

GameConsts::CricketerType PreMatchActor::GetActorType() const {
    engine::Debug::LogError("PreMatchActor : a pre-match figure has no role");
    return GameConsts::CricketerType::Umpire;
}

void PreMatchActor::SetPlayerType(GameConsts::CricketerType) {
    engine::Debug::LogError("PreMatchActor : a pre-match figure takes no role");
}

// Null while no wrist object is assigned, so callers must check before using it.
engine::Transform* PreMatchActor::WristTransform() const {
    return RWrist != nullptr ? RWrist->transform() : nullptr;
}
