/*
 * Turns the ball template's JSON into a tuning table and builds the match ball from it. The load
 * request's callback runs the chain: the template is read over the built-in values, the globals
 * are laid on top, the stumps are loaded, then the ball is built and announced. A missing or
 * unreadable template is logged and never stops the ball from being made.
 */
#include "play/ball/ball_loader.h"

#include <string>
#include <vector>

#include "ball/records/ball_tuning.h"
#include "ball/records/ground_data.h"
#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/scene_events.h"
#include "play/ball/ball_collider.h"
#include "play/ball/flying_ball.h"
#include "play/ball/stumps.h"

namespace Ball {

bool ReadBallTemplate(const engine::json::Value& document, BallTuning& tuning) {
    // A document that is not an object takes the same path as one without "tuning": one logged
    // line, and `tuning` stays untouched.
    const engine::json::Value* fields = document.IsObject() ? document.Find("tuning") : nullptr;
    if (fields == nullptr) {
        engine::Debug::LogError(std::string("Ball template ") + kBallTemplate + " has no tuning");
        return false;
    }
    std::string error;
    std::vector<std::string> refused;
    const bool read = tuning.Read(*fields, error, refused);
    if (!read) {
        engine::Debug::LogError("Ball template: " + error);
    }
    // Refused values don't make the read fail: with rollingFriction 7.5 and swingMax 1.5, the
    // first is logged here, the second is kept and the result is still true.
    for (const std::string& line : refused) {
        engine::Debug::LogError("Ball template: " + line);
    }
    return read;
}

BallTuning MatchBallTuning(const engine::json::Value* ballTemplate, const Globals* globals) {
    BallTuning tuning;
    if (ballTemplate == nullptr) {
        engine::Debug::LogError(std::string("Ball template not found at ") + kBallTemplate +
                                "; the ball flies with its built-in tuning");
    } else {
        ReadBallTemplate(*ballTemplate, tuning);
    }
    // Comes after the template so that the globals' ball scale wins over the template's. Heights
    // of 0.5 (medium) and 0.25 (low) at player scale 2 give a reach of (1 + 0.15) * 2 = 2.3.
    if (globals != nullptr) {
        tuning.playerMaxHeight =
            (2 * globals->mediumHeight + 0.6f * globals->lowHeight) * globals->playerScale;
        tuning.ballScale = globals->ballScale;
    }
    return tuning;
}

FlyingBall* CreateBall(const BallTuning& tuning) {
    engine::GameObject* object = engine::GameObject::Create("Ball");
    engine::GameObject::Create("BallMesh", object->transform());
    auto* sphere = object->AddComponent<engine::SphereCollider>(tuning.ballRadius);
    sphere->SetSwept(true);
    auto* ball = object->AddComponent<FlyingBall>();
    // Its contacts with the stumps, the players, the rope and the boards.
    object->AddComponent<BallCollider>();
    ball->Tuning() = tuning;
    ball->Flight().gravity = tuning.constGravity;
    ball->Flight().currentSwingMagnitude = tuning.maxAirResistance;
    // Shown at its own scale from the start, as every later placing shows it.
    const float scale = tuning.ballScale;
    object->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Must follow the scaling above: the sphere was made with the unscaled ballRadius, and the
    // shown scale would otherwise shrink what the ball collides with.
    ball->KeepTrueRadius();
    return ball;
}

void LoadMatchBall() {
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kBallBundle, kBallTemplate, [](std::shared_ptr<Content::PrefabAsset> prefab) {
            const BallTuning tuning =
                MatchBallTuning(prefab != nullptr ? &prefab->Json() : nullptr, Globals::Instance());
            // Both sets of stumps, from their own template.
            LoadStumps();
            FlyingBall* ball = CreateBall(tuning);
            // The ground's defaults until its own geometry is announced.
            ball->SetBoundaryParamaters(engine::Vector3::zero, GroundData{}.fourRadius);
            // The boundary and the prediction are set before the announcement, so whoever hears
            // GameBallLoaded gets a ball ready to use.
            ball->AllowPredictionCalculation(true);
            Utils::EventAsync(GameEvents::GameBallLoaded(ball));
        }));
}

}  // namespace Ball
